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

// The launcher's per-user data folder (log and engine profile): the suite's data folder.
QString launcherDataFolder();

// Engine component switch for a module identifier ("--writer" for "TavrinWrite.exe"), or an
// empty string when the identifier is not an engine identifier. Exact and case-sensitive.
QString engineSwitchFor(const QString &moduleId);

// The switches every engine start carries after the component switch.
QStringList fixedEngineSwitches();

// Component switch, fixed switches, the profile pointer (none when `profileRoot` is empty: the
// engine's default profile), then the caller's documents, each as an absolute path.
QStringList engineArguments(const QString &componentSwitch, const QString &profileRoot, const QStringList &callerArgs);

// As engineArguments without documents, then the switch for a new document from a template and
// the template's absolute path.
QStringList templateEngineArguments(const QString &componentSwitch, const QString &profileRoot,
                                    const QString &templatePath);

// The first candidate that exists, or an empty string.
QString firstExisting(const QStringList &candidates);

} // namespace tavrin
