#include "module_tile.h"

#include "look_palette.h"

#include <QCoreApplication>

namespace tavrin {

namespace {

using look::Colour;

// `title` is the module's brand name and stays as it is; `subtitle` is an English source text
// marked in the "HomeScreen" context, shown in the user's language.
ModuleTile tile(const char *glyph, const char *title, const char *subtitle, Colour accent, Colour accentDark,
                const char *exe)
{
    const QString glyphName = QString::fromUtf8(glyph);
    return ModuleTile{glyphName,
                      QString::fromUtf8(title),
                      QCoreApplication::translate("HomeScreen", subtitle),
                      glyphName,
                      look::colour(accent),
                      look::colour(accentDark),
                      QString::fromUtf8(exe)};
}

} // namespace

QList<ModuleTile> moduleTiles()
{
    return {
        //: A module tile's description, drawn in two lines: keep one line break
        tile("writer", "TAVRIN Writer", QT_TRANSLATE_NOOP("HomeScreen", "Create and edit\ndocuments (DOCX)"),
             Colour::TileWriter, Colour::TileWriterDark, "TavrinWrite.exe"),
        //: A module tile's description, drawn in two lines: keep one line break
        tile("sheet", "TAVRIN Spreadsheet", QT_TRANSLATE_NOOP("HomeScreen", "Analyze data, formulas\nand charts (XLSX)"),
             Colour::TileSheet, Colour::TileSheetDark, "TavrinSheets.exe"),
        //: A module tile's description, drawn in two lines: keep one line break
        tile("present", "TAVRIN Presentation",
             QT_TRANSLATE_NOOP("HomeScreen", "Create, present and\nrecord slide decks (PPTX)"), Colour::TilePresent,
             Colour::TilePresentDark, "TavrinPresent.exe"),
        //: A module tile's description, drawn in two lines: keep one line break
        tile("pdf", "TAVRIN PDF Fill & Sign", QT_TRANSLATE_NOOP("HomeScreen", "View, fill, sign, edit\nand print PDF forms"),
             Colour::TilePdf, Colour::TilePdfDark, "TavrinPDF.exe"),
    };
}

} // namespace tavrin
