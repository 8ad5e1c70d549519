/*
 * Fills the recent store with eight files, opens a maximized home window and scrolls its recent
 * table as far down as it goes. It then opens the row menu on the lowest visible row, once by a
 * left click on column 4 and once by a context-menu event. It requires the menu's frame to fit the
 * screen's available area. It grabs the screen and retries until every enabled entry has some
 * pixel at least 4.5:1 against the menu background.
 */
#include "contrast.h"
#include "home_window.h"
#include "launcher_app.h"
#include "recent_store.h"
#include "recent_table.h"
#include "temp_home.h"
#include "test_files.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

#include <memory>

using namespace tavrin;

// The recent row's menu ("…" or right-click) on a 1366x768 screen under a real window manager:
// it lies wholly on the screen, and every entry reads on the menu's own background, as the X
// server shows it.
class TestRowMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyLauncherIdentity(*qApp); }
    // Each data row runs in a fresh TempHome, created before the row and dropped after it.
    void init() { m_home = std::make_unique<test::TempHome>(); }
    void cleanup() { m_home.reset(); }

    void menuFitsAndReads_data()
    {
        QTest::addColumn<bool>("rightClick");
        QTest::newRow("the \u2026 cell") << false;
        QTest::newRow("right click") << true;
    }
    void menuFitsAndReads()
    {
        QFETCH(bool, rightClick);
        const QString store = Tavrin::RecentStore::settingsPathOf(QStringLiteral("Tavrin Write"));
        // Eight existing files, each pushed to the store, so the table holds more rows than the
        // first screenful and the chosen row sits low on the screen; a failed write or push stops
        // the row.
        for (int i = 0; i < 8; ++i) {
            const QString path = m_home->filePath(QStringLiteral("Documents/Letter %1.docx").arg(i));
            QVERIFY(test::writeTestFile(path, "content\n"));
            QVERIFY(Tavrin::RecentStore::push(store, path));
        }
        HomeWindow window;
        LaunchSetup setup;
        setup.applicationDir = m_home->filePath(QStringLiteral("app")); // nothing there: nothing starts
        window.setLaunchSetup(setup);
        window.showMaximized();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *table = window.findChild<RecentTable *>();
        QVERIFY(table && table->isVisible());
        // The lowest row the table shows, brought as far down the screen as the window goes.
        auto *scroll = window.findChild<QScrollArea *>(QStringLiteral("homeScroll"));
        scroll->ensureWidgetVisible(table, 0, 0);
        // The point two pixels in from the viewport's bottom-left corner hits the last row that is
        // at least partly shown; indexAt gives row -1 when no row is there, as with fewer rows
        // than fit, so the last row is used instead.
        int last = table->indexAt(QPoint(2, table->viewport()->height() - 2)).row();
        if (last < 0)
            last = table->rowCount() - 1;
        // Both variants aim at the centre of column 4: the left click presses that cell, and the
        // context-menu event is placed there.
        const QModelIndex cell = table->model()->index(last, 4);
        const QPoint at = table->visualRect(cell).center();
        if (rightClick) {
            // A synthetic mouse-reason QContextMenuEvent carries both the viewport-local point and
            // its global position, as a real right click would.
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(table->viewport(), &event);
        } else {
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        }
        // The menu can open after the event returns, so this polls until the active popup is a
        // QMenu.
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(QTest::qWaitForWindowExposed(menu));

        // availableGeometry leaves out the areas the desktop reserves, and frameGeometry includes
        // any frame, so the whole menu must fit in the usable part of the screen.
        const QRect screen = menu->screen()->availableGeometry();
        QVERIFY2(screen.contains(menu->frameGeometry()),
                 qPrintable(QStringLiteral("menu at %1,%2 %3x%4 on a %5x%6 screen")
                                .arg(menu->frameGeometry().x())
                                .arg(menu->frameGeometry().y())
                                .arg(menu->width())
                                .arg(menu->height())
                                .arg(screen.width())
                                .arg(screen.height())));

        // What the X server shows there: each entry's text against the menu's background, once
        // the menu has reached the screen.
        int entries = 0;
        // QTRY_COMPARE calls this repeatedly, so it recounts entries and grabs the screen afresh
        // on each call.
        auto unreadable = [menu, &entries] {
            const QImage shown =
                menu->screen()->grabWindow(0, menu->x(), menu->y(), menu->width(), menu->height()).toImage();
            QStringList found;
            entries = 0;
            for (QAction *action : menu->actions()) {
                if (action->isSeparator() || !action->isEnabled())
                    continue;
                ++entries;
                const QRect area = menu->actionGeometry(action);
                // The background is sampled 2 pixels inside the entry's left edge at its vertical
                // centre; best starts at 1.0, the lowest possible ratio, so an entry whose pixels
                // all match the background scores 1.00 and fails.
                const QColor background = shown.pixelColor(area.left() + 2, area.center().y());
                double best = 1.0;
                for (int y = area.top(); y <= area.bottom(); ++y) {
                    for (int x = area.left(); x <= area.right(); ++x)
                        best = std::max(best, test::contrastRatio(shown.pixelColor(x, y), background));
                }
                // 4.5:1 is the AA threshold for normal text; a failing entry is listed as its text
                // and ratio, e.g. "Open (3.12:1)".
                if (best < 4.5)
                    found << QStringLiteral("%1 (%2:1)").arg(action->text()).arg(best, 0, 'f', 2);
            }
            return found.join(QLatin1String(", "));
        };
        QTRY_COMPARE(unreadable(), QString());
        // Uses the count from the last pass, so a menu with fewer than four enabled entries cannot
        // pass by having nothing to measure.
        QVERIFY(entries >= 4);
        menu->close();
    }

private:
    std::unique_ptr<test::TempHome> m_home;
};

QTEST_MAIN(TestRowMenu)
#include "tst_row_menu_x11.moc"
