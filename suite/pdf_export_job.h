#pragma once

#include "pdf_export.h"
#include "process_tree.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <memory>

class QTemporaryDir;

namespace Tavrin {

// One PDF export, run without blocking: the engine converts the source into a private folder in
// a process tree of its own; the result replaces the target only when it is a complete PDF. A
// cancel, a failure or the job's destruction ends the whole tree; the private folder goes with
// the job.
class PdfExportJob : public QObject
{
    Q_OBJECT

public:
    PdfExportJob(const QString &soffice, const ExportRoute &route, const QString &source, const QString &target,
                 QObject *parent = nullptr);
    ~PdfExportJob() override;

    // Starts the engine; the outcome arrives through finished(), also when the start fails.
    void start();
    // Stops the export: the tree is asked to end, then ended by force after a grace period.
    void cancel();
    bool isRunning() const { return m_running; }

    // How long the tree is given to end before it is killed, and then to disappear.
    static constexpr int kGraceMs = 2000;
    static constexpr int kGoneMs = 5000;

signals:
    void finished(const Tavrin::ExportOutcome &outcome);

private:
    void onStarted();
    void onStartFailed();
    void onEngineFinished(int exitCode, QProcess::ExitStatus status);
    // Ends what is left of the tree, then concludes once it is gone.
    void endTree();
    void pollTree();
    void conclude();

    QString m_soffice;
    ExportRoute m_route;
    QString m_source;
    QString m_target;
    std::unique_ptr<QTemporaryDir> m_folder;
    tavrin::platform::ProcessTree m_tree;
    QProcess m_engine;
    QTimer m_poll;
    QTimer m_grace;
    ConversionRun m_run;
    bool m_running = false;
    bool m_ending = false;
    bool m_killed = false;
    int m_pollsAfterKill = 0;
};

} // namespace Tavrin
