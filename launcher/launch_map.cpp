/*
 * Builds the home grid's four module tiles and four sample recent-file rows from literal values.
 * Each tile's key and glyph come from one name, its subtitle is kept as written without
 * translation, and its two colours are parsed from hex strings. The sample rows all share one
 * folder string.
 */
#include "launch_map.h"

namespace tavrin {

namespace {

// Key and glyph are the same string. The subtitle keeps its single line break, so the tile can
// draw it on two lines.
ModuleTile tile(const char *glyph, const char *title, const char *subtitle, const char *accent,
                const char *accentDark, const char *exe)
{
    const QString glyphName = QString::fromUtf8(glyph);
    return ModuleTile{glyphName,
                      QString::fromUtf8(title),
                      QString::fromUtf8(subtitle),
                      glyphName,
                      QColor::fromString(QLatin1String(accent)),
                      QColor::fromString(QLatin1String(accentDark)),
                      QString::fromUtf8(exe)};
}

} // namespace

QList<ModuleTile> moduleTiles()
{
    return {
        tile("writer", "TAVRIN Writer", "Create and edit\ndocuments (DOCX)", "#1E88FF", "#0A3E8C", "TavrinWrite.exe"),
        tile("sheet", "TAVRIN Spreadsheet", "Analyze data, formulas\nand charts (XLSX)", "#2ED573", "#0F6A3B",
             "TavrinSheets.exe"),
        tile("present", "TAVRIN Presentation", "Create, present and\nrecord slide decks (PPTX)", "#FF8C1A",
             "#A04800", "TavrinPresent.exe"),
        tile("pdf", "TAVRIN PDF Fill & Sign", "View, fill, sign, edit\nand print PDF forms", "#E63946", "#7A121C",
             "TavrinPDF.exe"),
    };
}

// Fixed rows, one per document type, listed newest first by their time strings. All of them point
// at the same location.
QList<RecentFile> seedRecents()
{
    const QString location = QStringLiteral("C:\\Users\\Demo\\Documents\\TAVRIN");
    return {
        {QStringLiteral("Hearing Accommodations K12.docx"), QStringLiteral("DOCX"), location,
         QStringLiteral("12/01/2026 9:42 PM")},
        {QStringLiteral("Instructional Modifications.pptx"), QStringLiteral("PPTX"), location,
         QStringLiteral("12/01/2026 8:17 PM")},
        {QStringLiteral("Student Accommodations.xlsx"), QStringLiteral("XLSX"), location,
         QStringLiteral("12/01/2026 7:59 PM")},
        {QStringLiteral("Consent Form (Signed).pdf"), QStringLiteral("PDF"), location,
         QStringLiteral("12/01/2026 6:34 PM")},
    };
}

} // namespace tavrin
