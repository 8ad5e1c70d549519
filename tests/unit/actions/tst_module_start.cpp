/*
 * Tests how the launcher starts modules: the map from launcher program names to companion programs
 * under "modules", which path is tried last with or without ".exe", the browser arguments that
 * carry a PDF as a file URL, and the whole launch through HomeWindow::launch. Fake programs record
 * the arguments and working directory they receive. init gives each test a fresh temporary home
 * with an application folder and a LaunchSetup whose engine candidate and first browser candidate
 * are never created. Modal dialogs are answered by handlers set before each launch. The launch log
 * is read back so its entry and outcome lines can be compared in order.
 */
#include "fake_program.h"
#include "home_window.h"
#include "launch_log.h"
#include "launch_setup.h"
#include "launcher_test_main.h"
#include "modal_driver.h"
#include "module_start.h"
#include "temp_home.h"
#include "test_files.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUrl>
#include <QtTest>

using namespace tavrin;

namespace {

// Returns the messages written to the launch log so far, in the order they were written, so tests
// can compare them with whole expected lists.
QStringList logMessages()
{
    return test::launchLogMessages(launchLogPath());
}

// Replaces every "<app>" in the text with the launcher folder, so table rows can name paths that
// exist only at run time: "<app>/modules/x" with folder "/h/app folder" becomes "/h/app
// folder/modules/x". The text is taken by value, so the caller's string is left as it is.
QString withAppDir(QString text, const QString &appDir)
{
    return text.replace(QStringLiteral("<app>"), appDir);
}

// Applies the single-string replacement to each entry of a copied list, for expected log lines
// that name the launcher folder.
QStringList withAppDir(QStringList texts, const QString &appDir)
{
    for (QString &text : texts)
        text = withAppDir(text, appDir);
    return texts;
}

// Prefix of the message shown when a name has neither a companion nor a program beside the
// launcher; the requested name follows it.
const QString kNotInstalled = QStringLiteral("Module not installed in this build:\n");
// Content written to each chosen PDF file, so the dialog answer names an existing file.
const QByteArray kPdf = "%PDF-1.4\n";

} // namespace

class TestModuleStart : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so no files, fake programs or log lines
    // carry over between rows.
    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        // The launcher folder's name contains a space, so every path built from it must hold up
        // with spaces.
        m_appDir = m_home->filePath(QStringLiteral("app folder"));
        QDir().mkpath(m_appDir);
        // The PDF file dialog is expected to open in the documents folder, so that folder must
        // exist first.
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        m_setup = LaunchSetup::standard();
        m_setup.applicationDir = m_appDir;
        // The only engine candidate is a path that is never created, so no engine is found.
        m_setup.engineSources.fixedCandidates = {m_home->filePath(QStringLiteral("no engine/soffice"))};
        // Neither browser candidate exists yet; the PDF tests install a fake at the second one
        // only, whose name contains a space.
        m_setup.browserCandidates = {m_home->filePath(QStringLiteral("browsers/first")),
                                     m_home->filePath(QStringLiteral("browsers/second browser"))};
    }
    void cleanup()
    {
        // Pending modal handlers are cancelled before the temporary home is removed, so none set
        // by this test carries over to the next.
        test::cancelModalHandlers();
        m_home.reset();
    }

    // Checks the platform defaults: on Windows two Edge paths and a required ".exe" suffix;
    // elsewhere four browser paths and an optional suffix.
    void standardSetup()
    {
        const LaunchSetup setup = LaunchSetup::standard();
#ifdef Q_OS_WIN
        QCOMPARE(setup.browserCandidates,
                 QStringList({QStringLiteral("C:/Program Files (x86)/Microsoft/Edge/Application/msedge.exe"),
                              QStringLiteral("C:/Program Files/Microsoft/Edge/Application/msedge.exe")}));
        QVERIFY(!setup.exeSuffixOptional);
#else
        QCOMPARE(setup.browserCandidates,
                 QStringList({QStringLiteral("/usr/bin/microsoft-edge"), QStringLiteral("/usr/bin/microsoft-edge-stable"),
                              QStringLiteral("/usr/bin/chromium"), QStringLiteral("/usr/bin/google-chrome")}));
        QVERIFY(setup.exeSuffixOptional);
#endif
    }

    // Only exact-case names map to a companion; "TavrinNOTES.exe" and the names with no companion
    // give an empty path.
    void companionMap_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("relativePath");
        QTest::newRow("notes") << "TavrinNotes.exe" << "modules/joplin/Joplin.exe";
        QTest::newRow("mail") << "TavrinMail.exe" << "modules/thunderbird/core/thunderbird.exe";
        QTest::newRow("publisher") << "TavrinPublisher.exe" << "modules/scribus/Scribus.exe";
        QTest::newRow("record") << "TavrinRecord.exe" << "modules/obs/bin/64bit/obs64.exe";
        QTest::newRow("dictation") << "TavrinDictation.exe" << "modules/dictation/TavrinDictation.exe";
        QTest::newRow("case differs") << "TavrinNOTES.exe" << "";
        QTest::newRow("engine id") << "TavrinWrite.exe" << "";
        QTest::newRow("pdf") << "TavrinPDF.exe" << "";
        QTest::newRow("fallback id") << "TavrinExport.exe" << "";
    }
    void companionMap()
    {
        QFETCH(QString, exe);
        QFETCH(QString, relativePath);
        // The result is relative to the launcher folder, or empty when the name has no companion.
        QCOMPARE(companionRelativePath(exe), relativePath);
    }

    // With the suffix optional, "Tool.exe" with only "Tool" present gives "Tool", and with neither
    // present also "Tool". With it required, the ".exe" name stays. "TOOL.EXE" keeps its name even
    // when "TOOL" exists. A folder named "Tool.exe" does not count as the program, so the bare
    // name is tried last.
    void pathTriedLast_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("exeSuffixOptional");
        QTest::addColumn<QString>("triedLast");
        QTest::newRow("exe present") << "Tool.exe" << QStringList{"Tool.exe", "Tool"} << true << "Tool.exe";
        QTest::newRow("only bare name") << "Tool.exe" << QStringList{"Tool"} << true << "Tool";
        QTest::newRow("neither") << "Tool.exe" << QStringList{} << true << "Tool";
        QTest::newRow("suffix required") << "Tool.exe" << QStringList{"Tool"} << false << "Tool.exe";
        QTest::newRow("no suffix") << "Tool" << QStringList{} << true << "Tool";
        QTest::newRow("other case suffix") << "TOOL.EXE" << QStringList{"TOOL"} << true << "TOOL.EXE";
        QTest::newRow("folder in the way") << "Tool.exe" << QStringList{"Tool.exe/"} << true << "Tool";
    }
    void pathTriedLast()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, files);
        QFETCH(bool, exeSuffixOptional);
        QFETCH(QString, triedLast);
        // Entries ending in "/" are created as folders, the others as small shell scripts.
        for (const QString &file : files) {
            if (file.endsWith(QLatin1Char('/')))
                QVERIFY(QDir().mkpath(m_appDir + QLatin1Char('/') + file));
            else
                QVERIFY(test::writeTestFile(m_appDir + QLatin1Char('/') + file, "#!/bin/sh\n"));
        }
        // Both sides are full paths under the launcher folder.
        QCOMPARE(programPathTriedLast(m_appDir + QLatin1Char('/') + path, exeSuffixOptional),
                 m_appDir + QLatin1Char('/') + triedLast);
    }

    void browserArgumentsCarryOneFileUrl_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expectedUrl");
        // Absolute paths of the platform: on Windows on a drive, which the URL then names.
#ifdef Q_OS_WIN
        const QString root = QStringLiteral("C:");
        const QString urlRoot = QStringLiteral("file:///C:");
#else
        const QString root;
        const QString urlRoot = QStringLiteral("file://");
#endif
        QTest::newRow("plain") << root + "/tmp/forms/a.pdf" << urlRoot + "/tmp/forms/a.pdf";
        // Each space becomes %20; a literal percent is written %25 and '#' is written %23, so
        // neither is read as an escape or a fragment.
        QTest::newRow("spaces") << root + "/tmp/My Forms/Tax Form 2026.pdf" << urlRoot + "/tmp/My%20Forms/Tax%20Form%202026.pdf";
        QTest::newRow("hash") << root + "/tmp/form #2.pdf" << urlRoot + "/tmp/form%20%232.pdf";
        QTest::newRow("percent") << root + "/tmp/100% done.pdf" << urlRoot + "/tmp/100%25%20done.pdf";
        QTest::newRow("question mark") << root + "/tmp/why?.pdf" << urlRoot + "/tmp/why%3F.pdf";
        QTest::newRow("non-ASCII") << root + QStringLiteral("/tmp/Überblick 報告.pdf")
                                   << urlRoot + "/tmp/%C3%9Cberblick%20%E5%A0%B1%E5%91%8A.pdf";
        // An empty expected URL skips the exact comparison; only the character checks and the
        // round trip below apply.
        QTest::newRow("quotes and ampersand") << root + "/tmp/a&b \"c\" 'd'.pdf" << "";
    }
    void browserArgumentsCarryOneFileUrl()
    {
        QFETCH(QString, path);
        QFETCH(QString, expectedUrl);
        // The expected arguments are the "--app=" URL followed by two fixed browser flags.
        const QStringList arguments = browserArguments(path);
        QCOMPARE(arguments.size(), 3);
        QVERIFY(arguments.at(0).startsWith(QStringLiteral("--app=file:///")));
        // mid(6) drops the six characters of "--app=", leaving the URL.
        const QString url = arguments.at(0).mid(6);
        if (!expectedUrl.isEmpty())
            QCOMPARE(url, expectedUrl);
        // Every character must be printable ASCII other than space, '#' and '"', so the URL stays
        // one argument and no part of the file name is read as a fragment.
        for (const QChar c : url)
            QVERIFY2(c.unicode() > 0x20 && c.unicode() < 0x7f && c != QLatin1Char('#') && c != QLatin1Char('"'),
                     qPrintable(url));
        // Decoding the URL must give back the exact path, including non-ASCII characters.
        QCOMPARE(QUrl(url).toLocalFile(), path);
        QCOMPARE(arguments.mid(1), QStringList({"--no-first-run", "--no-default-browser-check"}));
    }

    void cancelledDialogOpensBlankApp()
    {
        // An empty path, which is what a cancelled dialog gives, opens "about:blank" with the same
        // flags.
        QCOMPARE(browserArguments(QString()),
                 QStringList({"--app=about:blank", "--no-first-run", "--no-default-browser-check"}));
    }

    // The PDF branch with a browser that records what it receives: the caller's arguments are
    // never used, the dialog always asks.
    void pdfBranch_data()
    {
        QTest::addColumn<QString>("chosenName"); // empty: the dialog is cancelled
        QTest::addColumn<QStringList>("callerArgs");
        QTest::newRow("cancelled") << "" << QStringList{};
        QTest::newRow("spaces and hash") << "My Forms/form #2 (signed).pdf" << QStringList{};
        QTest::newRow("percent and non-ASCII") << QStringLiteral("Überblick/100% 報告.pdf") << QStringList{};
        QTest::newRow("caller passed a file") << "chosen.pdf" << QStringList{"/elsewhere/passed.pdf"};
        QTest::newRow("caller passed a file, cancelled") << "" << QStringList{"/elsewhere/passed.pdf"};
    }
    // Whatever the caller passes is ignored: the dialog is always shown, and only its answer
    // reaches the browser.
    void pdfBranch()
    {
        QFETCH(QString, chosenName);
        QFETCH(QStringList, callerArgs);
        test::FakeProgram browser(m_setup.browserCandidates.at(1)); // the first candidate is missing
        QVERIFY(browser.isValid());
        // An empty chosen path makes the handler cancel the dialog.
        const QString chosen = chosenName.isEmpty() ? QString() : m_home->filePath(chosenName);
        if (!chosen.isEmpty())
            QVERIFY(test::writeTestFile(chosen, kPdf));
        HomeWindow window;
        window.setLaunchSetup(m_setup);

        // Handles exactly one modal, answering it with the chosen path, and returns a record of
        // what each handled modal showed.
        auto seen = test::handleModalsInTurn(1, {chosen});
        window.launch(QStringLiteral("TavrinPDF.exe"), callerArgs);

        // Only the file dialog appears; no message box follows because a browser exists at the
        // second candidate.
        QCOMPARE(seen->size(), 1);
        QCOMPARE(seen->at(0).kind, test::SeenModal::Kind::FileDialog);
        QCOMPARE(seen->at(0).title, QStringLiteral("Open PDF"));
        QCOMPARE(seen->at(0).directory, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QCOMPARE(seen->at(0).nameFilters, QStringList({"PDF Files (*.pdf)", "All Files (*.*)"}));

        // Waits until the fake browser has recorded one run, since the launch returns before the
        // started program writes its record.
        const QList<test::ProgramRecord> runs = browser.waitForRuns(1);
        QCOMPARE(runs.size(), 1);
        const QStringList &arguments = runs.first().arguments;
        QCOMPARE(arguments.size(), 3);
        if (chosen.isEmpty()) {
            QCOMPARE(arguments.at(0), QStringLiteral("--app=about:blank"));
        } else {
            QVERIFY2(arguments.at(0).startsWith(QStringLiteral("--app=file:///")), qPrintable(arguments.at(0)));
            QCOMPARE(QUrl(arguments.at(0).mid(6)).toLocalFile(), chosen);
        }
        QCOMPARE(arguments.mid(1), QStringList({"--no-first-run", "--no-default-browser-check"}));
        // The browser is not given its own working directory, so it runs in the test's current
        // directory.
        QCOMPARE(runs.first().workingDirectory, QDir::currentPath()); // inherited

        // The entry line joins the caller's arguments with commas, and the last line names the
        // chosen path, which is empty when the dialog was cancelled.
        QCOMPARE(logMessages(), QStringList({"launch exe=TavrinPDF.exe args=" + callerArgs.join(QLatin1Char(',')),
                                             "PDF tile: opening file dialog", "edge launched for PDF: " + chosen}));
    }

    // With no browser installed, the file dialog is still shown first; the missing browser is
    // reported only afterwards.
    void browserMissingAsksFirstThenSays()
    {
        const QString chosen = m_home->filePath(QStringLiteral("form.pdf"));
        QVERIFY(test::writeTestFile(chosen, kPdf));
        HomeWindow window;
        window.setLaunchSetup(m_setup);

        // Two modals are expected: the file dialog answered with the PDF, then the message box.
        auto seen = test::handleModalsInTurn(2, {chosen});
        window.launch(QStringLiteral("TavrinPDF.exe"), {});

        QCOMPARE(seen->size(), 2);
        QCOMPARE(seen->at(0).kind, test::SeenModal::Kind::FileDialog);
        QCOMPARE(seen->at(0).title, QStringLiteral("Open PDF"));
        QCOMPARE(seen->at(1).kind, test::SeenModal::Kind::MessageBox);
        QCOMPARE(seen->at(1).title, QStringLiteral("TAVRIN Meridel"));
#ifdef Q_OS_WIN
        QCOMPARE(seen->at(1).text, QStringLiteral("Microsoft Edge is required for PDF Fill & Sign. It is included with "
                                                  "Windows 10/11."));
#else
        QCOMPARE(seen->at(1).text, QStringLiteral("A Chromium-family browser (Microsoft Edge, Chromium or Google Chrome) "
                                                  "is required for PDF Fill & Sign. None was found at:\n")
                                       + m_setup.browserCandidates.join(QLatin1Char('\n')));
#endif
        // No "edge launched" line is written when no browser was found.
        QCOMPARE(logMessages(), QStringList({"launch exe=TavrinPDF.exe args=", "PDF tile: opening file dialog"}));
    }

    // Companion programs under "modules" and programs beside the launcher.
    void companionAndFallback_data()
    {
        QTest::addColumn<QString>("exe");       // "<app>" stands for the launcher's folder
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("programs");  // fake programs to install, relative to the launcher's folder
        QTest::addColumn<QString>("expectedRun");   // the program that runs, or empty
        QTest::addColumn<QString>("expectedCwd");   // relative to the launcher's folder; "." = inherited
        QTest::addColumn<QStringList>("expectedLog"); // after the entry line
        QTest::addColumn<QString>("expectedBox");

        // No log lines after the entry line; used for runs beside the launcher and for failures.
        const QStringList noLog;
        // Where the installed programs carry no ".exe" (Unix), a name is tried without it last;
        // on Windows the name with ".exe" is the only one.
#ifdef Q_OS_WIN
        const QString triedSuffix = QStringLiteral(".exe");
#else
        // Empty on Unix, where the message names the path without ".exe" because that is the one
        // tried last.
        const QString triedSuffix;
#endif
        // The companion wins over the program of the same name beside the launcher and runs in its
        // own folder, with its arguments passed unchanged.
        QTest::newRow("companion present")
            << "TavrinNotes.exe" << QStringList{"--profile", "two words"}
            << QStringList{"modules/joplin/Joplin.exe", "TavrinNotes.exe"} << "modules/joplin/Joplin.exe"
            << "modules/joplin"
            << QStringList{"about to startDetached module=<app>/modules/joplin/Joplin.exe",
                           "module startDetached result: true"}
            << "";
#ifdef Q_OS_WIN
        // On Windows a companion without ".exe" counts as missing.
        QTest::newRow("companion without .exe")
            << "TavrinRecord.exe" << QStringList{} << QStringList{"modules/obs/bin/64bit/obs64"} << "" << "" << noLog
            << "Module file missing:\n<app>/modules/obs/bin/64bit/obs64.exe\n\nRe-run the installer to repair.";
#else
        // On Unix the bare name is tried last, so the companion runs from its folder.
        QTest::newRow("companion without .exe")
            << "TavrinRecord.exe" << QStringList{} << QStringList{"modules/obs/bin/64bit/obs64"}
            << "modules/obs/bin/64bit/obs64" << "modules/obs/bin/64bit"
            << QStringList{"about to startDetached module=<app>/modules/obs/bin/64bit/obs64",
                           "module startDetached result: true"}
            << "";
#endif
        // A missing companion is reported even though a program of the requested name sits beside
        // the launcher; nothing falls back to it.
        QTest::newRow("companion missing")
            << "TavrinDictation.exe" << QStringList{"--lang", "en"} << QStringList{"TavrinDictation.exe"} << ""
            << "" << noLog
            << "Module file missing:\n<app>/modules/dictation/TavrinDictation" + triedSuffix + "\n\nRe-run the installer to repair.";
        // Installing ".../Scribus.exe/x" makes "Scribus.exe" a folder, which does not count as the
        // program.
        QTest::newRow("companion folder in place of program")
            << "TavrinPublisher.exe" << QStringList{} << QStringList{"modules/scribus/Scribus.exe/x"} << "" << ""
            << noLog << "Module file missing:\n<app>/modules/scribus/Scribus" + triedSuffix + "\n\nRe-run the installer to repair.";
        // A name with no companion runs the program beside the launcher in the inherited working
        // directory, with no extra log lines.
        QTest::newRow("fallback present")
            << "TavrinExport.exe" << QStringList{"--to", "pdf"} << QStringList{"TavrinExport.exe"}
            << "TavrinExport.exe" << "." << noLog << "";
#ifdef Q_OS_WIN
        QTest::newRow("fallback without .exe")
            << "TavrinSettings.exe" << QStringList{} << QStringList{"TavrinSettings"} << "" << "" << noLog
            << kNotInstalled + "TavrinSettings.exe";
#else
        QTest::newRow("fallback without .exe")
            << "TavrinSettings.exe" << QStringList{} << QStringList{"TavrinSettings"} << "TavrinSettings" << "."
            << noLog << "";
#endif
        // Another program beside the launcher does not stand in for the requested one.
        QTest::newRow("fallback missing")
            << "TavrinPrintCenter.exe" << QStringList{} << QStringList{"TavrinExport.exe"} << "" << "" << noLog
            << kNotInstalled + "TavrinPrintCenter.exe";
        QTest::newRow("case-differing companion, nothing beside")
            << "TavrinNOTES.exe" << QStringList{} << QStringList{"modules/joplin/Joplin.exe"} << "" << "" << noLog
            << kNotInstalled + "TavrinNOTES.exe";
        // The lower-case name has no companion, so the program of exactly that name beside the
        // launcher runs.
        QTest::newRow("case-differing companion, program beside")
            << "tavrinnotes.exe" << QStringList{"x"} << QStringList{"modules/joplin/Joplin.exe", "tavrinnotes.exe"}
            << "tavrinnotes.exe" << "." << noLog << "";
        // A full path outside the launcher folder runs as given, in the inherited working
        // directory.
        QTest::newRow("absolute identifier")
            << "<app>/../tools/Tool.exe" << QStringList{"a b"} << QStringList{"../tools/Tool.exe"}
            << "../tools/Tool.exe" << "." << noLog << "";
    }
    void companionAndFallback()
    {
        QFETCH(QString, exe);
        QFETCH(QStringList, args);
        QFETCH(QStringList, programs);
        QFETCH(QString, expectedRun);
        QFETCH(QString, expectedCwd);
        QFETCH(QStringList, expectedLog);
        QFETCH(QString, expectedBox);
        // The name may contain "<app>" and must hold the real folder before it is launched and
        // logged.
        exe = withAppDir(exe, m_appDir);

        // The fakes are kept in the order of the programs list, so the index of the expected run
        // also finds its fake.
        std::vector<std::unique_ptr<test::FakeProgram>> fakes;
        for (const QString &program : programs) {
            fakes.push_back(std::make_unique<test::FakeProgram>(m_appDir + QLatin1Char('/') + program));
            QVERIFY(fakes.back()->isValid());
        }
        HomeWindow window;
        window.setLaunchSetup(m_setup);
        // Records and closes the next message box, if one is shown.
        auto box = test::closeNextMessageBox();
        window.launch(exe, args);
        test::settleEvents(); // a box the launch set off has been shown and closed by now

        // A box must appear exactly when the row expects text for it.
        QCOMPARE(box->seen, !expectedBox.isEmpty());
        if (box->seen) {
            QCOMPARE(box->title, QStringLiteral("TAVRIN Meridel"));
            QCOMPARE(box->text, withAppDir(expectedBox, m_appDir));
        }
        if (!expectedRun.isEmpty()) {
            const int index = programs.indexOf(expectedRun);
            QVERIFY(index >= 0);
            const QList<test::ProgramRecord> runs = fakes.at(index)->waitForRuns(1);
            QCOMPARE(runs.size(), 1);
            QCOMPARE(runs.first().arguments, args);
            // "." means the inherited directory; any other value is joined to the launcher folder
            // and cleaned, so "modules/joplin" becomes "<app folder>/modules/joplin".
            const QString cwd = expectedCwd == QLatin1String(".")
                                    ? QDir::currentPath()
                                    : QDir::cleanPath(m_appDir + QLatin1Char('/') + expectedCwd);
            QCOMPARE(runs.first().workingDirectory, cwd);
        }
        // Nothing else starts late: a program launched after it is recorded, and by then so would be
        // any start the first launch set off.
        const test::FakeProgram sentinel(m_home->filePath(QStringLiteral("sentinel/Sentinel")));
        // The sentinel is a full path with no companion, so it runs directly, and it gives the
        // earlier launch time to show any late start.
        window.launch(sentinel.path(), {});
        QCOMPARE(sentinel.waitForRuns(1).size(), 1);
        // Each fake ran once if it is the expected program and never otherwise.
        for (int i = 0; i < programs.size(); ++i)
            QCOMPARE(fakes.at(i)->runs().size(), programs.at(i) == expectedRun ? 1 : 0);

        // The log holds the first entry line, the row's expected lines, and then only the
        // sentinel's entry line.
        QCOMPARE(logMessages(), QStringList("launch exe=" + exe + " args=" + args.join(QLatin1Char(',')))
                                    + withAppDir(expectedLog, m_appDir)
                                    + QStringList("launch exe=" + sentinel.path() + " args="));
        // The companion's process object is gone once the event loop has passed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.findChildren<QProcess *>().isEmpty());
    }

    // The companion file exists but cannot run, so the failed start is both logged and shown to
    // the user.
    void companionThatCannotStartIsLoggedAndSaid()
    {
        const QString program = m_appDir + QStringLiteral("/modules/thunderbird/core/thunderbird.exe");
        QVERIFY(test::writeTestFile(program, "not a program")); // present, not executable
        HomeWindow window;
        window.setLaunchSetup(m_setup);
        auto box = test::closeNextMessageBox();
        window.launch(QStringLiteral("TavrinMail.exe"), {});
        QVERIFY(box->seen);
        // The message names only the file name, not the full path.
        QCOMPARE(box->text, QStringLiteral("thunderbird.exe could not be started. Re-run the TAVRIN Meridel installer to "
                                           "repair it."));
        // The failed start is logged with the full path and a false result, in the same form as a
        // successful one.
        QCOMPARE(logMessages(), QStringList({"launch exe=TavrinMail.exe args=",
                                             "about to startDetached module=" + program,
                                             "module startDetached result: false"}));
    }

private:
    // Owns the temporary home for one test; init replaces it and cleanup destroys it.
    std::unique_ptr<test::TempHome> m_home;
    QString m_appDir;
    // Built in init from the standard setup with the launcher folder, engine and browsers pointed
    // into the temporary home.
    LaunchSetup m_setup;
};

TAVRIN_LAUNCHER_TEST_MAIN(TestModuleStart)
#include "tst_module_start.moc"
