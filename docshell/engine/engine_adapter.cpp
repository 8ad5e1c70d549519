#include "engine_adapter.h"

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
    QStringList arguments{componentSwitch, QStringLiteral("--norestore")};
    arguments << extraArgs;
    if (!filePath.isEmpty())
        arguments << filePath;
    if (!QProcess::startDetached(m_sofficePath, arguments)) {
        emit engineError(QStringLiteral("Failed to launch LibreOffice engine process."));
        return false;
    }
    return true;
}

} // namespace Tavrin
