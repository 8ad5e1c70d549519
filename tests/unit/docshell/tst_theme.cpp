/*
 * Checks the brand table, the generated application stylesheet and how that stylesheet paints a
 * real main window. brandFor maps an AppKind to a Brand, and appStylesheet turns a Brand into
 * stylesheet text. The tests trace every six-digit colour in that text back to the brand's three
 * colours or the shared palette table in tavrin::look. The last test applies the stylesheet to a
 * shown QMainWindow and samples grabbed pixels, which is why the file ends with QTEST_MAIN rather
 * than a GUI-less main.
 */
#include "look_palette.h"
#include "brand.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QToolBar>
#include <QtTest>

using namespace Tavrin;


class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    // Each row names an AppKind by its int value. The launcher brand is expected not only for 0
    // but also for 4 and -1, so brandFor must fall back to it for values past either end of the
    // range.
    void brandTable_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("texts"); // key, displayName, iconPath, engineSwitch, defaultExt
        QTest::addColumn<QStringList>("colours"); // primary, primaryDark, primaryLight
        QTest::newRow("write") << 1
                               << QStringList{"write", "Tavrin Write™", ":/icons/tavrin-write.png", "--writer", "docx"}
                               << QStringList{"#1E6FD9", "#13508F", "#0072EF"};
        QTest::newRow("sheets") << 2
                                << QStringList{"sheets", "Tavrin Sheets™", ":/icons/tavrin-sheets.png", "--calc", "xlsx"}
                                << QStringList{"#248740", "#1C6E33", "#24883C"};
        QTest::newRow("present") << 3
                                 << QStringList{"present", "Tavrin Present™", ":/icons/tavrin-present.png", "--impress",
                                                "pptx"}
                                 << QStringList{"#C8501B", "#A33E0C", "#CD4D00"};
        const QStringList launcher{"launcher", "Tavrin Productivity Suite™", ":/icons/tavrin-launcher.png", "", ""};
        const QStringList launcherColours{"#2F3A4A", "#1C2330", "#0072EF"};
        QTest::newRow("launcher 0") << 0 << launcher << launcherColours;
        QTest::newRow("out of range 4") << 4 << launcher << launcherColours;
        QTest::newRow("negative") << -1 << launcher << launcherColours;
    }
    void brandTable()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, colours);
        // Casting the plain int lets the out-of-range rows reach brandFor with values that no
        // enumerator names.
        const Brand brand = brandFor(static_cast<AppKind>(kind));
        QCOMPARE(QStringList({brand.key, brand.displayName, brand.iconPath, brand.engineSwitch, brand.defaultExt}),
                 texts);
        // Comparing QColor values rather than strings makes the case of the table's hex digits
        // irrelevant.
        QCOMPARE(brand.primary, QColor::fromString(colours.at(0)));
        QCOMPARE(brand.primaryDark, QColor::fromString(colours.at(1)));
        QCOMPARE(brand.primaryLight, QColor::fromString(colours.at(2)));
        QVERIFY(brand.displayName.endsWith(QChar(0x2122)));
        // QColor::fromString gives an invalid colour for a string it cannot parse, and two invalid
        // colours compare equal. Without this check, a typo in the table and a broken brand colour
        // could pass together.
        QVERIFY(brand.primary.isValid() && brand.primaryDark.isValid() && brand.primaryLight.isValid());
    }

    // The colours are written in lower case, as QColor::name() spells them. The case-sensitive
    // contains in the test below then requires the stylesheet to spell the brand colours in lower
    // case too.
    void stylesheetIsTheTemplateWithTheBrandColours_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("write") << 1 << QStringList{"#1e6fd9", "#13508f", "#0072ef"};
        QTest::newRow("sheets") << 2 << QStringList{"#248740", "#1c6e33", "#24883c"};
        QTest::newRow("present") << 3 << QStringList{"#c8501b", "#a33e0c", "#cd4d00"};
        QTest::newRow("launcher") << 0 << QStringList{"#2f3a4a", "#1c2330", "#0072ef"};
    }
    // The brand's three colours, and every other colour from the suite's one palette.
    void stylesheetIsTheTemplateWithTheBrandColours()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, names);
        const QString sheet = appStylesheet(brandFor(static_cast<AppKind>(kind)));
        QVERIFY(!sheet.contains(QLatin1Char('%')));
        // The pattern catches only a brace directly followed by a lower-case letter. Ordinary rule
        // blocks opened with "{" and a space or line break pass, while a leftover such as
        // "{header}" fails.
        QVERIFY(!sheet.contains(QRegularExpression(QStringLiteral("\\{[a-z]")))); // no "{palette name}" left
        for (const QString &name : names)
            QVERIFY2(sheet.contains(name), qPrintable(name));
        QStringList known = names;
        for (const tavrin::look::NamedColour &entry : tavrin::look::paletteTable())
            known << entry.value.name();
        // This matches exactly six hex digits ending at a word boundary: "#1e6fd9;" matches, while
        // a three-digit or eight-digit colour never matches and goes unchecked.
        const QRegularExpression hex(QStringLiteral("#[0-9A-Fa-f]{6}\\b"));
        for (auto it = hex.globalMatch(sheet); it.hasNext();) {
            // The match is lower-cased to meet the lower-case names in known, so an upper-case
            // spelling in the stylesheet still counts as a palette colour.
            const QString colour = it.next().captured().toLower();
            QVERIFY2(known.contains(colour), qPrintable(colour + QStringLiteral(" is not in the palette")));
        }
    }

    // The suite's navy frames every edition's window; the edition's colour is the strip under
    // its tool bar.
    void stylesheetParsesAndColoursTheBars()
    {
        // Qt reports a stylesheet it cannot parse as a warning, so any warning mentioning a
        // stylesheet or parsing now fails the test instead of passing unnoticed.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("(?i)style ?sheet|parse")));
        QMainWindow window;
        window.setStyleSheet(appStylesheet(brandFor(Sheets)));
        window.menuBar()->addMenu(QStringLiteral("&File"));
        QToolBar *tools = window.addToolBar(QStringLiteral("Main"));
        tools->addAction(QStringLiteral("New"));
        window.setCentralWidget(new QWidget);
        // At 400 pixels wide there is ample bar to the right of the single short menu title, where
        // the pixel below is sampled.
        window.resize(400, 200);
        window.show();
        // Waiting for exposure makes the grabs below show the bars styled and sized as they are on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage bar = window.menuBar()->grab().toImage();
        // With a width above 20, column width - 10 lies inside the image and to the right of the
        // menu title.
        QVERIFY(bar.width() > 20);
        // Right of the only menu title nothing but the bar's background is painted.
        QCOMPARE(QColor(bar.pixel(bar.width() - 10, bar.height() / 2)),
                 tavrin::look::colour(tavrin::look::Colour::HeaderMiddle));
        const QImage strip = tools->grab().toImage();
        // Two pixels above the bottom edge lies the edition strip, where Sheets' primary colour
        // from the brand table is expected; the middle of the bar shows the palette's PaperBar.
        QCOMPARE(QColor(strip.pixel(strip.width() - 10, strip.height() - 2)), QColor::fromString("#248740"));
        QCOMPARE(QColor(strip.pixel(strip.width() - 10, strip.height() / 2)),
                 tavrin::look::colour(tavrin::look::Colour::PaperBar));
    }
};

// QTEST_MAIN sets up a widget-capable application object for the shown window; the export test
// uses the GUI-less form.
QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
