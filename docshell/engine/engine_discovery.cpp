/*
 * Finds the office engine's program by trying the sources in a fixed order and returning the first
 * path that exists. installedEngineSources gathers those sources for the running program, and
 * tests can pass their own EngineSources to findEngine.
 */
#include "engine_discovery.h"

#include "registry.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Tavrin {

namespace {

bool usable(const QString &path)
{
    // Only existence is checked, so a folder or any other file at the path also counts as usable.
    return !path.isEmpty() && QFileInfo::exists(path);
}

} // namespace

QStringList fixedEngineCandidates(const QString &applicationDir)
{
    return {
        QStringLiteral("C:/Program Files/LibreOffice/program/soffice.exe"),
        QStringLiteral("C:/Program Files (x86)/LibreOffice/program/soffice.exe"),
        applicationDir + QStringLiteral("/engine/program/soffice.exe"),
        QStringLiteral("/usr/bin/soffice"),
        QStringLiteral("/usr/lib/libreoffice/program/soffice"),
    };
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
    if (usable(sources.environmentValue))
        return sources.environmentValue;
    // An empty function is skipped, and the registry is read only when the environment value was
    // not usable.
    if (sources.readRegistryValue) {
        const QString registered = sources.readRegistryValue();
        if (usable(registered))
            return registered;
    }
    for (const QString &candidate : sources.fixedCandidates) {
        if (usable(candidate))
            return candidate;
    }
    return {};
}

} // namespace Tavrin
