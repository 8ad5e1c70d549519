// Draws the suite's header logo: a meridian globe emblem beside the stroked TAVRIN wordmark.
//   tavrin-logo-gen OUTPUT.png [HEADER.png [HEADER2X.png [HEADER.rgba]]]
// HEADER.png is the same picture at the height the home window's header shows it (96 px), scaled
// here once so the launcher neither decodes the large picture nor scales it at every start.
// HEADER.rgba holds HEADER.png's pixels as they are, so the header shows them without a picture
// decoder: width and height (32 bits each, most significant byte first), then each pixel's red,
// green, blue and alpha bytes (alpha not multiplied in), row after row.
// HEADER2X.png is the header's picture for screens of two device pixels per point (192 px), drawn
// from the paths at that size rather than enlarged, so it stays sharp.
// Everything is vector paths (no fonts), so the picture is the same on every machine.
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <QRadialGradient>

#include <cstdio>

namespace {

const QColor kGold(0xF5, 0xA6, 0x23);
const QColor kPaleGold(0xF5, 0xC4, 0x76);
const QColor kWhite(0xF4, 0xF7, 0xFB);

// One capital as strokes inside the box (x, y, w, h). Only the letters of the wordmark.
QPainterPath letter(char c, qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath p;
    auto P = [&](qreal fx, qreal fy) { return QPointF(x + fx * w, y + fy * h); };
    switch (c) {
    case 'T':
        p.moveTo(P(0, 0)); p.lineTo(P(1, 0));
        p.moveTo(P(0.5, 0)); p.lineTo(P(0.5, 1));
        break;
    case 'A':
        p.moveTo(P(0, 1)); p.lineTo(P(0.5, 0)); p.lineTo(P(1, 1));
        p.moveTo(P(0.24, 0.62)); p.lineTo(P(0.76, 0.62));
        break;
    case 'V':
        p.moveTo(P(0, 0)); p.lineTo(P(0.5, 1)); p.lineTo(P(1, 0));
        break;
    case 'R':
        p.moveTo(P(0, 1)); p.lineTo(P(0, 0)); p.lineTo(P(0.62, 0));
        p.arcTo(QRectF(P(0.38, 0), P(0.86, 0.5)), 90, -180);
        p.lineTo(P(0, 0.5));
        p.moveTo(P(0.5, 0.5)); p.lineTo(P(0.95, 1));
        break;
    case 'I':
        p.moveTo(P(0.5, 0)); p.lineTo(P(0.5, 1));
        break;
    case 'N':
        p.moveTo(P(0, 1)); p.lineTo(P(0, 0)); p.lineTo(P(1, 1)); p.lineTo(P(1, 0));
        break;
    case 'M':
        p.moveTo(P(0, 1)); p.lineTo(P(0, 0)); p.lineTo(P(0.5, 0.62)); p.lineTo(P(1, 0)); p.lineTo(P(1, 1));
        break;
    case 'E':
        p.moveTo(P(0.9, 0)); p.lineTo(P(0, 0)); p.lineTo(P(0, 1)); p.lineTo(P(0.9, 1));
        p.moveTo(P(0, 0.5)); p.lineTo(P(0.72, 0.5));
        break;
    case 'D':
        p.moveTo(P(0, 0)); p.lineTo(P(0, 1)); p.lineTo(P(0.45, 1));
        p.arcTo(QRectF(P(-0.1, 0), P(1, 1)), -90, 180);
        p.closeSubpath();
        break;
    case 'L':
        p.moveTo(P(0, 0)); p.lineTo(P(0, 1)); p.lineTo(P(0.85, 1));
        break;
    default:
        break;
    }
    return p;
}

// A word of stroked capitals starting at x. The I takes a narrow slot.
QPainterPath word(const char *text, qreal x, qreal y, qreal w, qreal h, qreal gap)
{
    QPainterPath path;
    for (const char *c = text; *c; ++c) {
        const qreal width = (*c == 'I') ? w * 0.2 : w;
        path.addPath(letter(*c, x, y, width, h));
        x += width + gap;
    }
    return path;
}

void drawEmblem(QPainter &p, const QPointF &c, qreal radius)
{
    QRadialGradient globe(c - QPointF(radius * 0.35, radius * 0.4), radius * 1.4);
    globe.setColorAt(0, QColor(0x2B, 0x6C, 0xD6));
    globe.setColorAt(0.6, QColor(0x0D, 0x2A, 0x5C));
    globe.setColorAt(1, QColor(0x06, 0x12, 0x2A));
    p.setPen(Qt::NoPen);
    p.setBrush(globe);
    p.drawEllipse(c, radius, radius);

    // Meridians and the equator.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 110), 2.0));
    for (qreal f : {0.35, 0.7})
        p.drawEllipse(c, radius * f, radius);
    p.drawLine(QPointF(c.x(), c.y() - radius), QPointF(c.x(), c.y() + radius));
    p.drawLine(QPointF(c.x() - radius, c.y()), QPointF(c.x() + radius, c.y()));

    // The gold meridian that names the suite, sweeping across the globe.
    QPainterPath sweep;
    sweep.moveTo(c.x() - radius * 0.15, c.y() - radius * 0.99);
    sweep.cubicTo(c.x() + radius * 0.9, c.y() - radius * 0.5, c.x() + radius * 0.55, c.y() + radius * 0.6,
                  c.x() - radius * 0.2, c.y() + radius * 0.98);
    p.setPen(QPen(kGold, 6.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(sweep);

    // Rim.
    QLinearGradient rim(c.x(), c.y() - radius, c.x(), c.y() + radius);
    rim.setColorAt(0, kPaleGold);
    rim.setColorAt(1, QColor(0x8A, 0x55, 0x10));
    p.setPen(QPen(QBrush(rim), 5.0));
    p.drawEllipse(c, radius, radius);

    // A four-pointed spark above the globe.
    const QPointF s(c.x() + radius * 0.72, c.y() - radius * 0.72);
    const qreal a = 16, b = 4;
    const QPointF spark[] = {{s.x(), s.y() - a}, {s.x() + b, s.y() - b}, {s.x() + a, s.y()}, {s.x() + b, s.y() + b},
                             {s.x(), s.y() + a}, {s.x() - b, s.y() + b}, {s.x() - a, s.y()}, {s.x() - b, s.y() - b}};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xE2, 0x9E));
    p.drawPolygon(spark, 8);
}

// The logo on a 320 x 180 canvas, drawn `scale` times as large.
QImage drawLogo(qreal scale)
{
    QImage image(qCeil(320 * scale), qCeil(180 * scale), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(scale, scale);
    drawEmblem(p, QPointF(78, 90), 60);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kWhite, 7.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(word("TAVRIN", 158, 52, 21, 44, 7));

    p.setPen(QPen(kGold, 3.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(word("MERIDEL", 160, 114, 12, 18, 7));

    p.setPen(QPen(QColor(0xF5, 0xA6, 0x23, 150), 1.5));
    p.drawLine(QPointF(158, 104), QPointF(306, 104));
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 5) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [HEADER.png [HEADER2X.png [HEADER.rgba]]]\n", argv[0]);
        return 2;
    }
    if (!drawLogo(1).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    // Scaled from the picture as written, so the header shows what scaling the PNG at run time did.
    if (argc >= 3
        && !QImage(QString::fromLocal8Bit(argv[1]), "PNG")
                .scaledToHeight(96, Qt::SmoothTransformation)
                .save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "could not write %s\n", argv[2]);
        return 1;
    }
    // Twice the header's picture in each direction: 342 x 192, drawn at 192 / 180 of the canvas.
    if (argc >= 4) {
        const QImage sharp = drawLogo(192.0 / 180.0);
        if (!sharp.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
            std::fprintf(stderr, "could not write %s\n", argv[3]);
            return 1;
        }
    }
    // Read back from the header's PNG, so the raw copy is exactly what decoding that file gives.
    if (argc == 5) {
        const QImage header = QImage(QString::fromLocal8Bit(argv[2]), "PNG").convertToFormat(QImage::Format_RGBA8888);
        QFile raw(QString::fromLocal8Bit(argv[4]));
        if (header.isNull() || !raw.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "could not write %s\n", argv[4]);
            return 1;
        }
        QDataStream out(&raw); // big-endian by default
        out << quint32(header.width()) << quint32(header.height());
        for (int y = 0; y < header.height(); ++y)
            out.writeRawData(reinterpret_cast<const char *>(header.constScanLine(y)), header.width() * 4);
        if (out.status() != QDataStream::Ok || !raw.flush()) {
            std::fprintf(stderr, "could not write %s\n", argv[4]);
            return 1;
        }
    }
    return 0;
}
