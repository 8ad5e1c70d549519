/*
 * Prints the documents one at a time through the engine without blocking. start prepares the suite
 * profile once and calls startNext. startNext reports each missing file as failed, and reports
 * every remaining document as failed when no engine program is set; otherwise it launches one
 * engine process for the document at m_next. That process's finished signal, or its failure to
 * start, calls conclude, which reports the document, hands the process to deleteLater and calls
 * startNext again. So m_next advances once per document, and finished is emitted when it passes
 * the end of the list.
 */
#include "print_job.h"

#include "engine_profile.h"

#include <QFileInfo>

namespace tavrin {

PrintJob::PrintJob(const QString &soffice, const QString &applicationDir, const QString &printer, int copies,
                   const QStringList &documents, QObject *parent)
    : QObject(parent)
    , m_soffice(soffice)
    , m_applicationDir(applicationDir)
    , m_printer(printer)
    , m_copies(copies)
    , m_documents(documents)
{
}

PrintJob::~PrintJob()
{
    // m_engine is set only once startNext has launched a process, and it is made together with
    // m_tree.
    if (!m_engine)
        return;
    // Nothing of the print outlives the window.
    m_engine->disconnect(this);
    m_tree->kill();
    m_engine->kill();
    m_engine->waitForFinished(1000);
}

void PrintJob::start()
{
    // A second start while running is ignored, so m_next is left as it is.
    if (m_running)
        return;
    m_running = true;
    const EngineProfile profile = suiteEngineProfile(m_applicationDir);
    // When the profile cannot be prepared, m_profileRoot stays empty and every run gets that empty
    // root.
    m_profileRoot = prepareEngineProfile(profile, m_soffice).usable ? profile.root : QString();
    startNext();
}

void PrintJob::startNext()
{
    // For example, with {missing, b.odt}, document 0 is reported as failed at once and the engine
    // is started for index 1.
    while (m_next < m_documents.size() && !QFileInfo(m_documents.at(m_next)).isFile()) {
        const QString document = m_documents.at(m_next);
        emit documentDone(m_next++, {false, document, QStringLiteral("Failed: %1: no such document").arg(document)});
    }
    // An empty list ends here with no documentDone emitted, only finished.
    if (m_next >= m_documents.size() || m_soffice.isEmpty()) {
        for (; m_next < m_documents.size(); ++m_next)
            emit documentDone(m_next, {false, m_documents.at(m_next),
                                       QStringLiteral("Failed: %1: no office engine was found; reinstall the suite "
                                                      "to repair it")
                                           .arg(m_documents.at(m_next))});
        m_running = false;
        emit finished();
        return;
    }
    m_engine = std::make_unique<QProcess>();
    m_tree = std::make_unique<tavrin::platform::ProcessTree>();
    m_engine->setStandardInputFile(QProcess::nullDevice());
    m_engine->setStandardOutputFile(QProcess::nullDevice());
    m_engine->setStandardErrorFile(QProcess::nullDevice());
    // The process tree adopts the engine's id only after it has started, since a process id exists
    // only then.
    connect(m_engine.get(), &QProcess::started, this, [this] { m_tree->adopt(m_engine->processId()); });
    connect(m_engine.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Only FailedToStart concludes here: for a crash Qt also emits finished, which concludes,
        // so each document is concluded once.
        if (error == QProcess::FailedToStart)
            conclude(false, false, -1);
    });
    connect(m_engine.get(), &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        conclude(true, status == QProcess::NormalExit, exitCode);
    });
    tavrin::platform::ProcessTree::prepare(*m_engine);
    m_engine->start(m_soffice, printArguments(m_profileRoot, m_printer, m_copies, m_documents.at(m_next)));
}

void PrintJob::conclude(bool started, bool normalExit, int exitCode)
{
    // The index is taken before m_next advances, because startNext reads m_next.
    const int index = m_next++;
    emit documentDone(index, printResult(m_documents.at(index), m_printer, started, normalExit, exitCode));
    // Concluded from inside the engine's own signal: it may only go once that has returned.
    QProcess *done = m_engine.release();
    done->setParent(this);
    done->deleteLater();
    startNext();
}

} // namespace tavrin
