#include "fake_program.h"
#include "home_window.h"
#include "launch_log.h"
#include "launcher_app.h"
#include "modal_driver.h"
#include "recent_store.h"
#include "temp_home.h"
#include "test_files.h"
#include "tile_button.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QtTest>

#include <memory>

using namespace tavrin;

namespace {

// What a screen reader announces first for the widget that has the keyboard focus: the label
// that labels it, or else its name.
QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("(no focus)");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(focus);
    if (!accessible)
        return QStringLiteral("(no interface)");
    const auto labels = accessible->relations(QAccessible::Label);
    return labels.isEmpty() ? accessible->text(QAccessible::Name) : labels.first().first->text(QAccessible::Name);
}

} // namespace

// The home screen with the keyboard alone: Tab follows the reading order (the sidebar, the tiles
// row by row, the recent table, then the right column from top to bottom), and Enter, Return or
// Space carry out what has the focus.
class TestHomeKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyLauncherIdentity(*qApp); }

    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        m_setup.applicationDir = m_home->filePath(QStringLiteral("app"));
        QDir().mkpath(m_setup.applicationDir);
        m_setup.engineSources.fixedCandidates = {m_home->filePath(QStringLiteral("engine/soffice"))};
        m_engine = std::make_unique<test::FakeProgram>(m_setup.engineSources.fixedCandidates.first());
        QVERIFY(m_engine->isValid());
        m_window = std::make_unique<HomeWindow>();
        m_window->setLaunchSetup(m_setup);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void cleanup()
    {
        test::cancelModalHandlers();
        m_window.reset();
        m_engine.reset();
        m_home.reset();
    }

    // The window opens on the first tile, without its ring; Shift+Tab goes back to the sidebar,
    // where the reading order starts, and Tab then walks the whole screen round to it again, each
    // stop showing that it has the focus. With an empty list, the empty state's Open and New stand
    // where the table would.
    void tabFollowsReadingOrder_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QStringList>("recentPart");
        QTest::newRow("a document listed") << true << QStringList{"Recent files"};
        QTest::newRow("an empty list") << false << QStringList{"Open a document", "New document"};
    }
    void tabFollowsReadingOrder()
    {
        QFETCH(bool, listed);
        QFETCH(QStringList, recentPart);
        if (listed) {
            const QString path = m_home->filePath(QStringLiteral("Documents/a.docx"));
            QVERIFY(test::writeTestFile(path, "content\n"));
            QVERIFY(Tavrin::RecentStore::push(Tavrin::RecentStore::settingsPathOf(QStringLiteral("Tavrin Write")), path));
            m_window->refreshRecent();
        }
        const QList<TileButton *> tiles = m_window->findChildren<TileButton *>();
        QCOMPARE(tiles.size(), 4);
        QCOMPARE(QApplication::focusWidget(), tiles.first());
        QVERIFY(!tiles.first()->showsFocusRing());

        QTest::keyClick(m_window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), m_window->findChild<QListWidget *>());
        const QStringList readingOrder = QStringList{"Navigation", "TAVRIN Writer", "TAVRIN Spreadsheet",
                                                     "TAVRIN Presentation", "TAVRIN PDF Fill & Sign",
                                                     "View all recent files"}
                                         + recentPart
                                         + QStringList{"New", "Open", "Print", "Export", "Export to PDF",
                                                       "Export to DOCX", "Create From Template", "Navigation"};
        QStringList walked{focusName()};
        QStringList unmarked;
        for (int step = 1; step < readingOrder.size(); ++step) {
            // The control looks different with the focus than without it.
            QWidget *stop = QApplication::focusWidget();
            const QImage focused = stop->grab().toImage();
            stop->clearFocus();
            const QImage unfocused = stop->grab().toImage();
            stop->setFocus(Qt::TabFocusReason);
            if (focused == unfocused)
                unmarked << focusName();
            QTest::keyClick(stop, Qt::Key_Tab);
            walked << focusName();
        }
        QCOMPARE(walked, readingOrder);
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1String(", "))));
    }

    void keysOnTiles_data()
    {
        QTest::addColumn<int>("tabs"); // from the sidebar
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("engineSwitch");
        QTest::newRow("Writer, Return") << 1 << int(Qt::Key_Return) << "--writer";
        QTest::newRow("Spreadsheet, Enter") << 2 << int(Qt::Key_Enter) << "--calc";
        QTest::newRow("Presentation, Space") << 3 << int(Qt::Key_Space) << "--impress";
    }

    // A tile reached with Tab shows its ring, and its key starts its module in the engine.
    void keysOnTiles()
    {
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(QString, engineSwitch);
        QTest::keyClick(m_window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        for (int step = 0; step < tabs; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto *tile = qobject_cast<TileButton *>(QApplication::focusWidget());
        QVERIFY(tile);
        QVERIFY(tile->showsFocusRing());

        QTest::keyClick(tile, Qt::Key(key));
        const QList<test::ProgramRecord> runs = m_engine->waitForRuns(1);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().arguments.value(0), engineSwitch);
    }

    void keysInSidebar_data()
    {
        QTest::addColumn<int>("downs"); // from Home
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("firstLog");
        QTest::addColumn<bool>("box"); // the companion program is not installed: a box says so
        QTest::newRow("New, Return") << 1 << int(Qt::Key_Return) << "New" << "launch exe=TavrinWrite.exe args=" << false;
        QTest::newRow("Print, Enter, past a separator")
            << 4 << int(Qt::Key_Enter) << "Print" << "launch exe=TavrinPrintCenter.exe args=" << true;
        QTest::newRow("Settings, Space, past two separators")
            << 7 << int(Qt::Key_Space) << "Settings" << "launch exe=TavrinSettings.exe args=" << true;
    }

    // The arrow keys move through the sidebar's entries, over the separators; Enter, Return and
    // Space carry out the entry reached, as a click does.
    void keysInSidebar()
    {
        QFETCH(int, downs);
        QFETCH(int, key);
        QFETCH(QString, entry);
        QFETCH(QString, firstLog);
        QFETCH(bool, box);
        QTest::keyClick(m_window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        auto *sidebar = qobject_cast<QListWidget *>(QApplication::focusWidget());
        QVERIFY(sidebar);
        for (int step = 0; step < downs; ++step)
            QTest::keyClick(sidebar, Qt::Key_Down);
        QCOMPARE(sidebar->currentItem()->data(Qt::AccessibleTextRole).toString(), entry);
        QVERIFY(test::launchLogMessages(launchLogPath()).isEmpty());

        const std::shared_ptr<test::SeenBox> seen = box ? test::closeNextMessageBox() : nullptr;
        // The keypad's Enter, as a keyboard sends it.
        QTest::keyClick(sidebar, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        if (seen)
            QTRY_VERIFY_WITH_TIMEOUT(seen->seen, test::kEventTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!test::launchLogMessages(launchLogPath()).isEmpty(), test::kEventTimeoutMs);
        QCOMPARE(test::launchLogMessages(launchLogPath()).value(0), firstLog);
    }

    // The quick action reached with Tab starts on Return, as a click does.
    void returnOnQuickAction()
    {
        QTest::keyClick(m_window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        for (int step = 0; step < 8; ++step) // past the empty list's Open and New
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("New"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const QList<test::ProgramRecord> runs = m_engine->waitForRuns(1);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().arguments.value(0), QStringLiteral("--writer"));
    }

private:
    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<test::FakeProgram> m_engine;
    std::unique_ptr<HomeWindow> m_window;
    LaunchSetup m_setup;
};

QTEST_MAIN(TestHomeKeyboard)
#include "tst_home_keyboard.moc"
