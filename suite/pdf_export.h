#pragma once

#include "work_control.h"

#include <QString>
#include <QStringList>

namespace tavrin {
struct EngineRoute;
}

namespace Tavrin {

// Where an export's conversion runs.
struct ExportRoute
{
    enum class Kind {
        // A headless engine of the export's own, on a throw-away profile in the private folder:
        // it can never meet, or be handed to, an engine the user has open.
        Cold,
        // The suite's running engine: a client on the suite profile hands the conversion to it
        // and returns once the PDF is written.
        SuiteEngine,
    };
    Kind kind = Kind::Cold;
    QString suiteProfileRoot;  // SuiteEngine only: the suite's engine profile folder
    long long instanceId = 0;  // SuiteEngine only: the running instance the export is handed to
    // Cold only: a folder with a profile that an earlier export prepared, copied into the private
    // folder so that the engine skips a first start's set-up; kept from the first export that
    // succeeds when it is missing. Empty: a fresh profile every time.
    QString profileTemplate;
};

// The cold route of an edition: its profile template lives in the per-user cache folder.
ExportRoute defaultExportRoute();

// The route for an export starting now: the suite's engine when one runs on the suite profile
// (seen on `applicationDir`'s suite profile), otherwise the cold route.
ExportRoute currentExportRoute(const QString &applicationDir);

// A program and its arguments, each one argument.
struct EngineCommand
{
    QString program;
    QStringList arguments;
};

// The smallest file taken for a PDF: a header, one empty page and a trailer are more than this.
constexpr qint64 kMinimumPdfBytes = 64;
// How far before the end of the file the "%%EOF" marker may stand.
constexpr int kPdfTailBytes = 1024;

// What the export observed of one conversion.
struct ConversionRun
{
    bool started = false;
    bool cancelled = false;     // the user stopped it
    bool normalExit = false;    // ended by itself rather than by a signal
    int exitCode = -1;
    qint64 producedBytes = -1;  // size of the expected PDF in the private folder; -1 when absent
    bool pdfHeader = false;     // the file starts with "%PDF-"
    bool pdfTrailer = false;    // "%%EOF" stands within its last kPdfTailBytes bytes
};

// The result of an export: success with the status text, a cancel, or the error text for the user.
struct ExportOutcome
{
    bool ok = false;
    bool cancelled = false;
    QString message;
};

// The suggested target: the source's name up to its last dot, then ".pdf", in the source's folder.
QString suggestedPdfPath(const QString &source);

// The name the engine gives its result: the source's name up to its last dot, then ".pdf".
QString producedPdfName(const QString &source);

// The engine session's route for `route`, with the cold route's profile in `privateFolder`.
tavrin::EngineRoute engineRouteFor(const ExportRoute &route, const QString &privateFolder);

// The engine command that converts `source` into `outDir`, as the engine session words it.
// `privateFolder` is the export's own throw-away folder, which holds the cold route's profile.
// Pure.
EngineCommand pdfConversionCommand(const QString &soffice, const ExportRoute &route, const QString &privateFolder,
                                   const QString &outDir, const QString &source);

// Reads the head, the tail and the size of `path` into `run` (absent: size -1).
void observeProducedFile(const QString &path, ConversionRun &run);

// Whether a conversion produced a usable PDF; the text for the user either way. Pure.
ExportOutcome judgeConversion(const ConversionRun &run, const QString &source, const QString &target);

// Moves `produced` onto `target`, replacing it: one rename where the file system allows,
// otherwise a copy into a temporary file beside the target renamed over it. Empty on success,
// otherwise the reason ("cancelled" when `control` asked it to stop during the copy).
QString moveOntoTarget(const QString &produced, const QString &target, const tavrin::WorkControl &control = {});

// Copies the folder `from` with everything in it to `to`, which must not exist yet. False when a
// copy failed or `control` asked it to stop.
bool copyProfileFolder(const QString &from, const QString &to, const tavrin::WorkControl &control = {});

// Keeps the profile of a successful cold conversion as the template, unless one is there already.
// Made beside the template and renamed into place, so no conversion ever copies half of one.
void keepProfileAsTemplate(const QString &profile, const QString &templateFolder,
                           const tavrin::WorkControl &control = {});

} // namespace Tavrin
