#include "doc_window.h"
#include "engine_adapter.h"
#include "engine_documents.h"
#include "pdf_export.h"
#include "pdf_export_job.h"

#include "fake_program.h"
#include "temp_home.h"
#include "window_driver.h"
#include "x11_processes.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QUrl>
#include <QtTest>

using namespace Tavrin;
using namespace tavrin::test;

Q_DECLARE_METATYPE(Tavrin::ExportOutcome)

namespace {

// One export through the job, waited for on the event loop as the window would.
ExportOutcome runExport(const QString &soffice, const ExportRoute &route, const QString &source, const QString &target)
{
    PdfExportJob job(soffice, route, source, target);
    QSignalSpy finished(&job, &PdfExportJob::finished);
    job.start();
    if (finished.isEmpty() && !finished.wait(180000))
        return {false, false, QStringLiteral("the export did not finish")};
    return finished.first().first().value<ExportOutcome>();
}

} // namespace

// Every engine process here runs with the temporary home as its profile's home and has a
// document of that home on its command line, so the home's path finds all of them. The order of
// the test functions matters: the exports without a running engine come first, then a Writer
// window is opened and left open for the export that is handed to it.
class TestDocshellEngine : public QObject
{
    Q_OBJECT

private:
    TempHome m_home;
    QString m_docs;
    QString m_windowDocument;

    void stopOurEngines() { stopProcessesWithArgument(m_home.path(), 5000); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qunsetenv("TAVRIN_SOFFICE");
        m_docs = m_home.filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(m_docs));
    }

    void cleanupTestCase() { stopOurEngines(); }

    void exportRealDocuments_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("marker");
        QTest::newRow("docx") << "Übersicht Ωmega 2.0.docx" << "docx" << "TAVRIN-MARKER-DOCX";
        QTest::newRow("xlsx") << "Budget plan 東京.xlsx" << "xlsx" << "TAVRIN-MARKER-XLSX";
        QTest::newRow("pptx") << "Slides – final.pptx" << "pptx" << "TAVRIN-MARKER-PPTX";
    }
    void exportRealDocuments()
    {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(QString, marker);
        const QString source = makeEngineDocument(m_docs, name, extension, marker);
        QVERIFY(!source.isEmpty());
        const QString target = m_home.filePath(QStringLiteral("Exports/%1/%2 export.pdf").arg(extension, name));
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));

        const EngineAdapter adapter;
        const ExportOutcome outcome = runExport(adapter.sofficePath(), ExportRoute{}, source, target);
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
        QCOMPARE(outcome.message, "Exported PDF: " + target);
        QVERIFY2(pdfText(target).contains(marker), qPrintable(pdfText(target)));
        // Nothing of the engine's own naming is left beside the target.
        QCOMPARE(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files), QStringList{QFileInfo(target).fileName()});
        QVERIFY(processesWithArgument(source).isEmpty());
    }

    void adapterOpensARealWriterWindow()
    {
        const QString name = QStringLiteral("Quarterly Ünïcode Ωmega report.docx");
        const QString document = makeEngineDocument(m_docs, name, QStringLiteral("docx"),
                                                    QStringLiteral("TAVRIN-MARKER-WINDOW"));
        QVERIFY(!document.isEmpty());

        EngineAdapter adapter;
        QCOMPARE(adapter.sofficePath(), QStringLiteral("/usr/bin/soffice"));
        QSignalSpy errors(&adapter, &EngineAdapter::engineError);
        QVERIFY(adapter.openInComponent(QStringLiteral("--writer"), document));
        QCOMPARE(errors.size(), 0);
        const QString title = waitForWindowTitle(name, 120000);
        // The suite's profile names the engine itself: no sweep runs here.
        QVERIFY2(title.endsWith(QStringLiteral(" - Tavrin Writer")), qPrintable(title));
        QVERIFY(!processesWithArgument(document).isEmpty());
        m_windowDocument = document; // left open for the next test
    }

    // With the user's own engine open (on its own profile, not the suite's), the export is never
    // handed to it: the open one stays as it was and never sees the exported document.
    void exportBesideARunningEngine()
    {
        QVERIFY2(!m_windowDocument.isEmpty(), "needs the Writer window of the previous test");
        const QString userProfile =
            QUrl::fromLocalFile(m_home.filePath(QStringLiteral("own-engine-profile"))).toString(QUrl::FullyEncoded);
        const QString opened = makeEngineDocument(m_docs, QStringLiteral("Open beside.docx"), QStringLiteral("docx"),
                                                  QStringLiteral("TAVRIN-MARKER-OPEN-BESIDE"));
        QVERIFY(!opened.isEmpty());
        QVERIFY(QProcess::startDetached(QStringLiteral("/usr/bin/soffice"),
                                        {"-env:UserInstallation=" + userProfile, "--writer", "--norestore", opened}));
        QVERIFY(!waitForWindowTitle(QStringLiteral("Open beside"), 120000).isEmpty());
        const QList<qint64> gui = processesWithArgument(userProfile);
        QVERIFY(!gui.isEmpty());
        const QString source = makeEngineDocument(m_docs, QStringLiteral("Zweites Dokument ä.docx"),
                                                  QStringLiteral("docx"), QStringLiteral("TAVRIN-MARKER-BESIDE"));
        QVERIFY(!source.isEmpty());
        const QString target = m_home.filePath(QStringLiteral("Exports/beside.pdf"));
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));

        // Every engine program started from here on goes through a recorder that hands it on.
        const FakeProgram recorder(m_home.filePath(QStringLiteral("recorder/soffice")),
                                   QStringLiteral("exec /usr/bin/soffice \"$@\""));
        QVERIFY(recorder.isValid());
        qputenv("TAVRIN_SOFFICE", QFile::encodeName(recorder.path()));
        const auto restoreEngine = qScopeGuard([] { qunsetenv("TAVRIN_SOFFICE"); });

        BoxRecorder boxes;
        // A new document in the running engine, then the export of another file through the window.
        DocWindow window(Write, QString());
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Opening a new document\u2026"));
        std::shared_ptr<SeenDialog> targetDialog;
        const auto sourceDialog =
            answerFileDialog(source, [&targetDialog, target] { targetDialog = answerFileDialog(target); });
        actionTexted(menuTitled(&window, QStringLiteral("&File"))->actions(), QStringLiteral("Export as P&DF"))->trigger();
        QVERIFY(sourceDialog->seen && targetDialog && targetDialog->seen);
        QVERIFY(window.isExporting());
        QTRY_VERIFY_WITH_TIMEOUT(!window.isExporting(), 180000);
        QCOMPARE(window.statusBar()->currentMessage(), "Exported PDF: " + target);
        QVERIFY(boxes.boxes().isEmpty());
        QVERIFY2(pdfText(target).contains(QStringLiteral("TAVRIN-MARKER-BESIDE")), qPrintable(pdfText(target)));
        QVERIFY(processesWithArgument(source).isEmpty());
        // The open engine is still there and never saw the export's document: each start that
        // named it was a conversion on a profile other than the open engine's (the suite's
        // engine, from the window, may take it: that is the suite's own).
        for (const qint64 pid : gui)
            QVERIFY(QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
        QStringList openProfiles;
        for (const qint64 pid : gui) {
            QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
            QVERIFY(cmdline.open(QIODevice::ReadOnly));
            for (const QByteArray &argument : cmdline.readAll().split('\0')) {
                if (argument.startsWith("-env:UserInstallation="))
                    openProfiles << QString::fromUtf8(argument);
            }
        }
        int conversions = 0;
        for (const ProgramRecord &run : recorder.runs()) {
            if (!run.arguments.contains(QFileInfo(source).absoluteFilePath()))
                continue;
            ++conversions;
            QVERIFY2(run.arguments.contains(QStringLiteral("--convert-to")), qPrintable(run.arguments.join(' ')));
            const QStringList profile = run.arguments.filter(QStringLiteral("-env:UserInstallation="));
            QCOMPARE(profile.size(), 1);
            QVERIFY2(!openProfiles.contains(profile.first()), qPrintable(profile.first()));
        }
        QCOMPARE(conversions, 1);
        stopOurEngines();
        QVERIFY(processesWithArgument(m_home.path()).isEmpty());
    }

    // A suite engine running on the suite profile does the conversion that a client on that
    // profile hands to it; the client returns once the PDF is complete.
    void exportHandedToTheSuiteEngine()
    {
        const QString profileFolder = m_home.filePath(QStringLiteral("suite-profile"));
        const QString profile = QUrl::fromLocalFile(profileFolder).toString(QUrl::FullyEncoded);
        const QString opened = makeEngineDocument(m_docs, QStringLiteral("Suite window.docx"), QStringLiteral("docx"),
                                                  QStringLiteral("TAVRIN-MARKER-SUITE-WINDOW"));
        QVERIFY(!opened.isEmpty());
        QVERIFY(QProcess::startDetached(QStringLiteral("/usr/bin/soffice"),
                                        {"-env:UserInstallation=" + profile, "--writer", "--norestore", opened}));
        QVERIFY(!waitForWindowTitle(QStringLiteral("Suite window"), 120000).isEmpty());
        const QList<qint64> suite = processesWithArgument(profileFolder);
        QVERIFY(!suite.isEmpty());

        const QString source = makeEngineDocument(m_docs, QStringLiteral("Handed over.docx"), QStringLiteral("docx"),
                                                  QStringLiteral("TAVRIN-MARKER-HANDED"));
        QVERIFY(!source.isEmpty());
        const QString target = m_home.filePath(QStringLiteral("Exports/handed over.pdf"));
        const ExportOutcome outcome = runExport(QStringLiteral("/usr/bin/soffice"),
                                                ExportRoute{ExportRoute::Kind::SuiteEngine, profileFolder, suite.first(), {}},
                                                source, target);
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
        QVERIFY2(pdfText(target).contains(QStringLiteral("TAVRIN-MARKER-HANDED")), qPrintable(pdfText(target)));
        // The suite engine did the work: it is still the only engine on its profile.
        QCOMPARE(processesWithArgument(profileFolder), suite);
        stopOurEngines();
        QVERIFY(processesWithArgument(m_home.path()).isEmpty());
    }
};

QTEST_MAIN(TestDocshellEngine)
#include "tst_docshell_engine.moc"
