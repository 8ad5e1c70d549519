/*
 * Builds an engine-ahead object from the standard setup and forwards each of its log lines to the
 * launch log. There are two entry points. One parents the object to the home window and defers the
 * start until first paint, using the saved start-ahead setting and the machine's memory. The other
 * runs with no window, forces the start on, frees the object and turns the outcome into an exit
 * status.
 */
#include "ahead_start.h"

#include "engine_ahead.h"
#include "engine_ahead_settings.h"
#include "first_paint.h"
#include "launch_log.h"
#include "launch_setup.h"
#include "machine_memory.h"

#include <QWidget>

namespace tavrin {

namespace {

EngineAhead *makeEngineAhead(QObject *parent)
{
    const LaunchSetup setup = LaunchSetup::standard();
    auto *ahead = new EngineAhead(EngineSession(setup.engineSources, setup.applicationDir),
                                  &QDateTime::currentDateTime, parent);
    // Using `ahead` as the context object ties the connection's lifetime to the object.
    QObject::connect(ahead, &EngineAhead::logLine, ahead, [](const QString &line) { writeLaunchLog(line); });
    return ahead;
}

} // namespace

EngineAhead *engineAheadAfterFirstPaint(QWidget *home)
{
    EngineAhead *ahead = makeEngineAhead(home);
    whenFirstPainted(home, ahead, [ahead] {
        // The saved setting decides whether anything starts; the machine's memory size is passed
        // along with it.
        ahead->start(EngineAheadSettings::load().startAhead, platform::machineMemoryBytes());
    });
    return ahead;
}

int startEngineAheadAlone()
{
    EngineAhead *ahead = makeEngineAhead(nullptr);
    // Signed in, not asked from the home window: the sign-in switch is the user's say.
    ahead->start(true, platform::machineMemoryBytes());
    // A nonzero started program gives exit status 0, otherwise 1.
    const bool started = ahead->startedProgram() != 0;
    // With no parent, the object must be deleted here.
    delete ahead;
    return started ? 0 : 1;
}

} // namespace tavrin
