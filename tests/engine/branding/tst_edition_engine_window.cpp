#include "engine_documents.h"
#include "event_timeout.h"
#include "temp_home.h"
#include "title_recorder.h"
#include "x11_processes.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

using namespace tavrin;

// A document opened through Tavrin Write: the engine's window carries the suite's name in its
// class and title from its first frame, before any sweep could rename it, and no splash shows.
class TestEditionEngineWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qunsetenv("TAVRIN_SOFFICE");
        m_engine = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        QVERIFY(!m_engine.isEmpty());
        // Made on a profile of its own, so that the engine run that makes it leaves the suite's alone.
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("Documents"))));
        m_document = makeEngineDocument(m_home.filePath(QStringLiteral("Documents")), QStringLiteral("Letter.odt"),
                                              QStringLiteral("odt"), QStringLiteral("TAVRIN-FIRST-MAP"), m_engine,
                                              m_home.filePath(QStringLiteral("maker-profile")));
        QVERIFY(!m_document.isEmpty());
    }

    void cleanupTestCase()
    {
        m_edition.kill();
        m_edition.waitForFinished(10000);
        test::stopProcesses(test::processesWithArgument(m_home.path()), 5000);
    }

    void documentWindowIsBrandedFromItsFirstMap()
    {
        test::TitleRecorder recorder;
        QVERIFY(recorder.isValid());
        m_edition.start(QStringLiteral(TAVRIN_WRITE), {m_document});
        QVERIFY(m_edition.waitForStarted(10000));

        const auto documentMap = [&recorder]() -> test::TitleRecorder::FirstMap {
            for (const test::TitleRecorder::FirstMap &map : recorder.firstMaps()) {
                if (map.title.startsWith(QStringLiteral("Letter.odt")))
                    return map;
            }
            return {};
        };
        QVERIFY(QTest::qWaitFor([&] { return documentMap().window != 0; }, test::kEngineTimeoutMs));
        const test::TitleRecorder::FirstMap document = documentMap();
        QCOMPARE(document.title, QStringLiteral("Letter.odt - Tavrin Writer"));
        QCOMPARE(document.className, QByteArray("tavrin-writer"));

        // Every window mapped up to the document's, the engine's splash among them when it shows
        // (titled with the engine's name by its own starter, which no setting rebrands).
        QStringList shownBefore;
        for (const test::TitleRecorder::FirstMap &map : recorder.firstMaps()) {
            if (map.window == document.window)
                break;
            shownBefore << map.title + QStringLiteral(" [") + QString::fromLatin1(map.className) + QLatin1Char(']');
        }
        const QStringList engineNamed = shownBefore.filter(QStringLiteral("LibreOffice"));
        QVERIFY2(engineNamed.isEmpty(), qPrintable(engineNamed.join(QStringLiteral(", "))));
    }

private:
    test::TempHome m_home;
    QString m_engine;
    QString m_document;
    QProcess m_edition;
};

QTEST_GUILESS_MAIN(TestEditionEngineWindow)
#include "tst_edition_engine_window.moc"
