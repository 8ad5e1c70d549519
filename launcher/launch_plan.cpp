/*
 * Supplies the launch routine's fixed inputs and builds the office engine's command lines.
 * standard() fills in the candidate program paths for the platform and the launcher's folder.
 * engineSwitchFor maps a module identifier to a component switch. engineArguments and
 * templateEngineArguments assemble the command line from that switch, the fixed switches, an
 * optional profile and the documents. firstExisting picks the first candidate present on disk.
 */
#include "launch_plan.h"

#include "engine_command.h"
#include "suite_folders.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>

namespace tavrin {

LaunchSetup LaunchSetup::standard()
{
    LaunchSetup setup;
#ifdef Q_OS_WIN
    // The order here is the order firstExisting tries the paths, so the earlier path wins when
    // both are installed.
    setup.engineCandidates = {QStringLiteral("C:/Program Files/LibreOffice/program/soffice.exe"),
                              QStringLiteral("C:/Program Files (x86)/LibreOffice/program/soffice.exe")};
    setup.browserCandidates = {QStringLiteral("C:/Program Files (x86)/Microsoft/Edge/Application/msedge.exe"),
                               QStringLiteral("C:/Program Files/Microsoft/Edge/Application/msedge.exe")};
#else
    setup.engineCandidates = {QStringLiteral("/usr/bin/soffice"),
                              QStringLiteral("/usr/lib/libreoffice/program/soffice")};
    // Any Chromium-family browser takes the same application-mode arguments.
    setup.browserCandidates = {QStringLiteral("/usr/bin/microsoft-edge"), QStringLiteral("/usr/bin/microsoft-edge-stable"),
                               QStringLiteral("/usr/bin/chromium"), QStringLiteral("/usr/bin/google-chrome")};
    // Only this branch sets it, because programs here are tried again without the ".exe" suffix.
    setup.exeSuffixOptional = true;
#endif
    // applicationDirPath needs the application object to exist, so standard() must run after
    // QApplication is constructed.
    setup.applicationDir = QCoreApplication::applicationDirPath();
    return setup;
}

QString launcherDataFolder()
{
    return suiteDataFolder();
}

QString engineSwitchFor(const QString &moduleId)
{
    // Built on the first call. value() returns an empty string for any other identifier, for
    // example "TavrinPDF.exe", and that empty string is how callers recognise a non-engine module.
    static const QMap<QString, QString> officeMap{
        {QStringLiteral("TavrinWrite.exe"), QStringLiteral("--writer")},
        {QStringLiteral("TavrinSheets.exe"), QStringLiteral("--calc")},
        {QStringLiteral("TavrinPresent.exe"), QStringLiteral("--impress")},
        {QStringLiteral("TavrinDatabase.exe"), QStringLiteral("--base")},
    };
    return officeMap.value(moduleId);
}

QStringList fixedEngineSwitches()
{
    // No "--nosplash": the engine has no such switch and refuses to start when it sees one;
    // "--nologo" already keeps the splash away.
    return {QStringLiteral("--nologo"), QStringLiteral("--nofirststartwizard"), QStringLiteral("--norestore")};
}

QStringList engineArguments(const QString &componentSwitch, const QString &profileRoot, const QStringList &callerArgs)
{
    // The component switch must come first. For "--writer", a profile root and one document, the
    // list is --writer, --nologo, --nofirststartwizard, --norestore, the profile argument, then
    // the document.
    QStringList arguments{componentSwitch};
    arguments << fixedEngineSwitches();
    // With no profile root, no profile argument is added and the engine uses its default profile.
    if (!profileRoot.isEmpty())
        arguments << profileArgument(profileRoot);
    for (const QString &document : callerArgs)
        arguments << documentArgument(document);
    return arguments;
}

QStringList templateEngineArguments(const QString &componentSwitch, const QString &profileRoot,
                                    const QString &templatePath)
{
    // No caller documents are passed, so "-n" and the template are the last two arguments.
    return engineArguments(componentSwitch, profileRoot, {}) << QStringLiteral("-n") << documentArgument(templatePath);
}

QString firstExisting(const QStringList &candidates)
{
    // Candidates are checked in list order and the first hit wins. An empty list, or one where no
    // candidate exists, yields an empty string.
    for (const QString &candidate : candidates) {
        if (QFile::exists(candidate))
            return candidate;
    }
    return {};
}

} // namespace tavrin
