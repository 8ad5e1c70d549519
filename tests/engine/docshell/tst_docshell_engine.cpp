#include "doc_window.h"
#include "engine_adapter.h"
#include "engine_documents.h"
#include "pdf_export.h"

#include "temp_home.h"
#include "window_driver.h"
#include "x11_processes.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtTest>

using namespace Tavrin;
using namespace tavrin::test;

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
        const ExportOutcome outcome = exportToPdf(adapter.sofficePath(), source, target, ExportWaits{});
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
        QVERIFY(adapter.openInComponent(QStringLiteral("--writer"), document, {}));
        QCOMPARE(errors.size(), 0);
        const QString title = waitForWindowTitle(name, 120000);
        QVERIFY2(title.contains(QStringLiteral("LibreOffice Writer")), qPrintable(title));
        QVERIFY(!processesWithArgument(document).isEmpty());
        m_windowDocument = document; // left open for the next test
    }

    void exportIsHandedToARunningEngine()
    {
        QVERIFY2(!m_windowDocument.isEmpty(), "needs the Writer window of the previous test");
        const QList<qint64> gui = processesWithArgument(m_windowDocument);
        QVERIFY(!gui.isEmpty());
        const QString source = makeEngineDocument(m_docs, QStringLiteral("Zweites Dokument ä.docx"),
                                                  QStringLiteral("docx"), QStringLiteral("TAVRIN-MARKER-HANDED"));
        QVERIFY(!source.isEmpty());
        const QString target = m_home.filePath(QStringLiteral("Exports/handed over.pdf"));
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));

        BoxRecorder boxes;
        // A new document in the running engine, then the export of another file through the window.
        DocWindow window(Write, QString());
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("New document opened in engine (--writer)"));
        std::shared_ptr<SeenDialog> targetDialog;
        const auto sourceDialog =
            answerFileDialog(source, [&targetDialog, target] { targetDialog = answerFileDialog(target); });
        actionTexted(menuTitled(&window, QStringLiteral("&File"))->actions(), QStringLiteral("Export as &PDF"))->trigger();
        QVERIFY(sourceDialog->seen && targetDialog && targetDialog->seen);
        QCOMPARE(window.statusBar()->currentMessage(), "Exported PDF: " + target);
        QVERIFY(boxes.boxes().isEmpty());
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY2(pdfText(target).contains(QStringLiteral("TAVRIN-MARKER-HANDED")), qPrintable(pdfText(target)));
        // The running engine did the work and is still there.
        for (const qint64 pid : gui)
            QVERIFY(QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
        stopOurEngines();
        QVERIFY(processesWithArgument(m_home.path()).isEmpty());
    }
};

QTEST_MAIN(TestDocshellEngine)
#include "tst_docshell_engine.moc"
