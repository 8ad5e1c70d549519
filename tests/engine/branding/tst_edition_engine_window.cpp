#include "engine_documents.h"
#include "event_timeout.h"
#include "temp_home.h"
#include "title_recorder.h"
#include "x11_probe.h"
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
        test::stopProcessesWithArgument(m_home.path(), 5000);
    }

    void documentWindowIsBrandedByTheEngineWithNoSplash()
    {
        test::TitleRecorder recorder;
        QVERIFY(recorder.isValid());
        m_edition.start(QStringLiteral(TAVRIN_WRITE), {m_document});
        QVERIFY(m_edition.waitForStarted(10000));

        // The document's window, found by the title it has now; then how it looked when first mapped.
        test::X11Probe probe;
        QVERIFY(probe.isValid());
        quint32 documentWindow = 0;
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const quint32 id : probe.clientList()) {
                    if (probe.netWmName(id).startsWith(QStringLiteral("Letter.odt")))
                        documentWindow = id;
                }
                return documentWindow != 0;
            },
            test::kEngineTimeoutMs));
        const QList<test::TitleRecorder::FirstMap> maps = recorder.firstMaps();
        QStringList shown;
        test::TitleRecorder::FirstMap document;
        for (const test::TitleRecorder::FirstMap &map : maps) {
            shown << map.title + QStringLiteral(" [") + QString::fromLatin1(map.className) + QLatin1Char(']');
            if (map.window == documentWindow)
                document = map;
        }
        QVERIFY2(document.window != 0, qPrintable(shown.join(QStringLiteral(", "))));
        // The engine's splash is the one titled window without a class (its starter draws it with
        // plain Xlib), shown before the engine's own windows.
        QStringList splashes;
        for (const test::TitleRecorder::FirstMap &map : maps) {
            if (map.className.isEmpty() && !map.title.isEmpty())
                splashes << map.title;
        }
        QVERIFY2(splashes.isEmpty(), qPrintable(QStringLiteral("splash: ") + splashes.join(QStringLiteral(", "))));
        // Under the engine's GTK plugin the frame first maps as a placeholder titled after the
        // installation's product key, with the toolkit's class, before the document names it; no
        // sweep runs here, so what follows is the engine's own doing, from the profile.
        QVERIFY2(!document.title.contains(QStringLiteral("LibreOffice Writer")), qPrintable(shown.join(QStringLiteral(", "))));
        QCOMPARE(probe.netWmName(documentWindow), QStringLiteral("Letter.odt - Tavrin Writer"));
        QCOMPARE(probe.wmClass(documentWindow), QByteArray("tavrin-writer"));
    }

private:
    test::TempHome m_home;
    QString m_engine;
    QString m_document;
    QProcess m_edition;
};

QTEST_GUILESS_MAIN(TestEditionEngineWindow)
#include "tst_edition_engine_window.moc"
