/*
 * Holds the suite's colours as one constant table of id, display name and RGB value, and answers
 * every lookup from it. paletteTable copies the whole table into NamedColour records in table
 * order; colour finds one id by a linear scan; hex formats that result for style sheets.
 */
#include "look_palette.h"

namespace tavrin::look {

namespace {

// One row of the table: the enum value, a lower-case name with spaces, and the colour as a packed
// QRgb whose alpha byte is left zero, which QColor(QRgb) ignores, so each colour comes out opaque.
struct Entry
{
    Colour id;
    const char *name;
    QRgb value;
};

// Declaration order; paletteTable() checks nothing else, so keep the two lists in step.
constexpr Entry kTable[] = {
    {Colour::Night, "night", 0x05090F},
    {Colour::NightSide, "night side", 0x050A11},
    {Colour::NightPanel, "night panel", 0x080F18},
    {Colour::NightRaised, "night raised", 0x121A26},
    {Colour::NightHeaderCell, "night header cell", 0x0C1420},
    {Colour::NightLine, "night line", 0x243041},
    {Colour::NightPanelLine, "night panel line", 0x1A2330},
    {Colour::NightGrid, "night grid", 0x1C2634},
    {Colour::NightSelected, "night selected", 0x1A2838},
    {Colour::NightHover, "night hover", 0x0E1724},
    {Colour::NightText, "night text", 0xE8ECF3},
    {Colour::NightTableText, "night table text", 0xD4DBE6},
    {Colour::NightMuted, "night muted", 0x8A94A6},
    {Colour::NightHeaderText, "night header text", 0x9BA4B5},
    {Colour::NightMissing, "night missing", 0x8A94A6},
    {Colour::NightDisabledFill, "night disabled fill", 0x0B111A},
    {Colour::NightDisabledText, "night disabled text", 0x59626F},
    {Colour::HeaderStart, "header start", 0x050A12},
    {Colour::HeaderMiddle, "header middle", 0x0A1424},
    {Colour::HeaderEnd, "header end", 0x060B14},
    {Colour::Gold, "gold", 0xF5A623},
    {Colour::GoldText, "gold text", 0xF5C476},
    {Colour::GoldTagline, "gold tagline", 0xD4A054},
    {Colour::GoldDeep, "gold deep", 0x311900},
    {Colour::FocusRing, "focus ring", 0xFFFFFF},
    {Colour::Paper, "paper", 0xF6F8FB},
    {Colour::PaperWhite, "paper white", 0xFFFFFF},
    {Colour::PaperBar, "paper bar", 0xECF1F7},
    {Colour::PaperLine, "paper line", 0xD6DDE6},
    {Colour::Ink, "ink", 0x1A2230},
    {Colour::InkMuted, "ink muted", 0x5A6A80},
    {Colour::PaperDisabledFill, "paper disabled fill", 0xE4E9F0},
    {Colour::PaperDisabledText, "paper disabled text", 0x8C96A5},
    {Colour::Slate, "slate", 0x2F3A4A},
    {Colour::SlateDark, "slate dark", 0x1C2330},
    {Colour::Sky, "sky", 0x0072EF},
    // Under white text each reaches 4.5:1 (darkened as little as that needs).
    {Colour::Write, "write", 0x1E6FD9},
    {Colour::WriteDark, "write dark", 0x13508F},
    {Colour::WriteLight, "write light", 0x0072EF},
    {Colour::Sheets, "sheets", 0x248740},
    {Colour::SheetsDark, "sheets dark", 0x1C6E33},
    {Colour::SheetsLight, "sheets light", 0x24883C},
    {Colour::Present, "present", 0xC8501B},
    {Colour::PresentDark, "present dark", 0xA33E0C},
    {Colour::PresentLight, "present light", 0xCD4D00},
    {Colour::TileWriter, "tile writer", 0x0071F0},
    {Colour::TileWriterDark, "tile writer dark", 0x0A3E8C},
    {Colour::TileSheet, "tile sheet", 0x1B8848},
    {Colour::TileSheetDark, "tile sheet dark", 0x0F6A3B},
    {Colour::TilePresent, "tile present", 0xBA5D00},
    {Colour::TilePresentDark, "tile present dark", 0xA04800},
    {Colour::TilePdf, "tile pdf", 0xE42836},
    {Colour::TilePdfDark, "tile pdf dark", 0x7A121C},
};

} // namespace

QList<NamedColour> paletteTable()
{
    QList<NamedColour> table;
    // A new list on every call, in the order of kTable; the names point at string literals, so
    // they stay valid for the life of the program.
    for (const Entry &entry : kTable)
        table << NamedColour{entry.id, entry.name, QColor(entry.value)};
    return table;
}

QColor colour(Colour id)
{
    // A linear scan over the table, so with duplicate ids the first row would win. An id with no
    // row gives a default-constructed, invalid QColor.
    for (const Entry &entry : kTable) {
        if (entry.id == id)
            return QColor(entry.value);
    }
    return QColor();
}

QString hex(Colour id)
{
    // The name comes back as # plus six hex digits, which toUpper turns into capitals: a colour of
    // 0x1a2b3c gives "#1A2B3C".
    return colour(id).name(QColor::HexRgb).toUpper();
}

} // namespace tavrin::look
