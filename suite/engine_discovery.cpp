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

QStringList fixedEngineCandidates()
{
    return tavrin::platformEngineCandidates();
}

QString besideProgramEngine(const QString &applicationDir)
{
#ifdef Q_OS_WIN
    return applicationDir + QStringLiteral("/engine/program/soffice.exe");
#else
    return applicationDir + QStringLiteral("/engine/program/soffice");
#endif
}

EngineSources installedEngineSources(const QString &applicationDir)
{
    return {
        qEnvironmentVariable("TAVRIN_SOFFICE"),
        [] { return QString::fromStdWString(tavrin::platform::readSuiteSofficePath()); },
        fixedEngineCandidates(),
        besideProgramEngine(applicationDir),
    };
}

EngineSources installedEngineSources()
{
    return installedEngineSources(QCoreApplication::applicationDirPath());
}

QString findEngine(const EngineSources &sources)
{
    return findEngineExplained(sources).path;
}

EngineFinding findEngineExplained(const EngineSources &sources)
{
    using Source = EngineFinding::Source;
    if (usable(sources.environmentValue))
        return {sources.environmentValue, QStringLiteral("the TAVRIN_SOFFICE environment variable"),
                Source::Environment};
    if (sources.readRegistryValue) {
        const QString registered = sources.readRegistryValue();
        if (usable(registered))
            return {registered, QStringLiteral("the suite's registry entry"), Source::Registry};
    }
    if (usable(sources.besideProgram))
        return {sources.besideProgram, QStringLiteral("the engine folder beside the suite's programs"),
                Source::BesideProgram};
    for (const QString &candidate : sources.fixedCandidates) {
        if (usable(candidate))
            return {candidate, QStringLiteral("the standard engine location"), Source::StandardLocation};
    }
    return {{}, QStringLiteral("nowhere: no engine is installed where the suite looks"), Source::None};
}

} // namespace Tavrin
