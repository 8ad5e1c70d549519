/*
 * Drives the settings window and the decision functions behind it, each test in a fresh temporary
 * home. init creates the home, removes any Windows sign-in Run value and sets the organization and
 * application names. cleanup cancels pending modal handlers, unsets the engine environment
 * variable and removes the Run value again. Dialogs are answered by handlers queued with
 * whenModalAppears or closeNextMessageBox before the click that raises them. The file-URL handler
 * is swapped for a recorder, so opening folders is observed rather than carried out. Pure
 * decisions (profile reset, engine finding, recent files) are checked with table-driven data rows.
 */
#include "engine_ahead_settings.h"
#include "engine_discovery.h"
#include "engine_profile.h"
#include "recent_store.h"
#include "settings_decisions.h"
#include "settings_window.h"
#include "suite_folders.h"
#include "suite_language.h"

#include "modal_driver.h"
#include "named_widget.h"
#include "temp_home.h"
#include "test_files.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QComboBox>
#include <QSettings>
#include <QtTest>

using namespace tavrin;
using namespace tavrin::test;

namespace {

// Receives the URLs the window asks the desktop to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // URLs in the order open was called. The test compares the whole list, so both order and count
    // matter.
    QList<QUrl> urls;
public slots:
    // It is a slot so QDesktopServices::setUrlHandler can invoke it by the method name "open".
    void open(const QUrl &url) { urls << url; }
};

// Answers the next question box with `button`.
void answerNextQuestion(QMessageBox::StandardButton button)
{
    // The handler is queued for the next modal. If the modal is not a message box, or lacks the
    // wanted button, it is closed unanswered rather than left open.
    whenModalAppears([button](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box || !box->button(button)) {
            closeModal(modal);
            return;
        }
        box->button(button)->click();
    });
}

#ifdef Q_OS_WIN
// This is the per-user Run key under the current user's hive. The engine's value in it is named
// after the engine program.
constexpr char kRunKey[] = "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
#endif

// The engine's sign-in start as the desktop keeps it, empty when there is none: the autostart
// desktop entry's lines in the temporary home (Unix), the per-user Run value (Windows).
QString signInEntry(const TempHome &home)
{
#ifdef Q_OS_WIN
    // The Windows entry lives in the registry, not in the temporary home, so home is not needed
    // here.
    Q_UNUSED(home);
    const QSettings run(QString::fromLatin1(kRunKey), QSettings::NativeFormat);
    return run.value(QStringLiteral("tavrin-meridel-engine")).toString();
#else
    // The entry is looked for under .config/autostart of the temporary home, so each test starts
    // with none there.
    return QString::fromUtf8(readTestFile(home.filePath(QStringLiteral(".config/autostart/tavrin-meridel-engine.desktop"))));
#endif
}

// The temporary home holds the Unix entry; the Windows one, in the user's registry, is removed
// before and after each test.
void removeSignInEntry()
{
#ifdef Q_OS_WIN
    // Removing an absent value changes nothing, so this runs unconditionally both before and after
    // each test.
    QSettings(QString::fromLatin1(kRunKey), QSettings::NativeFormat).remove(QStringLiteral("tavrin-meridel-engine"));
#endif
}

QStringList listIn(const QString &file)
{
    // Reads the list the editions store under recent/paths in an INI file. An absent key gives an
    // empty list.
    return QSettings(file, QSettings::IniFormat).value(QStringLiteral("recent/paths")).toStringList();
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private:
    // Recreated for each test so settings, profiles and autostart files do not carry from one test
    // to the next. It is released in cleanup.
    std::unique_ptr<TempHome> m_home;
    // Program folder passed to SettingsWindow and to the profile lookups. It is created in init,
    // before any window uses it.
    QString m_appDir;

private slots:
    void init()
    {
        m_home = std::make_unique<TempHome>();
        removeSignInEntry();
        // QSettings without a file name finds its location from these names, so they are set in
        // every init. A test that changes the application name, as the recent-lists test does, is
        // put back by the next init.
        QCoreApplication::setOrganizationName(QStringLiteral("Corvane Systems"));
        QCoreApplication::setApplicationName(QStringLiteral("TAVRIN Settings"));
        m_appDir = m_home->filePath(QStringLiteral("app"));
        QVERIFY(QDir().mkpath(m_appDir));
    }
    void cleanup()
    {
        // Drops handlers that no dialog used, so a failed test cannot answer a dialog in the next
        // one.
        cancelModalHandlers();
        // An engine path left in the environment would steer engine discovery in later tests.
        qunsetenv("TAVRIN_SOFFICE");
        removeSignInEntry();
        m_home.reset();
    }

    // Each row gives whether the profile folder exists, whether an engine runs on it and whether
    // the aside name is already taken. Only a present, idle profile with a free aside name is
    // renamed.
    void profileReset_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("asideTaken");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("aside");
        QTest::addColumn<QString>("messageStart");
        const int refuse = int(ProfileReset::Kind::Refuse);
        const int nothing = int(ProfileReset::Kind::Nothing);
        const int rename = int(ProfileReset::Kind::Rename);
        // The aside path is the profile path, a dot, then the reset time as yyyyMMdd-hhmmss, taken
        // from the fixed time in profileReset.
        QTest::newRow("kept aside") << true << false << false << rename << "/d/user-profile.20260102-030405"
                                    << "The engine profile was reset. The old one is kept as /d/user-profile.20260102-030405";
        QTest::newRow("refused while running") << true << true << false << refuse << ""
                                               << "The engine profile is in use by a running";
        // A running engine wins over a missing folder: the answer is still Refuse, not Nothing.
        QTest::newRow("running, no folder") << false << true << false << refuse << "" << "The engine profile is in use";
        QTest::newRow("nothing yet") << false << false << false << nothing << "" << "There is no engine profile yet";
        // Two resets within the same second give the same time stamp. So when the aside name is
        // already taken, the reset is refused.
        QTest::newRow("twice in a second") << true << false << true << refuse << ""
                                           << "The engine profile was reset a moment ago";
    }
    void profileReset()
    {
        QFETCH(bool, exists);
        QFETCH(bool, running);
        QFETCH(bool, asideTaken);
        QFETCH(int, kind);
        QFETCH(QString, aside);
        QFETCH(QString, messageStart);
        // The time is fixed so the aside name is predictable. Messages are compared by prefix
        // only, so wording after it may change.
        const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5));
        const ProfileReset reset =
            decideProfileReset(QStringLiteral("/d/user-profile"), exists, running, when, asideTaken);
        QCOMPARE(int(reset.kind), kind);
        QCOMPARE(reset.asidePath, aside);
        QVERIFY2(reset.message.startsWith(messageStart), qPrintable(reset.message));
    }

    // The two switches of the engine started ahead: saved where the launcher reads them, and the
    // second one installs and removes the desktop's sign-in entry.
    void engineAheadSwitches()
    {
        // The folder name contains a space, which checks that the entry quotes the program path.
        const QString appDir = m_home->filePath(QStringLiteral("My Apps"));
        auto window = std::make_unique<SettingsWindow>(appDir);
        auto *ahead = window->findChild<QCheckBox *>(QStringLiteral("startEngineAhead"));
        auto *signIn = window->findChild<QCheckBox *>(QStringLiteral("startEngineAtSignIn"));
        QVERIFY(ahead && signIn);
        // Defaults are start ahead on and sign-in off but enabled, with no entry on the desktop
        // yet.
        QVERIFY(ahead->isChecked());
        QVERIFY(!signIn->isChecked());
        QVERIFY(signIn->isEnabled());
        QVERIFY(signInEntry(*m_home).isEmpty());

        // The entry must exist right after the click, because the checks that follow are not
        // retried.
        signIn->click();
        const QString entry = signInEntry(*m_home);
#ifdef Q_OS_WIN
        // On Windows the value is the quoted program path, with native separators, followed by
        // --start-engine unquoted.
        QCOMPARE(entry, QStringLiteral("\"%1\\tavrin-meridel.exe\" --start-engine").arg(QDir::toNativeSeparators(appDir)));
#else
        const QStringList lines = entry.split(QLatin1Char('\n'));
        QVERIFY(lines.contains(QStringLiteral("[Desktop Entry]")));
        QVERIFY(lines.contains(QStringLiteral("Type=Application")));
        // On Unix, Exec quotes both the program path and its argument.
        QVERIFY(lines.contains(QStringLiteral("Exec=\"%1/tavrin-meridel\" \"--start-engine\"").arg(appDir)));
#endif
        QVERIFY(EngineAheadSettings::load().startAtSignIn);

        signIn->click();
        QVERIFY(signInEntry(*m_home).isEmpty());
        QVERIFY(!EngineAheadSettings::load().startAtSignIn);

        // Switching the start ahead off takes the sign-in start with it.
        signIn->click();
        QVERIFY(!signInEntry(*m_home).isEmpty());
        // Turning start ahead off unchecks and disables the sign-in switch, removes its entry and
        // saves both switches off.
        ahead->click();
        QVERIFY(signInEntry(*m_home).isEmpty());
        QVERIFY(!signIn->isChecked());
        QVERIFY(!signIn->isEnabled());
        QVERIFY(!EngineAheadSettings::load().startAhead);

        // A new window shows what was saved.
        window = std::make_unique<SettingsWindow>(appDir);
        QVERIFY(!window->findChild<QCheckBox *>(QStringLiteral("startEngineAhead"))->isChecked());
        QVERIFY(!window->findChild<QCheckBox *>(QStringLiteral("startEngineAtSignIn"))->isChecked());
    }

    void recentFiles()
    {
        // Each of the three editions has its own folder under the given data folder, with the same
        // file name in each. The list comes in Write, Sheets, Present order.
        QCOMPARE(editionRecentFiles(QStringLiteral("/data/Corvane Systems")),
                 (QStringList{"/data/Corvane Systems/Tavrin Write/tavrin-suite.ini",
                              "/data/Corvane Systems/Tavrin Sheets/tavrin-suite.ini",
                              "/data/Corvane Systems/Tavrin Present/tavrin-suite.ini"}));
    }

    // Sources are tried in order: environment, registry, then the fixed candidates. A path whose
    // file does not exist falls through: in the fixed row, the missing env path gives way to the
    // candidate. foundBy names the source that was used, and "none" gives an empty path.
    void engineFinding_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("registry");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("foundBy");
        QTest::newRow("environment") << "<t>/env" << "<t>/reg" << "<t>/fixed" << "<t>/env"
                                     << "the TAVRIN_SOFFICE environment variable";
        QTest::newRow("registry") << "" << "<t>/reg" << "<t>/fixed" << "<t>/reg" << "the suite's registry entry";
        QTest::newRow("fixed") << "<t>/gone" << "" << "<t>/fixed" << "<t>/fixed" << "the standard engine location";
        QTest::newRow("none") << "" << "" << "<t>/gone" << ""
                              << "nowhere: no engine is installed where the suite looks";
    }
    void engineFinding()
    {
        QFETCH(QString, environment);
        QFETCH(QString, registry);
        QFETCH(QString, candidate);
        QFETCH(QString, path);
        QFETCH(QString, foundBy);
        for (const char *name : {"env", "reg", "fixed"})
            QVERIFY(writeTestFile(m_home->filePath(QLatin1String(name)), "engine", true));
        // Replaces <t> in the row texts with the home path, so the rows do not depend on where the
        // home lives. An empty text stays empty.
        const auto at = [this](QString text) { return text.replace(QStringLiteral("<t>"), m_home->path()); };
        // The registry is given as a callback, and the fixed candidates as a list holding one
        // path.
        const Tavrin::EngineSources sources{at(environment), [&] { return at(registry); }, {at(candidate)}};
        const Tavrin::EngineFinding finding = Tavrin::findEngineExplained(sources);
        QCOMPARE(finding.path, at(path));
        QCOMPARE(finding.foundBy, foundBy);
    }

    void showsEngineAndOpensFolders()
    {
        const QString engine = m_home->filePath(QStringLiteral("engine/soffice"));
        QVERIFY(writeTestFile(engine, "engine", true));
        // Points discovery at the fake engine through the environment, the first source that
        // finding tries.
        qputenv("TAVRIN_SOFFICE", QFile::encodeName(engine));
        const EngineProfile profile = suiteEngineProfile(m_appDir);
        // The data folder is the parent of the profile root, and the launch log sits directly
        // inside it.
        const QString dataFolder = QFileInfo(profile.root).path();
        QVERIFY(writeTestFile(dataFolder + QStringLiteral("/launch.log"), "a launch\n"));
        UrlRecorder recorder;
        // File URLs go to the recorder instead of a file manager. The handler is unset before the
        // comparison, so a failing check cannot leave it installed.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        SettingsWindow window(m_appDir);
        window.show();
        // Labels show paths with native separators.
        QCOMPARE(named<QLabel>(&window, QStringLiteral("Engine program"))->text(), QDir::toNativeSeparators(engine));
        QCOMPARE(named<QLabel>(&window, QStringLiteral("Where the engine was found"))->text(),
                 QStringLiteral("the TAVRIN_SOFFICE environment variable"));
        QCOMPARE(named<QLabel>(&window, QStringLiteral("Data folder"))->text(), QDir::toNativeSeparators(dataFolder));
        QTest::mouseClick(named<QPushButton>(&window, QStringLiteral("Open data folder")), Qt::LeftButton);
        QTest::mouseClick(named<QPushButton>(&window, QStringLiteral("Open launch log")), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // Both buttons give local-file URLs, the data folder first and then the log, matching the
        // order of the clicks.
        QCOMPARE(recorder.urls, (QList<QUrl>{QUrl::fromLocalFile(dataFolder),
                                             QUrl::fromLocalFile(dataFolder + QStringLiteral("/launch.log"))}));
    }

    // The language is kept for every program as its tag, the desktop's as none; the note says
    // when the engine cannot follow.
    void languageChoice()
    {
        // The engine sits in a program folder with resource/es beside it, so Spanish has an engine
        // language pack and German does not.
        const QString engine = m_home->filePath(QStringLiteral("engine/program/soffice"));
        QVERIFY(writeTestFile(engine, "engine", true));
        QVERIFY(QDir().mkpath(m_home->filePath(QStringLiteral("engine/program/resource/es"))));
        qputenv("TAVRIN_SOFFICE", QFile::encodeName(engine));
        // The suite's translations as installed beside the programs.
        const QString translations = translationsFolder(m_appDir);
        // Four translation files are written. With them the box holds six entries, and index 0 is
        // selected by default.
        for (const char *tag : {"es", "de", "fr", "ar"})
            QVERIFY(writeTestFile(translations + QStringLiteral("/tavrin_%1.qm").arg(QLatin1String(tag)), "qm"));

        auto window = std::make_unique<SettingsWindow>(m_appDir);
        window->show();
        auto *box = named<QComboBox>(window.get(), QStringLiteral("Language"));
        QCOMPARE(box->count(), 6);
        QCOMPARE(box->currentIndex(), 0);
        // Index 2 is Spanish, shown by its own name.
        QCOMPARE(box->itemText(2), QStringLiteral("Espa\u00F1ol"));
        auto *note = window->findChild<QLabel *>(QStringLiteral("settingsLanguageNote"));
        QVERIFY(note);

        // Moves the selection one arrow key at a time until it reaches the item whose data is the
        // tag. An empty tag finds the desktop-language item.
        const auto chooseItem = [&](const QString &tag) {
            box->setFocus();
            const int index = box->findData(tag);
            QVERIFY(index >= 0);
            // The keyboard, as a user without a mouse chooses.
            while (box->currentIndex() != index)
                QTest::keyClick(box, box->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
        };
        chooseItem(QStringLiteral("es"));
        // The saved setting is polled, not read once.
        QTRY_COMPARE(languageSetting(), QStringLiteral("es"));
        QVERIFY(!note->text().contains(QStringLiteral("language pack")));
        // The note is mirrored into the box's accessible description, so it is also heard and not
        // only seen.
        QCOMPARE(box->accessibleDescription(), note->text());

        chooseItem(QStringLiteral("de"));
        QTRY_COMPARE(languageSetting(), QStringLiteral("de"));
        // German has a translation but no engine resource folder, so the note says the engine
        // cannot follow.
        QVERIFY2(note->text().contains(QStringLiteral("no language pack for Deutsch")), qPrintable(note->text()));

        // A new window shows what was saved; the desktop's language removes the setting.
        window = std::make_unique<SettingsWindow>(m_appDir);
        window->show();
        box = named<QComboBox>(window.get(), QStringLiteral("Language"));
        QCOMPARE(box->currentData().toString(), QStringLiteral("de"));
        chooseItem(QString());
        // Choosing the desktop language removes the key rather than storing an empty value.
        QTRY_VERIFY(!QSettings(suiteSettingsPath(), QSettings::IniFormat).contains(QStringLiteral("language")));
    }

    // The profile is renamed with the time, its content intact; the next preparation makes a new one.
    void resetKeepsTheOldProfileAside()
    {
        const EngineProfile profile = suiteEngineProfile(m_appDir);
        // A file in the user folder shows that the content travels with the rename.
        QVERIFY(writeTestFile(profile.userFolder + QStringLiteral("/registrymodifications.xcu"), "the user's settings"));
        SettingsWindow window(m_appDir);
        window.show();
        // Two handlers are queued before the click. The first answers the confirmation Yes, and
        // the second closes the result box and keeps its text.
        answerNextQuestion(QMessageBox::Yes);
        const auto told = closeNextMessageBox();
        QTest::mouseClick(named<QPushButton>(&window, QStringLiteral("Reset engine profile")), Qt::LeftButton);
        QVERIFY(told->seen);
        QVERIFY2(told->text.startsWith(QLatin1String("The engine profile was reset.")), qPrintable(told->text));
        // The old root is gone, and exactly one aside folder matches eight digits, a dash and six
        // digits.
        QVERIFY(!QFileInfo::exists(profile.root));
        const QStringList aside = QDir(QFileInfo(profile.root).path())
                                      .entryList({QStringLiteral("user-profile.*")}, QDir::Dirs);
        QCOMPARE(aside.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^user-profile\\.\\d{8}-\\d{6}$")).match(aside.first()).hasMatch());
        QCOMPARE(readTestFile(QFileInfo(profile.root).path() + QLatin1Char('/') + aside.first()
                              + QStringLiteral("/user/registrymodifications.xcu")),
                 QByteArray("the user's settings"));
        // Preparing again gives a usable profile with a new user folder.
        QVERIFY(prepareEngineProfile(profile, QString()).usable);
        QVERIFY(QFileInfo(profile.userFolder).isDir());
    }

    // While an engine runs on the profile the reset is refused and nothing moves; "No" does nothing.
    void resetRefusedWhileTheEngineRuns()
    {
        const EngineProfile profile = suiteEngineProfile(m_appDir);
        QVERIFY(QDir().mkpath(profile.userFolder));
        // A process that the system sees as the engine on the suite profile: the engine's program
        // name, the profile on its command line and the profile's lock file.
        QVERIFY(writeTestFile(profile.lockFile, ""));
        QProcess engine;
        // The profile is passed as a fully encoded file URL in the -env:UserInstallation form.
        engine.start(QStringLiteral(TAVRIN_FAKE_INSTANCE),
                     {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.root).toString(QUrl::FullyEncoded)});
        QVERIFY(engine.waitForStarted());
        // Waits until the suite's check sees the process, so the reset below is judged against a
        // running engine.
        QTRY_VERIFY_WITH_TIMEOUT(suiteEngineRunning(profile), kEventTimeoutMs);

        SettingsWindow window(m_appDir);
        window.show();
        auto *reset = named<QPushButton>(&window, QStringLiteral("Reset engine profile"));
        // The first click is answered No and raises no result box. So closeNextMessageBox is
        // queued only for the second click.
        answerNextQuestion(QMessageBox::No);
        QTest::mouseClick(reset, Qt::LeftButton);
        answerNextQuestion(QMessageBox::Yes);
        const auto told = closeNextMessageBox();
        QTest::mouseClick(reset, Qt::LeftButton);
        // The process is killed and reaped before the checks.
        engine.kill();
        engine.waitForFinished();
        QVERIFY(told->seen);
        QVERIFY2(told->text.startsWith(QLatin1String("The engine profile is in use")), qPrintable(told->text));
        QVERIFY(QFileInfo(profile.userFolder).isDir());
        // Nothing was renamed aside.
        QCOMPARE(QDir(QFileInfo(profile.root).path()).entryList({QStringLiteral("user-profile.*")}, QDir::Dirs).size(), 0);
    }

    void clearsTheEditionsRecentLists_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("busy");
        QTest::newRow("confirmed") << true << false;
        QTest::newRow("declined") << false << false;
        QTest::newRow("an edition holds its list") << true << true;
    }
    void clearsTheEditionsRecentLists()
    {
        QFETCH(bool, confirm);
        QFETCH(bool, busy);
        const QString document = m_home->filePath(QStringLiteral("Report.odt"));
        QVERIFY(writeTestFile(document, "a document"));
        QStringList files;
        // Each edition's store follows the application name, so the name is switched for each push
        // and restored afterwards.
        for (const char *edition : {"Tavrin Write", "Tavrin Sheets", "Tavrin Present"}) {
            QCoreApplication::setApplicationName(QLatin1String(edition));
            QVERIFY(Tavrin::RecentStore::push(document));
            files << Tavrin::RecentStore::settingsPath();
        }
        QCoreApplication::setApplicationName(QStringLiteral("TAVRIN Settings"));
        for (const QString &file : std::as_const(files))
            QCOMPARE(listIn(file), QStringList{document});

        // An edition in the middle of changing its list holds the list's lock.
        auto held = std::make_unique<QLockFile>(files.first() + QStringLiteral(".recent-lock"));
        if (busy)
            QVERIFY(held->tryLock(0));
        SettingsWindow window(m_appDir);
        window.show();
        answerNextQuestion(confirm ? QMessageBox::Yes : QMessageBox::No);
        auto *clear = named<QPushButton>(&window, QStringLiteral("Clear recent documents of Write, Sheets and Present"));
        QTest::mouseClick(clear, Qt::LeftButton);
        // While the lock is held, the button stays disabled and the list untouched. Releasing the
        // lock lets the pending clear go on.
        if (busy) {
            // The click came back while the list is held: the window waits for the answer, not on it.
            QVERIFY(!clear->isEnabled());
            QCOMPARE(listIn(files.first()), QStringList{document});
            held.reset();
        }
        // Only a confirmed clear sets the status. The timed wait allows the clear to finish after
        // the lock is released.
        if (confirm)
            QTRY_COMPARE_WITH_TIMEOUT(named<QLabel>(&window, QStringLiteral("Settings status"))->text(),
                                      QStringLiteral("The recent document lists were cleared."), kEventTimeoutMs);
        // The button is enabled again in all three rows.
        QVERIFY(clear->isEnabled());
        for (const QString &file : std::as_const(files))
            QCOMPARE(listIn(file), confirm ? QStringList{} : QStringList{document});
        // Clearing the lists never touches the document itself.
        QCOMPARE(readTestFile(document), QByteArray("a document"));
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
