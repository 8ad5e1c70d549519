/*
 * Paints the suite's icons with QPainter on a 256-unit canvas that is scaled to the requested
 * pixel size. Each icon is a rounded square in the primary colour, with a looped ribbon mark and a
 * white glyph chosen by the Glyph value. The full icon from paintIcon also writes the display name
 * beneath the square. paintSquareIcon remaps the square alone so that it fills almost the whole
 * frame. drawSquare calls the glyph painters in turn on one shared painter, so each of them sets
 * its own pen and brush before it draws.
 */
#include "icon_art.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace tavrin::artwork {

namespace {

// Everything is drawn on a 256-unit canvas; the square occupies this rectangle of it.
const QRectF kSquare(24, 8, 208, 208);
// The square ends at y 216, and the name strip spans 220 to 252 across almost the full width of
// the canvas.
const QRectF kNameBand(4, 220, 248, 32);

QPen whitePen(qreal width)
{
    // Round caps and joins give rounded line ends and corners; most of the white strokes use this
    // pen.
    return QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawLoopedMark(QPainter &p)
{
    // A ribbon that loops once around itself, top left of the square.
    QPainterPath loop;
    // Three cubic segments are stroked without fill; the mark is drawn before every glyph, so a
    // glyph paints over it wherever they overlap.
    loop.moveTo(34, 46);
    loop.cubicTo(44, 46, 60, 38, 57, 28);
    loop.cubicTo(54, 18, 40, 20, 42, 30);
    loop.cubicTo(44, 40, 58, 42, 66, 34);
    p.setPen(whitePen(4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(loop);
}

void drawTextPage(QPainter &p, const QColor &primary)
{
    // Page with a folded corner; the text lines leave a paragraph break through the middle.
    QPainterPath page;
    // The outline runs clockwise from the top left, with the corner between (152, 52) and (172,
    // 72) cut diagonally; the polyline below draws the fold.
    page.moveTo(84, 52);
    page.lineTo(152, 52);
    page.lineTo(172, 72);
    page.lineTo(172, 184);
    page.lineTo(84, 184);
    page.closeSubpath();
    p.setPen(whitePen(6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(page);
    p.drawPolyline(QPolygonF({QPointF(152, 52), QPointF(152, 72), QPointF(172, 72)}));
    // Each entry is a line's y and its right end; every line starts at x 98, and the gap from y
    // 114 to y 144 is the paragraph break.
    const struct { qreal y; qreal right; } lines[] = {{84, 140}, {100, 158}, {114, 150}, {144, 158}, {160, 158}, {174, 132}};
    p.setPen(whitePen(5));
    for (const auto &line : lines)
        p.drawLine(QPointF(98, line.y), QPointF(line.right, line.y));
    Q_UNUSED(primary);
}

void drawGridBars(QPainter &p, const QColor &primary)
{
    // Three by three grid; the bars rise from left to right in front of it.
    p.setPen(whitePen(4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(60, 56, 140, 136), 6, 6);
    for (qreal x : {104.0, 152.0})
        p.drawLine(QPointF(x, 56), QPointF(x, 192));
    for (qreal y : {100.0, 146.0})
        p.drawLine(QPointF(60, y), QPointF(200, y));
    // The bottoms of all three bars sit on the frame's bottom edge at y 192, and their heights of
    // 30, 44 and 88 rise from left to right.
    const QRectF bars[] = {QRectF(70, 162, 24, 30), QRectF(116, 148, 24, 44), QRectF(164, 104, 24, 88)};
    // A primary-coloured outline on a white fill sets each bar apart from the white grid lines
    // behind it.
    p.setPen(QPen(primary, 3));
    p.setBrush(Qt::white);
    for (const QRectF &bar : bars)
        p.drawRect(bar);
}

void drawEaselPie(QPainter &p, const QColor &primary)
{
    p.setPen(whitePen(6));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(128, 40), QPointF(128, 52));
    p.drawLine(QPointF(96, 152), QPointF(76, 202));
    p.drawLine(QPointF(160, 152), QPointF(180, 202));
    p.drawLine(QPointF(128, 152), QPointF(128, 196));
    p.drawRoundedRect(QRectF(56, 52, 144, 100), 6, 6);
    // Pie of three quarters with the last quarter pulled out.
    const QRectF pie(102, 68, 52, 52);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Angles are in sixteenths of a degree, counterclockwise from three o'clock, so this pie spans
    // 90° to 360° and leaves the top right quarter empty.
    p.drawPie(pie, 90 * 16, 270 * 16);
    // The missing quarter, 0° to 90°, is drawn 5 units right and 5 units up from the pie, so it
    // stands apart from the rest.
    p.drawPie(pie.translated(5, -5), 0, 90 * 16);
    Q_UNUSED(primary);
}

void drawTiles(QPainter &p, const QColor &primary)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (qreal x : {80.0, 136.0}) {
        for (qreal y : {64.0, 120.0})
            p.drawRoundedRect(QRectF(x, y, 40, 40), 8, 8);
    }
    Q_UNUSED(primary);
}

void drawPageOut(QPainter &p)
{
    // A smaller page on the left; the arrow leaves it to the right.
    QPainterPath page;
    page.moveTo(60, 60);
    page.lineTo(116, 60);
    page.lineTo(136, 80);
    page.lineTo(136, 188);
    page.lineTo(60, 188);
    page.closeSubpath();
    p.setPen(whitePen(6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(page);
    p.drawPolyline(QPolygonF({QPointF(116, 60), QPointF(116, 80), QPointF(136, 80)}));
    p.setPen(whitePen(5));
    for (qreal y : {104.0, 124.0, 144.0})
        p.drawLine(QPointF(74, y), QPointF(120, y));
    p.setPen(whitePen(10));
    p.drawLine(QPointF(112, 164), QPointF(192, 164));
    p.drawPolyline(QPolygonF({QPointF(168, 140), QPointF(194, 164), QPointF(168, 188)}));
}

void drawPrinter(QPainter &p, const QColor &primary)
{
    p.setPen(whitePen(6));
    p.setBrush(Qt::NoBrush);
    // Drawn back to front: the paper outline, then the white body, then the primary-filled sheet
    // over the lower part of the body.
    p.drawRect(QRectF(84, 52, 88, 44));             // the paper waiting on top
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(52, 96, 152, 64), 10, 10); // the body
    p.setBrush(primary);
    p.drawRect(QRectF(84, 140, 88, 56));            // the printed sheet
    p.setPen(whitePen(5));
    for (qreal y : {158.0, 176.0})
        p.drawLine(QPointF(96, y), QPointF(160, y));
    p.setPen(Qt::NoPen);
    p.setBrush(primary);
    p.drawEllipse(QPointF(184, 114), 6, 6);
}

void drawGear(QPainter &p, const QColor &primary)
{
    const QPointF centre(128, 124);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // There are eight teeth 45° apart, each drawn in a frame translated to the centre and rotated;
    // save and restore keep the rotations from adding up.
    for (int tooth = 0; tooth < 8; ++tooth) {
        p.save();
        p.translate(centre);
        p.rotate(tooth * 45.0);
        // Before rotation a tooth spans 44 to 78 units from the centre; the disc of radius 56
        // covers its inner part, so only 22 units show.
        p.drawRoundedRect(QRectF(-13, -78, 26, 34), 4, 4);
        p.restore();
    }
    p.drawEllipse(centre, 56, 56);
    p.setBrush(primary);
    p.drawEllipse(centre, 24, 24);
}

void drawSquare(QPainter &p, const IconArt &art)
{
    p.setPen(Qt::NoPen);
    p.setBrush(art.primary);
    p.drawRoundedRect(kSquare, 40, 40);
    drawLoopedMark(p);
    // There is no default case, so a value outside these cases gets the square and the mark only.
    switch (art.glyph) {
    case Glyph::TextPage:
        drawTextPage(p, art.primary);
        break;
    case Glyph::GridBars:
        drawGridBars(p, art.primary);
        break;
    case Glyph::EaselPie:
        drawEaselPie(p, art.primary);
        break;
    case Glyph::Tiles:
        drawTiles(p, art.primary);
        break;
    case Glyph::PageOut:
        drawPageOut(p);
        break;
    case Glyph::Printer:
        drawPrinter(p, art.primary);
        break;
    case Glyph::Gear:
        drawGear(p, art.primary);
        break;
    }
}

void drawName(QPainter &p, const IconArt &art)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setWeight(QFont::Bold);
    // Without hinting, glyph outlines follow the painter's scale rather than snapping to the pixel
    // grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    // The name starts at 24 px and shrinks one pixel at a time until it fits the 248-unit band;
    // the loop ends at 9 px, so a name still too wide at that size is drawn at 9 px.
    qreal pixelSize = 24;
    do {
        font.setPixelSize(int(pixelSize));
        if (QFontMetricsF(font).horizontalAdvance(art.displayName) <= kNameBand.width())
            break;
        pixelSize -= 1;
    } while (pixelSize > 8);
    p.setFont(font);
    p.setPen(art.nameColour);
    p.drawText(kNameBand, Qt::AlignHCenter | Qt::AlignVCenter, art.displayName);
}

QImage blankImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage paintIcon(const IconArt &art, int size)
{
    QImage image = blankImage(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // One canvas unit becomes size / 256 pixels; at 16 px, for example, a unit is one sixteenth of
    // a pixel.
    p.scale(size / 256.0, size / 256.0);
    drawSquare(p, art);
    drawName(p, art);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage paintSquareIcon(const IconArt &art, int size)
{
    QImage image = blankImage(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    // Map the square onto (8, 8)-(248, 248) of the canvas.
    const qreal k = 240.0 / kSquare.width();
    p.translate(8, 8);
    p.scale(k, k);
    // The transforms apply to drawn points in reverse order: shift by -(24, 8), scale by k, then
    // move by (8, 8). The square's corners land at (8, 8) and (248, 248).
    p.translate(-kSquare.topLeft());
    drawSquare(p, art);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace tavrin::artwork
