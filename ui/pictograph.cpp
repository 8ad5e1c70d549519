/*
 * Draws each pictograph as vector strokes on a 16-unit square and maps that square onto any box
 * the caller gives. paintPictograph centres and scales the square, then hands the painter to
 * drawOn16, which sets its own pen and brush for each shape. pictographIcon wraps the same drawing
 * in an icon engine, so icons are redrawn at each requested size instead of being scaled from a
 * fixed bitmap.
 */
#include "pictograph.h"

#include "pictograph_icon_engine.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tavrin::look {

namespace {

constexpr qreal kPi = 3.14159265358979323846;

// Every pictograph is drawn on a 16-unit square; the painter scales it to the box.
void drawOn16(QPainter &p, Pictograph pictograph, const QColor &colour)
{
    // Round caps and joins give the strokes their soft ends; some cases widen or narrow this pen
    // before drawing.
    QPen line(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    switch (pictograph) {
    case Pictograph::Home: {
        QPainterPath roof;
        roof.moveTo(1.5, 8.0);
        roof.lineTo(8.0, 2.0);
        roof.lineTo(14.5, 8.0);
        p.drawPath(roof);
        p.drawRoundedRect(QRectF(3.5, 7.0, 9.0, 7.5), 1.0, 1.0);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(6.8, 10.0, 2.4, 4.5), 0.6, 0.6);
        break;
    }
    case Pictograph::New:
        line.setWidthF(2.0);
        p.setPen(line);
        p.drawLine(QPointF(8.0, 2.5), QPointF(8.0, 13.5));
        p.drawLine(QPointF(2.5, 8.0), QPointF(13.5, 8.0));
        break;
    case Pictograph::Open: {
        QPainterPath folder;
        folder.moveTo(1.5, 13.5);
        folder.lineTo(1.5, 3.0);
        folder.lineTo(6.0, 3.0);
        folder.lineTo(7.5, 4.8);
        folder.lineTo(14.5, 4.8);
        folder.lineTo(14.5, 13.5);
        folder.closeSubpath();
        p.drawPath(folder);
        p.drawLine(QPointF(1.5, 7.2), QPointF(14.5, 7.2));
        break;
    }
    case Pictograph::Recent:
        p.drawEllipse(QPointF(8.0, 8.0), 6.2, 6.2);
        p.drawLine(QPointF(8.0, 8.0), QPointF(8.0, 4.2));
        p.drawLine(QPointF(8.0, 8.0), QPointF(10.8, 9.8));
        break;
    case Pictograph::Print:
        p.drawRoundedRect(QRectF(4.0, 1.8, 8.0, 4.2), 0.6, 0.6);
        p.drawRoundedRect(QRectF(1.5, 6.0, 13.0, 6.0), 1.4, 1.4);
        p.setBrush(colour.darker(100));
        p.drawRect(QRectF(4.0, 10.0, 8.0, 4.5));
        break;
    case Pictograph::Export: {
        QPainterPath tray;
        tray.moveTo(2.0, 9.5);
        tray.lineTo(2.0, 14.0);
        tray.lineTo(14.0, 14.0);
        tray.lineTo(14.0, 9.5);
        p.drawPath(tray);
        p.drawLine(QPointF(8.0, 10.5), QPointF(8.0, 2.0));
        QPainterPath head;
        head.moveTo(4.8, 5.0);
        head.lineTo(8.0, 1.8);
        head.lineTo(11.2, 5.0);
        p.drawPath(head);
        break;
    }
    case Pictograph::Settings: {
        // A wheel of eight teeth around a hole.
        QPainterPath wheel;
        // Sixteen steps alternate between a tooth at radius 6.8 and a gap at radius 5.0, and each
        // covers an eighth of a half turn. For example, step 0 runs from -11.25° to 11.25° at 6.8.
        // Each lineTo to `point` jumps between the two radii and so draws a tooth's side.
        const int teeth = 8;
        for (int i = 0; i < teeth * 2; ++i) {
            const qreal angle = (i - 0.5) * kPi / teeth;
            const qreal radius = i % 2 ? 5.0 : 6.8;
            const QPointF point(8.0 + radius * std::cos(angle), 8.0 + radius * std::sin(angle));
            const qreal next = (i + 0.5) * kPi / teeth;
            const QPointF end(8.0 + radius * std::cos(next), 8.0 + radius * std::sin(next));
            if (i == 0)
                wheel.moveTo(point);
            else
                wheel.lineTo(point);
            wheel.lineTo(end);
        }
        wheel.closeSubpath();
        line.setWidthF(1.3);
        p.setPen(line);
        p.drawPath(wheel);
        p.drawEllipse(QPointF(8.0, 8.0), 2.0, 2.0);
        break;
    }
    case Pictograph::Help: {
        p.drawEllipse(QPointF(8.0, 8.0), 6.4, 6.4);
        QPainterPath hook;
        hook.moveTo(5.9, 6.2);
        hook.cubicTo(5.9, 3.6, 10.3, 3.6, 10.3, 6.2);
        hook.cubicTo(10.3, 7.8, 8.0, 7.9, 8.0, 9.6);
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QPointF(8.0, 11.8), 1.0, 1.0);
        break;
    }
    case Pictograph::About:
        p.drawEllipse(QPointF(8.0, 8.0), 6.4, 6.4);
        line.setWidthF(1.8);
        p.setPen(line);
        p.drawLine(QPointF(8.0, 7.2), QPointF(8.0, 11.6));
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QPointF(8.0, 4.7), 1.05, 1.05);
        break;
    case Pictograph::Exit: {
        // An open ring with a bar through its gap.
        const QRectF ring(2.2, 2.8, 11.6, 11.6);
        // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at 128° and sweeping 284° leaves a 76° gap centred on twelve o'clock, where the
        // bar runs.
        p.drawArc(ring, int((90 + 38) * 16), int((360 - 2 * 38) * 16));
        p.drawLine(QPointF(8.0, 1.5), QPointF(8.0, 7.8));
        break;
    }
    }
}

} // namespace

void paintPictograph(QPainter &painter, const QRectF &box, Pictograph pictograph, const QColor &colour)
{
    // An empty or inverted box draws nothing.
    const qreal side = std::min(box.width(), box.height());
    if (side <= 0)
        return;
    // save/restore keeps the transform, render hint, pen and brush set here from leaking into the
    // caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves to the top-left of the largest centred square and scales 16 units to its side. For a
    // 40×24 box at the origin, the side is 24, the offset is (8, 0) and the scale is 1.5.
    painter.translate(box.center().x() - side / 2, box.center().y() - side / 2);
    painter.scale(side / 16.0, side / 16.0);
    drawOn16(painter, pictograph, colour);
    painter.restore();
}

QIcon pictographIcon(Pictograph pictograph, const QColor &colour, const QColor &selectedColour)
{
    // The QIcon takes ownership of the engine and deletes it.
    return QIcon(new PictographIconEngine(pictograph, colour, selectedColour));
}

} // namespace tavrin::look
