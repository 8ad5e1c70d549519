/*
 * Tests how the launcher's home window routes its commands and what follows from each: sidebar
 * keys, quick actions, tiles, named QActions and Ctrl shortcuts. Each case checks which program
 * starts, what reaches the launch log and which message box or file dialog appears. init builds a
 * fresh temporary home with a documents folder, plus a LaunchSetup whose application directory,
 * engine candidate and browser candidate all point inside it. A FakeProgram placed at one of those
 * paths then records each start. Modal boxes are answered or closed through the modal_driver
 * helpers, and cleanup cancels any handler still waiting before the home is removed.
 */
#include "fake_program.h"
#include "home_action.h"
#include "home_window.h"
#include "launch_log.h"
#include "launch_setup.h"
#include "launcher_test_main.h"
#include "modal_driver.h"
#include "temp_home.h"
#include "test_files.h"
#include "sample_documents.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QUrl>
#include <QtTest>

using namespace tavrin;

namespace {

// The first line is the entry line written when launch is reached, e.g. "launch
// exe=TavrinWrite.exe args=". An empty list means launch was never reached.
QStringList logMessages()
{
    return test::launchLogMessages(launchLogPath());
}

// The home screen reaches the window only through these slots.
void invokeSlot(HomeWindow &window, const char *slot, const QString &argument)
{
    // DirectConnection runs the slot before this returns. invokeMethod fails when no slot of that
    // name takes a QString. Because QVERIFY returns only from this helper, the caller goes on
    // after a failure, but the failure is still recorded.
    QVERIFY(QMetaObject::invokeMethod(&window, slot, Qt::DirectConnection, Q_ARG(QString, argument)));
}

// The Help box's text is compared whole, so any change to its wording in the window must be made
// here too.
const QString kHelp = QStringLiteral("Open any module from the tile grid.\n\nKeyboard: Ctrl+N new document, Ctrl+O "
                                     "open, Ctrl+P print.\n\nDictation and Recording Studio require microphone/camera "
                                     "permission.");
// The module id follows this prefix, e.g. "Module not installed in this build:\nTavrinExport.exe".
const QString kNotInstalled = QStringLiteral("Module not installed in this build:\n");

} // namespace

class TestHomeActions : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        // The documents folder as QStandardPaths reports it once the temporary home exists. The
        // Open dialog is expected to start there, and the open tests create their files in it.
        m_documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir().mkpath(m_documents));
        m_setup = LaunchSetup::standard();
        m_setup.applicationDir = m_home->filePath(QStringLiteral("app"));
        // Engine and browser are looked for only inside the temporary home, so a test that places
        // a FakeProgram there catches the start, and nothing outside is run.
        m_setup.engineSources.fixedCandidates = {m_home->filePath(QStringLiteral("engine/soffice"))};
        m_setup.browserCandidates = {m_home->filePath(QStringLiteral("browser/chromium"))};
        // The application directory is created empty, so every module program a test does not
        // place there is missing and its launch ends in the "not installed" box.
        QDir().mkpath(m_setup.applicationDir);
    }
    void cleanup()
    {
        // Handlers still armed are cancelled before the home goes, so none can answer a box in a
        // later test.
        test::cancelModalHandlers();
        m_home.reset();
    }

    void routingBySuffix_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("moduleId");
        // Only the text after the last dot of the file name counts, compared without regard to
        // case. "archive.tar.docx" gives docx, while "v1.docx/README" has its dot in the folder
        // only and "Letter.docx." ends in an empty suffix; an empty module id means no module
        // takes the file.
        QTest::newRow("docx") << "/d/Letter.docx" << "TavrinWrite.exe";
        QTest::newRow("upper case") << "/d/Report.DOCX" << "TavrinWrite.exe";
        QTest::newRow("last dot wins") << "/d/archive.tar.docx" << "TavrinWrite.exe";
        QTest::newRow("odt") << "/d/a.odt" << "TavrinWrite.exe";
        QTest::newRow("xlsx") << "/d/Budget.xlsx" << "TavrinSheets.exe";
        QTest::newRow("ods mixed case") << "/d/b.OdS" << "TavrinSheets.exe";
        QTest::newRow("pptx") << "/d/Deck.pptx" << "TavrinPresent.exe";
        QTest::newRow("odp") << "/d/c.odp" << "TavrinPresent.exe";
        QTest::newRow("pdf") << "/d/Form.PDF" << "TavrinPDF.exe";
        QTest::newRow("txt") << "/d/notes.txt" << "";
        QTest::newRow("no suffix") << "/d/README" << "";
        QTest::newRow("dot in folder only") << "/d/v1.docx/README" << "";
        QTest::newRow("docx inside the name") << "/d/docx.bak" << "";
        QTest::newRow("trailing dot") << "/d/Letter.docx." << "";
    }
    void routingBySuffix()
    {
        QFETCH(QString, path);
        QFETCH(QString, moduleId);
        QCOMPARE(moduleForDocument(path), moduleId);
    }

    // Every key the home screen can send, and some it never sends, through the slots and through
    // the actions found by name: what reaches launch (seen in the log's entry line) and which box
    // appears.
    void dispatch_data()
    {
        // For "action" rows the test looks up a QAction by object name instead of calling a slot.
        QTest::addColumn<QByteArray>("slot"); // "action": `key` is the name of the action triggered
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("entryLine"); // empty: launch is not reached
        QTest::addColumn<QString>("boxTitle");  // empty: no box
        QTest::addColumn<QString>("boxText");

        const QByteArray sidebar("onSidebarAction");
        const QByteArray quick("onQuickAction");
        const QByteArray tile("onTileClicked");
        const QByteArray action("action");
        const QString meridel = QStringLiteral("TAVRIN Meridel");
        // The engine is faked, so "new" starts without a box; the entry line has empty args.
        QTest::newRow("new") << sidebar << "new" << "launch exe=TavrinWrite.exe args=" << "" << "";
        // The print center is not in the application directory: launch is reached and logged, then
        // the "not installed" box names the program.
        QTest::newRow("print") << sidebar << "print" << "launch exe=TavrinPrintCenter.exe args=" << meridel
                               << kNotInstalled + "TavrinPrintCenter.exe";
        // The export keys differ only in the "--to" argument passed to the export program.
        QTest::newRow("export_pdf") << sidebar << "export_pdf" << "launch exe=TavrinExport.exe args=--to,pdf"
                                    << meridel << kNotInstalled + "TavrinExport.exe";
        QTest::newRow("export_docx") << sidebar << "export_docx" << "launch exe=TavrinExport.exe args=--to,docx"
                                     << meridel << kNotInstalled + "TavrinExport.exe";
        QTest::newRow("settings") << sidebar << "settings" << "launch exe=TavrinSettings.exe args=" << meridel
                                  << kNotInstalled + "TavrinSettings.exe";
        // About and Help show their boxes without reaching launch.
        QTest::newRow("about") << sidebar << "about" << "" << "About TAVRIN Meridel" << aboutText();
        QTest::newRow("help") << sidebar << "help" << "" << "Help" << kHelp;
        // Keys with no command, including an empty key, a key in another case and a module id sent
        // as a sidebar key, do nothing: no log line and no box.
        QTest::newRow("home") << sidebar << "home" << "" << "" << "";
        QTest::newRow("recent") << sidebar << "recent" << "" << "" << "";
        QTest::newRow("sep") << sidebar << "sep" << "" << "" << "";
        QTest::newRow("empty") << sidebar << "" << "" << "" << "";
        QTest::newRow("case differs") << sidebar << "Help" << "" << "" << "";
        QTest::newRow("identifier as key") << sidebar << "TavrinWrite.exe" << "" << "" << "";
        QTest::newRow("quick new") << quick << "new" << "launch exe=TavrinWrite.exe args=" << "" << "";
        QTest::newRow("quick print") << quick << "print" << "launch exe=TavrinPrintCenter.exe args=" << meridel
                                     << kNotInstalled + "TavrinPrintCenter.exe";
        QTest::newRow("quick export") << quick << "export" << "launch exe=TavrinExport.exe args=" << meridel
                                      << kNotInstalled + "TavrinExport.exe";
        // A tile hands its key to launch as the program name unchanged, so the key "print" gives
        // "launch exe=print" and a box naming "print".
        QTest::newRow("tile sheets") << tile << "TavrinSheets.exe" << "launch exe=TavrinSheets.exe args=" << ""
                                     << "";
        QTest::newRow("tile with a key") << tile << "print" << "launch exe=print args=" << meridel
                                         << kNotInstalled + "print";
        // The named actions lead to the same launches and boxes as the keys they stand beside;
        // "actionExport" passes no format, so its args are empty.
        QTest::newRow("action new") << action << "actionNew" << "launch exe=TavrinWrite.exe args=" << "" << "";
        QTest::newRow("action print") << action << "actionPrint" << "launch exe=TavrinPrintCenter.exe args="
                                      << meridel << kNotInstalled + "TavrinPrintCenter.exe";
        QTest::newRow("action export pdf") << action << "actionExportPdf" << "launch exe=TavrinExport.exe args=--to,pdf"
                                           << meridel << kNotInstalled + "TavrinExport.exe";
        QTest::newRow("action export docx") << action << "actionExportDocx"
                                            << "launch exe=TavrinExport.exe args=--to,docx" << meridel
                                            << kNotInstalled + "TavrinExport.exe";
        QTest::newRow("action export") << action << "actionExport" << "launch exe=TavrinExport.exe args=" << meridel
                                       << kNotInstalled + "TavrinExport.exe";
        QTest::newRow("action settings") << action << "actionSettings" << "launch exe=TavrinSettings.exe args="
                                         << meridel << kNotInstalled + "TavrinSettings.exe";
        QTest::newRow("action about") << action << "actionAbout" << "" << "About TAVRIN Meridel" << aboutText();
        QTest::newRow("action help") << action << "actionHelp" << "" << "Help" << kHelp;
        QTest::newRow("action writer tile") << action << "actionTileWriter" << "launch exe=TavrinWrite.exe args="
                                            << "" << "";
        QTest::newRow("action sheet tile") << action << "actionTileSheet" << "launch exe=TavrinSheets.exe args="
                                           << "" << "";
        QTest::newRow("action present tile") << action << "actionTilePresent"
                                             << "launch exe=TavrinPresent.exe args=" << "" << "";
    }
    void dispatch()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QString, key);
        QFETCH(QString, entryLine);
        QFETCH(QString, boxTitle);
        QFETCH(QString, boxText);
        // A fake engine at the first candidate, so Write launches succeed and show no box.
        test::FakeProgram engine(m_setup.engineSources.fixedCandidates.first());
        HomeWindow window;
        window.setLaunchSetup(m_setup);
        // Armed before the command is sent, so a box the command shows is closed and its title and
        // text are recorded.
        auto box = test::closeNextMessageBox();

        if (slot == "action") {
            auto *triggered = window.findChild<QAction *>(key);
            QVERIFY2(triggered, qPrintable(key));
            triggered->trigger();
        } else {
            invokeSlot(window, slot.constData(), key);
        }
        test::settleEvents(); // a box the action set off has been shown and closed by now
        test::cancelModalHandlers();

        // A box is expected exactly when the row gives a title; title and text are compared even
        // when empty.
        QCOMPARE(box->seen, !boxTitle.isEmpty());
        QCOMPARE(box->title, boxTitle);
        QCOMPARE(box->text, boxText);
        const QStringList log = logMessages();
        // value(0) gives an empty string for an empty log, so rows without launch compare cleanly;
        // the check below then rules out any later line too.
        QCOMPARE(log.value(0), entryLine);
        if (entryLine.isEmpty())
            QVERIFY(log.isEmpty());
    }

    void aboutNamesTheSuite()
    {
        // The About text opens with the suite name and version on a line of its own.
        QVERIFY(aboutText().startsWith(QStringLiteral("TAVRIN Meridel 1.0\n")));
    }

    void newStartsTheWordProcessor()
    {
        test::FakeProgram engine(m_setup.engineSources.fixedCandidates.first());
        HomeWindow window;
        window.setLaunchSetup(m_setup);
        invokeSlot(window, "onSidebarAction", QStringLiteral("new"));
        // "new" reaches the engine with "--writer" as its first argument.
        const QList<test::ProgramRecord> runs = engine.waitForRuns(1);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().arguments.value(0), QStringLiteral("--writer"));
    }

    void exitEndsTheEventLoop()
    {
        HomeWindow window;
        window.setLaunchSetup(m_setup);
        window.show();
        auto *exit = window.findChild<QAction *>(QStringLiteral("actionExit"));
        QVERIFY(exit);
        // Queued with zero delay, so the action fires only once exec below is running the loop it
        // has to end.
        QTimer::singleShot(0, exit, &QAction::trigger);
        QTimer guard; // ends the loop only when "exit" failed; dies with this test
        guard.setSingleShot(true);
        // Exit code 7 makes the comparison below fail instead of leaving the test hanging when the
        // exit action does not end the loop.
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
        guard.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        // Exiting starts nothing, so the launch log stays empty.
        QVERIFY(logMessages().isEmpty());
    }

    // The launcher binds no key: the ones the help box names start nothing and open nothing.
    // The shortcuts the help box names: Ctrl+N new, Ctrl+O open, Ctrl+P print; nothing else.
    void keyboardShortcuts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("entryLine");  // empty: launch is not reached
        QTest::addColumn<QString>("modalTitle"); // empty: nothing modal opens
        QTest::addColumn<QString>("engine");     // the component switch the engine receives, or none
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << "launch exe=TavrinWrite.exe args=" << "" << "--writer";
        // Ctrl+O shows the Open dialog; the handler cancels it, so nothing is launched.
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << "" << "Open" << "";
        // The print center is not in this build: the launch routine says so.
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << "launch exe=TavrinPrintCenter.exe args=" << "TAVRIN Meridel"
                                << "";
        // Ctrl+Q is not bound to the exit action: no box, no launch.
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << "" << "" << "";
    }
    void keyboardShortcuts()
    {
        QFETCH(int, key);
        QFETCH(QString, entryLine);
        QFETCH(QString, modalTitle);
        QFETCH(QString, engine);
        test::FakeProgram fakeEngine(m_setup.engineSources.fixedCandidates.first());
        HomeWindow window;
        window.setLaunchSetup(m_setup);
        window.show();
        // Shortcuts only reach a window that is active, so the test waits for that before pressing
        // keys.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // One handler with no file to choose; it cancels the first modal it meets and records it.
        auto seen = test::handleModalsInTurn(1, {}); // cancels a dialog
        QTest::keyClick(&window, Qt::Key(key), Qt::ControlModifier);
        test::settleEvents();
        test::cancelModalHandlers();

        QCOMPARE(seen->size(), modalTitle.isEmpty() ? 0 : 1);
        if (!modalTitle.isEmpty())
            QCOMPARE(seen->at(0).title, modalTitle);
        QCOMPARE(logMessages().value(0), entryLine);
        // Only rows that name a switch wait for an engine run, so the other rows do not wait out a
        // timeout.
        if (!engine.isEmpty()) {
            const QList<test::ProgramRecord> runs = fakeEngine.waitForRuns(1);
            QCOMPARE(runs.size(), 1);
            QCOMPARE(runs.first().arguments.value(0), engine);
        }
    }

    // Ctrl+P starts the print center where it is installed.
    void printShortcutStartsThePrintCenter()
    {
        // A FakeProgram in the application directory makes the print center installed, so Ctrl+P
        // starts it instead of showing the box.
        test::FakeProgram printCenter(test::programFile(m_setup.applicationDir + QStringLiteral("/TavrinPrintCenter")));
        QVERIFY(printCenter.isValid());
        HomeWindow window;
        window.setLaunchSetup(m_setup);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);

        QCOMPARE(printCenter.waitForRuns(1).size(), 1);
        // The log line matches the one written when the program is missing: only the outcome
        // differs.
        QCOMPARE(logMessages().value(0), QStringLiteral("launch exe=TavrinPrintCenter.exe args="));
    }

    // "open" with the real dialog: the chosen file goes to launch by its suffix, as it was chosen.
    void openRoutesTheChosenFile_data()
    {
        // The name may include a subfolder, as in "old/archive.tar.docx".
        QTest::addColumn<QString>("name"); // created in the documents folder; empty: cancel
        QTest::addColumn<QString>("moduleId");
        QTest::newRow("Report.DOCX") << "Report.DOCX" << "TavrinWrite.exe";
        QTest::newRow("archive.tar.docx") << "old/archive.tar.docx" << "TavrinWrite.exe";
        QTest::newRow("spreadsheet") << "Budget 2026.ods" << "TavrinSheets.exe";
        QTest::newRow("presentation") << "Deck.pptx" << "TavrinPresent.exe";
        QTest::newRow("notes.txt") << "notes.txt" << "";
        QTest::newRow("no suffix") << "README" << "";
        QTest::newRow("cancelled") << "" << "";
    }
    void openRoutesTheChosenFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, moduleId);
        test::FakeProgram engine(m_setup.engineSources.fixedCandidates.first());
        // An empty path makes the handler cancel the dialog instead of choosing a file.
        const QString path = name.isEmpty() ? QString() : m_documents + QLatin1Char('/') + name;
        if (!path.isEmpty())
            QVERIFY(test::writeTestFile(path, test::sampleDocument(QFileInfo(path).suffix())));
        HomeWindow window;
        window.setLaunchSetup(m_setup);

        // A second modal would be a fault: the handler for it is still waiting once the step is over.
        auto seen = test::handleModalsInTurn(2, {path});
        invokeSlot(window, "onSidebarAction", QStringLiteral("open"));
        test::settleEvents();

        QStringList met;
        for (const test::SeenModal &modal : *seen)
            met << QString::number(int(modal.kind)) + QStringLiteral(":") + modal.title + QStringLiteral(":") + modal.text;
        QVERIFY2(seen->size() == 1, qPrintable(met.join(QLatin1Char('|'))));
        QCOMPARE(seen->at(0).kind, test::SeenModal::Kind::FileDialog);
        QCOMPARE(seen->at(0).title, QStringLiteral("Open"));
        QCOMPARE(seen->at(0).directory, m_documents);
        QCOMPARE(seen->at(0).nameFilters,
                 QStringList{QStringLiteral("All supported (*.docx *.xlsx *.pptx *.pdf *.odt *.ods *.odp)")});
        // The dialog offers exactly what the home screen opens.
        QStringList offered = seen->at(0).nameFilters.first().section(QLatin1Char('('), 1).chopped(1).split(QLatin1Char(' '));
        for (QString &pattern : offered)
            pattern.remove(0, 2);
        QStringList opened = documentSuffixes();
        offered.sort();
        opened.sort();
        QCOMPARE(offered, opened);
        const QStringList log = logMessages();
        // Text files, files without a suffix and a cancelled dialog reach no launch at all.
        if (moduleId.isEmpty()) {
            QVERIFY(log.isEmpty());
            // "New" surely starts the engine: once its run is recorded, a start by "open" would be too.
            invokeSlot(window, "onSidebarAction", QStringLiteral("new"));
            const QList<test::ProgramRecord> runs = engine.waitForRuns(1);
            QCOMPARE(runs.size(), 1);
            QCOMPARE(runs.first().arguments.value(0), QStringLiteral("--writer"));
            QVERIFY(path.isEmpty() || !runs.first().arguments.contains(path));
        } else {
            // The path reaches launch as it was chosen, case kept, e.g. "args=…/Report.DOCX" for
            // TavrinWrite.exe.
            QCOMPARE(log.value(0), QStringLiteral("launch exe=%1 args=%2").arg(moduleId, path));
            const QList<test::ProgramRecord> runs = engine.waitForRuns(1);
            QCOMPARE(runs.size(), 1);
            // The chosen file is the engine's last argument.
            QCOMPARE(runs.first().arguments.last(), path);
        }
        // Checked again after waiting for the engine, so a box appearing late would still fail the
        // test.
        QCOMPARE(seen->size(), 1);
    }

    // The tile asks for the form in the PDF module's own dialog; "open" has asked already and
    // hands the chosen file straight over.
    void pdfFromTileAndFromOpen()
    {
        // PDFs open in the browser, so only a browser fake is needed here.
        test::FakeProgram browser(m_setup.browserCandidates.first());
        const QString form = m_documents + QStringLiteral("/Tax Form.pdf");
        QVERIFY(test::writeTestFile(form, "%PDF-1.4\n"));
        HomeWindow window;
        window.setLaunchSetup(m_setup);

        // Two answers are queued but "open" is expected to show one dialog. The PDF module must
        // not ask again, and cancelling right after drops the unused handler.
        auto seen = test::handleModalsInTurn(2, {form, form});
        invokeSlot(window, "onSidebarAction", QStringLiteral("open"));
        test::settleEvents();
        test::cancelModalHandlers();
        QCOMPARE(seen->size(), 1);
        QCOMPARE(seen->at(0).title, QStringLiteral("Open"));

        seen = test::handleModalsInTurn(1, {form});
        invokeSlot(window, "onTileClicked", QStringLiteral("TavrinPDF.exe"));
        // Checked straight after the slot returns, so the tile's dialog ran within the slot call.
        QCOMPARE(seen->size(), 1);
        QCOMPARE(seen->at(0).title, QStringLiteral("Open PDF"));

        const QList<test::ProgramRecord> runs = browser.waitForRuns(2);
        QCOMPARE(runs.size(), 2);
        // The browser gets the file as a fully encoded URL in "--app=", so the space in "Tax
        // Form.pdf" appears as %20.
        const QString app = QStringLiteral("--app=") + QUrl::fromLocalFile(form).toString(QUrl::FullyEncoded);
        QCOMPARE(runs.at(0).arguments.value(0), app);
        QCOMPARE(runs.at(1).arguments.value(0), app);
        // From "open", launch receives the path and the browser starts at once. From the tile,
        // launch gets empty args, logs the dialog, and the browser starts after the file is
        // chosen.
        QCOMPARE(logMessages(),
                 QStringList({"launch exe=TavrinPDF.exe args=" + form, "edge launched for PDF: " + form,
                              "launch exe=TavrinPDF.exe args=", "PDF tile: opening file dialog",
                              "edge launched for PDF: " + form}));
    }

    // A viewer that ends with an error may never have shown the file: the user hears of it.
    void pdfViewerEndingWithAnErrorIsReported()
    {
        // The browser fake exits with status 21.
        test::FakeProgram browser(m_setup.browserCandidates.first(), test::FakeBehaviour::exiting(21));
        const QString form = m_documents + QStringLiteral("/Tax Form.pdf");
        QVERIFY(test::writeTestFile(form, "%PDF-1.4\n"));
        HomeWindow window;
        window.setLaunchSetup(m_setup);
        auto seen = test::handleModalsInTurn(1, {form});
        invokeSlot(window, "onSidebarAction", QStringLiteral("open"));
        // The remaining handler is cancelled once the dialog is done, so the box armed next is the
        // one caught.
        test::cancelModalHandlers();
        QCOMPARE(seen->size(), 1);
        auto box = test::closeNextMessageBox();
        // The box appears only once the browser process has ended, after the slot has returned, so
        // the test waits for it.
        QTRY_VERIFY_WITH_TIMEOUT(box->seen, test::kEventTimeoutMs);
        QCOMPARE(box->text, QStringLiteral("The PDF viewer closed with an error, so \u201CTax Form.pdf\u201D may not have "
                                           "opened. Try again, or open the file from your file manager."));
        // The entry line is skipped; the browser start and its exit status follow.
        QCOMPARE(logMessages().mid(1), QStringList({"edge launched for PDF: " + form,
                                                    QStringLiteral("PDF viewer ended with exit status 21")}));
    }

private:
    std::unique_ptr<test::TempHome> m_home;
    QString m_documents;
    // A copy of the standard setup with its paths moved into the temporary home by init.
    LaunchSetup m_setup;
};

TAVRIN_LAUNCHER_TEST_MAIN(TestHomeActions)
#include "tst_home_actions.moc"
