#include "pdf_export_job.h"

#include "engine_job.h"
#include "engine_session.h"

#include <QCoreApplication>
#include <QDir>

namespace Tavrin {

PdfExportJob::PdfExportJob(const QString &soffice, const ExportRoute &route, const QString &source,
                           const QString &target, QObject *parent)
    : QObject(parent)
    , m_soffice(soffice)
    , m_route(route)
    , m_source(source)
    , m_target(target)
{
}

PdfExportJob::~PdfExportJob() = default; // the engine job, a child, ends the engine's tree

tavrin::EngineJob *PdfExportJob::newEngineJob()
{
    auto *job = new tavrin::EngineJob(
        tavrin::EngineSession::withEngine(m_soffice, QCoreApplication::applicationDirPath()), this);
    job->setProfileTemplate(m_route.kind == ExportRoute::Kind::Cold ? m_route.profileTemplate : QString());
    connect(job, &tavrin::EngineJob::progress, this, &PdfExportJob::progress);
    connect(job, &tavrin::EngineJob::finished, this, &PdfExportJob::onEngineDone);
    return job;
}

void PdfExportJob::start()
{
    if (m_running)
        return;
    m_running = true;
    if (const QString problem = tavrin::EngineSession::documentProblem(m_source); !problem.isEmpty()) {
        m_running = false;
        //: %1 says why the document was refused, as a sentence.
        emit finished({false, false, tr("PDF export failed: %1").arg(problem)});
        return;
    }
    if (m_job) // a second try: the first one's job goes once its signal has returned
        m_job->deleteLater();
    m_job = newEngineJob();
    if (const QString reason = m_job->makeFolder(); !reason.isEmpty()) {
        m_running = false;
        //: %1 is the system's reason.
        emit finished({false, false, tr("PDF export failed: no temporary folder could be made (%1).").arg(reason)});
        return;
    }
    const QString outDir = m_job->filePath(QStringLiteral("out"));
    QDir().mkpath(outDir);
    m_job->run(tavrin::EngineSession::conversionSwitches(QStringLiteral("pdf"), outDir), {m_source},
               tavrin::EngineJob::Route::Given, engineRouteFor(m_route, m_job->folder()));
}

void PdfExportJob::cancel()
{
    if (m_running && m_job)
        m_job->cancel();
}

void PdfExportJob::onEngineDone(const tavrin::EngineJobEnd &end)
{
    ConversionRun run;
    run.started = end.started;
    run.cancelled = end.cancelled;
    run.normalExit = end.normalExit;
    run.exitCode = end.exitCode;
    const QString produced = QDir(m_job->filePath(QStringLiteral("out"))).filePath(producedPdfName(m_source));
    if (!run.cancelled)
        observeProducedFile(produced, run);
    const ExportOutcome outcome = judgeConversion(run, m_source, m_target);
    if (!outcome.ok && !run.cancelled && tavrin::EngineSession::instanceEnded(end.route)) {
        // The instance chosen ended before it took the request: the export runs once more, on
        // its own profile.
        m_route = defaultExportRoute();
        m_running = false;
        start();
        return;
    }
    if (!outcome.ok) {
        conclude(outcome);
        return;
    }
    // The move may be a copy across devices: off the GUI thread, and a cancel leaves the target as it was.
    const QString target = m_target;
    m_job->runFileWork(
        [produced, target](const tavrin::WorkControl &control) { return moveOntoTarget(produced, target, control); },
        [this, outcome](const QString &failure) {
            if (m_job->isCancelled()) {
                conclude(judgeConversion(ConversionRun{true, true}, m_source, m_target));
                return;
            }
            if (!failure.isEmpty()) {
                //: %1 is the PDF file to write, %2 the system's reason.
                conclude({false, false, tr("PDF export failed: %1 could not be written (%2).").arg(m_target, failure)});
                return;
            }
            if (m_route.kind != ExportRoute::Kind::Cold) {
                conclude(outcome);
                return;
            }
            m_job->keepProfileAsTemplate(m_route.profileTemplate, [this, outcome] { conclude(outcome); });
        });
}

void PdfExportJob::conclude(const ExportOutcome &outcome)
{
    m_running = false;
    // Not from inside the engine job's own signal: it goes once that has returned.
    m_job->deleteLater();
    m_job = nullptr;
    emit finished(outcome);
}

} // namespace Tavrin
