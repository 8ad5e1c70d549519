#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Tavrin {

// Where engine discovery looks, in its order: the environment override, the installation's
// registry value (read only when reached), the engine shipped beside the suite's programs, then
// the platform's standard locations.
struct EngineSources
{
    QString environmentValue;
    std::function<QString()> readRegistryValue;
    QStringList fixedCandidates; // the platform's standard locations, in order
    QString besideProgram = {};  // the engine folder's program beside the suite's programs
};

// The standard locations of the platform the program runs on, in order: on Windows both Program
// Files folders; elsewhere the system's engine.
QStringList fixedEngineCandidates();

// The engine program of an engine folder shipped beside the programs in `applicationDir`.
QString besideProgramEngine(const QString &applicationDir);

// The sources of a program in `applicationDir`: "TAVRIN_SOFFICE", the registry, the engine
// beside the programs, the standard locations.
EngineSources installedEngineSources(const QString &applicationDir);
// The same for the running program's own folder.
EngineSources installedEngineSources();

// The first source whose path is absolute and exists (as a file or a folder), exactly as written;
// empty when none. A relative path is never looked up in the current folder.
QString findEngine(const EngineSources &sources);

// The engine findEngine takes, and which source gave it, in words for the user.
struct EngineFinding
{
    enum class Source { None, Environment, Registry, BesideProgram, StandardLocation };
    QString path;    // empty: none found
    QString foundBy; // in the user's language, e.g. "the TAVRIN_SOFFICE environment variable"
    Source source = Source::None;
};
EngineFinding findEngineExplained(const EngineSources &sources);

} // namespace Tavrin
