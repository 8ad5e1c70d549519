#pragma once

#include "profile_seed.h"

#include <QString>

namespace tavrin {

// The suite's engine profile: one per user, shared by every program of the suite, so that the
// engine runs as one instance with the user's settings whichever program started it.
struct EngineProfile
{
    QString root;        // <suite data folder>/user-profile
    QString userFolder;  // <root>/user
    QString seededFile;  // <root>/user/registrymodifications.xcu
    QString seedSource;  // <application folder>/branding/user-profile/user/registrymodifications.xcu
    QString lockFile;    // <root>/.lock, present while an engine runs on the profile
};

// The profile of the suite data folder, seeded from the branding installed in `applicationDir`.
EngineProfile suiteEngineProfile(const QString &applicationDir);

// Whether an engine keeps the profile: it holds a lock there while it runs and rewrites the
// settings file when it exits, so nothing else may write them meanwhile. A lock that no live
// engine holds (one was killed) does not count.
bool profileInUse(const EngineProfile &profile);

// Whether a suite engine instance is running right now on the profile (it then takes every
// request made on that profile, conversions included).
bool suiteEngineRunning(const EngineProfile &profile);

// What preparing the profile before an engine start found.
struct ProfilePreparation
{
    bool usable = false;     // false: start the engine on its default profile instead
    bool inUse = false;      // an engine holds the profile; its settings were left alone
    bool staleLock = false;  // a lock file no live engine holds; seeded all the same
    SeedOutcome seed;        // what seeding did, when it ran
    QString missingLanguage; // the suite's language, when the engine has no language pack for it
    QString problem;         // why the profile is not usable, in English for the launch log
    QString problemText;     // the same in the user's words
};

// Makes the profile ready for an engine start: creates its folders and, while no engine holds it,
// merges the branding into its settings (the engine's version read from `enginePath`).
ProfilePreparation prepareEngineProfile(const EngineProfile &profile, const QString &enginePath);

// The lines the launcher's log gets for a preparation; none when all went as usual.
QStringList preparationLogLines(const EngineProfile &profile, const ProfilePreparation &preparation);

} // namespace tavrin
