#pragma once

#include "engine_discovery.h"

#include <QString>
#include <QStringList>

// The launch routine's decisions, computed as plain values before anything is started.
namespace tavrin {

// Where the launch routine looks for the programs it starts. The shipped build uses standard();
// tests point the routine at their own fake programs and folders.
struct LaunchSetup
{
    Tavrin::EngineSources engineSources; // where the engine session looks for the office engine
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

// The first candidate that exists, or an empty string.
QString firstExisting(const QStringList &candidates);

} // namespace tavrin
