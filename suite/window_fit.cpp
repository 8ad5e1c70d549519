/*
 * Sizes and places suite windows within a screen's available area as plain value arithmetic, with
 * no window system calls.
 */
#include "window_fit.h"

#include <QtGlobal>

namespace tavrin {

WindowFit fitWindow(const QSize &wanted, const QSize &wantedMinimum, const QSize &available, const QSize &frame)
{
    // At least 1×1: an available 1280×720 less a 10×40 frame leaves 1270×680, so a wanted 1400×800
    // becomes 1270×680.
    const QSize room = (available - frame).expandedTo(QSize(1, 1));
    const QSize size = wanted.boundedTo(room);
    return {size, wantedMinimum.boundedTo(size)};
}

QRect frameWithin(const QRect &frame, const QRect &available)
{
    QRect fitted(frame.topLeft(), frame.size().boundedTo(available.size()));
    // The +1 is there because QRect's right() is left() + width() - 1, so this is the last left
    // edge at which the whole width still fits.
    fitted.moveLeft(qBound(available.left(), fitted.left(), available.right() - fitted.width() + 1));
    fitted.moveTop(qBound(available.top(), fitted.top(), available.bottom() - fitted.height() + 1));
    return fitted;
}

FrameFit fitFrame(const QRect &frame, const QRect &window, const QRect &available)
{
    const QRect fitted = frameWithin(frame, available);
    if (fitted == frame)
        return {};
    // The frame's edges keep their widths; the window inside gives up what the frame loses.
    const QSize edges = frame.size() - window.size();
    // A 1300×740 frame around a 1280×700 window has 20×40 of edges; fitted to 1280×720, the window
    // becomes 1260×680.
    return {true, (fitted.size() - edges).expandedTo(QSize(1, 1)), fitted.topLeft()};
}

} // namespace tavrin
