/*
 * Keeps the fixed table of export formats and answers lookups against it: by name, the list of
 * names in table order, and whether a format suits a document. A document's kind comes from
 * documentFamily on its name; a PDF family and an unknown family both become Unknown.
 * formatMismatch compares that kind with the format's suits field and picks one ready-made
 * sentence.
 */
#include "export_format.h"

#include "document_suffix.h"

#include <QCoreApplication>

namespace tavrin {

namespace {

const QList<ExportFormat> &formats()
{
    // Built once on the first call and returned by reference. Its order is the order
    // exportFormatNames() gives.
    static const QList<ExportFormat> all{
        // The plain PDF filter lets the engine pick its writer, calc or impress export per file, so
        // one engine run converts documents of every kind.
        {QStringLiteral("pdf"), QStringLiteral("pdf"), QStringLiteral("pdf"), DocumentKind::Unknown, false},
        {QStringLiteral("docx"), QStringLiteral("docx"), QStringLiteral("docx:MS Word 2007 XML"), DocumentKind::Text,
         true},
        {QStringLiteral("xlsx"), QStringLiteral("xlsx"), QStringLiteral("xlsx:Calc MS Excel 2007 XML"),
         DocumentKind::Spreadsheet, true},
        {QStringLiteral("pptx"), QStringLiteral("pptx"), QStringLiteral("pptx:Impress MS PowerPoint 2007 XML"),
         DocumentKind::Presentation, true},
        {QStringLiteral("odt"), QStringLiteral("odt"), QStringLiteral("odt"), DocumentKind::Text, true},
        {QStringLiteral("ods"), QStringLiteral("ods"), QStringLiteral("ods"), DocumentKind::Spreadsheet, true},
        {QStringLiteral("odp"), QStringLiteral("odp"), QStringLiteral("odp"), DocumentKind::Presentation, true},
    };
    return all;
}

} // namespace

QStringList exportFormatNames()
{
    QStringList names;
    for (const ExportFormat &format : formats())
        names << format.name;
    return names;
}

std::optional<ExportFormat> exportFormat(const QString &name)
{
    for (const ExportFormat &format : formats()) {
        // The comparison is exact: "PDF" or " pdf" finds nothing and gives nullopt.
        if (format.name == name)
            return format;
    }
    return std::nullopt;
}

DocumentKind documentKind(const QString &path)
{
    switch (documentFamily(path)) {
    case DocumentFamily::Text:
        return DocumentKind::Text;
    case DocumentFamily::Spreadsheet:
        return DocumentKind::Spreadsheet;
    case DocumentFamily::Presentation:
        return DocumentKind::Presentation;
    case DocumentFamily::Pdf:
    // A PDF source has no kind here, so no format refuses it by kind; the engine judges it.
    case DocumentFamily::Unknown:
        break;
    }
    return DocumentKind::Unknown;
}

QString formatMismatch(const ExportFormat &format, const QString &path)
{
    const DocumentKind kind = documentKind(path);
    // pdf suits Unknown and never refuses. Example: docx suits Text, so a source of the
    // spreadsheet family gets the spreadsheet-to-text sentence below.
    if (format.suits == DocumentKind::Unknown || kind == DocumentKind::Unknown || kind == format.suits)
        return {};
    // One whole sentence for each kind of document and the kind the format is for: %1 is the
    // format's name as given to --to ("docx").
    struct Mismatch
    {
        DocumentKind kind;
        DocumentKind suits;
        const char *text;
    };
    // QT_TRANSLATE_NOOP only marks the texts for translation; translate() looks them up at run
    // time in the ExportReason context.
    static constexpr Mismatch mismatches[]{
        {DocumentKind::Text, DocumentKind::Spreadsheet,
         QT_TRANSLATE_NOOP("ExportReason", "a text document cannot be exported as %1, which is for spreadsheets")},
        {DocumentKind::Text, DocumentKind::Presentation,
         QT_TRANSLATE_NOOP("ExportReason", "a text document cannot be exported as %1, which is for presentations")},
        {DocumentKind::Spreadsheet, DocumentKind::Text,
         QT_TRANSLATE_NOOP("ExportReason", "a spreadsheet cannot be exported as %1, which is for text documents")},
        {DocumentKind::Spreadsheet, DocumentKind::Presentation,
         QT_TRANSLATE_NOOP("ExportReason", "a spreadsheet cannot be exported as %1, which is for presentations")},
        {DocumentKind::Presentation, DocumentKind::Text,
         QT_TRANSLATE_NOOP("ExportReason", "a presentation cannot be exported as %1, which is for text documents")},
        {DocumentKind::Presentation, DocumentKind::Spreadsheet,
         QT_TRANSLATE_NOOP("ExportReason", "a presentation cannot be exported as %1, which is for spreadsheets")},
    };
    for (const Mismatch &mismatch : mismatches) {
        if (mismatch.kind == kind && mismatch.suits == format.suits)
            return QCoreApplication::translate("ExportReason", mismatch.text).arg(format.name);
    }
    // Not reached for the three known kinds: all six unequal pairs are listed above.
    return {};
}

} // namespace tavrin
