#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tavrin {

// What a document holds, as far as the formats it can be exported to are concerned.
enum class DocumentKind {
    Unknown,
    Text,
    Spreadsheet,
    Presentation,
};

// A format the export program writes.
struct ExportFormat
{
    QString name;         // as given to --to: "pdf", "docx", ...
    QString suffix;       // of the file written
    QString filter;       // the engine's --convert-to value
    DocumentKind suits = DocumentKind::Unknown; // Unknown: every kind of document
    bool zipContainer = false; // the file is a zip package rather than a PDF
};

// The formats in the order the window offers them.
QStringList exportFormatNames();

// The format of that name (exact, lower case), or nothing.
std::optional<ExportFormat> exportFormat(const QString &name);

// The kind of a document by the suffix of its name; Unknown for a suffix the suite does not know.
DocumentKind documentKind(const QString &path);

// Why `format` does not suit the document at `path`, in the user's language, or an empty string
// when it does. A document of unknown kind is left to the engine to judge.
QString formatMismatch(const ExportFormat &format, const QString &path);

} // namespace tavrin
