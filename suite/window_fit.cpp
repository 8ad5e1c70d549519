#include "window_fit.h"

#include <QtGlobal>

namespace tavrin {

WindowFit fitWindow(const QSize &wanted, const QSize &wantedMinimum, const QSize &available, const QSize &frame)
{
    const QSize room = (available - frame).expandedTo(QSize(1, 1));
    const QSize size = wanted.boundedTo(room);
    return {size, wantedMinimum.boundedTo(size)};
}

QRect frameWithin(const QRect &frame, const QRect &available)
{
    QRect fitted(frame.topLeft(), frame.size().boundedTo(available.size()));
    fitted.moveLeft(qBound(available.left(), fitted.left(), available.right() - fitted.width() + 1));
    fitted.moveTop(qBound(available.top(), fitted.top(), available.bottom() - fitted.height() + 1));
    return fitted;
}

} // namespace tavrin
