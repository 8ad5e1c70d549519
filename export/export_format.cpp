#include "export_format.h"

#include "document_suffix.h"

#include <QFileInfo>
#include <QHash>

namespace tavrin {

namespace {

const QList<ExportFormat> &formats()
{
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
    case DocumentFamily::Unknown:
        break;
    }
    return DocumentKind::Unknown;
}

QString kindPhrase(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::Text:
        return QStringLiteral("a text document");
    case DocumentKind::Spreadsheet:
        return QStringLiteral("a spreadsheet");
    case DocumentKind::Presentation:
        return QStringLiteral("a presentation");
    case DocumentKind::Unknown:
        break;
    }
    return QStringLiteral("a document");
}

QString formatMismatch(const ExportFormat &format, const QString &path)
{
    const DocumentKind kind = documentKind(path);
    if (format.suits == DocumentKind::Unknown || kind == DocumentKind::Unknown || kind == format.suits)
        return {};
    static const QHash<DocumentKind, QString> plural{
        {DocumentKind::Text, QStringLiteral("text documents")},
        {DocumentKind::Spreadsheet, QStringLiteral("spreadsheets")},
        {DocumentKind::Presentation, QStringLiteral("presentations")},
    };
    return QStringLiteral("%1 cannot be exported as %2, which is for %3")
        .arg(kindPhrase(kind), format.name, plural.value(format.suits));
}

} // namespace tavrin
