#include "engine_profile.h"
#include "engine_version.h"
#include "profile_seed.h"

#include "ci_skip.h"
#include "temp_home.h"
#include "test_files.h"
#include "unwritable_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <memory>

using namespace tavrin;

namespace {

const QByteArray kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
const QByteArray kRoot = "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
                         "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n";

QByteArray settings(const QByteArray &items, const QByteArray &root = kRoot)
{
    return kHead + root + items + "</oor:items>\n";
}

QByteArray prop(const char *path, const char *name, const QByteArray &value)
{
    return QByteArray("<item oor:path=\"") + path + "\"><prop oor:name=\"" + name + "\" oor:op=\"fuse\"><value>" + value
           + "</value></prop></item>\n";
}

// The suite's branding: two items the engine also keeps, and the last version it greets by.
const QByteArray kTip = prop("/org.openoffice.Office.Common/Misc", "ShowTipOfTheDay", "false");
const QByteArray kWizard = prop("/org.openoffice.Setup/Office", "FirstStartWizardCompleted", "true");
const QByteArray kBranding =
    settings(kTip + kWizard + prop("/org.openoffice.Setup/Product", "ooSetupLastVersion", "7.4"));

// What the engine and the user keep: a name with markup in it, and a node-shaped history entry.
const QByteArray kGivenName = prop("/org.openoffice.UserProfile/Data", "givenname", "Ann &amp; &lt;Bo&gt;");
const QByteArray kHistory =
    "<item oor:path=\"/org.openoffice.Office.Histories/Histories/org.openoffice.Office.Histories:HistoryInfo['PickList']/"
    "OrderList\"><node oor:name=\"0\" oor:op=\"replace\"><prop oor:name=\"HistoryItemRef\"><value>file:///d/a%20b.odt"
    "</value></prop></node></item>\n";

} // namespace

class TestEngineProfile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        m_profile = suiteEngineProfile(m_home->filePath(QStringLiteral("app")));
        QVERIFY(test::writeTestFile(m_profile.seedSource, kBranding));
    }
    void cleanup() { m_home.reset(); }

    void merge_data()
    {
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<QString>("engineVersion");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray version74 = prop("/org.openoffice.Setup/Product", "ooSetupLastVersion", "7.4");
        const QByteArray oldTip = prop("/org.openoffice.Office.Common/Misc", "ShowTipOfTheDay", "true");
        const QByteArray extraNs = "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
                                   "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:my=\"urn:mine\">\n";

        QTest::newRow("branding item replaced in place, the rest kept in order")
            << settings(kGivenName + oldTip + kHistory) << QString()
            << settings(kGivenName + kTip + kHistory + kWizard + version74);
        QTest::newRow("items added at the end") << settings(kGivenName) << QString()
                                                << settings(kGivenName + kTip + kWizard + version74);
        QTest::newRow("root and its namespaces kept")
            << settings(kHistory, extraNs) << QString() << settings(kHistory + kTip + kWizard + version74, extraNs);
        QTest::newRow("last version from the installed engine")
            << settings(kGivenName + prop("/org.openoffice.Setup/Product", "ooSetupLastVersion", "6.0"))
            << QStringLiteral("24.2")
            << settings(kGivenName + prop("/org.openoffice.Setup/Product", "ooSetupLastVersion", "24.2") + kTip
                        + kWizard);
        QTest::newRow("already branded: the same text") << settings(kGivenName + kTip + kWizard + version74)
                                                         << QString() << settings(kGivenName + kTip + kWizard + version74);
        QTest::newRow("a branding item twice: one copy")
            << settings(oldTip + kGivenName + oldTip) << QString() << settings(kTip + kGivenName + kWizard + version74);
    }
    void merge()
    {
        QFETCH(QByteArray, current);
        QFETCH(QString, engineVersion);
        QFETCH(QByteArray, expected);
        const RegistryMerge merged = mergeRegistryItems(current, kBranding, engineVersion);
        QVERIFY2(merged.ok, qPrintable(merged.error));
        QCOMPARE(merged.xml, expected);
    }

    void damagedSettingsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("current");
        QTest::newRow("cut short") << settings(kGivenName).left(120);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not the engine's settings") << kHead + QByteArray("<html><body/></html>\n");
        QTest::newRow("binary") << QByteArray("\x00\x01\x02garbage", 10);
    }
    void damagedSettingsAreRefused()
    {
        QFETCH(QByteArray, current);
        QVERIFY(!mergeRegistryItems(current, kBranding, QString()).ok);
    }

    // Seeding the real file, before an engine start, in each state the profile can be in.
    void prepare_data()
    {
        QTest::addColumn<QByteArray>("before"); // null: no settings file
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("inUse");
        const QByteArray seeded = settings(kTip + kWizard + prop("/org.openoffice.Setup/Product", "ooSetupLastVersion", "7.4"));
        QTest::newRow("missing file: the seed") << QByteArray() << false << int(SeedOutcome::Created) << seeded << false;
        QTest::newRow("user file: merged") << settings(kGivenName) << false << int(SeedOutcome::Merged)
                                           << settings(kGivenName + kTip + kWizard
                                                       + prop("/org.openoffice.Setup/Product", "ooSetupLastVersion", "7.4"))
                                           << false;
        QTest::newRow("damaged file: kept aside, the seed") << QByteArray("<oor:items garbage") << false
                                                            << int(SeedOutcome::ReplacedDamaged) << seeded << false;
        QTest::newRow("engine holds the profile: left alone")
            << settings(kGivenName) << true << int(SeedOutcome::NoSeed) << settings(kGivenName) << true;
    }
    void prepare()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, locked);
        QFETCH(int, kind);
        QFETCH(QByteArray, after);
        QFETCH(bool, inUse);
        if (!before.isNull())
            QVERIFY(test::writeTestFile(m_profile.seededFile, before));
        if (locked)
            QVERIFY(test::writeTestFile(m_profile.lockFile, "host,user,time"));

        // No engine program here: its version is unknown, and the seed's own is kept.
        const ProfilePreparation preparation = prepareEngineProfile(m_profile, QString());
        QVERIFY(preparation.usable);
        QCOMPARE(preparation.inUse, inUse);
        QCOMPARE(int(preparation.seed.kind), kind);
        QCOMPARE(test::readTestFile(m_profile.seededFile), after);

        const QStringList aside = QDir(m_profile.userFolder).entryList({QStringLiteral("registrymodifications.xcu.damaged-*")});
        if (kind == SeedOutcome::ReplacedDamaged) {
            // Never deleted: the damaged file is there, byte for byte, under the name reported.
            QCOMPARE(aside.size(), 1);
            QCOMPARE(m_profile.userFolder + QLatin1Char('/') + aside.first(), preparation.seed.movedAside);
            QCOMPARE(test::readTestFile(preparation.seed.movedAside), before);
            QVERIFY(preparationLogLines(m_profile, preparation).join(QLatin1Char('\n')).contains(aside.first()));
        } else {
            QVERIFY(aside.isEmpty());
        }
    }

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
            if (!locked->isEffective())
                TAVRIN_SKIP_UNLESS_CI("this machine cannot make a folder unwritable for the test user");
        } else {
            QVERIFY(test::writeTestFile(m_profile.root, "not a folder"));
        }
        const ProfilePreparation preparation = prepareEngineProfile(m_profile, QString());
        QVERIFY(!preparation.usable);
        const QStringList lines = preparationLogLines(m_profile, preparation);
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
        QCOMPARE(installedEngineVersion(link), QStringLiteral("9.1"));
    }

private:
    std::unique_ptr<test::TempHome> m_home;
    EngineProfile m_profile;
};

QTEST_GUILESS_MAIN(TestEngineProfile)
#include "tst_engine_profile.moc"
