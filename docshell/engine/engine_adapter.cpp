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
        //: %1 is the suite's name; "TAVRIN" names the engine and stays as it is
        emit engineError(tr("The TAVRIN office engine is not installed on this machine. Reinstall the %1 to repair it.")
                             .arg(QStringLiteral("Tavrin Productivity Suite")));
        return false;
    }
    tavrin::VisibleStartRequest request{componentSwitch, {}, {}};
    if (!filePath.isEmpty())
        request.documents << filePath;
    if (!m_session.startVisible(request).ok) {
        //: %1 is the suite's name; "TAVRIN" names the engine and stays as it is
        emit engineError(tr("The TAVRIN office engine could not be started. Re-run the %1 installer to repair it.")
                             .arg(QStringLiteral("TAVRIN Meridel")));
        return false;
    }
    return true;
}

} // namespace Tavrin
