/*
 * Finds the engine program by trying sources in a fixed order: the TAVRIN_SOFFICE variable, the
 * registry reader, the engine beside the suite's programs, then each standard location. Every
 * source passes the same acceptableEnginePath test. findEngineExplained returns the first path
 * that passes, with a translated phrase and a Source tag, and findEngine keeps only the path.
 * installedEngineSources fills the sources from the running program's environment and folder.
 */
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
    // applicationDir is joined as given; for example "/opt/t" yields
    // "/opt/t/engine/program/soffice".
    return applicationDir + QStringLiteral("/engine/program/soffice");
#endif
}

EngineSources installedEngineSources(const QString &applicationDir)
{
    // Only the registry read is wrapped in a lambda, so it runs only when the environment value is
    // not usable.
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
    // The search order differs from the field order: besideProgram is tried before
    // fixedCandidates, so a shipped engine wins over a system one.
    if (usable(sources.environmentValue)) {
        //: How the engine was found, shown after "Found by:".
        return {sources.environmentValue,
                QCoreApplication::translate("EngineDiscovery", "the TAVRIN_SOFFICE environment variable"),
                Source::Environment};
    }
    // An empty function is skipped, so a caller can leave the registry out of the search.
    if (sources.readRegistryValue) {
        if (const QString registered = sources.readRegistryValue(); usable(registered)) {
            //: How the engine was found, shown after "Found by:".
            return {registered, QCoreApplication::translate("EngineDiscovery", "the suite's registry entry"),
                    Source::Registry};
        }
    }
    if (usable(sources.besideProgram)) {
        //: How the engine was found, shown after "Found by:".
        return {sources.besideProgram,
                QCoreApplication::translate("EngineDiscovery", "the engine folder beside the suite's programs"),
                Source::BesideProgram};
    }
    // Standard locations are tried in list order; on Windows, Program Files comes before Program
    // Files (x86).
    for (const QString &candidate : sources.fixedCandidates) {
        if (usable(candidate)) {
            //: How the engine was found, shown after "Found by:".
            return {candidate, QCoreApplication::translate("EngineDiscovery", "the standard engine location"),
                    Source::StandardLocation};
        }
    }
    //: How the engine was found, shown after "Found by:".
    return {QString(),
            QCoreApplication::translate("EngineDiscovery", "nowhere: no engine is installed where the suite looks"),
            Source::None};
}

} // namespace Tavrin
