#include "engine_adapter.h"

#include <QCoreApplication>

namespace Tavrin {

EngineAdapter::EngineAdapter(QObject *parent)
    : EngineAdapter(installedEngineSources(), parent)
{
}

EngineAdapter::EngineAdapter(const EngineSources &sources, QObject *parent)
    : QObject(parent)
    , m_session(sources, QCoreApplication::applicationDirPath())
{
}

QString EngineAdapter::sofficePath() const
{
    return m_session.enginePath();
}

bool EngineAdapter::isAvailable() const
{
    return m_session.isAvailable();
}

bool EngineAdapter::openInComponent(const QString &componentSwitch, const QString &filePath)
{
    if (!isAvailable()) {
        emit engineError(QStringLiteral("The TAVRIN office engine is not installed on this machine. Reinstall the "
                                        "Tavrin Productivity Suite to repair it."));
        return false;
    }
    tavrin::VisibleStartRequest request{componentSwitch, {}, {}};
    if (!filePath.isEmpty())
        request.documents << filePath;
    if (!m_session.startVisible(request).ok) {
        emit engineError(QStringLiteral("The TAVRIN office engine could not be started. Re-run the TAVRIN Meridel installer to repair it."));
        return false;
    }
    return true;
}

} // namespace Tavrin
