#include "ahead_start.h"

#include "engine_ahead.h"
#include "engine_ahead_settings.h"
#include "launch_log.h"
#include "launch_setup.h"
#include "machine_memory.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tavrin {

namespace {

EngineAhead *makeEngineAhead(QObject *parent)
{
    const LaunchSetup setup = LaunchSetup::standard();
    auto *ahead = new EngineAhead(EngineSession(setup.engineSources, setup.applicationDir),
                                  &QDateTime::currentDateTime, parent);
    QObject::connect(ahead, &EngineAhead::logLine, ahead, [](const QString &line) { writeLaunchLog(line); });
    return ahead;
}

// Starts `ahead` on the first paint event of `home`, after that paint has finished.
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget *home, EngineAhead *ahead)
        : QObject(ahead)
        , m_ahead(ahead)
    {
        home->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, m_ahead, [ahead = m_ahead] {
                ahead->start(EngineAheadSettings::load().startAhead, platform::machineMemoryBytes());
            });
        }
        return false;
    }

private:
    EngineAhead *m_ahead;
};

} // namespace

EngineAhead *engineAheadAfterFirstPaint(QWidget *home)
{
    EngineAhead *ahead = makeEngineAhead(home);
    new FirstPaintWatch(home, ahead);
    return ahead;
}

int startEngineAheadAlone()
{
    EngineAhead *ahead = makeEngineAhead(nullptr);
    // Signed in, not asked from the home window: the sign-in switch is the user's say.
    ahead->start(true, platform::machineMemoryBytes());
    const bool started = ahead->startedProgram() != 0;
    delete ahead;
    return started ? 0 : 1;
}

} // namespace tavrin
