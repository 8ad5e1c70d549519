#include "engine_adapter.h"

#include "engine_command.h"
#include "engine_profile.h"

#include <QCoreApplication>
#include <QProcess>

namespace Tavrin {

EngineAdapter::EngineAdapter(QObject *parent)
    : EngineAdapter(installedEngineSources(), parent)
{
}

EngineAdapter::EngineAdapter(const EngineSources &sources, QObject *parent)
    : QObject(parent)
{
    discover(sources);
}

void EngineAdapter::discover(const EngineSources &sources)
{
    m_sofficePath = findEngine(sources);
}

QString EngineAdapter::sofficePath() const
{
    return m_sofficePath;
}

bool EngineAdapter::isAvailable() const
{
    return !m_sofficePath.isEmpty();
}

bool EngineAdapter::openInComponent(const QString &componentSwitch, const QString &filePath,
                                    const QStringList &extraArgs)
{
    if (m_sofficePath.isEmpty()) {
        emit engineError(QStringLiteral("LibreOffice engine not found. Reinstall the Tavrin Productivity Suite "
                                        "to repair the engine component."));
        return false;
    }
    QStringList arguments = startArguments(componentSwitch, {QStringLiteral("--norestore")}, preparedProfileRoot());
    arguments << extraArgs;
    if (!filePath.isEmpty())
        arguments << tavrin::documentArgument(filePath);
    return start(arguments);
}

bool EngineAdapter::printDocument(const QString &componentSwitch, const QString &filePath)
{
    QStringList arguments = startArguments(componentSwitch, {}, preparedProfileRoot());
    arguments << QStringLiteral("-p") << tavrin::documentArgument(filePath);
    return start(arguments);
}

QStringList EngineAdapter::startArguments(const QString &componentSwitch, const QStringList &leading,
                                          const QString &profileRoot)
{
    QStringList arguments{componentSwitch};
    arguments << leading;
    if (!profileRoot.isEmpty())
        arguments << tavrin::profileArgument(profileRoot);
    return arguments;
}

QString EngineAdapter::preparedProfileRoot() const
{
    const tavrin::EngineProfile profile = tavrin::suiteEngineProfile(QCoreApplication::applicationDirPath());
    const tavrin::ProfilePreparation preparation = tavrin::prepareEngineProfile(profile, m_sofficePath);
    return preparation.usable ? profile.root : QString();
}

bool EngineAdapter::start(const QStringList &arguments)
{
    if (m_sofficePath.isEmpty() || !QProcess::startDetached(m_sofficePath, arguments)) {
        emit engineError(QStringLiteral("Failed to launch LibreOffice engine process."));
        return false;
    }
    return true;
}

} // namespace Tavrin
