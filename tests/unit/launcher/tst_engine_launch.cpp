/*
 * Drives HomeWindow::launch against fake engine programs inside a temporary home, then checks the
 * arguments, working folder, launch log lines, profile seeding and message boxes that result. init
 * builds a fresh home and an application folder whose name has a space. It also sets two fixed
 * engine candidates and writes a branding settings file as the profile's seed source. Most tests
 * place a FakeProgram at one candidate path, launch through a window given m_setup, and wait for
 * recorded runs; log lines are read back from the launch log file. The settings helpers build XML
 * items to write and compare.
 */
#include "engine_command.h"
#include "engine_profile.h"
#include "fake_program.h"
#include "home_window.h"
#include "launch_log.h"
#include "launch_setup.h"
#include "launcher_app.h"
#include "launcher_test_main.h"
#include "modal_driver.h"
#include "temp_home.h"
#include "test_files.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QtTest>

using namespace tavrin;

namespace {

// Reads the log file on each call, so the result reflects every line written so far.
QStringList logMessages()
{
    return test::launchLogMessages(launchLogPath());
}

bool writeFile(const QString &path, const QByteArray &content)
{
    return test::writeTestFile(path, content);
}

// Wraps items in the root element with its namespace declarations; each item is expected to end in
// a newline, as item() produces.
QByteArray settingsFile(const QByteArray &items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
           "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
           + items + "</oor:items>\n";
}

// Values are pasted in as they are, so they must already be XML-escaped, as in "Ann &amp; Bo"
// below.
QByteArray item(const char *path, const char *prop, const char *value)
{
    return QByteArray("<item oor:path=\"") + path + "\"><prop oor:name=\"" + prop + "\" oor:op=\"fuse\"><value>" + value
           + "</value></prop></item>\n";
}

// Seed source content; ShowTipOfTheDay set to false is the branding value the seeding tests look
// for.
const QByteArray kBranding = settingsFile(item("/org.openoffice.Office.Common/Misc", "ShowTipOfTheDay", "false"));


} // namespace

class TestEngineLaunch : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets a new home, so log, profile and candidate files never carry over between
    // tests.
    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        m_appDir = m_home->filePath(QStringLiteral("app folder"));
        QDir().mkpath(m_appDir);
        m_setup.applicationDir = m_appDir;
        // Neither candidate exists until a test creates it; the second path has spaces and
        // parentheses, so quoting is exercised.
        m_setup.engineSources.fixedCandidates = {m_home->filePath(QStringLiteral("first/soffice")),
                                    m_home->filePath(QStringLiteral("second (x86)/program/soffice"))};
        // The profile's seed source is written with the branding before every test; tests that
        // need no seed remove it.
        m_profile = suiteEngineProfile(m_appDir);
        QVERIFY(writeFile(m_profile.seedSource, kBranding));
    }
    void cleanup()
    {
        test::cancelModalHandlers();
        m_home.reset();
    }

    // Only the second candidate exists, so the engine is reached only by passing over the missing
    // first one.
    void secondCandidateArgumentsAndLogLines()
    {
        test::FakeProgram engine(m_setup.engineSources.fixedCandidates.at(1));
        QVERIFY(engine.isValid());
        HomeWindow window;
        window.setLaunchSetup(m_setup);

        const QString document = QDir::rootPath() + QStringLiteral("home/ann/My Documents/Plan.docx");
        window.launch(QStringLiteral("TavrinWrite.exe"), {document});

        const QList<test::ProgramRecord> runs = engine.waitForRuns(1);
        QCOMPARE(runs.size(), 1);
        // The profile lives under the launcher's data folder, whose path holds a space; its URL
        // form percent-encodes that space as %20.
        const QString profileRoot = launcherDataFolder() + QStringLiteral("/user-profile");
        QVERIFY(profileRoot.contains(QLatin1Char(' '))); // "Corvane Systems"
        const QString profileUrl = QUrl::fromLocalFile(profileRoot).toString(QUrl::FullyEncoded);
        QVERIFY(profileUrl.contains(QStringLiteral("Corvane%20Systems")));
        // Order matters: component switch, three startup flags, the profile URL, then the document
        // last.
        const QStringList expected{QStringLiteral("--writer"), QStringLiteral("--nologo"),
                                   QStringLiteral("--nofirststartwizard"), QStringLiteral("--norestore"),
                                   QStringLiteral("-env:UserInstallation=") + profileUrl, document};
        QCOMPARE(runs.first().arguments, expected);
        const QString engineFolder = QFileInfo(m_setup.engineSources.fixedCandidates.at(1)).absolutePath();
        // The engine runs with its own folder as the working directory.
        QCOMPARE(runs.first().workingDirectory, engineFolder);
        // The profile's user folder exists once the engine has been started.
        QVERIFY(QFileInfo(profileRoot + QStringLiteral("/user")).isDir());

        const QStringList log = logMessages();
        // Exactly three lines: the request, the command about to be started (arguments joined with
        // |), and the start result.
        QCOMPARE(log.size(), 3);
        QCOMPARE(log.at(0), QStringLiteral("launch exe=TavrinWrite.exe args=") + document);
        QCOMPARE(log.at(1), QStringLiteral("about to startDetached soffice=") + m_setup.engineSources.fixedCandidates.at(1)
                                + QStringLiteral(" args=") + expected.join(QLatin1Char('|')));
#ifdef Q_OS_WIN
        // The command line as Windows receives it: the program in native form (its backslashes
        // doubled in the log), arguments quoted as needed.
        const QString program = QDir::toNativeSeparators(m_setup.engineSources.fixedCandidates.at(1))
                                    .replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        // On Windows the program and the document are double-quoted; the profile URL needs no
        // quotes because its space is encoded.
        QCOMPARE(log.at(2), QStringLiteral("cmd/start/B launch ok=true err=0 cwd=%1 cmd=\"%2\" --writer --nologo "
                                           "--nofirststartwizard --norestore -env:UserInstallation=%3 \"%4\"")
                                .arg(engineFolder, program, profileUrl, document));
#else
        // Elsewhere the log shows the program and the document in single quotes.
        QCOMPARE(log.at(2), QStringLiteral("cmd/start/B launch ok=true err=0 cwd=%1 cmd='%2' --writer --nologo "
                                           "--nofirststartwizard --norestore -env:UserInstallation=%3 '%4'")
                                .arg(engineFolder, m_setup.engineSources.fixedCandidates.at(1), profileUrl, document));
#endif
    }

    // Only these four exact, case-sensitive identifiers map to a switch; a different case, a
    // missing suffix, the PDF module and an empty name all give an empty switch.
    void componentSwitches_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("componentSwitch");
        QTest::newRow("write") << QStringLiteral("TavrinWrite.exe") << QStringLiteral("--writer");
        QTest::newRow("sheets") << QStringLiteral("TavrinSheets.exe") << QStringLiteral("--calc");
        QTest::newRow("present") << QStringLiteral("TavrinPresent.exe") << QStringLiteral("--impress");
        QTest::newRow("database") << QStringLiteral("TavrinDatabase.exe") << QStringLiteral("--base");
        QTest::newRow("case differs") << QStringLiteral("tavrinwrite.exe") << QString();
        QTest::newRow("no suffix") << QStringLiteral("TavrinWrite") << QString();
        QTest::newRow("pdf") << QStringLiteral("TavrinPDF.exe") << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void componentSwitches()
    {
        QFETCH(QString, exe);
        QFETCH(QString, componentSwitch);
        QCOMPARE(engineSwitchFor(exe), componentSwitch);
    }

    void caseDifferingIdentifierStartsNoEngine()
    {
        test::FakeProgram engine(m_setup.engineSources.fixedCandidates.at(0));
        HomeWindow window;
        window.setLaunchSetup(m_setup);
        // The box handler is set up before launch, so the box the launch opens is closed and its
        // title and text are recorded.
        auto box = test::closeNextMessageBox();
        window.launch(QStringLiteral("TavrinWRITE.exe"), {});
        // Lets queued events run before the box is checked.
        test::settleEvents();
        // Not an engine identifier: the fallback finds no program of that name beside the launcher.
        QVERIFY(box->seen);
        QCOMPARE(box->text, QStringLiteral("Module not installed in this build:\nTavrinWRITE.exe"));
        QCOMPARE(logMessages().value(0), QStringLiteral("launch exe=TavrinWRITE.exe args="));
        // No "soffice=" line means no engine start was even prepared for the wrong-case
        // identifier.
        QVERIFY(!logMessages().join(QLatin1Char('\n')).contains(QStringLiteral("soffice=")));
        // The right identifier surely starts the engine: once that run is recorded, a start by the
        // case-differing one would be too.
        window.launch(QStringLiteral("TavrinWrite.exe"), {});
        const QList<test::ProgramRecord> runs = engine.waitForRuns(1);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().arguments.value(0), QStringLiteral("--writer"));
    }

    // Four launches in sequence: first seeding, a merge with user edits, a stale lock with no
    // engine, and a live engine holding the profile.
    void seedingKeepsTheUsersSettings()
    {
        test::FakeProgram engine(m_setup.engineSources.fixedCandidates.at(0));
        HomeWindow window;
        window.setLaunchSetup(m_setup);

        window.launch(QStringLiteral("TavrinSheets.exe"), {});
        QCOMPARE(engine.waitForRuns(1).size(), 1);
        QVERIFY(test::readTestFile(m_profile.seededFile).contains("ShowTipOfTheDay"));

        // What the engine and the user wrote since survives the next launch; branding is put back.
        const QByteArray userItem = item("/org.openoffice.UserProfile/Data", "givenname", "Ann &amp; Bo");
        QVERIFY(writeFile(m_profile.seededFile,
                          settingsFile(userItem + item("/org.openoffice.Office.Common/Misc", "ShowTipOfTheDay", "true"))));
        window.launch(QStringLiteral("TavrinSheets.exe"), {});
        QCOMPARE(engine.waitForRuns(2).size(), 2);
        const QByteArray merged = test::readTestFile(m_profile.seededFile);
        // trimmed drops the newline item() adds, so only the element itself must appear in the
        // merged file.
        QVERIFY2(merged.contains(userItem.trimmed()), merged.constData());
        QVERIFY2(merged.contains("<prop oor:name=\"ShowTipOfTheDay\" oor:op=\"fuse\"><value>false</value>"),
                 qPrintable(logMessages().join(QLatin1Char('\n'))));
        // The user's true for the branding key is overwritten, leaving no true value anywhere in
        // the file.
        QVERIFY(!merged.contains("<value>true</value>"));

        // A lock left by an engine that was killed keeps nothing: the branding goes in, and the
        // log does not claim an engine runs.
        QVERIFY(writeFile(m_profile.lockFile, "host,user,time"));
        QVERIFY(writeFile(m_profile.seededFile, settingsFile(userItem)));
        window.launch(QStringLiteral("TavrinSheets.exe"), {});
        QCOMPARE(engine.waitForRuns(3).size(), 3);
        QVERIFY(test::readTestFile(m_profile.seededFile).contains("ShowTipOfTheDay"));
        QVERIFY2(!logMessages().join(QLatin1Char('\n')).contains(QLatin1String("running engine")),
                 qPrintable(logMessages().join(QLatin1Char('\n'))));

        // While an engine holds the profile, its settings are its own: a process the system sees
        // as the engine on the suite profile (the engine's program name and the profile on its
        // command line) with the profile's lock file.
        QVERIFY(writeFile(m_profile.lockFile, "host,user,time"));
        QProcess live;
        // The fake instance gets the same profile argument the engine would get, so the
        // running-engine check recognises it.
        live.start(QStringLiteral(TAVRIN_FAKE_INSTANCE), {profileArgument(m_profile.root)});
        QVERIFY(live.waitForStarted());
        // Waits until the launcher's own check sees the instance, so the next launch surely meets
        // a live engine.
        QTRY_VERIFY_WITH_TIMEOUT(suiteEngineRunning(m_profile), test::kEventTimeoutMs);
        QVERIFY(writeFile(m_profile.seededFile, settingsFile(userItem)));
        window.launch(QStringLiteral("TavrinSheets.exe"), {});
        // The engine is still started, but the seeded file must stay byte for byte as the user
        // left it.
        QCOMPARE(engine.waitForRuns(4).size(), 4);
        // The instance is stopped only after the fourth run is recorded, so it was alive during
        // the whole launch.
        live.kill();
        live.waitForFinished();
        QCOMPARE(test::readTestFile(m_profile.seededFile), settingsFile(userItem));
        QVERIFY(engine.runs().last().arguments.contains(profileArgument(m_profile.root)));
    }

    // With the seed source removed, an earlier seeded copy is left untouched and the second log
    // line reports the missing branding.
    void seedAbsentKeepsEarlierCopy()
    {
        test::FakeProgram engine(m_setup.engineSources.fixedCandidates.at(0));
        QVERIFY(QFile::remove(m_profile.seedSource));
        QVERIFY(writeFile(m_profile.seededFile, "<seeded earlier/>"));
        HomeWindow window;
        window.setLaunchSetup(m_setup);
        window.launch(QStringLiteral("TavrinPresent.exe"), {});
        QCOMPARE(engine.waitForRuns(1).size(), 1);
        QCOMPARE(test::readTestFile(m_profile.seededFile), QByteArray("<seeded earlier/>"));
        QVERIFY(logMessages().value(1).startsWith(QStringLiteral("engine profile not seeded: no branding at ")));
    }

    void unusableProfileFallsBackToTheEnginesOwn()
    {
        test::FakeProgram engine(m_setup.engineSources.fixedCandidates.at(0));
        // A plain file at the profile root makes the profile folder impossible to create.
        QVERIFY(writeFile(m_profile.root, "a file where the profile folder should be"));
        HomeWindow window;
        window.setLaunchSetup(m_setup);
        window.launch(QStringLiteral("TavrinWrite.exe"), {});
        const QList<test::ProgramRecord> runs = engine.waitForRuns(1);
        QCOMPARE(runs.size(), 1);
        // Without a usable profile, no -env: argument may reach the engine.
        for (const QString &argument : runs.first().arguments)
            QVERIFY2(!argument.startsWith(QStringLiteral("-env:")), qPrintable(argument));
        const QStringList log = logMessages();
        QVERIFY2(log.value(1).startsWith(QStringLiteral("engine profile %1 unusable: ").arg(m_profile.root))
                     && log.value(1).endsWith(QStringLiteral("starting the engine on its default profile")),
                 qPrintable(log.value(1)));
    }

    // No FakeProgram is created, so neither candidate exists.
    void missingEngineShowsBox()
    {
        HomeWindow window;
        window.setLaunchSetup(m_setup);
        auto box = test::closeNextMessageBox();
        window.launch(QStringLiteral("TavrinWrite.exe"), {});
        QVERIFY(box->seen);
        QCOMPARE(box->title, QStringLiteral("TAVRIN Meridel"));
        QCOMPARE(box->text, QStringLiteral("The TAVRIN office engine is not installed on this "
                                           "machine. Re-run the TAVRIN Meridel installer."));
        // Only the request line is logged, and the profile root is never created when no engine is
        // found.
        QCOMPARE(logMessages(), QStringList{QStringLiteral("launch exe=TavrinWrite.exe args=")});
        QVERIFY(!QFileInfo::exists(m_profile.root));
    }

    void unwritableLogStillLaunches()
    {
        test::FakeProgram engine(m_setup.engineSources.fixedCandidates.at(0));
        // A folder at the log path makes every log write fail, yet the engine must still start.
        QVERIFY(QDir().mkpath(launchLogPath())); // a folder where the log file should be
        HomeWindow window;
        window.setLaunchSetup(m_setup);
        window.launch(QStringLiteral("TavrinWrite.exe"), {});
        QCOMPARE(engine.waitForRuns(1).size(), 1);
    }

    // Document names with doubled spaces, shell special characters, substitution syntax,
    // percent-delimited words, a leading dash, backslashes with quotes, non-ASCII letters, a long
    // name and a newline.
    void hostileDocumentNamesArriveUnaltered_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("spaces") << QStringLiteral("/tmp/My  Documents/Plan B.docx");
        QTest::newRow("shell specials") << QStringLiteral("/tmp/a&b^c%d!e(f)g'h\"i$j`k;l.docx");
        QTest::newRow("substitution") << QStringLiteral("/tmp/$(touch pwned)`id`.docx");
        QTest::newRow("percent vars") << QStringLiteral("/tmp/100%PATH%.docx");
        QTest::newRow("leading dash") << QStringLiteral("-p");
        QTest::newRow("backslashes") << QStringLiteral("C:\\Docs\\a\\\\\"b.docx");
        QTest::newRow("non-ASCII") << QStringLiteral("/tmp/Überblick 報告 ü.docx");
        QTest::newRow("long") << QStringLiteral("/tmp/") + QString(230, QLatin1Char('x')) + QStringLiteral(".docx");
        QTest::newRow("newline") << QStringLiteral("/tmp/two\nlines.docx");
    }
    void hostileDocumentNamesArriveUnaltered()
    {
        QFETCH(QString, name);
        test::FakeProgram engine(m_setup.engineSources.fixedCandidates.at(0));
        HomeWindow window;
        window.setLaunchSetup(m_setup);
        window.launch(QStringLiteral("TavrinWrite.exe"), {name});
        const QList<test::ProgramRecord> runs = engine.waitForRuns(1);
        QCOMPARE(runs.size(), 1);
        // Six arguments (switch, three flags, profile URL, document) show the name was neither
        // split nor dropped.
        QCOMPARE(runs.first().arguments.size(), 6);
        // Every document reaches the engine as an absolute path: "-p" is a file here, not a switch.
        QCOMPARE(runs.first().arguments.last(), QFileInfo(name).absoluteFilePath());
        QVERIFY(QDir::isAbsolutePath(runs.first().arguments.last()));
        // A newline in the name must not add a log line: three messages, as for a plain name.
        QCOMPARE(logMessages().size(), 3); // escaped line breaks keep one message per line
    }

    void failedStartIsLoggedWithErrno()
    {
        // Present but not a program: the start fails with EACCES, on Windows with
        // ERROR_BAD_EXE_FORMAT.
#ifdef Q_OS_WIN
        const int error = 193;
#else
        // On other systems, starting a file that is present but not executable fails with this
        // errno.
        const int error = EACCES;
#endif
        // The first candidate exists as a file but is not a program, so the start is tried and
        // fails.
        QVERIFY(writeFile(m_setup.engineSources.fixedCandidates.at(0), "not a program"));
        HomeWindow window;
        window.setLaunchSetup(m_setup);
        auto box = test::closeNextMessageBox();
        window.launch(QStringLiteral("TavrinWrite.exe"), {});
        // The third log line is the start result, carrying ok=false and the system error number.
        const QString last = logMessages().value(2);
        QVERIFY2(last.startsWith(QStringLiteral("cmd/start/B launch ok=false err=%1 cwd=").arg(error)),
                 qPrintable(last));
        // The user is told too, in plain words.
        QVERIFY(box->seen);
        QCOMPARE(box->title, QStringLiteral("TAVRIN Meridel"));
        QCOMPARE(box->text, QStringLiteral("The office engine could not be started (system error %1). Re-run the "
                                           "TAVRIN Meridel installer to repair it.")
                                .arg(error));
    }

    // The identity is applied to the running application first; then a fresh window's central
    // widget is checked for the default font family and a 10-point size.
    void defaultFontIsInForce()
    {
        applyLauncherIdentity(*qApp);
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("TAVRIN Meridel"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("TAVRIN Meridel 1.0"));
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Corvane Systems"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0"));
        HomeWindow window;
        QWidget *central = window.centralWidget();
        QVERIFY(central);
        QCOMPARE(central->font().family(), QStringLiteral("Segoe UI"));
        QCOMPARE(central->font().pointSizeF(), 10.0);
    }

private:
    // Recreated in init and dropped in cleanup, so each test's files are removed with it.
    std::unique_ptr<test::TempHome> m_home;
    QString m_appDir;
    // Rebuilt in init; each test hands a copy to its window through setLaunchSetup.
    LaunchSetup m_setup;
    EngineProfile m_profile;
};

TAVRIN_LAUNCHER_TEST_MAIN(TestEngineLaunch)
#include "tst_engine_launch.moc"
