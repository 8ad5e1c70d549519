/*
 * Runs a conversion at the console. It plans the files, fails every open item when no engine was
 * found, and drives an ExportBatchJob in a local event loop until the job finishes. Result lines
 * go to one stream and a progress line, rewritten in place, to the other. A stop request from the
 * system ends the job at once, and its status becomes the exit status.
 */
#include "export_command.h"

#include "export_batch_job.h"
#include "stop_requests.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <QTextStream>

namespace tavrin {

int runExportCommand(const ExportRequest &request, const QString &soffice, const QString &profileTemplate,
                     const ExportCommandOutput &output)
{
    // An unknown format name falls back to the pdf entry of the format table.
    const ExportFormat format = exportFormat(request.format).value_or(*exportFormat(QStringLiteral("pdf")));
    QList<ExportItem> items = planExport(request.files, format, request.outDir, request.replace, diskFileFacts());
    // With no engine, every item still open fails for the same reason, so the job reports them all
    // and finishes without starting a run.
    if (soffice.isEmpty()) {
        for (ExportItem &item : items) {
            if (item.failure.isEmpty())
                item.failure = QCoreApplication::translate(
                    "ExportCommand", "no office engine was found; reinstall the suite to repair it");
        }
    }
    const auto clearProgress = [&output] {
        if (output.progress)
            *output.progress << "\r\x1b[K" << Qt::flush;
    };
    ExportBatchJob job(soffice, profileTemplate, format, items, request.replace);
    job.setTimeLimit(request.timeoutSeconds);
    // Ctrl+C, a termination or a hang-up ends the engine and the temporary folder too.
    int stopStatus = 0;
    platform::StopRequests stops;
    QObject::connect(&stops, &platform::StopRequests::requested, &job, [&](int status) {
        // Only the first stop request counts; its status is returned in place of the results'
        // status.
        if (stopStatus != 0)
            return;
        stopStatus = status;
        job.stopNow();
    });
    QObject::connect(&job, &ExportBatchJob::documentDone, &job, [&](int, const ExportResult &result) {
        // Clearing the progress line first keeps a result line from ending up after it on the same
        // line.
        clearProgress();
        *output.results << resultLine(result) << Qt::endl;
    });
    QObject::connect(&job, &ExportBatchJob::progress, &job, [&output](int done, int total) {
        // The line is rewritten in place: back to its start, cleared, then the sentence.
        if (output.progress)
            *output.progress
                << "\r\x1b[K"
                //: Progress at a terminal: %1 is the number of documents done, %n all of them
                << QCoreApplication::translate("ExportCommand", "Exporting: %1 of %Ln done", nullptr, total)
                       .arg(QLocale().toString(done))
                << Qt::flush;
    });
    QEventLoop loop;
    // Queued, so quit() reaches the loop once exec() is running. When start() finishes at once,
    // isRunning() is false and exec() is skipped.
    QObject::connect(&job, &ExportBatchJob::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    job.start();
    if (job.isRunning())
        loop.exec();
    clearProgress();
    return stopStatus != 0 ? stopStatus : exportExitStatus(job.results());
}

} // namespace tavrin
