#pragma once

#include "engine_ahead_policy.h"
#include "engine_session.h"

#include <QObject>
#include <QString>

class QTimer;

namespace tavrin {

// The engine started ahead for one launcher session: started windowless on the suite profile so
// that the next visible request opens at warm speed, watched while the launcher runs, started
// once more if it dies, and ended at the launcher's quit when it holds no document.
class EngineAhead : public QObject
{
    Q_OBJECT

public:
    // How the launcher leaves the instance it started.
    enum class Leaving {
        NothingStarted, // no instance of ours runs (none started, or it has ended)
        Ended,          // it showed no window, so held no document: asked to end
        Kept,           // it shows windows: the user's documents stay open
        Unknown,        // its windows cannot be seen from here: left running rather than guessed
    };

    explicit EngineAhead(const EngineSession &session, EngineAheadPolicy::Clock clock = &QDateTime::currentDateTime,
                         QObject *parent = nullptr, int watchIntervalMs = 1000);

    // Decides and, when the rules allow, starts the engine; every decision goes out as logLine.
    void start(bool switchedOn, qint64 machineMemoryBytes);
    // Carries out the launcher's quit for the instance started here.
    Leaving finish();

    // The program started for the engine (its own starter, which lives as long as the engine),
    // 0 when none of ours runs.
    long long startedProgram() const { return m_started; }
    // The engine process on the suite profile that the start became, 0 until it is found.
    long long instance() const { return m_instance; }

    // How many of the engine's windows on `profile` are shown to the user, or -1 when the
    // window system cannot be reached.
    static int shownEngineWindows(const EngineProfile &profile);

signals:
    void logLine(const QString &line);
    // The engine started ahead is running as process `instance`.
    void instanceReady(qint64 instance);

private:
    bool launch();
    void watch();

    EngineSession m_session;
    EngineAheadPolicy m_policy;
    QTimer *m_watch;
    long long m_started = 0;
    long long m_instance = 0;
};

} // namespace tavrin
