#pragma once

#include <QString>

class QIODevice;

namespace tavrin {

// What a document's bytes must be for the name it carries.
enum class DocumentContainer {
    Any,          // a name that promises no particular bytes (plain text, csv, rtf, ...)
    OfficeOpenXml, // a zip package with a "[Content_Types].xml" entry
    OpenDocument,  // a zip package with a "mimetype" entry
    Compound,      // an OLE2 compound file (the older Office formats)
    Pdf,           // starts with "%PDF-"
};

// What the suffix of `path` promises: the container, and the kind in plain words with its
// article ("a Word", "an Excel", ...), as the user reads it in "damaged or not a Word file".
struct DocumentPromise
{
    DocumentContainer container = DocumentContainer::Any;
    QString kind;
};

// By the suffix of `path`, without case.
DocumentPromise documentPromise(const QString &path);

// Why the bytes of `file` (open for reading, positioned anywhere) are not what `promise` says:
// "damaged or not a Word file", or empty when they are. Reads only the first bytes and, for a zip
// package, its directory from the end of the file; never the whole file.
QString documentKindProblem(QIODevice &file, const DocumentPromise &promise);

// The same for the file at `path`, judged by its name; also when it cannot be read.
QString documentKindProblem(const QString &path);

} // namespace tavrin
