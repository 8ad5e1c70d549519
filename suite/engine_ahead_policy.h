#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace tavrin {

// What the launcher decided about starting the engine ahead, and the launch log's sentence for it.
struct AheadDecision
{
    bool start = false;
    QString logLine; // empty: nothing worth a line
};

// The rules of the engine started ahead, free of processes and windows: whether the machine has
// memory enough for an idle engine, and whether one that died is started once more. The machine's
// memory and the clock come in from outside, so that the rules can be checked on any machine.
class EngineAheadPolicy
{
public:
    // Below this an idle engine's 120-140 MB weighs more than the wait it saves.
    static constexpr qint64 minimumMemoryBytes = 3LL * 1024 * 1024 * 1024;

    using Clock = std::function<QDateTime()>;
    explicit EngineAheadPolicy(Clock clock = &QDateTime::currentDateTime);

    // The first start: the user's switch, the machine's memory (0: unknown) and whether an
    // engine already runs on the suite profile (it is warm already, and not ours to end).
    AheadDecision firstStart(bool switchedOn, qint64 machineMemoryBytes, bool engineRunning);

    // The engine started ahead has ended without the launcher asking: at most one new start per
    // launcher session, however much later it happens, so that an engine that cannot stay up is
    // never started in a loop.
    AheadDecision afterDeath();

    // Notes the moment the instance started ahead was found running.
    void noteStarted() { m_startedAt = m_clock(); }
    int restarts() const { return m_restarts; }

private:
    Clock m_clock;
    QDateTime m_startedAt;
    int m_restarts = 0;
};

} // namespace tavrin
