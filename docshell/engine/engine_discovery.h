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

// The fixed candidates, in order: both Program Files folders, the engine folder beside the
// application (`applicationDir`), then the usual Linux locations.
QStringList fixedEngineCandidates(const QString &applicationDir);

// The sources of the running program: "TAVRIN_SOFFICE", the registry, the fixed candidates.
EngineSources installedEngineSources();

// The first source whose path exists (as a file or a folder), exactly as written; empty when none.
QString findEngine(const EngineSources &sources);

} // namespace Tavrin
