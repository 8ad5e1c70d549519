#pragma once

#include "engine_session.h"
#include "process_tree.h"

#include <QObject>
#include <QProcess>
#include <QStringList>

#include <memory>

class QTemporaryDir;

namespace tavrin {

// What became of one document, as a result list shows it.
struct PrintResult
{
    bool ok = false;
    QString document;
    QString text;
};

// The result of an engine run that printed `document`: ok when the engine started and ended by
// itself with status 0. Pure.
PrintResult printResult(const QString &document, const QString &printer, bool started, bool normalExit,
                        int exitCode);

// Prints documents one after the other through the engine session, without blocking: one engine
// run per document, handed to the suite's running instance when there is one, otherwise run
// headless on a private profile of the job's own, so that the suite profile stays free for the
// windows the user asks for meanwhile.
class PrintJob : public QObject
{
    Q_OBJECT

public:
    PrintJob(const EngineSession &session, const QString &printer, int copies, const QStringList &documents,
             QObject *parent = nullptr);
    ~PrintJob() override;

    void start();
    bool isRunning() const { return m_running; }

signals:
    void documentDone(int index, const tavrin::PrintResult &result);
    void finished();

private:
    void startNext();
    void startRun(const EngineRoute &route);
    void conclude(bool started, bool normalExit, int exitCode);
    QString privateProfileRoot();

    EngineSession m_session;
    QString m_printer;
    int m_copies = 1;
    QStringList m_documents;
    int m_next = 0;
    bool m_running = false;
    EngineRoute m_route;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QProcess> m_engine;
    std::unique_ptr<tavrin::platform::ProcessTree> m_tree;
};

} // namespace tavrin
