/*
 * Engine-tier tests of the home window's actions, run against a real browser and the real engine
 * in a temporary home. One test launches the PDF tile, answers its file dialog with a generated
 * form and waits for the browser window that shows the form's title. The other runs the "open"
 * sidebar action on an engine-made .docx and waits for the word processor's window. Both check the
 * launch log and stop every process they started before returning.
 */
#include "engine_documents.h"
#include "engine_profile.h"
#include "home_window.h"
#include "launch_log.h"
#include "launch_setup.h"
#include "launcher_test_main.h"
#include "modal_driver.h"
#include "temp_home.h"
#include "test_files.h"
#include "x11_processes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <unistd.h>

using namespace tavrin;

namespace {

// Messages of the launch log at launchLogPath(), as the launcher wrote them.
QStringList logMessages()
{
    return test::launchLogMessages(launchLogPath());
}

// A one-page PDF whose document title the browser shows as its window title once it has read it.
QByteArray onePagePdf(const QByteArray &title)
{
    // The page's only content: one line of text drawn in font F1.
    const QByteArray text = "BT /F1 18 Tf 20 100 Td (Fill and sign) Tj ET";
    // Objects are numbered from 1 in list order, which the references below rely on: 2 is the page
    // tree, 4 the content stream and 6 the Info dictionary that holds the title.
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(text.size()) + " >>\nstream\n" + text + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        "<< /Title (" + title + ") >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // Each object's byte offset is taken before it is written, since the cross-reference table
        // must point at its first byte.
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The table lists object 0 as the free head, so it has one entry more than there are objects.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // /Info 6 0 R is what makes the title readable, and startxref gives the byte offset where the
    // table begins.
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R /Info 6 0 R >>\n"
           "startxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QString shellQuoted(QString text)
{
    // Each inner quote becomes '\'' (close, escaped quote, reopen), so "it's" becomes 'it'\''s';
    // `text` is a copy, so replace() leaves the caller's string alone.
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("'\\''")) + QLatin1Char('\'');
}

} // namespace

class TestActionsEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<test::TempHome>();
        QVERIFY(m_home->isValid());
        // Read after the temporary home exists, so the Documents folder lies inside it.
        m_documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir().mkpath(m_documents));
        m_setup = LaunchSetup::standard();
        m_setup.applicationDir = m_home->filePath(QStringLiteral("app"));
        QVERIFY(QDir().mkpath(m_setup.applicationDir));
    }
    // Cancels dialog handlers a failed test left behind, so they cannot answer the next test's
    // dialogs.
    void cleanup() { test::cancelModalHandlers(); }
    void cleanupTestCase()
    {
        // Stops every process whose arguments hold the temporary home path before that folder is
        // removed.
        test::stopProcessesWithArgument(m_home->path());
        m_home.reset();
    }

    // The PDF module with a real Chromium: the chosen form opens in an application window.
    void pdfOpensInBrowserWindow()
    {
        const QString chromium = QStringLiteral("/usr/bin/chromium");
        QVERIFY2(QFile::exists(chromium), "the engine tier needs chromium (scripts/deps.d/actions.list)");
        // As root the browser refuses to start without --no-sandbox; only this wrapper adds it,
        // with a throw-away profile and nothing that reaches for the network.
        const QString browserProfile = m_home->filePath(QStringLiteral("browser-profile"));
        const QString wrapper = m_home->filePath(QStringLiteral("browser/chromium-app"));
        // exec lets the browser take the shell's place, so its command line carries the profile
        // path the checks below search for; "$@" passes on what the launcher gives, and all output
        // goes to browser.log.
        const QString script = QStringLiteral("#!/bin/sh\n"
                                              "exec %1 --no-sandbox --disable-gpu --no-first-run "
                                              "--disable-background-networking --disable-component-update "
                                              "--disable-sync --password-store=basic --user-data-dir=%2 \"$@\" >%3 2>&1\n")
                                   .arg(chromium, shellQuoted(browserProfile),
                                        shellQuoted(m_home->filePath(QStringLiteral("browser.log"))));
        QVERIFY(test::writeTestFile(wrapper, script.toUtf8(), true));
        // The first candidate is never created, so the launch has to pass over it to reach the
        // wrapper.
        m_setup.browserCandidates = {m_home->filePath(QStringLiteral("no/msedge")), wrapper};

        // Spaces and a '#' in both the folder and the file name test that the path reaches the
        // browser intact.
        const QString form = m_documents + QStringLiteral("/Forms 2026/Quarterly Form #3.pdf");
        QVERIFY(test::writeTestFile(form, onePagePdf("Tavrin Test Form")));
        HomeWindow window;
        window.setLaunchSetup(m_setup);

        auto seen = test::handleModalsInTurn(1, {form});
        window.launch(QStringLiteral("TavrinPDF.exe"), {});
        // Exactly one dialog was answered, the tile's file dialog.
        QCOMPARE(seen->size(), 1);

        // The browser shows the PDF's document title as its window title once it has read the
        // file.
        const QString title = test::waitForWindowTitle(QStringLiteral("Tavrin Test Form"), 60000);
        // Listed before stopping them, so the test can prove a browser ran and then that none is
        // left.
        const QList<qint64> browsers = test::processesWithArgument(browserProfile);
        test::stopProcessesWithArgument(browserProfile);
        // On failure the message lists every client window title seen.
        QVERIFY2(!title.isEmpty(), qPrintable(test::clientWindowTitles().join(QLatin1Char('|'))));
        QVERIFY(!browsers.isEmpty());
        QVERIFY(test::processesWithArgument(browserProfile).isEmpty());
        // The first message is skipped; the rest must be the tile's dialog and the launch with the
        // form's full path.
        QCOMPARE(logMessages().mid(1), QStringList({"PDF tile: opening file dialog", "edge launched for PDF: " + form}));
    }

    // "open" with a real .docx: the engine's word processor shows that document.
    void openDocxShowsWriterWindow()
    {
        const QString engine = Tavrin::findEngine(m_setup.engineSources);
        QVERIFY2(!engine.isEmpty(), "the engine tier needs soffice");
        // The document is made by the engine itself, headless, in the profile the launcher is
        // about to use, so that the window start below finds it ready.
        const QString document = makeEngineDocument(m_documents, QStringLiteral("Quarterly Plan.docx"), QStringLiteral("docx"),
                                                    QStringLiteral("Quarterly plan"), engine,
                                                    suiteEngineProfile(m_setup.applicationDir).root);
        QVERIFY(!document.isEmpty());
        // Removed so the log holds only this launch and its first line belongs to it.
        QFile::remove(launchLogPath());

        HomeWindow window;
        window.setLaunchSetup(m_setup);
        auto seen = test::handleModalsInTurn(1, {document});
        // A direct connection runs the slot before invokeMethod returns, as a click on the sidebar
        // would, so the dialog has been handled by the next check.
        QVERIFY(QMetaObject::invokeMethod(&window, "onSidebarAction", Qt::DirectConnection,
                                          Q_ARG(QString, QStringLiteral("open"))));
        QCOMPARE(seen->size(), 1);
        QCOMPARE(seen->at(0).title, QStringLiteral("Open"));

        // Up to two minutes, as the engine may be slow to start.
        const QString title = test::waitForWindowTitle(QStringLiteral("Quarterly Plan.docx"), 120000);
        // Read before the processes are stopped, so a failure can still show them.
        const QStringList titles = test::clientWindowTitles();
        test::stopProcessesWithArgument(m_home->path());
        // Only "Writer" is required, which holds whether or not the title carries the suite's
        // name.
        QVERIFY2(title.contains(QStringLiteral("Writer")), qPrintable(titles.join(QLatin1Char('|'))));
        const QStringList log = logMessages();
        QCOMPARE(log.value(0), QStringLiteral("launch exe=TavrinWrite.exe args=") + document);
        // The outcome comes last, after what the launcher had to say about its profile.
        QVERIFY2(log.value(log.size() - 1).startsWith(QStringLiteral("cmd/start/B launch ok=true err=0")),
                 qPrintable(log.join(QLatin1Char('\n'))));
        QVERIFY(test::processesWithArgument(m_home->path()).isEmpty());
    }

private:
    // Held by pointer so it is made in initTestCase and dropped in cleanupTestCase only after its
    // processes are stopped.
    std::unique_ptr<test::TempHome> m_home;
    QString m_documents;
    LaunchSetup m_setup;
};

TAVRIN_LAUNCHER_TEST_MAIN(TestActionsEngine)
#include "tst_actions_engine.moc"
