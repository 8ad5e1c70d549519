#pragma once

#include "brand.h"

#include <QString>
#include <QStringList>

namespace Tavrin {

// What makes an edition executable an edition: its application name, kind and icon resource.
struct Edition
{
    QString applicationName;
    AppKind kind = Launcher;
    QString iconPath;
};

// The edition built for `kind` (Write, Sheets or Present).
Edition editionFor(AppKind kind);

// Organization, domain, application name and version, and the application-wide window icon.
void applyEditionIdentity(const Edition &edition);

// The document named on the command line: the first argument after the program name, or empty.
// `arguments` is QCoreApplication::arguments(), from which Qt has already removed its own options.
QString startupDocument(const QStringList &arguments);

} // namespace Tavrin

namespace Tavrin {

// The program entry of an edition: application object, identity, window, event loop.
int runEdition(int argc, char **argv, AppKind kind);

} // namespace Tavrin
