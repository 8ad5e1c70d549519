#pragma once

#include "pictograph.h"

#include <QIconEngine>

namespace tavrin::look {

// Paints a pictograph on demand, so that every size and device pixel ratio gets its own drawing.
class PictographIconEngine : public QIconEngine
{
public:
    PictographIconEngine(Pictograph pictograph, const QColor &colour, const QColor &selectedColour);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    QColor colourFor(QIcon::Mode mode) const;

    Pictograph m_pictograph;
    QColor m_colour;
    QColor m_selectedColour;
};

} // namespace tavrin::look
