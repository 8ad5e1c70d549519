#include "engine_profile.h"

#include "engine_command.h"
#include "engine_process.h"
#include "engine_version.h"
#include "suite_folders.h"
#include "suite_language.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace tavrin {

namespace {

// Creating a file is the only sure test that the engine will be able to write here: permission
// bits say nothing of immutable folders or read-only mounts.
bool canCreateFilesIn(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.tavrin-write-test-XXXXXX"));
    return probe.open();
}

// Why the profile is not usable: `source` with `detail` for its %1, in English for the launch log
// and in the user's language.
void setProblem(ProfilePreparation &preparation, const char *source, const QString &detail)
{
    preparation.problem = QString::fromUtf8(source).arg(detail);
    preparation.problemText = QCoreApplication::translate("EngineProfile", source).arg(detail);
}

} // namespace

EngineProfile suiteEngineProfile(const QString &applicationDir)
{
    EngineProfile profile;
    profile.root = suiteDataFolder() + QStringLiteral("/user-profile");
    profile.userFolder = profile.root + QStringLiteral("/user");
    profile.seededFile = profile.userFolder + QStringLiteral("/registrymodifications.xcu");
    profile.seedSource = applicationDir + QStringLiteral("/branding/user-profile/user/registrymodifications.xcu");
    profile.lockFile = profile.root + QStringLiteral("/.lock");
    return profile;
}

bool profileInUse(const EngineProfile &profile)
{
    // A lock left by an engine that was killed keeps nothing: only a live engine on it counts,
    // as for the profile reset.
    return QFileInfo::exists(profile.lockFile) && suiteEngineRunning(profile);
}

bool suiteEngineRunning(const EngineProfile &profile)
{
    return platform::engineRunsOnProfile(profileArgument(profile.root), profile.lockFile);
}

ProfilePreparation prepareEngineProfile(const EngineProfile &profile, const QString &enginePath)
{
    ProfilePreparation preparation;
    if (!QDir().mkpath(profile.userFolder) || !QFileInfo(profile.userFolder).isDir()) {
        //: Why the engine profile cannot be used; %1 is a folder.
        setProblem(preparation, QT_TRANSLATE_NOOP("EngineProfile", "its folder %1 could not be made"),
                   profile.userFolder);
        return preparation;
    }
    if (profileInUse(profile)) {
        preparation.usable = true;
        preparation.inUse = true;
        return preparation;
    }
    preparation.staleLock = QFileInfo::exists(profile.lockFile);
    if (!canCreateFilesIn(profile.root) || !canCreateFilesIn(profile.userFolder)) {
        //: Why the engine profile cannot be used; %1 is a folder.
        setProblem(preparation, QT_TRANSLATE_NOOP("EngineProfile", "its folder %1 cannot be written"),
                   profile.userFolder);
        return preparation;
    }
    // The engine speaks the suite's language when it has that language; otherwise its interface
    // language is left as the profile has it.
    const QString language = currentSuiteLanguage();
    const bool engineHasLanguage = engineSpeaks(enginePath, language);
    if (!engineHasLanguage)
        preparation.missingLanguage = language;
    preparation.seed = seedSettingsFile(profile.seededFile, profile.seedSource, installedEngineVersion(enginePath),
                                        QDateTime::currentDateTime(),
                                        engineHasLanguage ? engineLanguage(language) : QString());
    if (preparation.seed.kind == SeedOutcome::Failed) {
        //: Why the engine profile cannot be used; %1 is the reason the settings file could not be written.
        setProblem(preparation, QT_TRANSLATE_NOOP("EngineProfile", "its settings could not be written (%1)"),
                   preparation.seed.detail);
        return preparation;
    }
    preparation.usable = true;
    return preparation;
}

QStringList preparationLogLines(const EngineProfile &profile, const ProfilePreparation &preparation)
{
    QStringList lines;
    if (!preparation.usable) {
        lines << QStringLiteral("engine profile %1 unusable: %2; starting the engine on its default profile")
                     .arg(profile.root, preparation.problem);
        return lines;
    }
    if (preparation.inUse)
        lines << QStringLiteral("engine profile in use by a running engine; branding left as it is");
    if (preparation.staleLock)
        lines << QStringLiteral("engine profile lock %1 left by an engine that no longer runs; seeded as usual")
                     .arg(profile.lockFile);
    if (preparation.seed.kind == SeedOutcome::ReplacedDamaged)
        lines << QStringLiteral("engine profile settings were damaged; kept aside as ") + preparation.seed.movedAside;
    if (!preparation.missingLanguage.isEmpty())
        lines << QStringLiteral("engine has no language pack for %1; its windows stay in their own language")
                     .arg(preparation.missingLanguage);
    if (preparation.seed.kind == SeedOutcome::NoSeed && !preparation.inUse)
        lines << QStringLiteral("engine profile not seeded: no branding at %1 (%2)")
                     .arg(profile.seedSource, preparation.seed.detail);
    return lines;
}

} // namespace tavrin
