#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// How a suite window fits the screen it opens on, decided as plain values: never larger than the
// screen's available area, the designed sizes wherever there is room.
namespace tavrin {

struct WindowFit
{
    QSize size;
    QSize minimumSize;
};

// The window's size and minimum size for the designed `wanted` and `wantedMinimum` on a screen
// whose available area is `available`, leaving `frame` for the window manager's frame (width:
// both sides, height: title bar and bottom edge).
WindowFit fitWindow(const QSize &wanted, const QSize &wantedMinimum, const QSize &available, const QSize &frame);

// The frame rectangle moved and, when it must, shrunk so that it lies within `available`.
QRect frameWithin(const QRect &frame, const QRect &available);

// Where a shown window goes so that its frame lies within `available`: the window's new size and
// the frame's new top-left corner, from the frame and window rectangles the window system reports.
struct FrameFit
{
    bool moves = false; // false: the frame lies within `available` already
    QSize windowSize;
    QPoint framePosition;
};
FrameFit fitFrame(const QRect &frame, const QRect &window, const QRect &available);

} // namespace tavrin
