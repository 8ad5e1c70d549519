#include "recent_store.h"
#include "suite_folders.h"
#include "suite_identity.h"
#include "temp_home.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QtTest>

using namespace tavrin;

// Stored files and other programs rely on these names: each is written the way it always was.
class TestSuiteIdentity : public QObject
{
    Q_OBJECT

private slots:
    void identity()
    {
        applySuiteIdentity(QStringLiteral("TAVRIN Export"));
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Corvane Systems"));
        QCOMPARE(QCoreApplication::organizationDomain(), QStringLiteral("corvane.systems"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("TAVRIN Export"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0.0"));
        QCOMPARE(launcherApplicationName(), QStringLiteral("TAVRIN Meridel"));
        QStringList names;
        QStringList modules;
        for (const SuiteEdition &edition : suiteEditions()) {
            names << edition.applicationName;
            modules << edition.moduleId;
        }
        QCOMPARE(names, QStringList({"Tavrin Write", "Tavrin Sheets", "Tavrin Present"}));
        QCOMPARE(modules, QStringList({"TavrinWrite.exe", "TavrinSheets.exe", "TavrinPresent.exe"}));
    }

    // Whichever program asks, the data folder, the launch log and the recent stores are the same
    // files.
    void locations_data()
    {
        QTest::addColumn<QString>("applicationName");
        QTest::newRow("launcher") << "TAVRIN Meridel";
        QTest::newRow("edition") << "Tavrin Sheets";
        QTest::newRow("companion") << "TAVRIN Settings";
    }
    void locations()
    {
        QFETCH(QString, applicationName);
        test::TempHome home;
        applySuiteIdentity(applicationName);
        const QString organization = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                     + QStringLiteral("/Corvane Systems");
        QCOMPARE(suiteDataFolder(), organization + QStringLiteral("/TAVRIN Meridel"));
        QCOMPARE(launchLogPath(), organization + QStringLiteral("/TAVRIN Meridel/launch.log"));
        QCOMPARE(Tavrin::RecentStore::editionStores(),
                 QStringList({organization + "/Tavrin Write/tavrin-suite.ini", organization + "/Tavrin Sheets/tavrin-suite.ini",
                              organization + "/Tavrin Present/tavrin-suite.ini"}));
        QCOMPARE(Tavrin::RecentStore::launcherStore(), organization + QStringLiteral("/TAVRIN Meridel/tavrin-suite.ini"));
        QCOMPARE(Tavrin::RecentStore::storeIn(QStringLiteral("/data/Corvane Systems"), QStringLiteral("Tavrin Write")),
                 QStringLiteral("/data/Corvane Systems/Tavrin Write/tavrin-suite.ini"));
    }
};

QTEST_GUILESS_MAIN(TestSuiteIdentity)
#include "tst_suite_identity.moc"
