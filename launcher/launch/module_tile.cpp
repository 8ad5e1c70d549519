#include "module_tile.h"

#include "look_palette.h"

namespace tavrin {

namespace {

using look::Colour;

ModuleTile tile(const char *glyph, const char *title, const char *subtitle, Colour accent, Colour accentDark,
                const char *exe)
{
    const QString glyphName = QString::fromUtf8(glyph);
    return ModuleTile{glyphName,
                      QString::fromUtf8(title),
                      QString::fromUtf8(subtitle),
                      glyphName,
                      look::colour(accent),
                      look::colour(accentDark),
                      QString::fromUtf8(exe)};
}

} // namespace

QList<ModuleTile> moduleTiles()
{
    return {
        tile("writer", "TAVRIN Writer", "Create and edit\ndocuments (DOCX)", Colour::TileWriter, Colour::TileWriterDark, "TavrinWrite.exe"),
        tile("sheet", "TAVRIN Spreadsheet", "Analyze data, formulas\nand charts (XLSX)", Colour::TileSheet, Colour::TileSheetDark,
             "TavrinSheets.exe"),
        tile("present", "TAVRIN Presentation", "Create, present and\nrecord slide decks (PPTX)", Colour::TilePresent,
             Colour::TilePresentDark, "TavrinPresent.exe"),
        tile("pdf", "TAVRIN PDF Fill & Sign", "View, fill, sign, edit\nand print PDF forms", Colour::TilePdf, Colour::TilePdfDark,
             "TavrinPDF.exe"),
    };
}

} // namespace tavrin
