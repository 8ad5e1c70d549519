#include "pdf_export_job.h"

#include "engine_session.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace Tavrin {

namespace {

constexpr int kPollMs = 50;

} // namespace

PdfExportJob::PdfExportJob(const QString &soffice, const ExportRoute &route, const QString &source,
                           const QString &target, QObject *parent)
    : QObject(parent)
    , m_soffice(soffice)
    , m_route(route)
    , m_source(source)
    , m_target(target)
{
    // Nobody reads the engine's chatter; a full pipe must never stall it.
    m_engine.setStandardInputFile(QProcess::nullDevice());
    m_engine.setStandardOutputFile(QProcess::nullDevice());
    m_engine.setStandardErrorFile(QProcess::nullDevice());
    m_poll.setInterval(kPollMs);
    m_grace.setSingleShot(true);
    connect(&m_engine, &QProcess::started, this, &PdfExportJob::onStarted);
    connect(&m_engine, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            onStartFailed();
    });
    connect(&m_engine, &QProcess::finished, this, &PdfExportJob::onEngineFinished);
    connect(&m_poll, &QTimer::timeout, this, &PdfExportJob::pollTree);
    connect(&m_grace, &QTimer::timeout, this, [this] {
        m_killed = true;
        m_tree.kill();
        m_engine.kill(); // the direct child at least, should the tree not have formed
    });
}

PdfExportJob::~PdfExportJob()
{
    // The window may go while the engine works: nothing of the export outlives it.
    m_engine.disconnect(this);
    if (!m_running)
        return;
    m_tree.kill();
    m_engine.kill();
    // Reaps the killed engine at once, as QProcess would, without its warning.
    m_engine.waitForFinished(1000);
}

void PdfExportJob::start()
{
    if (m_running)
        return;
    m_running = true;
    if (const QString problem = tavrin::EngineSession::documentProblem(m_source); !problem.isEmpty()) {
        m_running = false;
        emit finished({false, false, QStringLiteral("PDF export failed: ") + problem});
        return;
    }
    m_folder = std::make_unique<QTemporaryDir>();
    if (!m_folder->isValid()) {
        const QString reason = m_folder->errorString();
        m_running = false;
        emit finished({false, false,
                       QStringLiteral("PDF export failed: no temporary folder could be made (%1).").arg(reason)});
        return;
    }
    const QString outDir = m_folder->filePath(QStringLiteral("out"));
    QDir().mkpath(outDir);
    if (m_route.kind == ExportRoute::Kind::Cold && QFileInfo(m_route.profileTemplate).isDir()
        && !copyProfileFolder(m_route.profileTemplate, m_folder->filePath(QStringLiteral("profile"))))
        QDir(m_folder->filePath(QStringLiteral("profile"))).removeRecursively(); // a fresh one then
    const EngineCommand command = pdfConversionCommand(m_soffice, m_route, m_folder->path(), outDir, m_source);
    tavrin::platform::ProcessTree::prepare(m_engine);
    m_engine.start(command.program, command.arguments);
}

void PdfExportJob::cancel()
{
    if (!m_running || m_run.cancelled)
        return;
    m_run.cancelled = true;
    if (m_engine.state() == QProcess::Starting)
        return; // started() or the start failure comes next and sees the cancel
    endTree();
}

void PdfExportJob::onStarted()
{
    m_run.started = true;
    m_tree.adopt(m_engine.processId());
    if (m_run.cancelled)
        endTree();
}

void PdfExportJob::onStartFailed()
{
    m_run.started = false;
    conclude();
}

void PdfExportJob::onEngineFinished(int exitCode, QProcess::ExitStatus status)
{
    if (!m_ending) {
        m_run.normalExit = status == QProcess::NormalExit;
        m_run.exitCode = exitCode;
    }
    // Whatever the engine left running goes too before the result is read: nothing may still
    // write into the private folder.
    endTree();
}

void PdfExportJob::endTree()
{
    if (!m_ending) {
        m_ending = true;
        if (m_engine.state() != QProcess::NotRunning || !m_tree.isGone()) {
            m_tree.terminate();
            m_grace.start(kGraceMs);
        }
    }
    if (!m_poll.isActive())
        m_poll.start();
    pollTree();
}

void PdfExportJob::pollTree()
{
    if (m_killed)
        ++m_pollsAfterKill;
    const bool gone = m_engine.state() == QProcess::NotRunning && m_tree.isGone();
    if (gone || m_pollsAfterKill * kPollMs > kGoneMs)
        conclude();
}

void PdfExportJob::conclude()
{
    if (!m_running)
        return;
    m_poll.stop();
    m_grace.stop();
    m_running = false;
    const QString produced = QDir(m_folder->filePath(QStringLiteral("out"))).filePath(producedPdfName(m_source));
    if (!m_run.cancelled)
        observeProducedFile(produced, m_run);
    ExportOutcome outcome = judgeConversion(m_run, m_source, m_target);
    if (!outcome.ok && !m_run.cancelled && m_route.kind == ExportRoute::Kind::SuiteEngine
        && tavrin::EngineSession::instanceEnded(engineRouteFor(m_route, m_folder->path()))) {
        // The instance chosen ended before it took the request: the export runs once more, on
        // its own profile.
        m_route = defaultExportRoute();
        m_run = {};
        m_ending = false;
        m_killed = false;
        m_pollsAfterKill = 0;
        m_folder.reset();
        QTimer::singleShot(0, this, &PdfExportJob::start); // not from inside the engine's own signal
        return;
    }
    if (outcome.ok) {
        const QString failure = moveOntoTarget(produced, m_target);
        if (!failure.isEmpty())
            outcome = {false, false,
                       QStringLiteral("PDF export failed: %1 could not be written (%2).").arg(m_target, failure)};
    }
    if (outcome.ok && m_route.kind == ExportRoute::Kind::Cold)
        keepProfileAsTemplate(m_folder->filePath(QStringLiteral("profile")), m_route.profileTemplate);
    m_folder.reset();
    emit finished(outcome);
}

} // namespace Tavrin
