#include "contrast.h"
#include "module_tile.h"
#include "tile_button.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QtTest>

namespace {

const QColor kAccent(0x1E, 0x88, 0xFF);
const QColor kAccentDark(0x0A, 0x3E, 0x8C);

QImage render(TileButton &tile)
{
    QImage image(tile.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    tile.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage renderTile(const QString &glyph, QSize size = {252, 210}, const QString &title = QStringLiteral("TAVRIN Writer"))
{
    TileButton tile(title, QStringLiteral("Create and edit\ndocuments (DOCX)"), glyph, kAccent, kAccentDark);
    tile.resize(size);
    return render(tile);
}

// Bounding box of the pixels that differ between two images of one size.
QRect differingArea(const QImage &a, const QImage &b, const QRect &within)
{
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

bool near(const QColor &seen, const QColor &expected, int tolerance = 6)
{
    return qAbs(seen.red() - expected.red()) <= tolerance && qAbs(seen.green() - expected.green()) <= tolerance
        && qAbs(seen.blue() - expected.blue()) <= tolerance && qAbs(seen.alpha() - expected.alpha()) <= tolerance;
}

QString describe(const QColor &c)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

// The page colour of the home screen, around the tiles.
const QColor kPage(0x05, 0x09, 0x0F);

// A tile in a window behind a button that takes focus first, so that Tab reaches the tile.
struct TileInWindow
{
    TileInWindow(const QColor &accent = kAccent, const QColor &accentDark = kAccentDark)
    {
        window.resize(400, 300);
        before = new QPushButton(QStringLiteral("Before"), &window);
        before->setGeometry(0, 0, 40, 30);
        tile = new TileButton(QStringLiteral("TAVRIN Writer"), QStringLiteral("Create and edit\ndocuments (DOCX)"),
                              QStringLiteral("writer"), accent, accentDark, &window);
        tile->setGeometry(60, 40, 252, 210);
        window.show();
    }

    QWidget window;
    QPushButton *before = nullptr;
    TileButton *tile = nullptr;
};

} // namespace

class TestTileButton : public QObject
{
    Q_OBJECT

private slots:
    void sizeAndButtonBehaviour()
    {
        TileButton tile(QStringLiteral("T"), QStringLiteral("S"), QStringLiteral("writer"), kAccent, kAccentDark);
        QCOMPARE(tile.sizeHint(), QSize(252, 210));
        QCOMPARE(tile.minimumSize(), QSize(252, 210));
        QCOMPARE(tile.cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!tile.isCheckable());
        QVERIFY(tile.text().isEmpty());
        QCOMPARE(QByteArray(tile.metaObject()->className()), QByteArray("TileButton"));
        QCOMPARE(tile.metaObject()->methodCount(), QAbstractButton::staticMetaObject.methodCount());

        QSignalSpy clicked(&tile, &QAbstractButton::clicked);
        tile.resize(tile.sizeHint());
        QTest::mouseClick(&tile, Qt::LeftButton, {}, QPoint(126, 105));
        QCOMPARE(clicked.size(), 1);
    }

    // A screen reader reads the title as the tile's name and the two description lines as one.
    void accessibleNameAndDescription()
    {
        TileButton tile(QStringLiteral("TAVRIN Writer"), QStringLiteral("Create and edit\ndocuments (DOCX)"),
                        QStringLiteral("writer"), kAccent, kAccentDark);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&tile);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Button);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("TAVRIN Writer"));
        QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("Create and edit documents (DOCX)"));
        QVERIFY(accessible->actionInterface());
        QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Return") << int(Qt::Key_Return) << 1;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << 1;
        QTest::newRow("Space") << int(Qt::Key_Space) << 1;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0;
        QTest::newRow("a letter") << int(Qt::Key_W) << 0;
    }

    // Enter, Return and Space activate a focused tile, as a click does.
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, clicks);
        TileInWindow fixture;
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        fixture.tile->setFocus(Qt::TabFocusReason);
        QVERIFY(fixture.tile->hasFocus());
        QSignalSpy clicked(fixture.tile, &QAbstractButton::clicked);
        QTest::keyClick(fixture.tile, Qt::Key(key));
        QCOMPARE(clicked.size(), clicks);
    }

    // A held Return starts the module once, not once per repeat.
    void heldReturnClicksOnce()
    {
        TileInWindow fixture;
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        fixture.tile->setFocus(Qt::TabFocusReason);
        QSignalSpy clicked(fixture.tile, &QAbstractButton::clicked);
        for (const bool repeat : {false, true, true, true}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
            QApplication::sendEvent(fixture.tile, &press);
        }
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(fixture.tile, &release);
        QCOMPARE(clicked.size(), 1);
    }

    // The ring shows while the tile has focus that came from the keyboard, in the margin around
    // the card: the card itself and the tile's size stay as they are. Focus from a click shows none.
    void focusRingOnlyFromKeyboard()
    {
        TileInWindow fixture;
        TileButton *tile = fixture.tile;
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        QTest::mouseMove(&fixture.window, QPoint(380, 290));
        QTRY_VERIFY(!tile->underMouse());
        fixture.before->setFocus(Qt::MouseFocusReason);
        const QImage plain = render(*tile);

        QTest::keyClick(&fixture.window, Qt::Key_Tab);
        QTRY_VERIFY(tile->hasFocus());
        QVERIFY(tile->showsFocusRing());
        QCOMPARE(tile->size(), QSize(252, 210));
        const QImage ringed = render(*tile);
        for (const QPoint light : {QPoint(0, 105), QPoint(1, 105), QPoint(126, 0), QPoint(251, 105), QPoint(126, 209)})
            QCOMPARE(ringed.pixelColor(light), QColor(Qt::white));
        for (const QPoint dark : {QPoint(3, 105), QPoint(126, 3), QPoint(248, 105), QPoint(126, 206)})
            QCOMPARE(ringed.pixelColor(dark), kPage);
        // Inside the card, two pixels in from its edge and further, nothing changes.
        QPainterPath inside;
        inside.addRoundedRect(QRectF(8, 8, 236, 194), 12, 12);
        for (int y = 0; y < 210; ++y) {
            for (int x = 0; x < 252; ++x) {
                if (inside.contains(QRectF(x, y, 1, 1)))
                    QVERIFY2(ringed.pixel(x, y) == plain.pixel(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }

        // Tab away: the ring goes.
        QTest::keyClick(&fixture.window, Qt::Key_Tab);
        QTRY_VERIFY(!tile->hasFocus());
        QCOMPARE(render(*tile), plain);

        // A click gives the tile focus, and the mouse look stays as it was.
        QTest::mouseClick(tile, Qt::LeftButton);
        QTRY_VERIFY(tile->hasFocus());
        QVERIFY(!tile->showsFocusRing());
        QTest::mouseMove(&fixture.window, QPoint(380, 290));
        QTRY_VERIFY(!tile->underMouse());
        QCOMPARE(render(*tile), plain);
    }

    void focusRingContrast_data()
    {
        QTest::addColumn<QColor>("accent");
        QTest::addColumn<QColor>("accentDark");
        for (const tavrin::ModuleTile &tile : tavrin::moduleTiles())
            QTest::newRow(qPrintable(tile.title)) << tile.accent << tile.accentDark;
    }

    // Against the page, the ring's light tone stands out by at least 3:1; against every colour
    // along the edge of each tile of the home screen, one of its two tones does.
    void focusRingContrast()
    {
        QFETCH(QColor, accent);
        QFETCH(QColor, accentDark);
        TileInWindow fixture(accent, accentDark);
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        fixture.before->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(&fixture.window, Qt::Key_Tab);
        QTRY_VERIFY(fixture.tile->showsFocusRing());
        const QImage ringed = render(*fixture.tile);
        const QColor light = ringed.pixelColor(0, 105);
        const QColor dark = ringed.pixelColor(3, 105);
        QCOMPARE(light.alpha(), 255);
        QCOMPARE(dark.alpha(), 255);
        QVERIFY2(tavrin::test::contrastRatio(light, kPage) >= 3.0,
                 qPrintable(QString::number(tavrin::test::contrastRatio(light, kPage))));
        QVERIFY(tavrin::test::contrastRatio(light, dark) >= 9.0);

        QPainterPath edge;
        edge.addRoundedRect(QRectF(8.5, 8.5, 235, 193), 12, 12);
        for (int step = 0; step < 200; ++step) {
            const QPoint at = edge.pointAtPercent(step / 200.0).toPoint();
            const QColor card = ringed.pixelColor(at);
            const double best = qMax(tavrin::test::contrastRatio(light, card), tavrin::test::contrastRatio(dark, card));
            QVERIFY2(best >= 3.0, qPrintable(QStringLiteral("%1 at %2,%3: %4").arg(describe(card)).arg(at.x()).arg(at.y()).arg(best)));
        }
    }

    // The card's gradient runs from the accent at the top left to the dark accent at the bottom
    // right, under a gloss at the top; the 6-pixel margin around the card stays transparent.
    void cardColoursAndMargin()
    {
        const QImage image = renderTile(QString());
        const QRectF r(6, 6, 240, 198);
        const QPointF diagonal(r.width(), r.height());
        auto along = [&](QPointF point, QPointF from, QPointF to) {
            const QPointF d = to - from;
            return QPointF::dotProduct(point - from, d) / QPointF::dotProduct(d, d);
        };

        // Top-left: accent, brightened by the gloss that fades towards the centre.
        const QPointF topLeft(14.5, 14.5);
        const QColor card = mix(kAccent, kAccentDark, along(topLeft, r.topLeft(), r.topLeft() + diagonal));
        const double glossAlpha = 60.0 / 255.0 * (1.0 - along(topLeft, r.topLeft(), r.center()));
        const QColor expectedTopLeft = mix(card, Qt::white, glossAlpha);
        const QColor seenTopLeft = image.pixelColor(14, 14);
        QVERIFY2(near(seenTopLeft, expectedTopLeft), qPrintable(describe(seenTopLeft) + " vs " + describe(expectedTopLeft)));

        // Bottom-right: the dark accent, no gloss.
        const QPointF bottomRight(237.5, 195.5);
        const QColor expectedBottomRight = mix(kAccent, kAccentDark, along(bottomRight, r.topLeft(), r.bottomRight()));
        const QColor seenBottomRight = image.pixelColor(237, 195);
        QVERIFY2(near(seenBottomRight, expectedBottomRight),
                 qPrintable(describe(seenBottomRight) + " vs " + describe(expectedBottomRight)));

        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool margin = x < 5 || y < 5 || x >= image.width() - 5 || y >= image.height() - 5;
                if (margin)
                    QVERIFY2(qAlpha(image.pixel(x, y)) == 0, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        }
        // The card itself is opaque right inside its edge.
        QCOMPARE(qAlpha(image.pixel(8, 105)), 255);
    }

    // A white 1.2-pixel rim always; the amber 2-pixel rim only while hovered or held down.
    void rimAndHoverRim()
    {
        QWidget window;
        window.resize(400, 300);
        auto *tile = new TileButton(QStringLiteral("T"), QStringLiteral("S"), QString(), kAccent, kAccentDark, &window);
        tile->setGeometry(50, 40, 252, 210);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(tile->testAttribute(Qt::WA_Hover));

        auto rimPixels = [tile] {
            const QImage image = render(*tile);
            // Left edge below the gloss: the pixel the rim pen straddles outside the card, the
            // rim on the card's edge, and the card a few pixels further in.
            return std::tuple{image.pixelColor(5, 150), image.pixelColor(6, 150), image.pixelColor(10, 150)};
        };
        auto checkPlain = [&](const char *when) {
            const auto [outside, edge, inside] = rimPixels();
            QVERIFY2(outside.alpha() > 5 && outside.alpha() < 60, qPrintable(QString(when) + describe(outside)));
            QVERIFY2(edge.red() > inside.red() + 4 && edge.green() > inside.green() + 4,
                     qPrintable(QString(when) + describe(edge) + " vs " + describe(inside)));
        };
        auto checkAmber = [&](const char *when) {
            const auto [outside, edge, inside] = rimPixels();
            Q_UNUSED(inside);
            QVERIFY2(outside.alpha() > 150, qPrintable(QString(when) + describe(outside)));
            QVERIFY2(outside.red() > outside.green() && outside.green() > outside.blue(),
                     qPrintable(QString(when) + describe(outside)));
            QVERIFY2(edge.red() > edge.blue(), qPrintable(QString(when) + describe(edge)));
        };

        QTest::mouseMove(&window, QPoint(10, 10));
        QTRY_VERIFY(!tile->underMouse());
        checkPlain("at start: ");

        QTest::mouseMove(&window, QPoint(150, 150));
        QTRY_VERIFY(tile->underMouse());
        checkAmber("hovered: ");

        QTest::mouseMove(&window, QPoint(380, 290));
        QTRY_VERIFY(!tile->underMouse());
        checkPlain("after leaving: ");

        tile->setDown(true);
        checkAmber("held down: ");
        tile->setDown(false);
        checkPlain("released: ");
    }

    void glyphs_data()
    {
        QTest::addColumn<QString>("glyph");
        QTest::addColumn<int>("width");
        for (const char *glyph : {"writer", "sheet", "present", "notes", "mail", "database", "publisher", "pdf",
                                  "dictation", "record"})
            QTest::newRow(glyph) << QString::fromLatin1(glyph) << 252;
        QTest::newRow("writer, wide tile") << QStringLiteral("writer") << 420;
        QTest::newRow("pdf, wide tile") << QStringLiteral("pdf") << 420;
    }

    // Each glyph draws inside its 72 x 62 area, centred on the card, and leaves the title and the
    // description exactly as a tile without a glyph paints them.
    void glyphs()
    {
        QFETCH(QString, glyph);
        QFETCH(int, width);
        const QSize size(width, 210);
        const QImage bare = renderTile(QString(), size);
        const QImage drawn = renderTile(glyph, size);

        const QRect glyphArea(width / 2 - 36, 30, 72, 62);
        const QRect changed = differingArea(bare, drawn, QRect(QPoint(0, 0), size));
        QVERIFY2(!changed.isEmpty(), "the glyph drew nothing");
        // Pencils and nibs may reach a few pixels past the area (2 right, 6 below at most).
        const QRect allowed = glyphArea.adjusted(-1, -1, 3, 7);
        QVERIFY2(allowed.contains(changed), qPrintable(QStringLiteral("drawn at %1,%2 %3x%4")
                                                           .arg(changed.x()).arg(changed.y())
                                                           .arg(changed.width()).arg(changed.height())));
        // Most of the area is covered horizontally, and the drawing is centred on the card.
        QVERIFY(changed.width() >= 20);
        QVERIFY2(qAbs((changed.left() + changed.right()) / 2.0 - (width - 1) / 2.0) <= 12, "glyph off centre");

        // Text after the glyph: identical to the tile without a glyph.
        const QRect textArea(0, 100, width, 210 - 100);
        QVERIFY(differingArea(bare, drawn, textArea).isEmpty());
    }

    void unknownGlyphsDrawNothing_data()
    {
        QTest::addColumn<QString>("glyph");
        QTest::newRow("other case") << QStringLiteral("Writer");
        QTest::newRow("unknown") << QStringLiteral("spreadsheet");
        QTest::newRow("padded") << QStringLiteral(" pdf");
    }

    void unknownGlyphsDrawNothing()
    {
        QFETCH(QString, glyph);
        QCOMPARE(renderTile(glyph), renderTile(QString()));
    }

    // The title is painted under the glyph: an empty title leaves the title area as the card.
    void titleAndDescriptionArePainted()
    {
        const QImage withTitle = renderTile(QStringLiteral("writer"));
        const QImage noTitle = renderTile(QStringLiteral("writer"), {252, 210}, QString());
        const QRect titleArea(12, 104, 228, 28);
        const QRect changed = differingArea(withTitle, noTitle, QRect(0, 0, 252, 210));
        QVERIFY(!changed.isEmpty());
        QVERIFY(titleArea.contains(changed));
        // Centred.
        QVERIFY(qAbs((changed.left() + changed.right()) / 2.0 - 125.5) <= 3);
    }

    // "Create, present and\nrecord slide decks (PPTX)": two centred lines; a long line wraps.
    void descriptionLines_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("lines");
        QTest::newRow("two lines") << QStringLiteral("Create, present and\nrecord slide decks (PPTX)") << 2;
        QTest::newRow("wraps") << QStringLiteral("one two three four five six seven eight nine ten eleven twelve") << 2;
        QTest::newRow("one line") << QStringLiteral("Short") << 1;
    }

    void descriptionLines()
    {
        QFETCH(QString, description);
        QFETCH(int, lines);
        TileButton tile(QString(), description, QString(), kAccent, kAccentDark);
        tile.resize(252, 210);
        const QImage text = render(tile);
        TileButton blank(QString(), QString(), QString(), kAccent, kAccentDark);
        blank.resize(252, 210);
        const QImage card = render(blank);

        // Count bands of rows that hold text in the description area.
        int bands = 0;
        bool inText = false;
        for (int y = 128; y < 204; ++y) {
            const bool textRow = !differingArea(text, card, QRect(0, y, 252, 1)).isEmpty();
            if (textRow && !inText)
                ++bands;
            inText = textRow;
        }
        QCOMPARE(bands, lines);
        const QRect changed = differingArea(text, card, QRect(0, 0, 252, 210));
        QVERIFY(QRect(16, 128, 220, 60).contains(changed));
        QVERIFY(qAbs((changed.left() + changed.right()) / 2.0 - 125.5) <= 4);
    }
};

QTEST_MAIN(TestTileButton)
#include "tst_tile_button.moc"
