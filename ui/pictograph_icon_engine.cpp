/*
 * Remembers one pictograph and its two colours, picks a colour from the icon mode, and paints
 * through paintPictograph, either on a given painter or into a fresh transparent pixmap. The icon
 * state is ignored everywhere.
 */
#include "pictograph_icon_engine.h"

#include <QPainter>
#include <QPixmap>

namespace tavrin::look {

PictographIconEngine::PictographIconEngine(Pictograph pictograph, const QColor &colour, const QColor &selectedColour)
    : m_pictograph(pictograph)
    , m_colour(colour)
    , m_selectedColour(selectedColour)
{
}

QColor PictographIconEngine::colourFor(QIcon::Mode mode) const
{
    if (mode == QIcon::Selected)
        return m_selectedColour;
    // An opaque colour ends up at alpha 0.45; Normal and Active both get the plain colour.
    if (mode == QIcon::Disabled) {
        QColor dimmed = m_colour;
        dimmed.setAlphaF(dimmed.alphaF() * 0.45);
        return dimmed;
    }
    return m_colour;
}

void PictographIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State)
{
    paintPictograph(*painter, rect, m_pictograph, colourFor(mode));
}

QPixmap PictographIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return scaledPixmap(size, mode, state, 1.0);
}

// `size` comes in device pixels, already multiplied by `scale`.
QPixmap PictographIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale)
{
    // Fill the new pixmap with transparency so it starts clear, then set its ratio so its logical
    // size is `size` divided by `scale`. For 48×48 at scale 2, the box is 24×24 logical units,
    // covering all 48 device pixels.
    QPixmap pixmap(size);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintPictograph(painter, QRectF(QPointF(0, 0), QSizeF(size) / scale), m_pictograph, colourFor(mode));
    return pixmap;
}

QIconEngine *PictographIconEngine::clone() const
{
    return new PictographIconEngine(m_pictograph, m_colour, m_selectedColour);
}

QString PictographIconEngine::key() const
{
    return QStringLiteral("tavrin-pictograph");
}

} // namespace tavrin::look
