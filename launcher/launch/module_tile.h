#pragma once

#include <QColor>
#include <QList>
#include <QString>

// The home screen's fixed list of module tiles.
namespace tavrin {

// One tile of the home grid.
struct ModuleTile
{
    QString key;        // short key, equal to glyph
    QString title;      // title line drawn on the tile: the module's brand name, never translated
    QString subtitle;   // two lines separated by one "\n", in the user's language
    QString glyph;      // glyph name the tile draws
    QColor accent;      // gradient start
    QColor accentDark;  // gradient end and the glyph's dark details
    QString exe;        // module identifier a click on the tile launches
};

// A fresh list of the four module tiles, in grid order, their descriptions translated when this is
// called.
QList<ModuleTile> moduleTiles();

} // namespace tavrin
