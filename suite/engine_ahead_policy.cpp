/*
 * Decides whether the launcher starts the engine ahead and whether it restarts one that died,
 * returning each decision with its log sentence. firstStart keeps no state, while afterDeath
 * counts restarts and reads the time that noteStarted recorded, so one policy object must last the
 * whole launcher session.
 */
#include "engine_ahead_policy.h"

namespace tavrin {

namespace {

// Converts bytes to gibibytes with one decimal; for example 2147483648 bytes gives "2.0", so a 2
// GiB machine is logged as "2.0 GB".
QString gibibytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024.0 * 1024 * 1024), 'f', 1);
}

} // namespace

EngineAheadPolicy::EngineAheadPolicy(Clock clock)
    : m_clock(std::move(clock))
{
}

AheadDecision EngineAheadPolicy::firstStart(bool switchedOn, qint64 machineMemoryBytes, bool engineRunning)
{
    // The checks run in this order, so a user who switched it off gets that reason even when
    // memory is also short.
    if (!switchedOn)
        return {false, QStringLiteral("The engine is not started ahead: it is switched off in Settings.")};
    if (engineRunning)
        return {false, QStringLiteral("The engine is not started ahead: one already runs on the suite profile.")};
    // Zero or less means the memory could not be read; without this check it would be reported as
    // "0.0 GB".
    if (machineMemoryBytes <= 0)
        return {false, QStringLiteral("The engine is not started ahead: the machine's memory could not be read.")};
    if (machineMemoryBytes < minimumMemoryBytes)
        return {false, QStringLiteral("The engine is not started ahead: this machine has %1 GB of memory, and an "
                                      "idle engine needs a machine with at least 3 GB.")
                           .arg(gibibytes(machineMemoryBytes))};
    return {true, QStringLiteral("The engine is started ahead, windowless, so that the first document opens at once.")};
}

AheadDecision EngineAheadPolicy::afterDeath()
{
    const QDateTime now = m_clock();
    // The lifetime is shown only when noteStarted ran since the last start; afterDeath clears the
    // time, so a death before the restarted instance is found logs no seconds.
    const QString lived = m_startedAt.isValid()
                              ? QStringLiteral(" after %1 seconds").arg(m_startedAt.secsTo(now))
                              : QString();
    // Only the first death leads to a restart: m_restarts goes from 0 to 1, and every later death
    // is refused for this object's life.
    if (m_restarts >= 1)
        return {false, QStringLiteral("The engine started ahead ended again%1; it is not started again until the "
                                      "launcher starts next time.")
                           .arg(lived)};
    ++m_restarts;
    m_startedAt = QDateTime();
    return {true, QStringLiteral("The engine started ahead ended%1; it is started once more.").arg(lived)};
}

} // namespace tavrin
