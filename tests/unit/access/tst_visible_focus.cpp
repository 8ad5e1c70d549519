#include "launcher_app.h"
#include "suite_windows.h"
#include "temp_home.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QtTest>

#include <memory>

using namespace tavrin;

namespace {

QString describe(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(" \"")
        + (accessible ? accessible->text(QAccessible::Name) : QString()) + QLatin1Char('"');
}

} // namespace

// Under the suite's style sheets, every stop of a window's tab chain looks different while it has
// the keyboard focus than once the focus has moved on.
class TestVisibleFocus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        applyLauncherIdentity(*qApp);
        m_home = std::make_unique<test::TempHome>();
    }

    void cleanupTestCase() { m_home.reset(); }

    void everyTabStopShowsItsFocus_data()
    {
        QTest::addColumn<int>("row");
        const QList<test::SuiteWindow> windows = test::suiteWindows();
        for (int i = 0; i < windows.size(); ++i) {
            if (!windows.at(i).dialog) // the dialogs are the toolkit's own boxes
                QTest::newRow(qPrintable(windows.at(i).name)) << i;
        }
    }

    void everyTabStopShowsItsFocus()
    {
        QFETCH(int, row);
        QStringList walked;
        QStringList unmarked;
        test::suiteWindows().at(row).open([&](QWidget *window) {
            QList<QWidget *> stops;
            QWidget *previous = nullptr;
            QImage previousFocused;
            // Round the chain once: it ends where it began.
            for (int step = 0; step < 50; ++step) {
                QWidget *from = QApplication::focusWidget();
                QTest::keyClick(from ? from : window, Qt::Key_Tab);
                QWidget *focus = QApplication::focusWidget();
                QVERIFY(focus);
                if (previous && previous->grab().toImage() == previousFocused)
                    unmarked << describe(previous);
                if (stops.contains(focus))
                    break;
                stops << focus;
                walked << describe(focus);
                previous = focus;
                previousFocused = focus->grab().toImage();
            }
        });
        // Every window has at least a list and two controls (the print center without printers no more).
        QVERIFY2(walked.size() >= 3, qPrintable(walked.join(QLatin1String(", "))));
        QVERIFY2(unmarked.isEmpty(), qPrintable(QStringLiteral("no visible focus: ") + unmarked.join(QLatin1String(", "))));
    }

private:
    std::unique_ptr<test::TempHome> m_home;
};

QTEST_MAIN(TestVisibleFocus)
#include "tst_visible_focus.moc"
