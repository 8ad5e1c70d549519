#include "engine_adapter.h"
#include "engine_documents.h"

#include "temp_home.h"
#include "x11_processes.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using namespace Tavrin;
using namespace tavrin::test;

// Every engine process here runs with the temporary home as its profile's home and has a
// document of that home on its command line, so the home's path finds all of them.
class TestDocshellEngine : public QObject
{
    Q_OBJECT

private:
    TempHome m_home;
    QString m_docs;

    void stopOurEngines() { stopProcesses(processesWithArgument(m_home.path()), 5000); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qunsetenv("TAVRIN_SOFFICE");
        m_docs = m_home.filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(m_docs));
    }

    void cleanupTestCase() { stopOurEngines(); }

    void adapterOpensARealWriterWindow()
    {
        const QString name = QStringLiteral("Quarterly Ünïcode Ωmega report.docx");
        const QString document = makeEngineDocument(m_docs, name, QStringLiteral("docx"),
                                                    QStringLiteral("TAVRIN-MARKER-WINDOW"));
        QVERIFY(!document.isEmpty());

        EngineAdapter adapter;
        QCOMPARE(adapter.sofficePath(), QStringLiteral("/usr/bin/soffice"));
        QSignalSpy errors(&adapter, &EngineAdapter::engineError);
        QVERIFY(adapter.openInComponent(QStringLiteral("--writer"), document, {}));
        QCOMPARE(errors.size(), 0);
        const QString title = waitForWindowTitle(name, 120000);
        QVERIFY2(title.contains(QStringLiteral("LibreOffice Writer")), qPrintable(title));
        const QList<qint64> engines = processesWithArgument(document);
        QVERIFY(!engines.isEmpty());
        stopProcesses(engines, 5000);
        QVERIFY(processesWithArgument(document).isEmpty());
    }
};

QTEST_MAIN(TestDocshellEngine)
#include "tst_docshell_engine.moc"
