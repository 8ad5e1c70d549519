#include "engine_discovery.h"

#include "engine_command.h"
#include "registry.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Tavrin {

namespace {

bool usable(const QString &path)
{
    return tavrin::acceptableEnginePath(path);
}

} // namespace

QStringList fixedEngineCandidates(const QString &applicationDir)
{
    return tavrin::platformEngineCandidates(applicationDir);
}

EngineSources installedEngineSources()
{
    return {
        qEnvironmentVariable("TAVRIN_SOFFICE"),
        [] { return QString::fromStdWString(tavrin::platform::readSuiteSofficePath()); },
        fixedEngineCandidates(QCoreApplication::applicationDirPath()),
    };
}

QString findEngine(const EngineSources &sources)
{
    return findEngineExplained(sources).path;
}

EngineFinding findEngineExplained(const EngineSources &sources)
{
    if (usable(sources.environmentValue))
        return {sources.environmentValue, QStringLiteral("the TAVRIN_SOFFICE environment variable")};
    if (sources.readRegistryValue) {
        const QString registered = sources.readRegistryValue();
        if (usable(registered))
            return {registered, QStringLiteral("the suite's registry entry")};
    }
    for (const QString &candidate : sources.fixedCandidates) {
        if (usable(candidate))
            return {candidate, QStringLiteral("the standard engine location")};
    }
    return {{}, QStringLiteral("nowhere: no engine is installed where the suite looks")};
}

} // namespace Tavrin
