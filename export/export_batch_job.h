#pragma once

#include "export_format.h"
#include "export_plan.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

namespace tavrin {

class EngineJob;
struct EngineJobEnd;

// Converts a batch of documents without blocking, as one engine job: as few engine runs as the
// engine allows, each headless on a private profile in a private folder (so it works whether or not the user's engine
// runs, and never hands a damaged document to it); then each result is checked and moved onto its
// target. A document without a good result is reported, never dropped; one that may have failed
// through another document of its run is tried once more on its own.
class ExportBatchJob : public QObject
{
    Q_OBJECT

public:
    // `profileTemplate`: a prepared profile copied for each job (kept from the first good run when
    // missing); empty: a fresh profile every time.
    ExportBatchJob(const QString &soffice, const QString &profileTemplate, const ExportFormat &format,
                   const QList<ExportItem> &items, bool replace, QObject *parent = nullptr);
    ~ExportBatchJob() override;

    // Reports the documents that failed before any conversion, then starts the first engine run.
    void start();
    // Stops after the document being converted now; the documents not reached are reported cancelled.
    void cancel();
    // Ends the engine's process tree now, removes the temporary folder and reports every document
    // not done as cancelled; finished() follows once the tree has gone. For a program asked to stop.
    void stopNow();
    // How long the engine may work on one document before its run is ended and that document
    // fails; the batch goes on with the others. 0: no limit.
    void setTimeLimit(int seconds) { m_timeLimitSeconds = seconds; }
    bool isRunning() const { return m_running; }
    const QList<ExportResult> &results() const { return m_results; }

    static constexpr int kDefaultTimeLimitSeconds = 120;

signals:
    // How far a copy off the GUI thread has come: the prepared profile, or a result moved across
    // devices.
    void copying(int done, int total);
    void documentDone(int index, const tavrin::ExportResult &result);
    // Documents finished so far (converted or failed) out of all of them.
    void progress(int done, int total);
    void finished();

private:
    void startNextRun();
    void onEngineDone(const EngineJobEnd &end);
    void poll();
    // Judges the documents of the run just ended one by one; a result is moved into place off the
    // GUI thread.
    void judgeNext();
    void settle(int index, const QString &reason);
    void finishRun();
    // Reports every document not done as cancelled and ends the batch: stopNow()'s end.
    void stopped();
    void finish();
    void report(int index, const ExportResult &result);
    int producedInRun() const;
    QString runOutDir() const;

    QString m_soffice;
    QString m_profileTemplate;
    ExportFormat m_format;
    QList<ExportItem> m_items;
    bool m_replace = false;
    QList<ExportResult> m_results;
    QList<bool> m_reported;
    QList<QList<int>> m_queue;
    EngineJob *m_job = nullptr;
    QTimer m_poll;
    QElapsedTimer m_sinceLastResult; // in the current run: since it began or since its last result
    int m_producedSeen = 0;
    int m_timeLimitSeconds = kDefaultTimeLimitSeconds;
    QList<int> m_run;
    RunEnd m_runEnd;
    int m_runNumber = 0;
    int m_done = 0;
    int m_lastProgress = -1;
    int m_producedAtCancel = -1;
    bool m_running = false;
    bool m_cancelRequested = false;
    bool m_ending = false;
    bool m_anyConverted = false;
    bool m_privateOnly = false; // the suite instance ended under a run: the rest stays private
    // The run being judged.
    QList<int> m_judging;
    QList<int> m_again;
    QList<int> m_retry;
    int m_judgedRunSize = 0;
    bool m_instanceGone = false;
    bool m_hungFound = false;
};

} // namespace tavrin
