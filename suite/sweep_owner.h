#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QTimer;

namespace tavrin {

// Runs the title sweep in whichever suite program holds the sweep lock of this display: exactly
// one sweeper per display at a time. The others try for the lock on every tick, so when the
// sweeping program ends (or dies), another takes over within one tick. The sweeper sweeps as soon
// as the window system reports a new or retitled window; its timer is then only a safety net.
class SweepOwner : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultIntervalMs = 500;
    // How often the sweeper sweeps anyway while window events tell it of every change.
    static constexpr int safetyNetMs = 10000;

    explicit SweepOwner(QObject *parent = nullptr, int intervalMs = defaultIntervalMs,
                        int safetyIntervalMs = safetyNetMs);
    ~SweepOwner() override;

    bool isSweeping() const { return m_sweeping; }
    // A Wayland session allows no sweep: this owner then never takes the lock nor sweeps.
    bool inWaylandSession() const { return m_waylandSession; }

    // The lock file for the current display: "<runtime folder>/tavrin-sweep-<display>.lock".
    static QString lockPath();

signals:
    // This program became the display's sweeper.
    void sweepingStarted();
    // A sweep found no window system to reach; emitted once.
    void noWindowSystem();
    // This program finished a sweep pass.
    void passDone();

private:
    void tick();
    void sweep();
    void startSweeping();

    QLockFile m_lock;
    QTimer *m_timer;
    QTimer *m_closeFollowUp;
    int m_safetyIntervalMs;
    bool m_passPending = false;
    bool m_sweeping = false;
    bool m_noWindowSystemNoted = false;
    bool m_waylandSession = false;
};

} // namespace tavrin
