/*
 * Supplies icons painted on demand by a QIconEngine that keeps only the glyph text and two
 * colours. glyphIcon() gives the QIcon a new engine, paint() draws into whatever rectangle each
 * request brings, and clone() gives each copy of the icon its own engine.
 */
#include "glyph_icon.h"

#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace tavrin::look {

namespace {

class GlyphIconEngine : public QIconEngine
{
public:
    GlyphIconEngine(const QString &glyph, const QColor &ink, const QColor &fill)
        : m_glyph(glyph)
        , m_ink(ink)
        , m_fill(fill)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.45);
        if (m_fill.isValid()) {
            QPainterPath square;
            // A 20-pixel-wide icon gets 4-pixel corners; the half-pixel inset keeps the
            // antialiased edge inside the rectangle.
            const qreal radius = rect.width() / 5.0;
            square.addRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
            painter->fillPath(square, m_fill);
        }
        if (!m_glyph.isEmpty()) {
            QFont font = painter->font();
            // Size is counted in UTF-16 units: one unit gets 3/4 of the height (12 px at 16 px),
            // more get 3/7 (6 px) and bold; qMax keeps tiny rects at 1 px.
            font.setPixelSize(qMax(1, rect.height() * 3 / (m_glyph.size() > 1 ? 7 : 4)));
            font.setBold(m_glyph.size() > 1);
            painter->setFont(font);
            painter->setPen(m_ink);
            painter->drawText(rect, Qt::AlignCenter, m_glyph);
        }
        painter->restore();
    }

    QIconEngine *clone() const override { return new GlyphIconEngine(m_glyph, m_ink, m_fill); }

    QString key() const override { return QStringLiteral("tavrin-glyph"); }

private:
    QString m_glyph;
    QColor m_ink;
    QColor m_fill;
};

} // namespace

QIcon glyphIcon(const QString &glyph, const QColor &ink, const QColor &fill)
{
    return QIcon(new GlyphIconEngine(glyph, ink, fill));
}

} // namespace tavrin::look
