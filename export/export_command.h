#pragma once

#include "export_request.h"

#include <QString>

class QTextStream;

namespace tavrin {

// Where the command's text goes: one line per document to `results`; to `progress`, when it is
// set, a line rewritten in place that a person at a terminal watches.
struct ExportCommandOutput
{
    QTextStream *results = nullptr;
    QTextStream *progress = nullptr;
};

// Converts the request's files without a window, running the event loop of the QCoreApplication
// until the batch ends. `soffice` empty: no engine was found. Returns the exit status (0 every
// document converted, 1 any failed).
int runExportCommand(const ExportRequest &request, const QString &soffice, const QString &profileTemplate,
                     const ExportCommandOutput &output);

} // namespace tavrin
