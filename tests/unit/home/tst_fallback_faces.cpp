#include "fallback_faces.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

using tavrin::FallbackFaces;

namespace {

// The launcher's window font, in which the home screen looks the faces up.
QFont windowFont()
{
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSizeF(10.0);
    return font;
}

// A label showing text in a window of the launcher's font, sized and weighted by its style sheet
// as the sidebar is, and the picture it paints.
struct Shown
{
    QWidget window;
    QLabel *label = new QLabel(&window);

    Shown(const QString &text, const QString &style)
    {
        window.setFont(windowFont());
        label->setText(text);
        label->setStyleSheet(style);
    }
    QImage picture()
    {
        label->adjustSize();
        return label->grab().toImage();
    }
};

// For each character: the family of the face that draws it and the glyph it draws.
QStringList glyphsOf(const QFont &font, const QString &text)
{
    QStringList glyphs;
    const QList<uint> codePoints = text.toUcs4();
    for (const uint codePoint : codePoints) {
        const char32_t character = codePoint;
        QTextLayout layout(QString::fromUcs4(&character, 1), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns())
            glyphs << run.rawFont().familyName() + QLatin1Char(':') + QString::number(run.glyphIndexes().value(0));
    }
    return glyphs;
}

const QString kSidebar = QStringLiteral("\u2302  Home+  New\u2630  Open\u29D7  Recent Files\u2399  Print\u21A4  Export to PDF"
                                        "\u2699  Settings?  Help\u24D8  About TAVRIN\u23FB  Exit");
// Arrows, checks, stars, music, mathematics, technical and dingbat symbols: faces whose ranges overlap.
const QString kSymbols = QStringLiteral("\u2192\u21D2\u2713\u2717\u2605\u2606\u266A\u2211\u222B\u2260\u2318\u23CF\u26A0\u260E"
                                        "\u2709\u27A4\u2B50\u29D7\u2399\u24D8\u23FB");

} // namespace

class FallbackFacesTest : public QObject
{
    Q_OBJECT

private slots:
    void otherSizesDrawTheSameGlyphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("style");
        const QString plain = QStringLiteral("QLabel { font-size: 14px; }");
        QTest::newRow("sidebar at 14 px") << kSidebar << plain;
        QTest::newRow("sidebar at 22 px, bold") << kSidebar << QStringLiteral("QLabel { font-size: 22px; font-weight: bold; }");
        QTest::newRow("symbols at 14 px") << kSymbols << plain;
        QTest::newRow("symbols at 18 px, italic") << kSymbols << QStringLiteral("QLabel { font-size: 18px; font-style: italic; }");
        QTest::newRow("symbols at 11 px, bold") << kSymbols << QStringLiteral("QLabel { font-size: 11px; font-weight: bold; }");
    }

    void otherSizesDrawTheSameGlyphs()
    {
        QFETCH(QString, text);
        QFETCH(QString, style);

        const FallbackFaces found = tavrin::fallbackFaces(windowFont(), text);
        QCOMPARE(found.family, QFontInfo(windowFont()).family());
        // The text font lacks these characters, so there are faces to name; otherwise nothing here
        // would be shown.
        QVERIFY2(!found.faces.isEmpty(), qPrintable(found.family));
        QVERIFY(!found.faces.contains(found.family));

        Shown plain(text, style);
        Shown named(text, style);
        named.label->setFont(tavrin::withFallbackFaces(found));
        named.label->ensurePolished();
        plain.label->ensurePolished();
        QCOMPARE(named.label->font().families(), QStringList{found.family} + found.faces);
        QCOMPARE(QFontInfo(named.label->font()).pixelSize(), QFontInfo(plain.label->font()).pixelSize());

        QCOMPARE(glyphsOf(named.label->font(), text), glyphsOf(plain.label->font(), text));
        QVERIFY(named.picture() == plain.picture());
    }

    void textInTheFontNeedsNoFaces()
    {
        const FallbackFaces found = tavrin::fallbackFaces(windowFont(), QStringLiteral("+  New ?  Help Recent Files"));
        QVERIFY(found.faces.isEmpty());
        // Nothing set, so a widget given it keeps the font it inherits.
        QCOMPARE(tavrin::withFallbackFaces(found).resolveMask(), 0u);
    }
};

QTEST_MAIN(FallbackFacesTest)
#include "tst_fallback_faces.moc"
