/*
 * Assembles the standard launch setup: platform-specific browser candidates, the launcher's
 * folder, and the engine sources found from that folder. Also holds two lookups: the engine switch
 * for an office module identifier, and the first existing path from a candidate list.
 */
#include "launch_setup.h"

#include "suite_folders.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>

namespace tavrin {

LaunchSetup LaunchSetup::standard()
{
    LaunchSetup setup;
#ifdef Q_OS_WIN
    // Order matters, because pdfStart takes the first candidate that exists.
    setup.browserCandidates = {QStringLiteral("C:/Program Files (x86)/Microsoft/Edge/Application/msedge.exe"),
                               QStringLiteral("C:/Program Files/Microsoft/Edge/Application/msedge.exe")};
#else
    // Any Chromium-family browser takes the same application-mode arguments.
    setup.browserCandidates = {QStringLiteral("/usr/bin/microsoft-edge"), QStringLiteral("/usr/bin/microsoft-edge-stable"),
                               QStringLiteral("/usr/bin/chromium"), QStringLiteral("/usr/bin/google-chrome")};
    // Off Windows, a missing "x.exe" program is tried again as "x".
    setup.exeSuffixOptional = true;
#endif
    setup.applicationDir = QCoreApplication::applicationDirPath();
    // Depends on applicationDir, so it must come after that assignment.
    setup.engineSources = Tavrin::installedEngineSources(setup.applicationDir);
    return setup;
}

QString launcherDataFolder()
{
    return suiteDataFolder();
}

QString engineSwitchFor(const QString &moduleId)
{
    // Built once. For any other identifier, value() returns an empty string; for example,
    // "TavrinPDF.exe" gives "", so launch falls through to the PDF path.
    static const QMap<QString, QString> officeMap{
        {QStringLiteral("TavrinWrite.exe"), QStringLiteral("--writer")},
        {QStringLiteral("TavrinSheets.exe"), QStringLiteral("--calc")},
        {QStringLiteral("TavrinPresent.exe"), QStringLiteral("--impress")},
        {QStringLiteral("TavrinDatabase.exe"), QStringLiteral("--base")},
    };
    return officeMap.value(moduleId);
}

QString firstExisting(const QStringList &candidates)
{
    // Candidates are checked in list order; an empty list yields an empty string.
    for (const QString &candidate : candidates) {
        if (QFile::exists(candidate))
            return candidate;
    }
    return {};
}

} // namespace tavrin
