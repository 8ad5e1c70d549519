#include "tavrin_theme.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QtTest>

using namespace Tavrin;

namespace {

// The style sheet as its layout rules describe it, assembled here independently of the product:
// a leading line break, each rule on its own line indented by 8 spaces, long rules continued on a
// line indented by 23 spaces, and a closing line break followed by 4 spaces.
QString expectedTemplate()
{
    const QList<QStringList> rules = {
        {"QMainWindow, QDialog { background: #F6F8FB; color: #1A2230; }"},
        {"QMenuBar { background: %1; color: white; padding: 2px; }"},
        {"QMenuBar::item { padding: 4px 10px; background: transparent; }"},
        {"QMenuBar::item:selected { background: %2; border-radius: 4px; }"},
        {"QMenu { background: white; color: #1A2230; border: 1px solid #D6DDE6; }"},
        {"QMenu::item:selected { background: %3; color: white; }"},
        {"QToolBar { background: #ECF1F7; border: none; padding: 4px; spacing: 4px; }"},
        {"QToolButton { background: white; border: 1px solid #D6DDE6; border-radius: 6px;",
         "padding: 6px 10px; color: #1A2230; }"},
        {"QToolButton:hover { background: %3; color: white; border-color: %1; }"},
        {"QToolButton:pressed { background: %2; color: white; }"},
        {"QStatusBar { background: %1; color: white; }"},
        {"QPushButton { background: %1; color: white; border: none; border-radius: 8px;",
         "padding: 8px 16px; font-weight: 600; }"},
        {"QPushButton:hover { background: %3; }"},
        {"QPushButton:pressed { background: %2; }"},
        {"QPushButton[flat=\"true\"] { background: white; color: %1; border: 1px solid %1; }"},
        {"QListWidget { background: white; border: 1px solid #D6DDE6; border-radius: 8px; }"},
        {"QLabel#AppTitle { font-size: 22px; font-weight: 700; color: %1; }"},
        {"QLabel#AppTag   { font-size: 12px; color: #5A6A80; }"},
        {"QTabWidget::pane { border: 1px solid #D6DDE6; background: white; }"},
        {"QTabBar::tab { background: #ECF1F7; padding: 6px 14px; border-top-left-radius: 6px;",
         "border-top-right-radius: 6px; }"},
        {"QTabBar::tab:selected { background: white; color: %1; font-weight: 600; }"},
    };
    QStringList lines;
    for (const QStringList &rule : rules) {
        lines << QString(8, QLatin1Char(' ')) + rule.at(0);
        if (rule.size() > 1)
            lines << QString(23, QLatin1Char(' ')) + rule.at(1);
    }
    return QLatin1Char('\n') + lines.join(QLatin1Char('\n')) + QLatin1Char('\n') + QString(4, QLatin1Char(' '));
}

} // namespace

class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    void brandTable_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("texts"); // key, displayName, iconPath, engineSwitch, defaultExt
        QTest::addColumn<QStringList>("colours"); // primary, primaryDark, primaryLight
        QTest::newRow("write") << 1
                               << QStringList{"write", "Tavrin Write™", ":/icons/tavrin-write.png", "--writer", "docx"}
                               << QStringList{"#1E6FD9", "#13508F", "#4FA3FF"};
        QTest::newRow("sheets") << 2
                                << QStringList{"sheets", "Tavrin Sheets™", ":/icons/tavrin-sheets.png", "--calc", "xlsx"}
                                << QStringList{"#2BA24C", "#1C6E33", "#5FD57C"};
        QTest::newRow("present") << 3
                                 << QStringList{"present", "Tavrin Present™", ":/icons/tavrin-present.png", "--impress",
                                                "pptx"}
                                 << QStringList{"#E05A1E", "#A33E0C", "#FF9B5F"};
        const QStringList launcher{"launcher", "Tavrin Productivity Suite™", ":/icons/tavrin-launcher.png", "", ""};
        const QStringList launcherColours{"#2F3A4A", "#1C2330", "#4FA3FF"};
        QTest::newRow("launcher 0") << 0 << launcher << launcherColours;
        QTest::newRow("out of range 4") << 4 << launcher << launcherColours;
        QTest::newRow("negative") << -1 << launcher << launcherColours;
    }
    void brandTable()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, colours);
        const Brand brand = brandFor(static_cast<AppKind>(kind));
        QCOMPARE(QStringList({brand.key, brand.displayName, brand.iconPath, brand.engineSwitch, brand.defaultExt}),
                 texts);
        QCOMPARE(brand.primary, QColor::fromString(colours.at(0)));
        QCOMPARE(brand.primaryDark, QColor::fromString(colours.at(1)));
        QCOMPARE(brand.primaryLight, QColor::fromString(colours.at(2)));
        QVERIFY(brand.displayName.endsWith(QChar(0x2122)));
        QVERIFY(brand.primary.isValid() && brand.primaryDark.isValid() && brand.primaryLight.isValid());
    }

    void stylesheetIsTheTemplateWithTheBrandColours_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("write") << 1 << QStringList{"#1e6fd9", "#13508f", "#4fa3ff"};
        QTest::newRow("sheets") << 2 << QStringList{"#2ba24c", "#1c6e33", "#5fd57c"};
        QTest::newRow("present") << 3 << QStringList{"#e05a1e", "#a33e0c", "#ff9b5f"};
        QTest::newRow("launcher") << 0 << QStringList{"#2f3a4a", "#1c2330", "#4fa3ff"};
    }
    void stylesheetIsTheTemplateWithTheBrandColours()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, names);
        const QString templ = expectedTemplate();
        QCOMPARE(templ.toUtf8().size(), 1711);
        QString expected = templ;
        expected.replace(QLatin1String("%1"), names.at(0));
        expected.replace(QLatin1String("%2"), names.at(1));
        expected.replace(QLatin1String("%3"), names.at(2));
        const QString sheet = appStylesheet(brandFor(static_cast<AppKind>(kind)));
        QCOMPARE(sheet.toUtf8(), expected.toUtf8());
        QVERIFY(!sheet.contains(QLatin1Char('%')));
    }

    void stylesheetParsesAndColoursTheMenuBar()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("(?i)style ?sheet|parse")));
        QMainWindow window;
        window.setStyleSheet(appStylesheet(brandFor(Sheets)));
        window.menuBar()->addMenu(QStringLiteral("&File"));
        window.resize(400, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage bar = window.menuBar()->grab().toImage();
        QVERIFY(bar.width() > 20);
        // Right of the only menu title nothing but the bar's background is painted.
        QCOMPARE(QColor(bar.pixel(bar.width() - 10, bar.height() / 2)), QColor::fromString("#2BA24C"));
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
