#pragma once

#include <QColor>
#include <QList>
#include <QString>

// The suite's one palette: every colour a window, a style sheet or a painted glyph uses, by name.
namespace tavrin::look {

enum class Colour {
    // The frame of the suite: navy and gold (the home window, and the dark scheme of every window).
    Night,            // the home body
    NightSide,        // the sidebar and the right column
    NightPanel,       // the recent files panel, table cells
    NightRaised,      // buttons, combo boxes, menus
    NightHeaderCell,  // table header cells
    NightLine,        // control borders
    NightPanelLine,   // panel borders
    NightGrid,        // table grid and header rule
    NightSelected,    // the selected list row
    NightHover,       // the list row under the pointer
    NightText,        // text on the night colours
    NightTableText,   // table cell text
    NightMuted,       // secondary text
    NightHeaderText,  // table header text
    NightMissing,     // a recent row whose file is gone (greyed, still 4.5:1)
    NightDisabledFill,
    NightDisabledText,
    HeaderStart,      // the header's gradient
    HeaderMiddle,
    HeaderEnd,
    Gold,             // the suite's accent
    GoldText,         // section titles
    GoldTagline,      // the header's tagline
    GoldDeep,         // the ends of the gold rule
    FocusRing,        // the keyboard focus frame on the night colours
    // The day scheme: editions and companions.
    Paper,            // window background
    PaperWhite,       // fields, lists, menus
    PaperBar,         // tool bar
    PaperLine,        // borders
    Ink,              // text
    InkMuted,         // secondary text
    PaperDisabledFill,
    PaperDisabledText,
    Slate,            // the companions' accent
    SlateDark,
    Sky,
    // The editions' accents: the bars and buttons (white text on them), pressed, under the pointer.
    Write,
    WriteDark,
    WriteLight,
    Sheets,
    SheetsDark,
    SheetsLight,
    Present,
    PresentDark,
    PresentLight,
    // The home tiles' gradients: white text reads on either end.
    TileWriter,
    TileWriterDark,
    TileSheet,
    TileSheetDark,
    TilePresent,
    TilePresentDark,
    TilePdf,
    TilePdfDark,
};

struct NamedColour
{
    Colour id;
    const char *name;
    QColor value;
};

// Every colour of the palette, in declaration order.
QList<NamedColour> paletteTable();

QColor colour(Colour id);

// "#rrggbb", for style sheets.
QString hex(Colour id);

} // namespace tavrin::look
