/*
 * Drives the Print Center window against the real engine and the private CUPS server. initTestCase
 * calls TAVRIN_SKIP_UNLESS_CI when cupsd, lpadmin or soffice is absent, and otherwise starts one
 * PrivateCups for the whole run. Printers added by a test stay in that server, so Meanwhile_PDF
 * becomes the default beside the two queues added earlier. Each test makes a docx holding a marker
 * text, clicks Print, waits for printFinished, and checks the result line and the marker in the
 * PDF the file device wrote. cleanupTestCase stops processes on the temporary home before
 * destroying the server.
 */
#include "engine_documents.h"
#include "private_cups.h"

#include "engine_command.h"
#include "engine_profile.h"
#include "home_window.h"
#include "print_center_window.h"

#include "ci_skip.h"
#include "event_timeout.h"
#include "named_widget.h"
#include "temp_home.h"
#include "x11_processes.h"

#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

using namespace tavrin;
using namespace tavrin::test;

class TestPrintCenterEngine : public QObject
{
    Q_OBJECT

private:
    TempHome m_home;
    // Held by pointer so it is created only after the tool checks pass, and destroyed explicitly
    // in cleanupTestCase.
    std::unique_ptr<PrivateCups> m_cups;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Unset so that a value from the outer environment cannot reach the code under test; the
        // engine path is passed explicitly below.
        qunsetenv("TAVRIN_SOFFICE");
        if (!QFileInfo::exists(QStringLiteral("/usr/sbin/cupsd")) || QStandardPaths::findExecutable("lpadmin").isEmpty()
            || !QFileInfo::exists(QStringLiteral("/usr/bin/soffice")))
            TAVRIN_SKIP_UNLESS_CI("cups or the office engine is not installed (scripts/install-deps.sh test)");
        m_cups = std::make_unique<PrivateCups>();
        QVERIFY2(m_cups->start(), qPrintable(m_cups->error()));
    }

    void cleanupTestCase()
    {
        // Engines are stopped before the server is destroyed, so no client is left pointing at a
        // socket that is gone.
        stopProcessesWithArgument(m_home.path(), 5000);
        m_cups.reset();
    }

    // The system's printers are listed with the default first; the document is printed through
    // the engine on the suite profile, and the printed job carries the document's text.
    void printsToTheChosenPrinter()
    {
        // Printed jobs land in out, the folder that cupsd's unprivileged filters can write to.
        const QString printed = m_cups->folder() + QStringLiteral("/out/printed.pdf");
        // Named to sort before the default, so that the default's first place is the window's doing.
        QVERIFY2(m_cups->addPdfPrinter(QStringLiteral("Archive_Printer"), m_cups->folder() + QStringLiteral("/out/archive.pdf"),
                                       false),
                 qPrintable(m_cups->error()));
        // Added last and made the default; the window must still list it first.
        QVERIFY2(m_cups->addPdfPrinter(QStringLiteral("Tavrin_Test_PDF"), printed, true), qPrintable(m_cups->error()));

        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("Documents"))));
        const QString document = makeEngineDocument(m_home.filePath(QStringLiteral("Documents")),
                                                    QStringLiteral("Letter to print.docx"), QStringLiteral("docx"),
                                                    QStringLiteral("TAVRIN-MARKER-PRINTED"));
        QVERIFY(!document.isEmpty());
        PrintCenterWindow window(QStringLiteral("/usr/bin/soffice"), m_home.filePath(QStringLiteral("app")), {document});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *printers = named<QComboBox>(&window, QStringLiteral("Printer"));
        QVERIFY(printers);
        // Exactly two entries, because the private server knows only the queues this test added.
        QCOMPARE(printers->count(), 2);
        // The item data holds the queue name, while the visible text adds " (default)" for the
        // default queue.
        QCOMPARE(printers->itemData(0).toString(), QStringLiteral("Tavrin_Test_PDF"));
        QCOMPARE(printers->itemText(0), QStringLiteral("Tavrin_Test_PDF (default)"));
        QCOMPARE(printers->itemData(1).toString(), QStringLiteral("Archive_Printer"));
        QCOMPARE(named<QSpinBox>(&window, QStringLiteral("Number of copies"))->value(), 1);

        // The spy is made before the click so that a signal emitted during the click is not
        // missed.
        QSignalSpy finished(&window, &PrintCenterWindow::printFinished);
        auto *print = named<QPushButton>(&window, QStringLiteral("Print"));
        QVERIFY(print->isEnabled());
        QTest::mouseClick(print, Qt::LeftButton);
        QVERIFY(finished.wait(kEngineTimeoutMs));
        auto *results = named<QListWidget>(&window, QStringLiteral("Print results"));
        QCOMPARE(results->count(), 1);
        QCOMPARE(results->item(0)->text(), QStringLiteral("Sent to Tavrin_Test_PDF: ") + document);

        // The job reaches the device once CUPS has run its filters.
        QTRY_VERIFY_WITH_TIMEOUT(pdfText(printed).contains(QStringLiteral("TAVRIN-MARKER-PRINTED")), kEngineTimeoutMs);
        // The other queue's file never appears, so the job went only to the chosen printer.
        QVERIFY(!QFileInfo::exists(m_cups->folder() + QStringLiteral("/out/archive.pdf")));
    }

    // With no suite engine running, a print runs headless on a profile of its own: a tile clicked
    // meanwhile starts the suite's engine and shows its window instead of being swallowed by the
    // printing engine.
    void printLeavesTheSuiteProfileFree()
    {
        const QString appFolder = m_home.filePath(QStringLiteral("app"));
        // As the engine's command line carries it.
        const QString suiteProfile = profileArgument(suiteEngineProfile(appFolder).root);
        // Any suite engine left from the earlier test is stopped, so this print starts with none
        // running.
        stopProcessesWithArgument(suiteProfile, 5000);
        const QString printed = m_cups->folder() + QStringLiteral("/out/meanwhile.pdf");
        QVERIFY2(m_cups->addPdfPrinter(QStringLiteral("Meanwhile_PDF"), printed, true), qPrintable(m_cups->error()));
        const QString document = makeEngineDocument(m_home.filePath(QStringLiteral("Documents")),
                                                    QStringLiteral("Printed meanwhile.docx"), QStringLiteral("docx"),
                                                    QStringLiteral("TAVRIN-MARKER-MEANWHILE"));
        QVERIFY(!document.isEmpty());
        PrintCenterWindow window(QStringLiteral("/usr/bin/soffice"), appFolder, {document});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy finished(&window, &PrintCenterWindow::printFinished);
        QTest::mouseClick(named<QPushButton>(&window, QStringLiteral("Print")), Qt::LeftButton);

        // The printing engine runs, on its own profile and not on the suite's.
        QTRY_VERIFY_WITH_TIMEOUT(!processesWithArgument(QStringLiteral("tavrin-print-")).isEmpty(), kEngineTimeoutMs);
        // While the printing engine runs, no process carries the suite profile argument.
        QVERIFY(processesWithArgument(suiteProfile).isEmpty());

        // An in-process home window, pointed at the same app folder and the same soffice, plays
        // the user clicking a tile during the print.
        HomeWindow home;
        LaunchSetup setup;
        setup.applicationDir = appFolder;
        setup.engineSources.fixedCandidates = {QStringLiteral("/usr/bin/soffice")};
        home.setLaunchSetup(setup);
        home.launch(QStringLiteral("TavrinWrite.exe"), {});
        QVERIFY2(!waitForWindowTitle(QStringLiteral("Writer"), kEngineTimeoutMs).isEmpty(),
                 qPrintable(clientWindowTitles().join(QLatin1Char('\n'))));
        // The launch started an engine on the suite profile rather than handing the request to the
        // printing engine.
        QVERIFY(!processesWithArgument(suiteProfile).isEmpty());

        // The count covers a printFinished already emitted during the waits above. wait() alone
        // would only catch a signal still to come.
        QVERIFY(finished.count() > 0 || finished.wait(kEngineTimeoutMs));
        auto *results = named<QListWidget>(&window, QStringLiteral("Print results"));
        QCOMPARE(results->count(), 1);
        QCOMPARE(results->item(0)->text(), QStringLiteral("Sent to Meanwhile_PDF: ") + document);
        QTRY_VERIFY_WITH_TIMEOUT(pdfText(printed).contains(QStringLiteral("TAVRIN-MARKER-MEANWHILE")), kEngineTimeoutMs);
        // The suite engine started by the home window is stopped so that it does not outlive the
        // test.
        stopProcessesWithArgument(suiteProfile, 5000);
    }
};

QTEST_MAIN(TestPrintCenterEngine)
#include "tst_print_center_engine.moc"
