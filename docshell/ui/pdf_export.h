#pragma once

#include <QString>
#include <QStringList>

namespace Tavrin {

// How long the export waits for the engine: to start, and then to finish.
struct ExportWaits
{
    int startMs = 5000;
    int finishMs = 60000;
};

// What the engine did with one conversion, as the export observed it.
struct ConversionRun
{
    bool started = false;
    bool finishedInTime = false;
    bool normalExit = false;
    qint64 producedBytes = -1; // size of the expected PDF in the private folder; -1 when absent
};

// The result of an export: success with the status text, or the error text for the user.
struct ExportOutcome
{
    bool ok = false;
    QString message;
};

// The suggested target name: the source's name up to its first dot, then ".pdf".
QString suggestedPdfName(const QString &source);

// The name the engine gives its result: the source's name up to its last dot, then ".pdf".
QString producedPdfName(const QString &source);

// The engine's arguments for converting `source` into the folder `outDir`.
QStringList pdfConversionArguments(const QString &outDir, const QString &source);

// Whether a conversion produced a usable file; the error text when it did not. Pure.
ExportOutcome judgeConversion(const ConversionRun &run, const QString &source, const ExportWaits &waits);

// Moves `produced` onto `target`, replacing it: one rename where the file system allows,
// otherwise a copy into a temporary file beside the target renamed over it. Empty on success,
// otherwise the reason.
QString moveOntoTarget(const QString &produced, const QString &target);

// The whole export: converts `source` with the engine at `soffice` into a fresh private folder,
// waits as `waits` says (killing the engine when it overruns), and moves the result onto `target`
// only when the engine ended normally and left a non-empty file. The folder is always removed;
// an existing target is only touched by the final move.
ExportOutcome exportToPdf(const QString &soffice, const QString &source, const QString &target,
                          const ExportWaits &waits);

} // namespace Tavrin
