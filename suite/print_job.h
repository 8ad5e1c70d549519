#pragma once

#include "engine_session.h"

#include <QObject>
#include <QStringList>

namespace tavrin {

class EngineJob;
struct EngineJobEnd;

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

// Prints documents one after the other as an engine job, without blocking: one engine run per
// document, handed to the suite's running instance when there is one, otherwise run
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
    // How far the copy of a prepared profile has come before the first document.
    void progress(int done, int total);
    void documentDone(int index, const tavrin::PrintResult &result);
    void finished();

private:
    void startNext();
    void onEngineDone(const EngineJobEnd &end);
    void documentFinished(const PrintResult &result);
    // The document under way, named once per copy: the engine takes no copy count.
    QStringList copiesOfCurrent() const;

    EngineSession m_session;
    QString m_printer;
    int m_copies = 1;
    QStringList m_documents;
    int m_next = 0;
    bool m_running = false;
    EngineJob *m_job = nullptr;
};

} // namespace tavrin
