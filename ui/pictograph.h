#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

// The small pictographs beside the home screen's words (sidebar, quick actions), drawn by our own
// painter code in the tiles' manner: plain rounded shapes, no font, crisp at any size.
namespace tavrin::look {

enum class Pictograph {
    Home,
    New,
    Open,
    Recent,
    Print,
    Export,
    Settings,
    Help,
    About,
    Exit,
};

// Paints `pictograph` into `box` (its largest centred square) in `colour`.
void paintPictograph(QPainter &painter, const QRectF &box, Pictograph pictograph, const QColor &colour);

// An icon that paints `pictograph` at whatever size and scale it is asked for: `colour` normally,
// `selectedColour` on a selected row, and a dimmed `colour` when disabled.
QIcon pictographIcon(Pictograph pictograph, const QColor &colour, const QColor &selectedColour);

} // namespace tavrin::look
