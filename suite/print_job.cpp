#include "print_job.h"

#include "document_kind.h"
#include "engine_job.h"
#include "pdf_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tavrin {

PrintResult printResult(const QString &document, const QString &printer, bool started, bool normalExit, int exitCode)
{
    // In the print job's own context, as the rest of its texts.
    if (!started) {
        //: %1 is the document.
        return {false, document,
                QCoreApplication::translate("tavrin::PrintJob", "Failed: %1: the engine could not be started")
                    .arg(document)};
    }
    if (!normalExit) {
        //: %1 is the document.
        return {false, document,
                QCoreApplication::translate("tavrin::PrintJob", "Failed: %1: the engine stopped unexpectedly")
                    .arg(document)};
    }
    if (exitCode != 0) {
        //: %1 is the document, %2 the number the engine ended with.
        return {false, document,
                QCoreApplication::translate("tavrin::PrintJob",
                                            "Failed: %1: the engine reported an error (exit status %2)")
                    .arg(document, QString::number(exitCode))};
    }
    //: %1 is the printer, %2 the document.
    return {true, document, QCoreApplication::translate("tavrin::PrintJob", "Sent to %1: %2").arg(printer, document)};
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

PrintJob::~PrintJob() = default; // the engine job, a child, ends the engine's tree

void PrintJob::start()
{
    if (m_running)
        return;
    m_running = true;
    startNext();
}

QStringList PrintJob::copiesOfCurrent() const
{
    return QStringList(std::max(1, m_copies), m_documents.at(m_next));
}

void PrintJob::startNext()
{
    for (; m_next < m_documents.size(); ++m_next) {
        const QString document = m_documents.at(m_next);
        QString failure;
        if (!QFileInfo(document).isFile()) {
            //: %1 is the document.
            failure = tr("Failed: %1: no such document").arg(document);
        } else if (const QString problem = documentKindProblem(document); !problem.isEmpty()) {
            //: %1 is the document, %2 why it is refused ("damaged or not a Word file").
            failure = tr("Failed: %1: %2").arg(document, problem);
        }
        if (failure.isEmpty())
            break;
        emit documentDone(m_next, {false, document, failure});
    }
    QString folderFailure;
    if (m_next < m_documents.size() && m_session.isAvailable() && !m_job) {
        // One private folder for the whole print: a profile prepared by an earlier job spares the
        // engine its first start's set-up.
        m_job = new EngineJob(m_session, this);
        m_job->setProfileTemplate(Tavrin::defaultExportRoute().profileTemplate);
        connect(m_job, &EngineJob::progress, this, &PrintJob::progress);
        connect(m_job, &EngineJob::finished, this, &PrintJob::onEngineDone);
        folderFailure = m_job->makeFolder(QDir::temp().filePath(QStringLiteral("tavrin-print-XXXXXX")));
    }
    if (m_next >= m_documents.size() || !m_session.isAvailable() || !folderFailure.isEmpty()) {
        for (; m_next < m_documents.size(); ++m_next) {
            const QString &document = m_documents.at(m_next);
            QString text;
            if (folderFailure.isEmpty()) {
                //: %1 is the document.
                text = tr("Failed: %1: no office engine was found; reinstall the suite to repair it").arg(document);
            } else {
                //: %1 is the document, %2 the system's reason.
                text = tr("Failed: %1: no temporary folder could be made (%2)").arg(document, folderFailure);
            }
            emit documentDone(m_next, {false, document, text});
        }
        m_running = false;
        emit finished();
        return;
    }
    m_job->run(EngineSession::printerSwitches(m_printer), copiesOfCurrent());
}

void PrintJob::onEngineDone(const EngineJobEnd &end)
{
    const bool ok = end.started && end.normalExit && end.exitCode == 0;
    if (!ok && EngineSession::instanceEnded(end.route)) {
        // The instance chosen ended before it took the request: the document goes once more, privately.
        m_job->run(EngineSession::printerSwitches(m_printer), copiesOfCurrent(), EngineJob::Route::PrivateProfile);
        return;
    }
    const PrintResult result =
        printResult(m_documents.at(m_next), m_printer, end.started, end.normalExit, end.exitCode);
    if (!ok) {
        documentFinished(result);
        return;
    }
    m_job->keepProfileAsTemplate(Tavrin::defaultExportRoute().profileTemplate,
                                 [this, result] { documentFinished(result); });
}

void PrintJob::documentFinished(const PrintResult &result)
{
    const int index = m_next++;
    emit documentDone(index, result);
    startNext();
}

} // namespace tavrin
