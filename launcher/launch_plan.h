#pragma once

#include <QString>
#include <QStringList>

// The launch routine's decisions, computed as plain values before anything is started.
namespace tavrin {

// Where the launch routine looks for the programs it starts. The shipped build uses standard();
// tests point the routine at their own fake programs and folders.
struct LaunchSetup
{
    QStringList engineCandidates;  // the office engine, first existing one wins
    QStringList browserCandidates; // the application-mode browser for PDF forms, first existing one wins
    QString applicationDir;        // the launcher's folder (branding/, modules/, auxiliary programs)
    // Where programs carry no ".exe": a companion or auxiliary program "x.exe" that is missing is
    // tried once more as "x".
    bool exeSuffixOptional = false;

    static LaunchSetup standard();
};

// The suite's engine profile and the branding file that seeds it.
struct EngineProfile
{
    QString root;        // <base>/user-profile
    QString userFolder;  // <root>/user
    QString seededFile;  // <root>/user/registrymodifications.xcu
    QString seedSource;  // <launcher folder>/branding/user-profile/user/registrymodifications.xcu
};

// The launcher's per-user data folder (log and engine profile), with the fixed fallback under
// the home folder when the system names none.
QString launcherDataFolder();

// Engine component switch for a module identifier ("--writer" for "TavrinWrite.exe"), or an
// empty string when the identifier is not an engine identifier. Exact and case-sensitive.
QString engineSwitchFor(const QString &moduleId);

// The switches every engine start carries after the component switch.
QStringList fixedEngineSwitches();

EngineProfile engineProfile(const QString &applicationDir);

// Component switch, fixed switches, the profile pointer, then the caller's arguments.
QStringList engineArguments(const QString &componentSwitch, const QString &profileRoot, const QStringList &callerArgs);

// The first candidate that exists, or an empty string.
QString firstExisting(const QStringList &candidates);

// Creates the profile's user folder and replaces the seeded file with the branding copy when the
// installation has one. Failures are ignored: the engine starts all the same.
void seedEngineProfile(const EngineProfile &profile);

} // namespace tavrin
