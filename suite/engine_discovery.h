#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Tavrin {

// Where engine discovery looks, in its order: the environment override, the installation's
// registry value (read only when reached), then fixed candidate paths.
struct EngineSources
{
    QString environmentValue;
    std::function<QString()> readRegistryValue;
    QStringList fixedCandidates;
};

// The fixed candidates of the platform the program runs on, in order: on Windows both Program
// Files folders and the engine folder beside the application (`applicationDir`); elsewhere the
// system's engine.
QStringList fixedEngineCandidates(const QString &applicationDir);

// The sources of the running program: "TAVRIN_SOFFICE", the registry, the fixed candidates.
EngineSources installedEngineSources();

// The first source whose path is absolute and exists (as a file or a folder), exactly as written;
// empty when none. A relative path is never looked up in the current folder.
QString findEngine(const EngineSources &sources);

// The engine findEngine takes, and which source gave it, in words for the user.
struct EngineFinding
{
    QString path;    // empty: none found
    QString foundBy; // e.g. "the TAVRIN_SOFFICE environment variable"
};
EngineFinding findEngineExplained(const EngineSources &sources);

} // namespace Tavrin
