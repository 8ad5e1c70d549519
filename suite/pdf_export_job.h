#pragma once

#include "pdf_export.h"

#include <QObject>
#include <QString>

namespace tavrin {
class EngineJob;
struct EngineJobEnd;
} // namespace tavrin

namespace Tavrin {

// One PDF export, run without blocking as an engine job: the engine converts the source into the
// job's private folder; the result replaces the target only when it is a complete PDF. A cancel,
// a failure or the export's destruction ends the engine's whole tree; the private folder goes
// with the export.
class PdfExportJob : public QObject
{
    Q_OBJECT

public:
    PdfExportJob(const QString &soffice, const ExportRoute &route, const QString &source, const QString &target,
                 QObject *parent = nullptr);
    ~PdfExportJob() override;

    // Starts the export; the outcome arrives through finished(), also when the start fails.
    void start();
    // Stops the export: a profile copy or a move at its next step, the engine's tree at once.
    void cancel();
    bool isRunning() const { return m_running; }

signals:
    // How far a copy that comes before or after the conversion has come.
    void progress(int done, int total);
    void finished(const Tavrin::ExportOutcome &outcome);

private:
    void onEngineDone(const tavrin::EngineJobEnd &end);
    void conclude(const ExportOutcome &outcome);
    tavrin::EngineJob *newEngineJob();

    QString m_soffice;
    ExportRoute m_route;
    QString m_source;
    QString m_target;
    tavrin::EngineJob *m_job = nullptr;
    bool m_running = false;
};

} // namespace Tavrin
