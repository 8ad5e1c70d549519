/*
 * Checks HomeWindow's frame and commands: its title and size limits, and that it has no menu, tool
 * or status bars. A window revealed while it is built must match one built before being shown.
 * Every command must be a single named QAction with text, status tip, an icon that draws
 * something, and the standard shortcut where one applies. everyPlaceTriggersTheOneAction
 * disconnects the HomeActionSet from the window, spies on every action's triggered signal, clicks
 * or types the place a row names, and requires that exactly the expected action fired once. Each
 * test runs in a fresh TempHome made in init and dropped in cleanup.
 */
#include "home_action_set.h"
#include "home_window.h"
#include "temp_home.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Whether the icon draws anything at that size.
bool iconHasInk(const QIcon &icon, int size)
{
    // Converted to ARGB32 so qAlpha reads a real alpha channel whatever the source format; a null
    // pixmap gives an empty image and so false.
    const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Any pixel with a nonzero alpha counts as drawn.
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

} // namespace

class TestHomeWindow : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_home = std::make_unique<tavrin::test::TempHome>(); }
    void cleanup() { m_home.reset(); }

    void titleSizeAndNoBars()
    {
        HomeWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("TAVRIN Meridel 1.0"));
        // 1680 by 940 is the starting size.
        QCOMPARE(window.size(), QSize(1680, 940));
        QCOMPARE(window.minimumSize(), QSize(1280, 820));
        // Qt clamps a resize below the minimum size, so asking for 800 by 600 leaves 1280 by 820.
        window.resize(800, 600);
        QCOMPARE(window.size(), QSize(1280, 820));
        // A null menu widget means no menu bar was ever set on the window.
        QVERIFY(!window.menuWidget());
        QVERIFY(window.findChildren<QMenuBar *>().isEmpty());
        QVERIFY(window.findChildren<QToolBar *>().isEmpty());
        QVERIFY(window.findChildren<QStatusBar *>().isEmpty());
        QVERIFY(window.centralWidget());
    }

    // A window shown while it is built is, by its first paint, the window built before it is
    // shown: the same size, every part laid out, the same pixels.
    void shownWhileBuiltLooksTheSame()
    {
        HomeWindow before;
        before.show();
        QVERIFY(QTest::qWaitForWindowExposed(&before));
        const QImage expected = before.grab().toImage();
        before.close();

        // WhileBuilding makes the constructor show the window itself, so it is already visible
        // without show().
        HomeWindow during(nullptr, HomeWindow::Reveal::WhileBuilding);
        QVERIFY(during.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&during));
        QCOMPARE(during.size(), before.size());
        // An exact pixel comparison against the window that was built first and then shown.
        QVERIFY(during.grab().toImage() == expected);
    }

    // Each command is one action, found by its name, with its words, a status tip, an icon drawn
    // by our own code, and the standard key where the window has one.
    void commandsAreActions_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        // A default key sequence stands for an action with no shortcut.
        const QKeySequence none;
        QTest::newRow("new") << "actionNew" << "New" << QKeySequence(QKeySequence::New);
        QTest::newRow("open") << "actionOpen" << "Open" << QKeySequence(QKeySequence::Open);
        QTest::newRow("recent") << "actionRecentFiles" << "Recent Files" << none;
        QTest::newRow("print") << "actionPrint" << "Print" << QKeySequence(QKeySequence::Print);
        QTest::newRow("export pdf") << "actionExportPdf" << "Export to PDF" << none;
        QTest::newRow("export docx") << "actionExportDocx" << "Export to DOCX" << none;
        QTest::newRow("export") << "actionExport" << "Export" << none;
        QTest::newRow("settings") << "actionSettings" << "Settings" << none;
        QTest::newRow("help") << "actionHelp" << "Help" << none;
        QTest::newRow("about") << "actionAbout" << "About TAVRIN" << none;
        QTest::newRow("exit") << "actionExit" << "Exit" << none;
        QTest::newRow("writer tile") << "actionTileWriter" << "TAVRIN Writer" << none;
        QTest::newRow("sheet tile") << "actionTileSheet" << "TAVRIN Spreadsheet" << none;
        QTest::newRow("present tile") << "actionTilePresent" << "TAVRIN Presentation" << none;
        QTest::newRow("pdf tile") << "actionTilePdf" << "TAVRIN PDF Fill & Sign" << none;
    }
    void commandsAreActions()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        HomeWindow window;
        const QList<QAction *> found = window.findChildren<QAction *>(objectName);
        // The object name must be unique among the window's actions.
        QCOMPARE(found.size(), 1);
        QAction *action = found.first();
        QCOMPARE(action->text(), text);
        QVERIFY(!action->statusTip().isEmpty());
        QCOMPARE(action->shortcut(), shortcut);
        // A shortcut works anywhere in the window.
        QCOMPARE(window.actions().contains(action), !shortcut.isEmpty());
        QVERIFY(!action->icon().isNull());
        // Checked at 24 pixels: the icon must draw at least one visible pixel there.
        QVERIFY(iconHasInk(action->icon(), 24));
    }

    // Every place that offers a command triggers that command's one action, and only it.
    void everyPlaceTriggersTheOneAction_data()
    {
        QTest::addColumn<QString>("place"); // "sidebar:", "button:" or "label:" and a name, or "key:" and a key
        QTest::addColumn<QString>("objectName");
        QTest::newRow("sidebar new") << "sidebar:New" << "actionNew";
        QTest::newRow("sidebar recent") << "sidebar:Recent Files" << "actionRecentFiles";
        QTest::newRow("sidebar export pdf") << "sidebar:Export to PDF" << "actionExportPdf";
        QTest::newRow("sidebar settings") << "sidebar:Settings" << "actionSettings";
        QTest::newRow("sidebar exit") << "sidebar:Exit" << "actionExit";
        QTest::newRow("quick new") << "button:New" << "actionNew";
        QTest::newRow("quick open") << "button:Open" << "actionOpen";
        QTest::newRow("quick print") << "button:Print" << "actionPrint";
        QTest::newRow("quick export") << "button:Export" << "actionExport";
        QTest::newRow("export option pdf") << "button:Export to PDF" << "actionExportPdf";
        QTest::newRow("export option docx") << "button:Export to DOCX" << "actionExportDocx";
        QTest::newRow("tile") << "button:TAVRIN Spreadsheet" << "actionTileSheet";
        QTest::newRow("pdf tile") << "button:TAVRIN PDF Fill & Sign" << "actionTilePdf";
        QTest::newRow("empty list open") << "button:Open a document" << "actionOpen";
        QTest::newRow("empty list new") << "button:New document" << "actionNew";
        QTest::newRow("view all") << "label:View all recent files" << "actionRecentFiles";
        QTest::newRow("ctrl+n") << "key:Ctrl+N" << "actionNew";
        QTest::newRow("ctrl+o") << "key:Ctrl+O" << "actionOpen";
        QTest::newRow("ctrl+p") << "key:Ctrl+P" << "actionPrint";
    }
    void everyPlaceTriggersTheOneAction()
    {
        QFETCH(QString, place);
        QFETCH(QString, objectName);
        HomeWindow window;
        window.show();
        // The window must be active so that the key sequences below reach it.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *actions = window.findChild<HomeActionSet *>();
        QVERIFY(actions);
        // The test watches which command is asked for; the window does not carry it out.
        QVERIFY(QObject::disconnect(actions, nullptr, &window, nullptr));
        const QList<QAction *> all = window.findChildren<QAction *>();
        QAction *expected = window.findChild<QAction *>(objectName);
        QVERIFY(expected);
        // One spy per action, created before any input and in the same order as all, so the
        // indexes line up below.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (QAction *action : all)
            spies.push_back(std::make_unique<QSignalSpy>(action, &QAction::triggered));

        // "key:Ctrl+N" gives kind "key" and name "Ctrl+N"; section(..., 1) keeps everything after
        // the first colon, so a name containing a colon stays whole.
        const QString kind = place.section(QLatin1Char(':'), 0, 0);
        const QString name = place.section(QLatin1Char(':'), 1);
        if (kind == QLatin1String("sidebar")) {
            auto *sidebar = window.findChild<QListWidget *>();
            QVERIFY(sidebar);
            QListWidgetItem *entry = nullptr;
            for (int row = 0; row < sidebar->count(); ++row) {
                // Sidebar entries are matched by their accessible text; if two rows matched, the
                // last one would be clicked.
                if (sidebar->item(row)->data(Qt::AccessibleTextRole).toString() == name)
                    entry = sidebar->item(row);
            }
            QVERIFY2(entry, qPrintable(name));
            // Items are drawn in the viewport, so the click goes to the viewport at the centre of
            // the entry's rectangle.
            QTest::mouseClick(sidebar->viewport(), Qt::LeftButton, {}, sidebar->visualItemRect(entry).center());
        } else if (kind == QLatin1String("button") || kind == QLatin1String("label")) {
            QWidget *target = nullptr;
            for (QWidget *widget : window.findChildren<QWidget *>()) {
                // Only visible widgets of the requested kind are considered; a second match fails
                // the test, so each name must pick exactly one control.
                const bool fits = kind == QLatin1String("button") ? qobject_cast<QAbstractButton *>(widget) != nullptr
                                                                  : qobject_cast<QLabel *>(widget) != nullptr;
                if (fits && widget->isVisible() && widget->accessibleName() == name) {
                    QVERIFY2(!target, qPrintable(QStringLiteral("two controls named ") + name));
                    target = widget;
                }
            }
            QVERIFY2(target, qPrintable(name));
            QTest::mouseClick(target, Qt::LeftButton);
        } else {
            // QKeySequence parses the portable text form, such as "Ctrl+P", and the keys are sent
            // to the window.
            QTest::keySequence(&window, QKeySequence(name));
        }

        // The expected action fired once, and no other.
        for (qsizetype i = 0; i < all.size(); ++i)
            QCOMPARE(spies.at(size_t(i))->count(), all.at(i) == expected ? 1 : 0);
    }

private:
    std::unique_ptr<tavrin::test::TempHome> m_home;
};

// Widgets are created, so a full QApplication is needed.
QTEST_MAIN(TestHomeWindow)
#include "tst_home_window.moc"
