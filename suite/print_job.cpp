#include "print_job.h"

#include "document_kind.h"
#include "pdf_export.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace tavrin {

PrintResult printResult(const QString &document, const QString &printer, bool started, bool normalExit, int exitCode)
{
    if (!started)
        return {false, document, QStringLiteral("Failed: %1: the engine could not be started").arg(document)};
    if (!normalExit)
        return {false, document, QStringLiteral("Failed: %1: the engine stopped unexpectedly").arg(document)};
    if (exitCode != 0)
        return {false, document,
                QStringLiteral("Failed: %1: the engine reported an error (exit status %2)").arg(document).arg(exitCode)};
    return {true, document, QStringLiteral("Sent to %1: %2").arg(printer, document)};
}

PrintJob::PrintJob(const EngineSession &session, const QString &printer, int copies, const QStringList &documents,
                   QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_printer(printer)
    , m_copies(copies)
    , m_documents(documents)
{
}

PrintJob::~PrintJob()
{
    if (!m_engine)
        return;
    // Nothing of the print outlives the window: the tree is ended by force; its reaping is
    // QProcess's business, not a wait of ours.
    m_engine->disconnect(this);
    m_tree->kill();
    m_engine->kill();
}

void PrintJob::start()
{
    if (m_running)
        return;
    m_running = true;
    startNext();
}

QString PrintJob::privateProfileRoot()
{
    if (!m_folder) {
        m_folder = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("tavrin-print-XXXXXX")));
        const QString profile = m_folder->filePath(QStringLiteral("profile"));
        // A profile an earlier job prepared spares the engine its first start's set-up.
        const QString prepared = Tavrin::defaultExportRoute().profileTemplate;
        if (QFileInfo(prepared).isDir() && !Tavrin::copyProfileFolder(prepared, profile))
            QDir(profile).removeRecursively(); // a fresh one then
    }
    return m_folder->filePath(QStringLiteral("profile"));
}

void PrintJob::startNext()
{
    for (; m_next < m_documents.size(); ++m_next) {
        const QString document = m_documents.at(m_next);
        QString problem;
        if (!QFileInfo(document).isFile())
            problem = QStringLiteral("no such document");
        else
            problem = documentKindProblem(document);
        if (problem.isEmpty())
            break;
        emit documentDone(m_next, {false, document, QStringLiteral("Failed: %1: %2").arg(document, problem)});
    }
    if (m_next >= m_documents.size() || !m_session.isAvailable()) {
        for (; m_next < m_documents.size(); ++m_next)
            emit documentDone(m_next, {false, m_documents.at(m_next),
                                       QStringLiteral("Failed: %1: no office engine was found; reinstall the suite "
                                                      "to repair it")
                                           .arg(m_documents.at(m_next))});
        m_running = false;
        emit finished();
        return;
    }
    startRun(m_session.jobRoute(privateProfileRoot()));
}

void PrintJob::startRun(const EngineRoute &route)
{
    m_route = route;
    m_engine = std::make_unique<QProcess>();
    m_tree = std::make_unique<tavrin::platform::ProcessTree>();
    m_engine->setStandardInputFile(QProcess::nullDevice());
    m_engine->setStandardOutputFile(QProcess::nullDevice());
    m_engine->setStandardErrorFile(QProcess::nullDevice());
    connect(m_engine.get(), &QProcess::started, this, [this] { m_tree->adopt(m_engine->processId()); });
    connect(m_engine.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            conclude(false, false, -1);
    });
    connect(m_engine.get(), &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        conclude(true, status == QProcess::NormalExit, exitCode);
    });
    tavrin::platform::ProcessTree::prepare(*m_engine);
    // The engine takes no copy count, so the document is named once per copy.
    const QStringList copies(std::max(1, m_copies), m_documents.at(m_next));
    m_engine->start(m_session.enginePath(),
                    EngineSession::jobArguments(route, EngineSession::printerSwitches(m_printer), copies));
}

void PrintJob::conclude(bool started, bool normalExit, int exitCode)
{
    // Concluded from inside the engine's own signal: it may only go once that has returned.
    QProcess *done = m_engine.release();
    done->setParent(this);
    done->deleteLater();
    const bool ok = started && normalExit && exitCode == 0;
    if (!ok && EngineSession::instanceEnded(m_route)) {
        // The instance chosen ended before it took the request: the document goes once more, privately.
        startRun(EngineSession::privateRoute(privateProfileRoot()));
        return;
    }
    if (ok && m_route.kind == EngineRoute::Kind::PrivateProfile)
        Tavrin::keepProfileAsTemplate(m_route.profileRoot, Tavrin::defaultExportRoute().profileTemplate);
    const int index = m_next++;
    emit documentDone(index, printResult(m_documents.at(index), m_printer, started, normalExit, exitCode));
    startNext();
}

} // namespace tavrin
