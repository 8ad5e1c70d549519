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
        // The recent stores sit in the organization's folder among the per-user application data:
        // on Linux the same folder as above; on Windows the roaming one, beside the local data.
        const QString storeOrganization =
            QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/.."));
        QVERIFY2(storeOrganization.endsWith(QStringLiteral("/Corvane Systems")), qPrintable(storeOrganization));
#ifndef Q_OS_WIN
        QCOMPARE(storeOrganization, organization);
#endif
        QCOMPARE(Tavrin::RecentStore::editionStores(),
                 QStringList({storeOrganization + "/Tavrin Write/tavrin-suite.ini", storeOrganization + "/Tavrin Sheets/tavrin-suite.ini",
                              storeOrganization + "/Tavrin Present/tavrin-suite.ini"}));
        QCOMPARE(Tavrin::RecentStore::launcherStore(), storeOrganization + QStringLiteral("/TAVRIN Meridel/tavrin-suite.ini"));
        QCOMPARE(Tavrin::RecentStore::storeIn(QStringLiteral("/data/Corvane Systems"), QStringLiteral("Tavrin Write")),
                 QStringLiteral("/data/Corvane Systems/Tavrin Write/tavrin-suite.ini"));
    }
};

QTEST_GUILESS_MAIN(TestSuiteIdentity)
#include "tst_suite_identity.moc"
