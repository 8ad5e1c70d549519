#include "pictograph.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

using tavrin::look::Pictograph;

namespace {

const QList<Pictograph> kAll{Pictograph::Home,  Pictograph::New,      Pictograph::Open, Pictograph::Recent,
                             Pictograph::Print, Pictograph::Export,   Pictograph::Settings,
                             Pictograph::Help,  Pictograph::About,    Pictograph::Exit};

QImage drawn(Pictograph pictograph, int side, const QColor &colour)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    tavrin::look::paintPictograph(painter, QRectF(0, 0, side, side), pictograph, colour);
    return image;
}

// The share of the square that is painted, and whether every painted pixel has `colour`'s hue.
struct Coverage
{
    double painted = 0;
    bool onlyColour = true;
};

Coverage coverage(const QImage &image, const QColor &colour)
{
    Coverage result;
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = QColor::fromRgba(qUnpremultiply(image.pixel(x, y)));
            if (pixel.alpha() < 128)
                continue;
            ++painted;
            if (qAbs(pixel.red() - colour.red()) > 8 || qAbs(pixel.green() - colour.green()) > 8
                || qAbs(pixel.blue() - colour.blue()) > 8)
                result.onlyColour = false;
        }
    }
    result.painted = double(painted) / (image.width() * image.height());
    return result;
}

} // namespace

class TestPictograph : public QObject
{
    Q_OBJECT

private slots:
    // Each pictograph is a shape in the text's colour: visible, not a filled block, and not any
    // other pictograph.
    void eachIsItsOwnShapeInTheTextColour()
    {
        const QColor ink(0xE6, 0xEC, 0xF5);
        QList<QImage> seen;
        for (Pictograph pictograph : kAll) {
            const QImage image = drawn(pictograph, 48, ink);
            const Coverage c = coverage(image, ink);
            QVERIFY2(c.painted > 0.05 && c.painted < 0.6, qPrintable(QString::number(c.painted)));
            QVERIFY(c.onlyColour);
            QVERIFY(!seen.contains(image));
            seen << image;
        }
    }

    // The icon draws anew for each scale: its pixmap at twice the scale is the pictograph drawn at
    // twice the size, not an enlarged small one.
    void iconIsCrispAtAnyScale()
    {
        const QColor ink(Qt::white);
        const QIcon icon = tavrin::look::pictographIcon(Pictograph::Settings, ink, Qt::yellow);
        QVERIFY(!icon.isNull());
        for (const int side : {16, 24, 40}) {
            const QPixmap scaled = icon.pixmap(QSize(side, side), 2.0);
            QCOMPARE(scaled.devicePixelRatio(), 2.0);
            QImage image = scaled.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(1.0);
            QCOMPARE(image.size(), QSize(2 * side, 2 * side));
            QCOMPARE(image, drawn(Pictograph::Settings, 2 * side, ink));
        }
        // A selected row gets its own colour.
        const QImage selected = icon.pixmap(QSize(32, 32), 1.0, QIcon::Selected).toImage();
        QVERIFY(coverage(selected.convertToFormat(QImage::Format_ARGB32_Premultiplied), Qt::yellow).onlyColour);
    }
};

QTEST_MAIN(TestPictograph)
#include "tst_pictograph.moc"
