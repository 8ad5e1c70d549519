#pragma once

#include "suite_language.h"

#include <QList>
#include <QString>

// Who the suite is, named once for every program: the organization, the version, and the
// application names, which also name each program's per-user folder and recent store.
namespace tavrin {

QString suiteOrganizationName();   // "Corvane Systems"
QString suiteOrganizationDomain(); // "corvane.systems"
QString suiteVersion();            // "1.0.0"
QString launcherApplicationName(); // "TAVRIN Meridel"

// An edition of the document shell.
struct SuiteEdition
{
    QString applicationName; // "Tavrin Write"
    QString moduleId;        // what the launcher starts it by: "TavrinWrite.exe"
};

SuiteEdition writeEdition();
SuiteEdition sheetsEdition();
SuiteEdition presentEdition();
// Write, Sheets, Present.
QList<SuiteEdition> suiteEditions();

// Organization, domain, version and `applicationName` on the running application, and the
// suite's language (see suite_language.h) loaded into it.
void applySuiteIdentity(const QString &applicationName, ToolkitTexts toolkit = ToolkitTexts::AtStart);

} // namespace tavrin
