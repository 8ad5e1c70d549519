#include "launch_plan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QStandardPaths>
#include <QUrl>

namespace tavrin {

LaunchSetup LaunchSetup::standard()
{
    LaunchSetup setup;
#ifdef Q_OS_WIN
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
    setup.exeSuffixOptional = true;
#endif
    setup.applicationDir = QCoreApplication::applicationDirPath();
    return setup;
}

QString launcherDataFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!base.isEmpty())
        return base;
    return QDir::homePath() + QStringLiteral("/AppData/Local/TAVRIN/Meridel");
}

QString engineSwitchFor(const QString &moduleId)
{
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
#ifdef Q_OS_WIN
    return {QStringLiteral("--nologo"), QStringLiteral("--nosplash"), QStringLiteral("--nofirststartwizard"),
            QStringLiteral("--norestore")};
#else
    // The Linux engine rejects "--nosplash" and then starts nothing.
    return {QStringLiteral("--nologo"), QStringLiteral("--nofirststartwizard"), QStringLiteral("--norestore")};
#endif
}

EngineProfile engineProfile(const QString &applicationDir)
{
    EngineProfile profile;
    profile.root = launcherDataFolder() + QStringLiteral("/user-profile");
    profile.userFolder = profile.root + QStringLiteral("/user");
    profile.seededFile = profile.userFolder + QStringLiteral("/registrymodifications.xcu");
    profile.seedSource = applicationDir + QStringLiteral("/branding/user-profile/user/registrymodifications.xcu");
    return profile;
}

QStringList engineArguments(const QString &componentSwitch, const QString &profileRoot, const QStringList &callerArgs)
{
    QStringList arguments{componentSwitch};
    arguments << fixedEngineSwitches();
    arguments << QStringLiteral("-env:UserInstallation=")
                     + QUrl::fromLocalFile(profileRoot).toString(QUrl::FullyEncoded);
    arguments << callerArgs;
    return arguments;
}

QString firstExisting(const QStringList &candidates)
{
    for (const QString &candidate : candidates) {
        if (QFile::exists(candidate))
            return candidate;
    }
    return {};
}

void seedEngineProfile(const EngineProfile &profile)
{
    QDir().mkpath(profile.userFolder);
    if (QFile::exists(profile.seedSource)) {
        QFile::remove(profile.seededFile);
        QFile::copy(profile.seedSource, profile.seededFile);
    }
}

} // namespace tavrin
