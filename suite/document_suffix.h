#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The suite's one table of document suffixes: what a document is by its name, and which program
// of the suite opens it.
namespace tavrin {

enum class DocumentFamily {
    Unknown,
    Text,
    Spreadsheet,
    Presentation,
    Pdf,
};

struct DocumentSuffix
{
    QString suffix; // lower case, without the dot
    DocumentFamily family = DocumentFamily::Unknown;
    bool editionOpens = false; // the edition of its family offers it to open and takes it when dropped
    bool homeOpens = false;    // the home screen opens it (open dialog, drop)
};

// Every suffix the suite knows, in the order the open dialogs and messages list them.
const QList<DocumentSuffix> &documentSuffixTable();

// By the text after the last dot of the name, without case; Unknown for any other.
DocumentFamily documentFamily(const QString &path);

// The suffixes the edition of `family` opens, in table order.
QStringList editionSuffixes(DocumentFamily family);

// The suffixes the home screen opens, in table order.
QStringList homeSuffixes();

// An open dialog's filter for `suffixes`: "Documents (*.docx *.odt)".
QString suffixFilter(const QString &label, const QStringList &suffixes);

} // namespace tavrin
