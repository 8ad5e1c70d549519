#include "launcher_app.h"
#include "suite_windows.h"
#include "temp_home.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QtTest>

#include <memory>

using namespace tavrin;

// A click on a list, table or row gives it the keyboard focus, in every window of the suite: Enter
// then acts on what was clicked, not on whatever had the focus before.
class TestClickFocus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        applyLauncherIdentity(*qApp);
        m_home = std::make_unique<test::TempHome>();
    }

    void cleanupTestCase() { m_home.reset(); }

    void clickFocusesEveryList_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("lists"); // Settings shows values and buttons only
        const QList<test::SuiteWindow> windows = test::suiteWindows();
        for (int i = 0; i < windows.size(); ++i) {
            if (!windows.at(i).dialog) // the dialogs are the toolkit's own boxes
                QTest::newRow(qPrintable(windows.at(i).name)) << i << !windows.at(i).name.contains(QLatin1String("Settings"));
        }
    }

    void clickFocusesEveryList()
    {
        QFETCH(int, row);
        QFETCH(bool, lists);
        QStringList clicked;
        QStringList unfocused;
        test::suiteWindows().at(row).open([&](QWidget *window) {
            // A window beside its owner counts as active while its owner is (shared activation):
            // make it the active one itself, as the user's first click in it would.
            QApplication::setActiveWindow(window);
            QTRY_COMPARE(QApplication::activeWindow(), window);
            for (QAbstractItemView *view : window->findChildren<QAbstractItemView *>()) {
                if (!view->isVisibleTo(window) || view->window() != window || qobject_cast<QHeaderView *>(view))
                    continue; // a combo box's closed list, a page not shown, a table's header
                // Somewhere else first, so that the click has to move it.
                window->setFocus(Qt::OtherFocusReason);
                const QModelIndex first = view->model()->index(0, 0);
                const QPoint at = first.isValid() ? view->visualRect(first).center() : view->viewport()->rect().center();
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
                clicked << view->accessibleName();
                if (QApplication::focusWidget() != view)
                    unfocused << view->accessibleName() + QStringLiteral(" (focus on %1)")
                                     .arg(QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                                      : "nothing");
            }
        });
        QCOMPARE(!clicked.isEmpty(), lists);
        QVERIFY2(unfocused.isEmpty(), qPrintable(QStringLiteral("a click left the focus elsewhere: ")
                                                  + unfocused.join(QLatin1String(", "))));
    }

private:
    std::unique_ptr<test::TempHome> m_home;
};

QTEST_MAIN(TestClickFocus)
#include "tst_click_focus.moc"
