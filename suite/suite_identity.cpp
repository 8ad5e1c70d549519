/*
 * Names the organization, version, launcher and three editions in one place for every suite
 * program. applySuiteIdentity puts these names on the running application, then loads the suite's
 * language.
 */
#include "suite_identity.h"

#include <QCoreApplication>

namespace tavrin {

QString suiteOrganizationName()
{
    return QStringLiteral("Corvane Systems");
}

QString suiteOrganizationDomain()
{
    return QStringLiteral("corvane.systems");
}

QString suiteVersion()
{
    return QStringLiteral("1.0.0");
}

// Also names the suite's shared data folder in suite_folders.cpp and the launcher's recent store.
QString launcherApplicationName()
{
    return QStringLiteral("TAVRIN Meridel");
}

SuiteEdition writeEdition()
{
    return {QStringLiteral("Tavrin Write"), QStringLiteral("TavrinWrite.exe")};
}

SuiteEdition sheetsEdition()
{
    return {QStringLiteral("Tavrin Sheets"), QStringLiteral("TavrinSheets.exe")};
}

SuiteEdition presentEdition()
{
    return {QStringLiteral("Tavrin Present"), QStringLiteral("TavrinPresent.exe")};
}

// The order here is the order of RecentStore::editionStores.
QList<SuiteEdition> suiteEditions()
{
    return {writeEdition(), sheetsEdition(), presentEdition()};
}

void applySuiteIdentity(const QString &applicationName, ToolkitTexts toolkit)
{
    QCoreApplication::setOrganizationName(suiteOrganizationName());
    QCoreApplication::setOrganizationDomain(suiteOrganizationDomain());
    QCoreApplication::setApplicationName(applicationName);
    QCoreApplication::setApplicationVersion(suiteVersion());
    // With ToolkitTexts::AtStart this also loads the toolkit's own translations.
    applySuiteLanguage(QCoreApplication::applicationDirPath(), toolkit);
}

} // namespace tavrin
