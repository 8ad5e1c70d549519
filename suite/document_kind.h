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

// The words for one kind of document when its bytes are not what its name promises, as English
// source texts marked for translation in the "DocumentKind" context: "damaged or not a Word file"
// and the same naming the document, "%1 is damaged or not a Word file.".
struct DocumentKindWords
{
    const char *problem = nullptr;
    const char *namedProblem = nullptr;
};

// What the suffix of `path` promises: the container, and the words for a document that is not one.
struct DocumentPromise
{
    DocumentContainer container = DocumentContainer::Any;
    DocumentKindWords words;
};

// By the suffix of `path`, without case.
DocumentPromise documentPromise(const QString &path);

// What reading a document found against what its name promises, as facts that each reader words
// in its own language.
struct DocumentKindCheck
{
    enum class Result {
        Fits,       // its bytes are what its name promises, or its name promises nothing
        Unreadable, // it could not be opened for reading: `readError` says why
        Mismatch,   // damaged, or not the kind its name says
    };
    Result result = Result::Fits;
    DocumentPromise promise;
    QString readError;
};

// Whether a text is for the person using the program (in the chosen language) or for the launch
// log, which support staff and tools read in English.
enum class Wording { User, Log };

// The bytes of `file` (open for reading, positioned anywhere) against `promise`. Reads only the
// first bytes and, for a zip package, its directory from the end of the file; never the whole file.
DocumentKindCheck checkDocumentKind(QIODevice &file, const DocumentPromise &promise);
// The same for the file at `path`, judged by its name; also when it cannot be read.
DocumentKindCheck checkDocumentKind(const QString &path);

// Why, as a clause: "damaged or not a Word file", "it cannot be read (<reason>)"; empty when it fits.
QString documentKindProblemText(const DocumentKindCheck &check, Wording wording = Wording::User);
// Why, as a sentence naming the document `name`: "<name> is damaged or not a Word file."; empty
// when it fits.
QString documentKindSentence(const DocumentKindCheck &check, const QString &name, Wording wording = Wording::User);

// Why the bytes of `file` are not what `promise` says, in the user's words ("damaged or not a Word
// file"), or empty when they are.
QString documentKindProblem(QIODevice &file, const DocumentPromise &promise);

// The same for the file at `path`, judged by its name; also when it cannot be read.
QString documentKindProblem(const QString &path);

} // namespace tavrin
