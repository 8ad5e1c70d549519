#include "contrast.h"
#include "home_window.h"
#include "module_tile.h"
#include "launcher_app.h"
#include "look.h"
#include "recent_store.h"
#include "recent_table.h"
#include "suite_windows.h"
#include "temp_home.h"
#include "test_files.h"
#include "tile_button.h"

#include <QApplication>
#include <QFile>
#include <QtTest>

#include <memory>

using namespace tavrin;
using tavrin::test::ContrastPair;

namespace {

// Every pair that fails AA, as report lines; the whole report goes to the test log.
QStringList failures(const QList<ContrastPair> &pairs)
{
    qInfo().noquote() << '\n' + test::contrastReport(pairs);
    QStringList failing;
    for (const ContrastPair &pair : pairs) {
        if (!pair.passes())
            failing << test::contrastReport({pair});
    }
    return failing;
}

} // namespace

// WCAG 2.1 AA for every text the suite's windows show: labels, buttons, rows in each state and the
// home tiles, each against the pixels really behind it.
class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        applyLauncherIdentity(*qApp);
        m_home = std::make_unique<test::TempHome>();
    }

    void cleanupTestCase() { m_home.reset(); }

    void everyWindow_data()
    {
        QTest::addColumn<int>("row");
        const QList<test::SuiteWindow> windows = test::suiteWindows();
        for (int i = 0; i < windows.size(); ++i) {
            if (!windows.at(i).dialog)
                QTest::newRow(qPrintable(windows.at(i).name)) << i;
        }
    }
    void everyWindow()
    {
        QFETCH(int, row);
        QList<ContrastPair> pairs;
        const test::SuiteWindow window = test::suiteWindows().at(row);
        // Each program runs with its own scheme: the launcher's windows at night, the rest by day.
        const bool night = window.name.startsWith(QLatin1String("home window"));
        QApplication::setPalette(look::palette(night ? look::Scheme::Night : look::Scheme::Day));
        window.open([&](QWidget *shown) { pairs = test::measureWindowText(window.name, shown); });
        QVERIFY2(!pairs.isEmpty(), "no text measured");
        const QStringList failing = failures(pairs);
        QVERIFY2(failing.isEmpty(), qPrintable(QLatin1Char('\n') + failing.join(QLatin1Char('\n'))));
    }

    // The home window's recent rows in each state (listed, selected, greyed because the file is
    // gone, and both) and its tiles' titles and descriptions.
    void homeRowsAndTiles()
    {
        const QString folder = m_home->filePath(QStringLiteral("Documents"));
        const QString present = folder + QStringLiteral("/Report.docx");
        QVERIFY(test::writeTestFile(present, "content\n"));
        const QString store = Tavrin::RecentStore::settingsPathOf(QStringLiteral("Tavrin Write"));
        QVERIFY(Tavrin::RecentStore::push(store, folder + QStringLiteral("/Gone one.docx")));
        QVERIFY(Tavrin::RecentStore::push(store, folder + QStringLiteral("/Gone two.docx")));
        QVERIFY(Tavrin::RecentStore::push(store, present));
        QApplication::setPalette(look::palette(look::Scheme::Night));
        std::unique_ptr<HomeWindow> home(test::newHomeWindow());
        home->show();
        QVERIFY(QTest::qWaitForWindowExposed(home.get()));
        auto *table = home->findChild<RecentTable *>();
        QCOMPARE(table->rowCount(), 3);
        table->setFocus();
        table->selectRow(2); // a greyed row, selected; row 1 greyed, row 0 plain
        QList<ContrastPair> pairs = test::measureWindowText(QStringLiteral("home window"), home.get());

        // The tiles: the same card painted without its texts is the background.
        for (TileButton *tile : home->findChildren<TileButton *>()) {
            for (const tavrin::ModuleTile &entry : moduleTiles()) {
                if (entry.title != tile->accessibleName())
                    continue;
                TileButton blank(QString(), QString(), entry.glyph, entry.accent, entry.accentDark);
                blank.resize(tile->size());
                const QImage shown = tile->grab().toImage().convertToFormat(QImage::Format_RGB32);
                const QImage empty = blank.grab().toImage().convertToFormat(QImage::Format_RGB32);
                const qreal ratio = tile->devicePixelRatioF();
                // The title's line, then the description's lines below it (see TileButton::paintEvent).
                const QRect title = QRect(12, 104, tile->width() - 24, 28);
                const QRect description = QRect(16, 128, tile->width() - 32, tile->height() - 134);
                for (const auto &[area, name] : {std::pair{title, QStringLiteral("title")},
                                                 std::pair{description, QStringLiteral("description")}}) {
                    const ContrastPair pair = test::measureText(
                        QStringLiteral("home window: tile %1 (%2)").arg(entry.title, name), shown, empty,
                        QRect(area.topLeft() * ratio, area.size() * ratio), 4.5);
                    QVERIFY2(pair.ratio > 0, qPrintable(pair.what));
                    pairs << pair;
                }
            }
        }
        int rowStates = 0;
        for (const ContrastPair &pair : pairs)
            rowStates += pair.what.contains(QLatin1String("(selected row, greyed)"))
                         || pair.what.contains(QLatin1String("(row, greyed)"));
        QVERIFY(rowStates > 0);
        const QStringList failing = failures(pairs);
        QVERIFY2(failing.isEmpty(), qPrintable(QLatin1Char('\n') + failing.join(QLatin1Char('\n'))));
    }

private:
    std::unique_ptr<test::TempHome> m_home;
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
