#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace tavrin::artwork {

// The white picture on an icon's rounded square.
enum class Glyph {
    TextPage,  // write: a page of text
    GridBars,  // sheets: a grid with three rising bars
    EaselPie,  // present: an easel carrying a pie chart
    Tiles,     // the suite: four tiles
    PageOut,   // export: a page with an arrow leaving it
    Printer,   // print center: a printer with a sheet coming out
    Gear,      // settings: a gear wheel
};

struct IconArt
{
    QString displayName;
    QColor primary;
    QColor nameColour;
    Glyph glyph = Glyph::TextPage;
};

// The full icon: rounded square in the primary colour with the glyph and the looped mark, the
// display name written beneath; `size` x `size` ARGB with a transparent surround.
QImage paintIcon(const IconArt &art, int size);

// The square alone, filling the frame: the legible form for small sizes.
QImage paintSquareIcon(const IconArt &art, int size);

} // namespace tavrin::artwork
