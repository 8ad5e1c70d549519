#include "engine_job.h"

#include "pdf_export.h"
#include "process_tree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPromise>
#include <QTemporaryDir>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

namespace tavrin {

namespace {

constexpr int kPollMs = 50;

const QString kCancelled = QStringLiteral("cancelled");

// Lets a killed engine be reaped by Qt once it has ended, without anyone waiting for it; the
// private folder stays until then, so that nothing of the engine writes into a removed one.
void reap(std::unique_ptr<QProcess> engine, std::shared_ptr<QTemporaryDir> folder)
{
    engine->kill();
    if (engine->state() == QProcess::NotRunning)
        return;
    QProcess *dying = engine.release();
    QObject *keeper = QCoreApplication::instance();
    if (keeper && keeper->thread() == dying->thread())
        dying->setParent(keeper); // goes with the program at the latest
    QObject::connect(dying, &QProcess::finished, dying, [dying, folder] { dying->deleteLater(); });
}

} // namespace

EngineJob::EngineJob(const EngineSession &session, QObject *parent)
    : QObject(parent)
    , m_session(session)
{
    m_poll.setInterval(kPollMs);
    m_grace.setSingleShot(true);
    connect(&m_poll, &QTimer::timeout, this, &EngineJob::pollTree);
    connect(&m_grace, &QTimer::timeout, this, [this] {
        m_killed = true;
        m_tree->kill();
        m_engine->kill(); // the direct child at least, should the tree not have formed
    });
}

EngineJob::~EngineJob()
{
    // The window may go while the job works: the worker stops at its next step and takes the
    // folder with it; the engine's tree ends now, and nobody waits for either.
    if (m_work) {
        m_work->disconnect(this);
        m_work->future().cancel();
    }
    if (m_engine) {
        m_engine->disconnect(this);
        m_tree->kill();
        reap(std::move(m_engine), m_folder);
    }
}

QString EngineJob::makeFolder(const QString &pattern)
{
    if (m_folder)
        return {};
    auto folder = pattern.isEmpty() ? std::make_shared<QTemporaryDir>() : std::make_shared<QTemporaryDir>(pattern);
    if (!folder->isValid())
        return folder->errorString();
    m_folder = std::move(folder);
    return {};
}

QString EngineJob::folder() const
{
    return m_folder ? m_folder->path() : QString();
}

QString EngineJob::filePath(const QString &name) const
{
    return m_folder ? m_folder->filePath(name) : QString();
}

void EngineJob::run(const QStringList &jobSwitches, const QStringList &documents, Route route,
                    const EngineRoute &given)
{
    if (isBusy())
        return;
    m_end = {};
    m_ending = false;
    m_killed = false;
    m_concluding = false;
    m_pollsAfterKill = 0;
    switch (route) {
    case Route::Given:
        m_end.route = given;
        break;
    case Route::PrivateProfile:
        m_end.route = EngineSession::privateRoute(privateProfile());
        break;
    case Route::SuiteWhenRunning:
        m_end.route = m_session.jobRoute(privateProfile());
        break;
    }
    if (m_cancelled) {
        concludeSoon();
        return;
    }
    const QStringList arguments = EngineSession::jobArguments(m_end.route, jobSwitches, documents);
    const QString profile = m_end.route.profileRoot;
    const bool copy = m_end.route.kind == EngineRoute::Kind::PrivateProfile && !m_profileTemplate.isEmpty()
                      && QFileInfo(m_profileTemplate).isDir() && !QFileInfo::exists(profile);
    if (!copy) {
        launch(arguments);
        return;
    }
    const QString from = m_profileTemplate;
    runFileWork(
        [from, profile](const WorkControl &control) {
            if (Tavrin::copyProfileFolder(from, profile, control))
                return QString();
            QDir(profile).removeRecursively(); // a fresh one then
            return control.stopped() ? kCancelled : QStringLiteral("the prepared profile could not be copied");
        },
        [this, arguments](const QString &) {
            if (m_cancelled)
                concludeSoon();
            else
                launch(arguments);
        });
}

void EngineJob::launch(const QStringList &arguments)
{
    m_tree = std::make_unique<platform::ProcessTree>();
    m_engine = std::make_unique<QProcess>();
    // Nobody reads the engine's chatter; a full pipe must never stall it.
    m_engine->setStandardInputFile(QProcess::nullDevice());
    m_engine->setStandardOutputFile(QProcess::nullDevice());
    m_engine->setStandardErrorFile(QProcess::nullDevice());
    connect(m_engine.get(), &QProcess::started, this, [this] {
        m_end.started = true;
        m_tree->adopt(m_engine->processId());
        emit started();
        if (m_cancelled || m_ending) {
            m_ending = false;
            endTree();
        }
    });
    connect(m_engine.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            concludeSoon();
    });
    connect(m_engine.get(), &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        if (!m_ending) {
            m_end.normalExit = status == QProcess::NormalExit;
            m_end.exitCode = exitCode;
        }
        // Whatever the engine left running goes too before the result is read: nothing may still
        // write into the private folder.
        endTree();
    });
    platform::ProcessTree::prepare(*m_engine);
    m_engine->start(m_session.enginePath(), arguments);
}

void EngineJob::runFileWork(std::function<QString(const WorkControl &)> work,
                            std::function<void(const QString &)> done)
{
    auto *watcher = new QFutureWatcher<QString>(this);
    m_work = watcher;
    connect(watcher, &QFutureWatcherBase::progressValueChanged, this,
            [this, watcher](int value) {
                if (watcher->progressMaximum() > 0) // not the empty range a future starts with
                    emit progress(value, watcher->progressMaximum());
            });
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, done = std::move(done)] {
        m_work = nullptr;
        const QFuture<QString> future = watcher->future();
        const QString result = !future.isCanceled() && future.resultCount() > 0 ? future.result() : kCancelled;
        watcher->deleteLater();
        done(result);
    });
    // The worker holds the folder: a job destroyed meanwhile leaves it to the worker to remove.
    watcher->setFuture(QtConcurrent::run(
        [work = std::move(work), folder = m_folder](QPromise<QString> &promise) {
            WorkControl control;
            control.stopRequested = [&promise] { return promise.isCanceled(); };
            control.progressed = [&promise](int done, int total) {
                promise.setProgressRange(0, total);
                promise.setProgressValue(done);
            };
            promise.addResult(work(control));
        }));
    if (m_cancelled)
        watcher->future().cancel();
}

void EngineJob::keepProfileAsTemplate(const QString &templateFolder, std::function<void()> done)
{
    const QString profile = m_end.route.profileRoot;
    if (m_end.route.kind != EngineRoute::Kind::PrivateProfile || templateFolder.isEmpty()
        || QFileInfo::exists(templateFolder)) {
        done();
        return;
    }
    runFileWork(
        [profile, templateFolder](const WorkControl &control) {
            Tavrin::keepProfileAsTemplate(profile, templateFolder, control);
            return QString();
        },
        [done = std::move(done)](const QString &) { done(); });
}

void EngineJob::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    if (m_work)
        m_work->future().cancel();
    endRun();
}

void EngineJob::endRun()
{
    if (!m_engine || m_concluding)
        return;
    if (m_engine->state() == QProcess::Starting) {
        m_ending = true; // started() or the start failure comes next and sees it
        return;
    }
    endTree();
}

void EngineJob::endTree()
{
    if (!m_ending) {
        m_ending = true;
        if (m_engine->state() != QProcess::NotRunning || !m_tree->isGone()) {
            m_tree->terminate();
            m_grace.start(kGraceMs);
        }
    }
    if (!m_poll.isActive())
        m_poll.start();
    pollTree();
}

void EngineJob::pollTree()
{
    if (m_killed)
        ++m_pollsAfterKill;
    const bool gone = m_engine->state() == QProcess::NotRunning && m_tree->isGone();
    if (gone || m_pollsAfterKill * kPollMs > kGoneMs)
        concludeSoon();
}

void EngineJob::concludeSoon()
{
    if (m_concluding)
        return;
    m_concluding = true;
    m_poll.stop();
    m_grace.stop();
    // Never from inside the engine's own signal: the process may only go once that has returned.
    QMetaObject::invokeMethod(this, &EngineJob::conclude, Qt::QueuedConnection);
}

void EngineJob::conclude()
{
    if (m_engine) {
        m_engine->disconnect(this);
        reap(std::move(m_engine), m_folder);
    }
    m_tree.reset();
    m_end.cancelled = m_cancelled;
    emit finished(m_end);
}

} // namespace tavrin
