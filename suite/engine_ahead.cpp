/*
 * Starts the suite's document engine ahead of need on its profile, follows it, and at the end
 * decides whether to leave it running. start asks the policy, given the switch, the machine's
 * memory and whether an engine already runs on the profile; launch plans and starts a detached
 * process and arms the timer. Each tick, watch follows the started process and the engine instance
 * found on the profile, announcing it through instanceReady; once the started process is gone it
 * either yields to another engine on the profile or asks the policy about starting again. finish
 * stops the timer and ends the engine only when it shows no windows.
 */
#include "engine_ahead.h"

#include "engine_command.h"
#include "engine_process.h"
#include "process_end.h"
#include "top_windows.h"

#include <QProcess>
#include <QTimer>

namespace tavrin {

EngineAhead::EngineAhead(const EngineSession &session, EngineAheadPolicy::Clock clock, QObject *parent,
                         int watchIntervalMs)
    : QObject(parent)
    , m_session(session)
    , m_policy(std::move(clock))
    , m_watch(new QTimer(this))
{
    // The timer is only configured here; it runs from the first successful launch until the
    // started process ends or finish is called.
    m_watch->setInterval(watchIntervalMs);
    connect(m_watch, &QTimer::timeout, this, &EngineAhead::watch);
}

void EngineAhead::start(bool switchedOn, qint64 machineMemoryBytes)
{
    // With no engine found, the policy is not consulted at all.
    if (!m_session.isAvailable()) {
        emit logLine(QStringLiteral("The engine is not started ahead: no engine was found."));
        return;
    }
    const EngineProfile profile = m_session.profile();
    const bool running = platform::engineRunsOnProfile(profileArgument(profile.root), profile.lockFile);
    const AheadDecision decision = m_policy.firstStart(switchedOn, machineMemoryBytes, running);
    emit logLine(decision.logLine);
    if (decision.start)
        launch();
}

bool EngineAhead::launch()
{
    const EngineStartPlan plan = m_session.planAheadStart();
    // The plan's own lines are logged before its failure is checked, so the log shows what was
    // tried even when planning fails.
    for (const QString &line : plan.logLines)
        emit logLine(line);
    if (!plan.failure.isEmpty()) {
        emit logLine(QStringLiteral("The engine could not be started ahead: %1").arg(plan.failureLog));
        return false;
    }
    qint64 pid = 0;
    // A start that reports success without a positive process id also counts as failure, because
    // watch and finish follow the engine by that id.
    if (!QProcess::startDetached(plan.program, plan.arguments, plan.workingDirectory, &pid) || pid <= 0) {
        emit logLine(QStringLiteral("The engine could not be started ahead: %1 did not start.").arg(plan.program));
        return false;
    }
    m_started = pid;
    // Zero means no instance has been found on the profile yet since this launch.
    m_instance = 0;
    emit logLine(QStringLiteral("The engine was started ahead as process %1 with %2.")
                     .arg(pid)
                     .arg(plan.arguments.join(QLatin1Char(' '))));
    m_watch->start();
    return true;
}

void EngineAhead::watch()
{
    if (platform::processRunning(m_started)) {
        // The engine restarts itself once on a new profile; its starter stays and waits for it.
        if (m_instance == 0 || !platform::processRunning(m_instance)) {
            const EngineProfile profile = m_session.profile();
            const long long found = platform::engineOnProfile(profileArgument(profile.root), profile.lockFile);
            if (found != 0 && found != m_instance) {
                // noteStarted is reported once per launch, for the first instance found, not for a
                // later replacement instance.
                if (m_instance == 0)
                    m_policy.noteStarted();
                m_instance = found;
                emit logLine(QStringLiteral("The engine started ahead runs as process %1.").arg(m_instance));
                emit instanceReady(m_instance);
            }
        }
        return;
    }
    // Both ids are cleared before deciding, so a relaunch starts from a clean state.
    m_watch->stop();
    m_started = 0;
    m_instance = 0;
    // A request that came while ours was still starting may have made an instance of its own,
    // which ours then gave way to: the profile has its warm engine, just not one of ours.
    const EngineProfile profile = m_session.profile();
    if (const long long other = platform::engineOnProfile(profileArgument(profile.root), profile.lockFile)) {
        emit logLine(QStringLiteral("The engine started ahead gave way to process %1, which the launcher did not "
                                    "start and leaves running.")
                         .arg(other));
        return;
    }
    // Only when no engine holds the profile does the policy decide whether to start again.
    const AheadDecision decision = m_policy.afterDeath();
    emit logLine(decision.logLine);
    if (decision.start)
        launch();
}

int EngineAhead::shownEngineWindows(const EngineProfile &profile)
{
    int shown = 0;
    const QString argument = profileArgument(profile.root);
    const bool reached = platform::sweepTopWindows(
        [&shown](const platform::TopWindow &window) {
            if (window.visible && window.engineOwned && window.suiteProfile)
                ++shown;
            return platform::WindowAction{};
        },
        argument.toStdU16String());
    // A failed sweep returns -1 so finish can tell "windows unknown" apart from "no windows".
    return reached ? shown : -1;
}

EngineAhead::Leaving EngineAhead::finish()
{
    m_watch->stop();
    // Nothing to end when the started process no longer runs.
    if (!platform::processRunning(m_started)) {
        m_started = 0;
        return Leaving::NothingStarted;
    }
    const int shown = shownEngineWindows(m_session.profile());
    if (shown < 0) {
        emit logLine(QStringLiteral("The engine started ahead is left running: its windows cannot be seen from here, "
                                    "so whether it holds documents is not known."));
        return Leaving::Unknown;
    }
    if (shown > 0) {
        emit logLine(QStringLiteral("The engine started ahead stays: it shows %1 window(s) with the user's documents.")
                         .arg(shown));
        return Leaving::Kept;
    }
    // Reached only when the sweep succeeded and counted zero visible engine windows on the suite
    // profile; the started process, not the found instance, is ended.
    platform::endStartedProgram(m_started);
    emit logLine(QStringLiteral("The engine started ahead had no document open and was ended."));
    m_started = 0;
    m_instance = 0;
    return Leaving::Ended;
}

} // namespace tavrin
