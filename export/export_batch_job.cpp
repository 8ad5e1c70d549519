#include "export_batch_job.h"

#include "pdf_export.h"
#include "result_placement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

namespace tavrin {

namespace {

constexpr int kPollMs = 50;

} // namespace

ExportBatchJob::ExportBatchJob(const QString &soffice, const QString &profileTemplate, const ExportFormat &format,
                               const QList<ExportItem> &items, bool replace, QObject *parent)
    : QObject(parent)
    , m_soffice(soffice)
    , m_profileTemplate(profileTemplate)
    , m_format(format)
    , m_items(items)
    , m_replace(replace)
{
    m_poll.setInterval(kPollMs);
    m_grace.setSingleShot(true);
    connect(&m_poll, &QTimer::timeout, this, &ExportBatchJob::poll);
    connect(&m_grace, &QTimer::timeout, this, [this] {
        if (m_tree)
            m_tree->kill();
        if (m_engine)
            m_engine->kill();
    });
}

ExportBatchJob::~ExportBatchJob()
{
    if (!m_engine)
        return;
    // The window may go while the engine works: nothing of the export outlives it.
    m_engine->disconnect(this);
    m_tree->kill();
    m_engine->kill();
    m_engine->waitForFinished(1000);
}

void ExportBatchJob::start()
{
    if (m_running)
        return;
    m_running = true;
    m_results = QList<ExportResult>(m_items.size());
    m_reported = QList<bool>(m_items.size(), false);
    for (int i = 0; i < m_items.size(); ++i) {
        const ExportItem &item = m_items.at(i);
        m_results[i].source = item.source;
        m_results[i].target = item.target;
        if (!item.failure.isEmpty())
            report(i, {false, false, item.source, item.target, item.failure});
    }
    m_queue = planEngineRuns(m_items);
    m_folder = std::make_unique<QTemporaryDir>();
    if (!m_folder->isValid()) {
        const QString reason = QStringLiteral("no temporary folder could be made (%1)").arg(m_folder->errorString());
        for (const QList<int> &run : std::as_const(m_queue)) {
            for (int i : run)
                report(i, {false, false, m_items.at(i).source, m_items.at(i).target, reason});
        }
        m_queue.clear();
    } else if (QFileInfo(m_profileTemplate).isDir()
               && !Tavrin::copyProfileFolder(m_profileTemplate, m_folder->filePath(QStringLiteral("profile")))) {
        QDir(m_folder->filePath(QStringLiteral("profile"))).removeRecursively(); // a fresh one then
    }
    startNextRun();
}

void ExportBatchJob::cancel()
{
    if (!m_running || m_cancelRequested)
        return;
    m_cancelRequested = true;
    m_producedAtCancel = m_engine ? producedInRun() : 0;
}

void ExportBatchJob::stopNow()
{
    if (!m_running)
        return;
    m_cancelRequested = true;
    m_queue.clear();
    m_poll.stop();
    m_grace.stop();
    if (m_engine) {
        m_engine->disconnect(this);
        m_tree->terminate();
        if (!m_engine->waitForFinished(kGraceMs)) {
            m_tree->kill();
            m_engine->kill();
            m_engine->waitForFinished(kGraceMs);
        }
        m_tree->kill();
        // The folder goes only once nothing of the tree can write into it any more.
        QDeadlineTimer deadline(kGraceMs);
        while (!m_tree->isGone() && !deadline.hasExpired())
            QThread::msleep(10);
        m_engine.reset();
    }
    for (int i = 0; i < m_items.size(); ++i)
        report(i, {false, true, m_items.at(i).source, m_items.at(i).target, QStringLiteral("cancelled")});
    m_run.clear();
    m_folder.reset();
    m_running = false;
    emit finished();
}

void ExportBatchJob::startNextRun()
{
    if (m_cancelRequested) {
        for (const QList<int> &run : std::as_const(m_queue)) {
            for (int i : run)
                report(i, {false, true, m_items.at(i).source, m_items.at(i).target, QStringLiteral("cancelled")});
        }
        m_queue.clear();
    }
    if (m_queue.isEmpty()) {
        if (m_anyConverted && m_folder)
            Tavrin::keepProfileAsTemplate(m_folder->filePath(QStringLiteral("profile")), m_profileTemplate);
        m_folder.reset();
        m_running = false;
        emit finished();
        return;
    }
    m_run = m_queue.takeFirst();
    m_runEnd = RunEnd{};
    m_producedSeen = 0;
    m_sinceLastResult.start();
    m_ending = false;
    ++m_runNumber;
    QDir().mkpath(runOutDir());
    QStringList sources;
    for (int i : std::as_const(m_run))
        sources << m_items.at(i).source;
    m_tree = std::make_unique<tavrin::platform::ProcessTree>();
    m_engine = std::make_unique<QProcess>();
    // Nobody reads the engine's chatter; a full pipe must never stall it.
    m_engine->setStandardInputFile(QProcess::nullDevice());
    m_engine->setStandardOutputFile(QProcess::nullDevice());
    m_engine->setStandardErrorFile(QProcess::nullDevice());
    connect(m_engine.get(), &QProcess::started, this, [this] {
        m_runEnd.started = true;
        m_tree->adopt(m_engine->processId());
        m_poll.start();
    });
    connect(m_engine.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            concludeRun();
    });
    connect(m_engine.get(), &QProcess::finished, this, &ExportBatchJob::onEngineFinished);
    tavrin::platform::ProcessTree::prepare(*m_engine);
    const QString privateProfile = m_folder->filePath(QStringLiteral("profile"));
    m_route = m_privateOnly ? EngineSession::privateRoute(privateProfile)
                            : EngineSession::withEngine(m_soffice, QCoreApplication::applicationDirPath())
                                  .jobRoute(privateProfile);
    m_engine->start(m_soffice, EngineSession::jobArguments(
                                   m_route, EngineSession::conversionSwitches(m_format.filter, runOutDir()), sources));
}

void ExportBatchJob::onEngineFinished(int exitCode, QProcess::ExitStatus status)
{
    if (!m_ending) {
        m_runEnd.normalExit = status == QProcess::NormalExit;
        m_runEnd.exitCode = exitCode;
    }
    // Whatever the engine left running goes too before the results are read.
    endTree();
}

void ExportBatchJob::poll()
{
    if (m_ending) {
        if (m_engine->state() == QProcess::NotRunning && m_tree->isGone())
            concludeRun();
        return;
    }
    const int produced = producedInRun();
    if (produced != m_producedSeen) {
        m_producedSeen = produced;
        m_sinceLastResult.restart();
    }
    // A hung engine would hold the batch for good: its run ends, and the others go on.
    if (m_timeLimitSeconds > 0 && m_sinceLastResult.hasExpired(qint64(m_timeLimitSeconds) * 1000)) {
        m_runEnd.timedOut = true;
        endTree();
        return;
    }
    // The newest result may still be being written; it counts once the next one is begun.
    const int done = m_done + std::max(0, produced - 1);
    if (done != m_lastProgress) {
        m_lastProgress = done;
        emit progress(done, m_items.size());
    }
    // The document converted when the cancel came is done once the next one is begun.
    if (m_cancelRequested && produced > m_producedAtCancel) {
        m_runEnd.cancelled = true;
        endTree();
    }
}

void ExportBatchJob::endTree()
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
    poll();
}

void ExportBatchJob::concludeRun()
{
    m_poll.stop();
    m_grace.stop();
    const QList<int> run = m_run;
    m_run.clear();
    // The instance chosen ended before it took the request: what it did not convert goes once
    // more, on the job's own profile.
    const bool instanceGone = !m_runEnd.cancelled && EngineSession::instanceEnded(m_route);
    m_privateOnly = m_privateOnly || instanceGone;
    QList<int> again;
    QList<int> retry;
    bool hungFound = false;
    for (int i : run) {
        const ExportItem &item = m_items.at(i);
        const QString produced = QDir(runOutDir()).filePath(item.producedName);
        QString reason = judgeProduced(observeProduced(produced), m_format, m_runEnd);
        if (m_runEnd.timedOut && !reason.isEmpty()) {
            // The engine takes the documents in order: the first without a result is the one it
            // hung on; the ones after it were never begun and get a run of their own.
            if (!hungFound) {
                hungFound = true;
                report(i, {false, false, item.source, item.target,
                           QStringLiteral("the engine did not finish it within %1 and was stopped")
                               .arg(m_timeLimitSeconds == 1 ? QStringLiteral("1 second")
                                                            : QStringLiteral("%1 seconds").arg(m_timeLimitSeconds))});
            } else {
                retry << i;
            }
            continue;
        }
        if (reason.isEmpty()) {
            if (const QString failure = placeResult(produced, item.target, m_replace); !failure.isEmpty())
                reason = QStringLiteral("%1 could not be written (%2)").arg(item.target, failure);
            else
                m_anyConverted = true;
        }
        if (!reason.isEmpty() && instanceGone) {
            again << i;
            continue;
        }
        if (!reason.isEmpty() && retryAlone(m_runEnd, int(run.size()))) {
            retry << i;
            continue;
        }
        const bool cancelled = reason == QLatin1String("cancelled");
        report(i, {reason.isEmpty(), cancelled, item.source, item.target, reason});
    }
    QDir(runOutDir()).removeRecursively();
    for (auto it = retry.crbegin(); it != retry.crend(); ++it)
        m_queue.prepend(QList<int>{*it});
    if (!again.isEmpty())
        m_queue.prepend(again);
    // Concluded from inside the engine's own signal: it may only go once that has returned.
    QProcess *finishedEngine = m_engine.release();
    finishedEngine->setParent(this);
    finishedEngine->deleteLater();
    startNextRun();
}

void ExportBatchJob::report(int index, const ExportResult &result)
{
    if (m_reported.at(index))
        return;
    m_reported[index] = true;
    m_results[index] = result;
    ++m_done;
    m_lastProgress = m_done;
    emit documentDone(index, result);
    emit progress(m_done, m_items.size());
}

int ExportBatchJob::producedInRun() const
{
    int count = 0;
    for (int i : m_run)
        count += QFileInfo::exists(QDir(runOutDir()).filePath(m_items.at(i).producedName)) ? 1 : 0;
    return count;
}

QString ExportBatchJob::runOutDir() const
{
    return m_folder->filePath(QStringLiteral("out-%1").arg(m_runNumber));
}

} // namespace tavrin
