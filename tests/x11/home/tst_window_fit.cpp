#include "doc_window.h"
#include "home_window.h"
#include "launcher_app.h"
#include "temp_home.h"

#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace tavrin;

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

        const QRect available = window.screen()->availableGeometry();
        QTRY_VERIFY2(available.contains(window.frameGeometry()),
                     qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                                    .arg(window.frameGeometry().x())
                                    .arg(window.frameGeometry().y())
                                    .arg(window.frameGeometry().width())
                                    .arg(window.frameGeometry().height())
                                    .arg(available.width())
                                    .arg(available.height())));
        // The frame really is a window manager's: the window is framed, not borderless.
        QVERIFY(window.frameGeometry().height() > window.geometry().height());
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

    void editionWindowFits()
    {
        Tavrin::DocWindow window(Tavrin::Write, QString(), Tavrin::EngineSources{});
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QRect available = window.screen()->availableGeometry();
        QTRY_VERIFY(available.contains(window.frameGeometry()));
        QVERIFY(window.frameGeometry().height() > window.geometry().height());
    }

private:
    std::unique_ptr<test::TempHome> m_home;
};

QTEST_MAIN(TestWindowFit)
#include "tst_window_fit.moc"
