#include "doc_window.h"
#include "home_window.h"
#include "named_widget.h"
#include "launcher_app.h"
#include "modal_driver.h"
#include "suite_windows.h"
#include "temp_home.h"
#include "tile_button.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace tavrin;

namespace {

// The part of `widget` its window shows, in global coordinates: its rectangle cut by every
// ancestor's (a scroll area's viewport hides what lies outside it).
QRect shownPart(const QWidget *widget)
{
    QRect shown(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    for (const QWidget *ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        shown &= QRect(ancestor->mapToGlobal(QPoint(0, 0)), ancestor->size());
        if (ancestor->isWindow())
            break;
    }
    return shown;
}

// A control is usable where it is when the screen shows it, whole or (a list taller than the
// view) enough of it to see and click.
bool usableOnScreen(const QWidget *widget, const QRect &available)
{
    const QRect shown = shownPart(widget);
    const QSize enough = widget->size().boundedTo(QSize(40, 40));
    return !shown.isEmpty() && available.contains(shown) && shown.width() >= enough.width()
           && shown.height() >= enough.height();
}

QString describe(const QWidget *widget)
{
    const QRect shown = shownPart(widget);
    return QStringLiteral("\"%1\" (%2) at %3,%4 %5x%6, shown %7,%8 %9x%10")
        .arg(widget->accessibleName(), QString::fromLatin1(widget->metaObject()->className()))
        .arg(widget->mapToGlobal(QPoint(0, 0)).x())
        .arg(widget->mapToGlobal(QPoint(0, 0)).y())
        .arg(widget->width())
        .arg(widget->height())
        .arg(shown.x())
        .arg(shown.y())
        .arg(shown.width())
        .arg(shown.height());
}

// The window manager has framed `window` (not borderless) and the frame lies on the screen. The
// frame is read from the native window each time: a widget keeps the margins it last heard of
// with a move, which may date from before the frame was there.
void verifyFramedOnScreen(QWidget *window)
{
    // Active: the window manager has taken the window in.
    QVERIFY(QTest::qWaitForWindowActive(window, test::kEventTimeoutMs));
    QWindow *native = window->windowHandle();
    QVERIFY(native);
    QTRY_VERIFY_WITH_TIMEOUT(native->frameGeometry().height() > native->geometry().height(), test::kEventTimeoutMs);
    const QRect available = window->screen()->availableGeometry();
    QTRY_VERIFY2(available.contains(native->frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                                .arg(native->frameGeometry().x())
                                .arg(native->frameGeometry().y())
                                .arg(native->frameGeometry().width())
                                .arg(native->frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
}

// Every named control of `window` lies on the screen, or Tab brings it there: the walk goes round
// the focus chain from the focused control, as a keyboard user would, and each control it reaches
// must be usable while it has the focus. Returns what failed, one line each.
QStringList unreachableControls(QWidget *window)
{
    const QRect available = window->screen()->availableGeometry();
    QStringList failed;
    QSet<QWidget *> reached;
    if (!QApplication::focusWidget())
        window->setFocus(Qt::TabFocusReason);
    // Once round: the walk ends at the first control Tab reaches a second time.
    for (int step = 0; step < 400 && QApplication::focusWidget(); ++step) {
        QWidget *focused = QApplication::focusWidget();
        if (reached.contains(focused))
            break;
        reached.insert(focused);
        if (!usableOnScreen(focused, available))
            failed << QStringLiteral("focused but not on screen: ") + describe(focused);
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Tab);
        if (QApplication::focusWidget() == focused)
            break; // the window's only control
    }
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->accessibleName().isEmpty() || !control->isVisibleTo(window) || !control->isEnabled()
            || !(control->focusPolicy() & Qt::TabFocus))
            continue;
        if (!reached.contains(control) && !usableOnScreen(control, available))
            failed << QStringLiteral("neither on screen nor reached by Tab: ") + describe(control);
    }
    return failed;
}

} // namespace

// On a screen smaller than the designed window, under a real window manager: the window's frame
// lies within the screen and the parts below the fold scroll into view.
class TestWindowFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        applyLauncherIdentity(*qApp);
        // A run that promises a scale must really have it, or it proves nothing about scaling.
        const qreal expectedScale = qEnvironmentVariable("TAVRIN_EXPECTED_SCALE", QStringLiteral("1")).toDouble();
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), expectedScale);
        const QSize screen = QGuiApplication::primaryScreen()->size();
        QVERIFY2(screen.width() < 1680 && screen.height() < 940, "the screen must be smaller than the window's design");
    }
    void init() { m_home = std::make_unique<test::TempHome>(); }
    void cleanup() { m_home.reset(); }

    void homeWindowFits()
    {
        HomeWindow window;
        LaunchSetup setup;
        setup.applicationDir = m_home->filePath(QStringLiteral("app")); // nothing there: nothing starts
        window.setLaunchSetup(setup);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        verifyFramedOnScreen(&window);
        if (QTest::currentTestFailed())
            return;
        const QRect available = window.screen()->availableGeometry();
        QVERIFY(window.minimumSize().width() <= available.width());
        QVERIFY(window.minimumSize().height() <= available.height());

        // The body is taller than the room left for it: it scrolls, down to the template list.
        auto *scroll = window.findChild<QScrollArea *>(QStringLiteral("homeScroll"));
        QVERIFY(scroll);
        QScrollBar *bar = scroll->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        QVERIFY(bar->isVisible());
        auto *combo = window.findChild<QComboBox *>();
        QVERIFY(combo);
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        // Three columns side by side: nothing to scroll sideways for.
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        const QRect inViewport(combo->mapTo(scroll->viewport(), QPoint(0, 0)), combo->size());
        QVERIFY(scroll->viewport()->rect().contains(inViewport));
        const QRect onScreen(combo->mapToGlobal(QPoint(0, 0)), combo->size());
        QVERIFY(available.contains(onScreen));
    }

    // The home screen reflows instead of scrolling sideways: where the three columns do not fit
    // side by side, the right column goes under the tiles. The logo matches the screen's pixels.
    void homeWindowReflows()
    {
        HomeWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *scroll = window.findChild<QScrollArea *>(QStringLiteral("homeScroll"));
        QVERIFY(scroll);
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());

        auto *right = window.findChild<QWidget *>(QStringLiteral("homeRight"));
        QVERIFY(right);
        QRect tiles;
        for (TileButton *tile : window.findChildren<TileButton *>())
            tiles |= QRect(tile->mapTo(&window, QPoint(0, 0)), tile->size());
        const QRect column(right->mapTo(&window, QPoint(0, 0)), right->size());
        QVERIFY(!tiles.isEmpty());
        // Beside the tiles or under them, never over them, and never cut at the window's edge.
        QVERIFY(column.left() >= tiles.right() || column.top() >= tiles.bottom());
        QVERIFY2(column.right() <= scroll->viewport()->mapTo(&window, QPoint(scroll->viewport()->width() - 1, 0)).x(),
                 "the right column runs past the window's edge");

        const qreal ratio = window.devicePixelRatioF();
        QLabel *logo = test::named<QLabel>(&window, QStringLiteral("TAVRIN Meridel logo"));
        QVERIFY(logo);
        // Drawn for the screen's pixels, not a smaller picture enlarged.
        QCOMPARE(logo->pixmap().devicePixelRatio(), ratio > 1 ? ratio : 1.0);
        QCOMPARE(logo->pixmap().height(), qRound(96 * std::max<qreal>(ratio, 1)));
    }

    // Every window of the suite, the dialogs included: its frame lies on the screen, and each of
    // its named controls is on the screen or Tab brings it there.
    void everyWindowFits_data()
    {
        QTest::addColumn<int>("row");
        const QList<test::SuiteWindow> windows = test::suiteWindows();
        for (int i = 0; i < windows.size(); ++i)
            QTest::newRow(qPrintable(windows.at(i).name)) << i;
    }
    void everyWindowFits()
    {
        QFETCH(int, row);
        bool checked = false;
        test::suiteWindows().at(row).open([&](QWidget *window) {
            const std::unique_ptr<QObject> held = test::holdOpenModal();
            verifyFramedOnScreen(window);
            if (QTest::currentTestFailed())
                return;
            const QStringList failed = unreachableControls(window);
            QVERIFY2(failed.isEmpty(), qPrintable(QLatin1Char('\n') + failed.join(QLatin1Char('\n'))));
            checked = true;
        });
        QVERIFY(checked);
    }

    void editionWindowFits()
    {
        Tavrin::DocWindow window(Tavrin::Write, QString(), Tavrin::EngineSources{});
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        verifyFramedOnScreen(&window);
    }

private:
    std::unique_ptr<test::TempHome> m_home;
};

QTEST_MAIN(TestWindowFit)
#include "tst_window_fit.moc"
