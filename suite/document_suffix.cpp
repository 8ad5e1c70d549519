/*
 * Keeps one static table of document suffixes and answers every suffix question by walking it in
 * order: the family a file name belongs to, which suffixes an edition or the home screen opens,
 * and an open-dialog filter built from a suffix list. Lookups lower-case the name's suffix before
 * comparing it with the table's lower-case entries, so "Report.DOCX" is Text. The lists come out
 * in table order, so each starts with the editions' own formats.
 */
#include "document_suffix.h"

#include <QFileInfo>

namespace tavrin {

// A function-local static, built once on the first call and returned by reference. The two flags
// are editionOpens then homeOpens, so "pdf" is opened only by the home screen and "ott" by
// neither.
const QList<DocumentSuffix> &documentSuffixTable()
{
    using F = DocumentFamily;
    // The editions' own formats first, so each list taken from the table starts with them.
    static const QList<DocumentSuffix> table{
        {QStringLiteral("docx"), F::Text, true, true},
        {QStringLiteral("xlsx"), F::Spreadsheet, true, true},
        {QStringLiteral("pptx"), F::Presentation, true, true},
        {QStringLiteral("doc"), F::Text, true, false},
        {QStringLiteral("xls"), F::Spreadsheet, true, false},
        {QStringLiteral("ppt"), F::Presentation, true, false},
        {QStringLiteral("odt"), F::Text, true, true},
        {QStringLiteral("ods"), F::Spreadsheet, true, true},
        {QStringLiteral("odp"), F::Presentation, true, true},
        {QStringLiteral("rtf"), F::Text, true, false},
        {QStringLiteral("txt"), F::Text, true, false},
        {QStringLiteral("csv"), F::Spreadsheet, true, false},
        {QStringLiteral("pdf"), F::Pdf, false, true},
        {QStringLiteral("ott"), F::Text, false, false},
        {QStringLiteral("fodt"), F::Text, false, false},
        {QStringLiteral("docm"), F::Text, false, false},
        {QStringLiteral("dotx"), F::Text, false, false},
        {QStringLiteral("html"), F::Text, false, false},
        {QStringLiteral("htm"), F::Text, false, false},
        {QStringLiteral("ots"), F::Spreadsheet, false, false},
        {QStringLiteral("fods"), F::Spreadsheet, false, false},
        {QStringLiteral("xlsm"), F::Spreadsheet, false, false},
        {QStringLiteral("otp"), F::Presentation, false, false},
        {QStringLiteral("fodp"), F::Presentation, false, false},
        {QStringLiteral("pps"), F::Presentation, false, false},
        {QStringLiteral("ppsx"), F::Presentation, false, false},
    };
    return table;
}

DocumentFamily documentFamily(const QString &path)
{
    // QFileInfo::suffix takes the text after the last dot, so "a.tar.DOCX" gives "docx"; a name
    // without a dot gives an empty suffix, which matches no row.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const DocumentSuffix &row : documentSuffixTable()) {
        if (row.suffix == suffix)
            return row.family;
    }
    return DocumentFamily::Unknown;
}

QStringList editionSuffixes(DocumentFamily family)
{
    QStringList suffixes;
    for (const DocumentSuffix &row : documentSuffixTable()) {
        // For Spreadsheet this yields xlsx, xls, ods, csv; ots, fods and xlsm are known by family
        // but not offered.
        if (row.editionOpens && row.family == family)
            suffixes << row.suffix;
    }
    return suffixes;
}

QStringList homeSuffixes()
{
    QStringList suffixes;
    for (const DocumentSuffix &row : documentSuffixTable()) {
        // This yields docx, xlsx, pptx, odt, ods, odp and pdf.
        if (row.homeOpens)
            suffixes << row.suffix;
    }
    return suffixes;
}

QString suffixFilter(const QString &label, const QStringList &suffixes)
{
    QStringList patterns;
    for (const QString &suffix : suffixes)
        patterns << QStringLiteral("*.") + suffix;
    // "Documents" with {"docx", "odt"} gives "Documents (*.docx *.odt)"; an empty list gives
    // "Documents ()".
    return label + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

} // namespace tavrin
