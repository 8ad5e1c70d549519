/*
 * Drives one batch through a single EngineJob. start() reports the documents that failed in
 * planning, takes the queue of runs from planEngineRuns, and starts the first run. Each run writes
 * into its own out-N folder, which a timer polls to drive progress, the time limit and cancelling.
 * When the engine ends, onEngineDone hands the run to judgeNext, which checks each result and
 * places it through the job's file work one document at a time. finishRun then puts retries at the
 * front of the queue and starts the next run; report() records each index only once.
 */
#include "export_batch_job.h"

#include "engine_job.h"
#include "engine_session.h"
#include "result_placement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tavrin {

namespace {

// Poll interval for counting the results of the current run.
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
    connect(&m_poll, &QTimer::timeout, this, &ExportBatchJob::poll);
}

ExportBatchJob::~ExportBatchJob() = default; // the engine job, a child, ends the engine's tree

void ExportBatchJob::start()
{
    // A second start() while a batch is under way does nothing.
    if (m_running)
        return;
    m_running = true;
    // Both lists are sized to the items, so index i always matches item i. Documents already
    // failed are reported here, and planEngineRuns leaves them out of every run.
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
    // Nothing left to convert: the batch ends without an engine job, m_job stays null, and
    // isRunning() is already false when start() returns.
    if (m_queue.isEmpty()) {
        finish();
        return;
    }
    m_job = new EngineJob(EngineSession::withEngine(m_soffice, QCoreApplication::applicationDirPath()), this);
    m_job->setProfileTemplate(m_profileTemplate);
    connect(m_job, &EngineJob::progress, this, &ExportBatchJob::copying);
    // Polling and the clock for the time limit begin only on the job's started signal, not when
    // run() is called.
    connect(m_job, &EngineJob::started, this, [this] {
        m_runEnd.started = true;
        m_sinceLastResult.start();
        m_poll.start();
    });
    connect(m_job, &EngineJob::finished, this, &ExportBatchJob::onEngineDone);
    // Without a folder the runs have nowhere to write, so every queued document fails and the
    // queue is emptied. startNextRun then finds it empty and finishes.
    if (const QString failure = m_job->makeFolder(); !failure.isEmpty()) {
        //: %1 is the system's reason
        const QString reason = tr("no temporary folder could be made (%1)").arg(failure);
        for (const QList<int> &run : std::as_const(m_queue)) {
            for (int i : run)
                report(i, {false, false, m_items.at(i).source, m_items.at(i).target, reason});
        }
        m_queue.clear();
    }
    startNextRun();
}

void ExportBatchJob::cancel()
{
    if (!m_running || m_cancelRequested)
        return;
    m_cancelRequested = true;
    // Records the number of results at the moment of the cancel. poll ends the run once one more
    // appears: with 3 results at the cancel, a fourth means the third is complete.
    m_producedAtCancel = m_run.isEmpty() ? 0 : producedInRun();
}

void ExportBatchJob::stopNow()
{
    if (!m_running)
        return;
    m_cancelRequested = true;
    m_queue.clear();
    m_poll.stop();
    m_job->cancel(); // what is under way ends, and then stopped()
}

void ExportBatchJob::startNextRun()
{
    // A cancel that came between runs: everything still queued is reported cancelled, and the
    // empty queue then ends the batch below.
    if (m_cancelRequested) {
        for (const QList<int> &run : std::as_const(m_queue)) {
            for (int i : run)
                report(i, {false, true, m_items.at(i).source, m_items.at(i).target, cancelledReason()});
        }
        m_queue.clear();
    }
    if (m_queue.isEmpty()) {
        // After at least one good result, the job's profile is kept as the template. finish() runs
        // from that callback, so finished() is emitted only once the keeping is done.
        if (m_anyConverted && m_job)
            m_job->keepProfileAsTemplate(m_profileTemplate, [this] { finish(); });
        else
            finish();
        return;
    }
    m_run = m_queue.takeFirst();
    // Fresh state for each run. The new run number also gives a new out-N folder, so files from an
    // earlier run are never counted.
    m_runEnd = RunEnd{};
    m_producedSeen = 0;
    m_ending = false;
    ++m_runNumber;
    QDir().mkpath(runOutDir());
    QStringList sources;
    for (int i : std::as_const(m_run))
        sources << m_items.at(i).source;
    // Once the instance has ended under a run, m_privateOnly keeps every later run on the private
    // profile.
    m_job->run(EngineSession::conversionSwitches(m_format.filter, runOutDir()), sources,
               m_privateOnly ? EngineJob::Route::PrivateProfile : EngineJob::Route::SuiteWhenRunning);
}

void ExportBatchJob::poll()
{
    // The run is already being ended; polling on would call endRun() a second time.
    if (m_ending)
        return;
    const int produced = producedInRun();
    if (produced != m_producedSeen) {
        m_producedSeen = produced;
        m_sinceLastResult.restart();
    }
    // A hung engine would hold the batch for good: its run ends, and the others go on.
    if (m_timeLimitSeconds > 0 && m_sinceLastResult.hasExpired(qint64(m_timeLimitSeconds) * 1000)) {
        m_runEnd.timedOut = true;
        m_ending = true;
        m_job->endRun();
        return;
    }
    // The newest result may still be being written; it counts once the next one is begun.
    const int done = m_done + std::max(0, produced - 1);
    // Emits only on a change. report() sets m_lastProgress too, so a poll right after a report
    // does not repeat the same count.
    if (done != m_lastProgress) {
        m_lastProgress = done;
        emit progress(done, m_items.size());
    }
    // The document converted when the cancel came is done once the next one is begun.
    if (m_cancelRequested && produced > m_producedAtCancel) {
        m_runEnd.cancelled = true;
        m_ending = true;
        m_job->endRun();
    }
}

void ExportBatchJob::onEngineDone(const EngineJobEnd &end)
{
    m_poll.stop();
    // The job itself was cancelled, as stopNow() does: every document not yet reported becomes
    // cancelled.
    if (end.cancelled) {
        stopped();
        return;
    }
    // cancelled and timedOut, set by poll, are kept; only what the engine's end tells is copied
    // in.
    m_runEnd.started = end.started;
    m_runEnd.normalExit = end.normalExit;
    m_runEnd.exitCode = end.exitCode;
    // The instance chosen ended before it took the request: what it did not convert goes once
    // more, on the job's own profile.
    m_instanceGone = !m_runEnd.cancelled && EngineSession::instanceEnded(end.route);
    m_privateOnly = m_privateOnly || m_instanceGone;
    // The run moves into m_judging so judging can carry on across asynchronous moves.
    // m_judgedRunSize keeps the run's size for retryAlone while m_judging shrinks.
    m_judging = m_run;
    m_judgedRunSize = int(m_run.size());
    m_run.clear();
    m_again.clear();
    m_retry.clear();
    m_hungFound = false;
    judgeNext();
}

void ExportBatchJob::judgeNext()
{
    while (!m_judging.isEmpty()) {
        // Checked before each document, because stopNow() may have come while a move was under
        // way.
        if (m_job->isCancelled()) {
            stopped();
            return;
        }
        const int i = m_judging.takeFirst();
        const ExportItem &item = m_items.at(i);
        const QString produced = QDir(runOutDir()).filePath(item.producedName);
        const QString reason = judgeProduced(observeProduced(produced), m_format, m_runEnd);
        if (m_runEnd.timedOut && !reason.isEmpty()) {
            // The engine takes the documents in order: the first without a result is the one it
            // hung on; the ones after it were never begun and get a run of their own.
            if (!m_hungFound) {
                m_hungFound = true;
                report(i, {false, false, item.source, item.target,
                           tr("the engine did not finish it within %Ln second(s) and was stopped", nullptr,
                              m_timeLimitSeconds)});
            } else {
                m_retry << i;
            }
            continue;
        }
        if (!reason.isEmpty()) {
            settle(i, reason);
            continue;
        }
        // A move across devices is a copy: off the GUI thread.
        const QString target = item.target;
        const bool replace = m_replace;
        // The second callback runs when the move ends. It settles this document and calls
        // judgeNext() again, so results are placed one at a time; the return below leaves the loop
        // until then.
        m_job->runFileWork(
            [produced, target, replace](const WorkControl &control) {
                return placeResult(produced, target, replace, control);
            },
            [this, i, target](const QString &failure) {
                if (m_job->isCancelled()) {
                    stopped();
                    return;
                }
                // m_anyConverted decides in startNextRun whether the profile is kept as a
                // template.
                if (failure.isEmpty())
                    m_anyConverted = true;
                //: %1 is the result's path, %2 the reason
                settle(i, failure.isEmpty() ? QString() : tr("%1 could not be written (%2)").arg(target, failure));
                judgeNext();
            });
        return;
    }
    finishRun();
}

void ExportBatchJob::settle(int index, const QString &reason)
{
    // With the instance gone, every failed document goes back into one new run together, on the
    // private profile.
    if (!reason.isEmpty() && m_instanceGone) {
        m_again << index;
        return;
    }
    // A run that held more than one document and ended badly may have failed through another of
    // its documents. Example: a run of 3 ending with exit code 1 gives each failure a run of its
    // own, while a run of 1 ending the same way is reported failed.
    if (!reason.isEmpty() && retryAlone(m_runEnd, m_judgedRunSize)) {
        m_retry << index;
        return;
    }
    const ExportItem &item = m_items.at(index);
    // A cancelled run's documents fail with cancelledReason(); comparing the text marks them
    // cancelled rather than failed.
    const bool cancelled = reason == cancelledReason();
    report(index, {reason.isEmpty(), cancelled, item.source, item.target, reason});
}

void ExportBatchJob::finishRun()
{
    // Results that were not moved are removed together with the run's folder.
    QDir(runOutDir()).removeRecursively();
    // Prepending in reverse keeps the retries in their original order: retries [4, 7] become [[4],
    // [7], ...]. m_again is prepended after them, so it runs first.
    for (auto it = m_retry.crbegin(); it != m_retry.crend(); ++it)
        m_queue.prepend(QList<int>{*it});
    if (!m_again.isEmpty())
        m_queue.prepend(m_again);
    startNextRun();
}

void ExportBatchJob::stopped()
{
    // report() skips documents already reported, so only the ones not done become cancelled.
    for (int i = 0; i < m_items.size(); ++i)
        report(i, {false, true, m_items.at(i).source, m_items.at(i).target, cancelledReason()});
    m_run.clear();
    m_judging.clear();
    finish();
}

void ExportBatchJob::finish()
{
    if (m_job) {
        // The temporary folder goes with the engine job, once its signal has returned.
        m_job->disconnect(this);
        m_job->deleteLater();
        m_job = nullptr;
    }
    m_running = false;
    emit finished();
}

void ExportBatchJob::report(int index, const ExportResult &result)
{
    // A document is reported only once; a later report, such as the cancel sweep in stopped(),
    // leaves the first result in place.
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
    // A result counts by the file being there; its content is judged only after the run.
    for (int i : m_run)
        count += QFileInfo::exists(QDir(runOutDir()).filePath(m_items.at(i).producedName)) ? 1 : 0;
    return count;
}

QString ExportBatchJob::runOutDir() const
{
    // Each run's folder sits inside the job's folder and is named by the run number: the third run
    // writes to out-3.
    return m_job->filePath(QStringLiteral("out-%1").arg(m_runNumber));
}

} // namespace tavrin
