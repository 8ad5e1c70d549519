#pragma once

#include "engine_session.h"
#include "work_control.h"

#include <QFutureWatcher>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class QTemporaryDir;

namespace tavrin {

namespace platform {
class ProcessTree;
}

// How one engine run ended.
struct EngineJobEnd
{
    bool started = false;    // the engine ran
    bool cancelled = false;  // cancel() came first
    bool normalExit = false; // it ended by itself rather than by a signal
    int exitCode = -1;
    EngineRoute route;       // where it ran
};

// The one way a program runs an engine request (a conversion, a print) without blocking: a
// private folder of the job's own, the profile template copied into it off the GUI thread, the
// route through the engine session, the engine in a process tree of its own. One start (run()),
// progress, cancel and result (finished()). Whatever a run leaves behind is moved or copied off
// the GUI thread too (runFileWork()). Destroying the job ends the engine's tree and returns at
// once.
class EngineJob : public QObject
{
    Q_OBJECT

public:
    enum class Route {
        SuiteWhenRunning, // the suite's running instance when there is one, otherwise private
        PrivateProfile,   // headless on the job's own profile in its private folder
        Given,            // the route handed to run()
    };

    explicit EngineJob(const EngineSession &session, QObject *parent = nullptr);
    ~EngineJob() override;

    // A profile an earlier job prepared, copied into the private profile before its first private
    // run so that the engine skips a first start's set-up. Empty: a fresh profile.
    void setProfileTemplate(const QString &folder) { m_profileTemplate = folder; }
    // Makes the private folder (once), named after `pattern` when given (a QTemporaryDir template);
    // empty on success, otherwise why.
    QString makeFolder(const QString &pattern = QString());
    QString folder() const;
    // `name` inside the private folder.
    QString filePath(const QString &name) const;
    QString privateProfile() const { return filePath(QStringLiteral("profile")); }

    // Starts one engine run of `jobSwitches` on `documents` (after makeFolder()); finished() comes
    // once the engine's whole tree has gone, also when the start failed or the run was cancelled.
    void run(const QStringList &jobSwitches, const QStringList &documents, Route route = Route::SuiteWhenRunning,
             const EngineRoute &given = {});
    // Runs `work` on a worker thread with progress() and cancel(); `done` gets what it returned
    // here, or "cancelled" when it was stopped. Nothing of it is called once the job is gone.
    void runFileWork(std::function<QString(const WorkControl &)> work, std::function<void(const QString &)> done);
    // Stops what is under way: file work at its next step; the engine's tree is asked to end, then
    // ended by force after a grace period. Later runs end at once as cancelled.
    void cancel();
    // Ends the current run's tree as cancel() does, without taking it for a cancel (a time limit).
    void endRun();
    bool isCancelled() const { return m_cancelled; }
    bool isBusy() const { return m_engine != nullptr || m_work != nullptr; }
    // The profile of the last private run, kept as the template off the GUI thread; `done` follows.
    void keepProfileAsTemplate(const QString &templateFolder, std::function<void()> done);

    // How long the tree is given to end before it is killed, and then to disappear.
    static constexpr int kGraceMs = 2000;
    static constexpr int kGoneMs = 5000;

signals:
    void started();
    void progress(int done, int total);
    void finished(const tavrin::EngineJobEnd &end);

private:
    void launch(const QStringList &arguments);
    void endTree();
    void pollTree();
    void conclude();
    void concludeSoon();

    EngineSession m_session;
    QString m_profileTemplate;
    std::shared_ptr<QTemporaryDir> m_folder; // shared with a worker or a reaper that outlives the job
    std::unique_ptr<QProcess> m_engine;
    std::unique_ptr<platform::ProcessTree> m_tree;
    QFutureWatcher<QString> *m_work = nullptr;
    QTimer m_poll;
    QTimer m_grace;
    EngineJobEnd m_end;
    bool m_cancelled = false;
    bool m_ending = false;
    bool m_killed = false;
    bool m_concluding = false;
    int m_pollsAfterKill = 0;
};

} // namespace tavrin
