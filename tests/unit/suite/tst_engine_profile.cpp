/*
 * Tests how the suite's branding is written into the engine's user settings file
 * (registrymodifications.xcu). mergeRegistryItems takes the current XML, the branding XML and an
 * optional engine version and returns ok, error and the merged bytes; brandingWithLanguage adds
 * the interface language to the branding. seedSettingsFile and prepareEngineProfile apply that
 * merge to the real file and report a SeedOutcome, and preparationLogLines turns a preparation
 * into log text. installedEngineVersion reads the version from the engine's own registry data.
 * Each test slot gets a fresh temporary home, and init writes kBranding as the seed source there.
 */
#include "engine_profile.h"
#include "engine_version.h"
#include "profile_seed.h"

#include "ci_skip.h"
#include "event_timeout.h"
#include "temp_home.h"
#include "test_files.h"
#include "unwritable_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace tavrin;

namespace {

// kHead and kRoot form the standard frame, with the registry namespace under the prefix oor, so
// expected texts built with settings() compare byte for byte with the merge output.
const QByteArray kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
const QByteArray kRoot = "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
                         "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n";

// The closing tag is always </oor:items>, so a root with another prefix cannot use this helper;
// the "own prefix" row builds its frame by hand.
QByteArray settings(const QByteArray &items, const QByteArray &root = kRoot)
{
    return kHead + root + items + "</oor:items>\n";
}

// Builds one item holding one fuse property on a single line that ends in a newline; for example,
// prop("/a", "b", "c") gives <item oor:path="/a"><prop oor:name="b"
// oor:op="fuse"><value>c</value></prop></item>. ns writes the same shape under another prefix.
QByteArray prop(const char *path, const char *name, const QByteArray &value, const QByteArray &ns = "oor")
{
    return "<item " + ns + ":path=\"" + path + "\"><prop " + ns + ":name=\"" + name + "\" " + ns
           + ":op=\"fuse\"><value>" + value + "</value></prop></item>\n";
}

// The suite's branding: two items the engine also keeps, and the last version it greets by.
const QByteArray kTip = prop("/org.openoffice.Office.Common/Misc", "ShowTipOfTheDay", "false");
const QByteArray kWizard = prop("/org.openoffice.Setup/Office", "FirstStartWizardCompleted", "true");
// kBranding is both the seed file written in init and the branding passed to mergeRegistryItems;
// its order (tip, wizard, version) is the order in which missing items are expected to be
// appended.
const QByteArray kBranding =
    settings(kTip + kWizard + prop("/org.openoffice.Setup/Product", "ooSetupLastVersion", "7.4"));

// What the engine and the user keep: a name with markup in it, and a node-shaped history entry.
const QByteArray kGivenName = prop("/org.openoffice.UserProfile/Data", "givenname", "Ann &amp; &lt;Bo&gt;");
// A node with op replace and a percent-escaped file URL, which the merge must pass through
// untouched because it is no branding item.
const QByteArray kHistory =
    "<item oor:path=\"/org.openoffice.Office.Histories/Histories/org.openoffice.Office.Histories:HistoryInfo['PickList']/"
    "OrderList\"><node oor:name=\"0\" oor:op=\"replace\"><prop oor:name=\"HistoryItemRef\"><value>file:///d/a%20b.odt"
    "</value></prop></node></item>\n";

} // namespace

// Each test slot runs against its own temporary home, with the suite profile laid out under its
// app folder.
class TestEngineProfile : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so no row sees a settings file, lock or
    // seed left by another.
    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        // Profile paths come from the temporary home; the fields used below are root, userFolder,
        // seededFile, lockFile and seedSource.
        m_profile = suiteEngineProfile(m_home->filePath(QStringLiteral("app")));
        QVERIFY(test::writeTestFile(m_profile.seedSource, kBranding));
    }
    // Dropping the home after each test means the next row starts from the new one that init
    // makes.
    void cleanup() { m_home.reset(); }

    // Each row gives the current file, the installed engine version (empty keeps the seed's 7.4)
    // and the exact bytes the merge must return.
    void merge_data()
    {
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<QString>("engineVersion");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray version74 = prop("/org.openoffice.Setup/Product", "ooSetupLastVersion", "7.4");
        const QByteArray oldTip = prop("/org.openoffice.Office.Common/Misc", "ShowTipOfTheDay", "true");
        const QByteArray extraNs = "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
                                   "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:my=\"urn:mine\">\n";

        // The old tip in the middle is rewritten where it stands; the wizard and version items are
        // missing, so they are appended before the closing tag in kBranding's order.
        QTest::newRow("branding item replaced in place, the rest kept in order")
            << settings(kGivenName + oldTip + kHistory) << QString()
            << settings(kGivenName + kTip + kHistory + kWizard + version74);
        QTest::newRow("items added at the end") << settings(kGivenName) << QString()
                                                << settings(kGivenName + kTip + kWizard + version74);
        QTest::newRow("root and its namespaces kept")
            << settings(kHistory, extraNs) << QString() << settings(kHistory + kTip + kWizard + version74, extraNs);
        // A known engine version replaces the seed's 7.4 as the value, and the existing version
        // item keeps its place while tip and wizard follow it.
        QTest::newRow("last version from the installed engine")
            << settings(kGivenName + prop("/org.openoffice.Setup/Product", "ooSetupLastVersion", "6.0"))
            << QStringLiteral("24.2")
            << settings(kGivenName + prop("/org.openoffice.Setup/Product", "ooSetupLastVersion", "24.2") + kTip
                        + kWizard);
        // When nothing needs changing, the output must equal the input byte for byte.
        QTest::newRow("already branded: the same text") << settings(kGivenName + kTip + kWizard + version74)
                                                         << QString() << settings(kGivenName + kTip + kWizard + version74);
        // The first copy of the duplicated item is kept and corrected in place; the second is
        // dropped, and kGivenName keeps its position between them.
        QTest::newRow("a branding item twice: one copy")
            << settings(oldTip + kGivenName + oldTip) << QString() << settings(kTip + kGivenName + kWizard + version74);

        // The engine groups properties of one path in one item: only the branding's one changes.
        const QByteArray grouped = "<item oor:path=\"/org.openoffice.Office.Common/Misc\">"
                                   "<prop oor:name=\"UseSystemFileDialog\" oor:op=\"fuse\"><value>false</value></prop>"
                                   "<prop oor:name=\"ShowTipOfTheDay\" oor:op=\"fuse\"><value>%1</value></prop>"
                                   "<prop oor:name=\"SymbolStyle\" oor:op=\"fuse\"><value>colibre</value></prop></item>\n";
        // Only the ShowTipOfTheDay value inside the grouped item flips to false; its neighbours
        // and their order stay, and no separate tip item is appended.
        QTest::newRow("grouped item: its other properties kept")
            << settings(QByteArray(grouped).replace("%1", "true") + kGivenName) << QString()
            << settings(QByteArray(grouped).replace("%1", "false") + kGivenName + kWizard + version74);
        const QByteArray wizardNode = "<item oor:path=\"/org.openoffice.Setup\"><node oor:name=\"Office\" oor:op=\"fuse\">"
                                      "<prop oor:name=\"ooSetupInstCompleted\"><value>true</value></prop>"
                                      "<prop oor:name=\"FirstStartWizardCompleted\" oor:op=\"fuse\"><value>false</value></prop>"
                                      "</node></item>\n";
        // The path /org.openoffice.Setup plus the node Office names the same property as
        // /org.openoffice.Setup/Office, so the wizard value flips inside the node and only tip and
        // version are appended.
        QTest::newRow("property under a node: found by its full path")
            << settings(wizardNode) << QString()
            << settings(QByteArray(wizardNode).replace("<value>false</value>", "<value>true</value>") + kTip + version74);

        // Another prefix for the registry namespace, which the engine reads as well.
        const QByteArray otherRoot = "<r:items xmlns:r=\"http://openoffice.org/2001/registry\" "
                                     "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n";
        const QByteArray otherEnd = "</r:items>\n";
        // Appended items must use the file's prefix r rather than oor, and the closing tag is
        // written by hand to match it.
        QTest::newRow("the file's own prefix reused")
            << kHead + otherRoot + prop("/org.openoffice.UserProfile/Data", "givenname", "Ann", "r")
                   + prop("/org.openoffice.Office.Common/Misc", "ShowTipOfTheDay", "true", "r") + otherEnd
            << QString()
            << kHead + otherRoot + prop("/org.openoffice.UserProfile/Data", "givenname", "Ann", "r")
                   + prop("/org.openoffice.Office.Common/Misc", "ShowTipOfTheDay", "false", "r")
                   + prop("/org.openoffice.Setup/Office", "FirstStartWizardCompleted", "true", "r")
                   + prop("/org.openoffice.Setup/Product", "ooSetupLastVersion", "7.4", "r") + otherEnd;

        // What the engine cannot tell apart stays exactly as the user's file wrote it.
        const QByteArray keepers = "<!-- kept by hand -->\n<?tavrin-note keep this?>\n"
                                   + prop("/org.openoffice.UserProfile/Data", "street", "line one&#xD;&#10;line two &#x9;&quot;x&quot;")
                                   + "<item oor:path=\"/org.openoffice.Office.Common/Misc\"><!-- mine -->"
                                     "<prop oor:name=\"ShowTipOfTheDay\" oor:op=\"fuse\"><value>true</value></prop></item>\n";
        // A comment, a processing instruction, character references and a comment inside an item
        // all survive; the single tip value is the only change.
        QTest::newRow("comments, instructions and escapes kept")
            << settings(keepers) << QString()
            << settings(QByteArray(keepers).replace("<value>true</value>", "<value>false</value>") + kWizard + version74);
        // Text beyond one byte per character, a byte order mark and CRLF lines: the copy keeps its place.
        const QByteArray wide = prop("/org.openoffice.UserProfile/Data", "givenname", "\xC3\xA9t\xC3\xA9 \xE6\x9D\xB1 \xF0\x9F\x98\x80 \xF0\x9F\x98\x80");
        const QByteArray mark = "\xEF\xBB\xBF";
        // The lambda takes its argument by value and turns every LF into CRLF; the appended wizard
        // and version items keep their plain LF endings in the expected text.
        const auto crlf = [](QByteArray text) { return text.replace("\n", "\r\n"); };
        // The mark stays first, and the tip is rewritten between the two wide items, which shows
        // that positions are kept in bytes, not characters.
        QTest::newRow("wide characters, mark and CRLF")
            << mark + crlf(kHead + kRoot + wide + oldTip + wide) + "</oor:items>\r\n" << QString()
            << mark + crlf(kHead + kRoot + wide + kTip + wide) + kWizard + version74 + "</oor:items>\r\n";
    }
    // On failure the merge's error text is printed; on success the whole output is compared
    // exactly.
    void merge()
    {
        QFETCH(QByteArray, current);
        QFETCH(QString, engineVersion);
        QFETCH(QByteArray, expected);
        const RegistryMerge merged = mergeRegistryItems(current, kBranding, engineVersion);
        QVERIFY2(merged.ok, qPrintable(merged.error));
        QCOMPARE(merged.xml, expected);
    }

    // The engine's interface language is one more branding item: written into a new profile,
    // replaced when the suite's language changes, and left as it is when the suite asks none.
    void interfaceLanguage()
    {
        const QByteArray spanish = prop("/org.openoffice.Office.Linguistic/General", "UILocale", "es");
        // The language item is appended after the three branding items.
        QCOMPARE(brandingWithLanguage(kBranding, QStringLiteral("es")),
                 settings(kTip + kWizard + prop("/org.openoffice.Setup/Product", "ooSetupLastVersion", "7.4") + spanish));
        // An empty language leaves the branding byte for byte as it was.
        QCOMPARE(brandingWithLanguage(kBranding, QString()), kBranding);

        const QString file = m_profile.seededFile;
        QVERIFY(QDir().mkpath(m_profile.userFolder));
        const QDateTime now = QDateTime::currentDateTime();
        // The user folder is made first so the file can be created; with no file present, the seed
        // plus Spanish is written and the outcome is Created.
        QCOMPARE(seedSettingsFile(file, m_profile.seedSource, QString(), now, QStringLiteral("es")).kind, SeedOutcome::Created);
        QVERIFY(test::readTestFile(file).contains(spanish));

        // The user's own settings in the same place stay; the language follows the suite's.
        const QByteArray ownHyphenation = prop("/org.openoffice.Office.Linguistic/General", "IsHyphAuto", "true");
        // A file already carrying Spanish plus the user's own item in the same path, asked for
        // German: Merged, with only the locale value replaced.
        QVERIFY(test::writeTestFile(file, settings(ownHyphenation + spanish)));
        QCOMPARE(seedSettingsFile(file, m_profile.seedSource, QString(), now, QStringLiteral("de")).kind, SeedOutcome::Merged);
        const QByteArray german = test::readTestFile(file);
        QVERIFY(german.contains(ownHyphenation));
        QVERIFY(german.contains(prop("/org.openoffice.Office.Linguistic/General", "UILocale", "de")));
        QVERIFY(!german.contains(spanish));
        // Asking again for the same language, or for none at all, changes nothing, and German
        // stays in the file.
        QCOMPARE(seedSettingsFile(file, m_profile.seedSource, QString(), now, QStringLiteral("de")).kind,
                 SeedOutcome::Unchanged);
        QCOMPARE(seedSettingsFile(file, m_profile.seedSource, QString(), now).kind, SeedOutcome::Unchanged);
        QVERIFY(test::readTestFile(file).contains("<value>de</value>"));
    }

    void damagedSettingsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("current");
        // The first cut keeps 120 bytes of an otherwise valid file, so its root is never closed.
        QTest::newRow("cut short") << settings(kGivenName).left(120);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not the engine's settings") << kHead + QByteArray("<html><body/></html>\n");
        // The length is given explicitly so the array keeps the zero bytes instead of ending at
        // the first one.
        QTest::newRow("binary") << QByteArray("\x00\x01\x02garbage", 10);
    }
    void damagedSettingsAreRefused()
    {
        QFETCH(QByteArray, current);
        // Only the refusal is checked; the merged bytes of a refused merge are not looked at.
        QVERIFY(!mergeRegistryItems(current, kBranding, QString()).ok);
    }

    // Seeding the real file, before an engine start, in each state the profile can be in.
    void prepare_data()
    {
        QTest::addColumn<QByteArray>("before"); // null: no settings file
        QTest::addColumn<int>("lock"); // 0: none, 1: left by a killed engine, 2: held by a live engine
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("inUse");
        // The program speaks English here, and so is the engine told to.
        const QByteArray english = prop("/org.openoffice.Office.Linguistic/General", "UILocale", "en-US");
        // The expected seed is kBranding with the en-US locale appended, which is what the
        // preparation is expected to add here.
        const QByteArray seeded =
            settings(kTip + kWizard + prop("/org.openoffice.Setup/Product", "ooSetupLastVersion", "7.4") + english);
        QTest::newRow("missing file: the seed") << QByteArray() << 0 << int(SeedOutcome::Created) << seeded << false;
        QTest::newRow("user file: merged") << settings(kGivenName) << 0 << int(SeedOutcome::Merged)
                                           << settings(kGivenName + kTip + kWizard
                                                       + prop("/org.openoffice.Setup/Product", "ooSetupLastVersion", "7.4") + english)
                                           << false;
        // Damaged content is replaced by the seed, and the original is moved aside (checked
        // below).
        QTest::newRow("damaged file: kept aside, the seed") << QByteArray("<oor:items garbage") << 0
                                                            << int(SeedOutcome::ReplacedDamaged) << seeded << false;
        // Branded already and written the engine's way: not rewritten at all.
        QTest::newRow("branded already: not rewritten")
            << settings("<!-- the engine's own -->\n" + kGivenName + kTip + kWizard
                        + prop("/org.openoffice.Setup/Product", "ooSetupLastVersion", "7.4") + english)
            << 0 << int(SeedOutcome::Unchanged)
            << settings("<!-- the engine's own -->\n" + kGivenName + kTip + kWizard
                        + prop("/org.openoffice.Setup/Product", "ooSetupLastVersion", "7.4") + english)
            << false;
        // While a live engine holds the profile, nothing is seeded and the file keeps its bytes.
        QTest::newRow("engine holds the profile: left alone")
            << settings(kGivenName) << 2 << int(SeedOutcome::NoSeed) << settings(kGivenName) << true;
        // A lock with no engine behind it does not stop the merge.
        QTest::newRow("lock left by a killed engine: merged all the same")
            << settings(kGivenName) << 1 << int(SeedOutcome::Merged)
            << settings(kGivenName + kTip + kWizard + prop("/org.openoffice.Setup/Product", "ooSetupLastVersion", "7.4")
                        + english)
            << false;
    }
    void prepare()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, lock);
        QFETCH(int, kind);
        QFETCH(QByteArray, after);
        QFETCH(bool, inUse);
        // A fixed old modification time is set on the file so a later comparison shows whether
        // preparation rewrote it.
        const QDateTime longAgo(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
        if (!before.isNull()) {
            QVERIFY(test::writeTestFile(m_profile.seededFile, before));
            // setFileTime works on an open file, hence the open for read and write.
            QFile file(m_profile.seededFile);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
        // The lock's content is arbitrary text; rows 1 and 2 differ only in whether a matching
        // process runs.
        if (lock > 0)
            QVERIFY(test::writeTestFile(m_profile.lockFile, "host,user,time"));
        QProcess engine;
        if (lock == 2) {
            // A process that the system sees as the engine on the suite profile.
            const QString engineBin = m_home->filePath(QStringLiteral("engine/soffice.bin"));
            QVERIFY(QDir().mkpath(QFileInfo(engineBin).path()));
            // /bin/sh is copied as soffice.bin so the running process carries that program name;
            // "read line" makes it wait on standard input until it is killed, "soffice" becomes
            // its $0, and the last argument points the profile root as a file URL.
            QVERIFY(QFile::copy(QStringLiteral("/bin/sh"), engineBin));
            QVERIFY(QFile::setPermissions(engineBin, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            engine.start(engineBin, {QStringLiteral("-c"), QStringLiteral("read line"), QStringLiteral("soffice"),
                                     QStringLiteral("-env:UserInstallation=")
                                         + QUrl::fromLocalFile(m_profile.root).toString(QUrl::FullyEncoded)});
            QVERIFY(engine.waitForStarted());
            // Preparation starts only once suiteEngineRunning sees the process, so the in-use row
            // cannot race the start.
            QTRY_VERIFY_WITH_TIMEOUT(suiteEngineRunning(m_profile), test::kEventTimeoutMs);
        }

        // No engine program here: its version is unknown, and the seed's own is kept.
        const ProfilePreparation preparation = prepareEngineProfile(m_profile, QString());
        // The fake engine is killed only after preparation, so the profile is held for the whole
        // of it; waitForFinished reaps it.
        if (engine.state() != QProcess::NotRunning) {
            engine.kill();
            engine.waitForFinished();
        }
        QVERIFY(preparation.usable);
        QCOMPARE(preparation.inUse, inUse);
        const QString log = preparationLogLines(m_profile, preparation).join(QLatin1Char('\n'));
        // The log names a running engine only when the profile was in use, and says the engine no
        // longer runs only for the stale lock.
        QCOMPARE(log.contains(QLatin1String("running engine")), inUse);
        QCOMPARE(log.contains(QLatin1String("no longer runs")), lock == 1);
        QCOMPARE(int(preparation.seed.kind), kind);
        QCOMPARE(test::readTestFile(m_profile.seededFile), after);
        // Written only when something changed (a file of tens of megabytes costs seconds).
        QCOMPARE(QFileInfo(m_profile.seededFile).lastModified().toUTC() == longAgo, after == before);

        // Files moved aside carry the .damaged- suffix after the settings file's name.
        const QStringList aside = QDir(m_profile.userFolder).entryList({QStringLiteral("registrymodifications.xcu.damaged-*")});
        if (kind == SeedOutcome::ReplacedDamaged) {
            // Never deleted: the damaged file is there, byte for byte, under the name reported.
            QCOMPARE(aside.size(), 1);
            // The one file found is the one the preparation reports, and the log names it too.
            QCOMPARE(m_profile.userFolder + QLatin1Char('/') + aside.first(), preparation.seed.movedAside);
            QCOMPARE(test::readTestFile(preparation.seed.movedAside), before);
            QVERIFY(preparationLogLines(m_profile, preparation).join(QLatin1Char('\n')).contains(aside.first()));
        } else {
            QVERIFY(aside.isEmpty());
        }
    }

    // Two ways the profile cannot be written: the root is a file, or the user folder refuses new
    // files.
    void unusableProfileIsSaid_data()
    {
        QTest::addColumn<bool>("immutable");
        QTest::newRow("a file where its folder should be") << false;
        QTest::newRow("a folder that refuses new files") << true;
    }
    void unusableProfileIsSaid()
    {
        QFETCH(bool, immutable);
        std::unique_ptr<UnwritableFolder> locked;
        if (immutable) {
            QVERIFY(QDir().mkpath(m_profile.userFolder));
            locked = std::make_unique<UnwritableFolder>(m_profile.userFolder);
            // If this machine cannot lock the folder, the row goes through TAVRIN_SKIP_UNLESS_CI
            // instead of reporting a false result.
            if (!locked->isEffective())
                TAVRIN_SKIP_UNLESS_CI("this machine cannot make a folder unwritable for the test user");
        } else {
            // With a file at the root, no user folder can be created beneath it.
            QVERIFY(test::writeTestFile(m_profile.root, "not a folder"));
        }
        const ProfilePreparation preparation = prepareEngineProfile(m_profile, QString());
        QVERIFY(!preparation.usable);
        const QStringList lines = preparationLogLines(m_profile, preparation);
        // An unusable profile gives exactly one log line, ending in the fallback to the default
        // profile, and leaves no settings file behind.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().endsWith(QStringLiteral("starting the engine on its default profile")),
                 qPrintable(lines.first()));
        QVERIFY(!QFileInfo::exists(m_profile.seededFile));
    }

    void engineVersionFromItsOwnData()
    {
        const QString install = m_home->filePath(QStringLiteral("engine"));
        const QString program = install + QStringLiteral("/program/soffice");
        QVERIFY(test::writeTestFile(program, "#!/bin/sh\n", true));
        QCOMPARE(installedEngineVersion(program), QString()); // no data beside it
        // The program lives in install/program and its data in install/share/registry; the version
        // read is ooSetupVersion (9.1), not the longer ooSetupVersionAboutBox value.
        QVERIFY(test::writeTestFile(
            install + QStringLiteral("/share/registry/main.xcd"),
            "<?xml version=\"1.0\"?>\n<oor:data xmlns:oor=\"http://openoffice.org/2001/registry\">"
            "<oor:component-data oor:name=\"Setup\" oor:package=\"org.openoffice\"><node oor:name=\"Product\">"
            "<prop oor:name=\"ooName\"><value>X</value></prop><prop oor:name=\"ooSetupVersion\"><value>9.1</value>"
            "</prop><prop oor:name=\"ooSetupVersionAboutBox\"><value>9.1.0.3</value></prop></node>"
            "</oor:component-data></oor:data>\n"));
        QCOMPARE(installedEngineVersion(program), QStringLiteral("9.1"));
        // Reached through a link, as /usr/bin/soffice is.
        const QString link = m_home->filePath(QStringLiteral("bin/soffice"));
        QVERIFY(QDir().mkpath(QFileInfo(link).absolutePath()));
        QVERIFY(QFile::link(program, link));
        // Through a link in another folder the same version is found, so the link is followed to
        // the real program's install before the data is looked for.
        QCOMPARE(installedEngineVersion(link), QStringLiteral("9.1"));
    }

private:
    // Created in init and dropped in cleanup; m_profile holds the paths derived from it.
    std::unique_ptr<test::TempHome> m_home;
    EngineProfile m_profile;
};

QTEST_GUILESS_MAIN(TestEngineProfile)
#include "tst_engine_profile.moc"
