#include "contrast.h"
#include "doc_window.h"
#include "export_window.h"
#include "home_window.h"
#include "launcher_app.h"
#include "look.h"
#include "look_palette.h"
#include "modal_driver.h"
#include "named_widget.h"
#include "print_center_window.h"
#include "question_box.h"
#include "recent_store.h"
#include "recent_table.h"
#include "settings_window.h"
#include "suite_windows.h"
#include "temp_home.h"
#include "test_files.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSet>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace tavrin;
using tavrin::look::Colour;

namespace {

// The strongest contrast any pixel of `rect` has against the colour at its left edge (the
// background the text of a menu entry or list row stands on).
double bestTextContrast(const QImage &image, const QRect &rect)
{
    const QColor background = image.pixelColor(rect.left() + 2, rect.center().y());
    double best = 1.0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            best = std::max(best, test::contrastRatio(image.pixelColor(x, y), background));
    }
    return best;
}

// The pixels of a button's left padding, inside its frame: where the fill and frame show, not text.
QImage leftEdge(QAbstractButton *button)
{
    const QImage image = button->grab().toImage();
    return image.copy(0, image.height() / 3, 4 * int(button->devicePixelRatioF()), image.height() / 3);
}

// Whether a style sheet reaches `widget`: the toolkit then draws it through its sheet style.
bool styledBySheet(const QWidget *widget)
{
    return qstrcmp(widget->style()->metaObject()->className(), "QStyleSheetStyle") == 0;
}

// Every entry of `menu` that is enabled reads at 4.5:1 at least; the names of those that do not.
QStringList unreadableEntries(QMenu *menu)
{
    menu->ensurePolished();
    menu->adjustSize();
    const QImage image = menu->grab().toImage();
    QStringList unreadable;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isEnabled())
            continue;
        const double ratio = bestTextContrast(image, menu->actionGeometry(action));
        if (ratio < 4.5)
            unreadable << QStringLiteral("%1 (%2:1)").arg(action->text()).arg(ratio, 0, 'f', 2);
    }
    return unreadable;
}

} // namespace

// The suite's one look: what the toolkit draws (menus, popups, standard dialogs) takes its colours
// from the palette, our style sheets stop at our own controls, and states show.
class TestLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        applyLauncherIdentity(*qApp);
        m_home = std::make_unique<test::TempHome>();
    }

    void cleanup() { test::cancelModalHandlers(); }
    void cleanupTestCase() { m_home.reset(); }

    // One table, each colour named once.
    void paletteTable()
    {
        const QList<look::NamedColour> table = look::paletteTable();
        QSet<QString> names;
        for (const look::NamedColour &entry : table) {
            QVERIFY(entry.value.isValid());
            QCOMPARE(look::colour(entry.id), entry.value);
            QVERIFY2(!names.contains(QLatin1String(entry.name)), entry.name);
            names.insert(QLatin1String(entry.name));
        }
        QCOMPARE(table.size(), int(Colour::TilePdfDark) + 1); // the last one
    }

    // Menus are readable in the dark and the light windows: every entry's text stands out from
    // the menu's own background.
    void menusAreReadable_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("home, recent row menu") << "home";
        QTest::newRow("Tavrin Write, File menu") << "write";
        QTest::newRow("TAVRIN Export, File menu") << "export";
    }
    void menusAreReadable()
    {
        QFETCH(QString, window);
        const QString document = m_home->filePath(QStringLiteral("Documents/a.docx"));
        QVERIFY(test::writeTestFile(document, "content\n"));
        QVERIFY(Tavrin::RecentStore::push(Tavrin::RecentStore::settingsPathOf(QStringLiteral("Tavrin Write")), document));
        std::unique_ptr<QMainWindow> shown;
        std::unique_ptr<QMenu> owned;
        QMenu *menu = nullptr;
        if (window == QLatin1String("home")) {
            auto *home = test::newHomeWindow();
            shown.reset(home);
            home->show();
            QVERIFY(QTest::qWaitForWindowExposed(home));
            owned.reset(home->findChild<RecentTable *>()->menuForRow(0));
            menu = owned.get();
        } else {
            if (window == QLatin1String("write"))
                shown = std::make_unique<Tavrin::DocWindow>(Tavrin::Write, QString(), Tavrin::EngineSources{});
            else
                shown = std::make_unique<ExportWindow>(QStringLiteral("/nonexistent/soffice"), QString(), QString());
            shown->show();
            QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
            menu = shown->menuBar()->actions().first()->menu();
        }
        QVERIFY(menu);
        const QStringList unreadable = unreadableEntries(menu);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1String(", "))));
    }

    // A disabled button looks disabled: its fill differs from the same button enabled.
    void disabledButtonsLookDisabled_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("disabled"); // accessible names, with an empty list
        QTest::newRow("TAVRIN Export") << "export" << QStringList{"Export", "Cancel export", "Remove selected documents"};
        QTest::newRow("TAVRIN Print Center") << "print" << QStringList{"Print", "Remove selected documents"};
    }
    void disabledButtonsLookDisabled()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, disabled);
        std::unique_ptr<QMainWindow> shown;
        if (window == QLatin1String("export"))
            shown = std::make_unique<ExportWindow>(QStringLiteral("/nonexistent/soffice"), QString(), QStringLiteral("pdf"));
        else
            shown = std::make_unique<PrintCenterWindow>(QStringLiteral("/nonexistent/soffice"), QDir::tempPath(), QStringList{});
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        QStringList found;
        for (QPushButton *button : shown->findChildren<QPushButton *>()) {
            if (!disabled.contains(button->accessibleName()) || !button->isVisible())
                continue;
            found << button->accessibleName();
            QVERIFY2(!button->isEnabled(), qPrintable(button->accessibleName()));
            const QImage off = leftEdge(button);
            button->setEnabled(true);
            const QImage on = leftEdge(button);
            button->setEnabled(false);
            QVERIFY2(off != on, qPrintable(button->accessibleName() + QStringLiteral(" looks the same enabled")));
        }
        found.sort();
        disabled.sort();
        QCOMPARE(found, disabled);
    }

    // The standard file dialog keeps the toolkit's tool buttons at their own size, whichever
    // window opens it: the windows' style sheets do not reach it.
    void fileDialogsKeepTheirButtons_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("home window") << "home";
        QTest::newRow("Tavrin Write") << "write";
        QTest::newRow("TAVRIN Export") << "export";
    }
    void fileDialogsKeepTheirButtons()
    {
        QFETCH(QString, window);
        // Both dialogs open on the same folder with nothing remembered. A dialog first goes where
        // the last one was left, remembered across programs, then to its own folder: that step
        // gives it a history, and so a live Back button, that the other dialog lacks. On Windows
        // the memory is in the user's registry, which a temporary home does not replace.
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));
        const QString folder = m_home->path();
        QFileDialog reference(nullptr, QString(), folder);
        reference.setOption(QFileDialog::DontUseNativeDialog);
        reference.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reference));
        std::unique_ptr<QWidget> owner;
        if (window == QLatin1String("home"))
            owner.reset(test::newHomeWindow());
        else if (window == QLatin1String("write"))
            owner = std::make_unique<Tavrin::DocWindow>(Tavrin::Write, QString(), Tavrin::EngineSources{});
        else
            owner = std::make_unique<ExportWindow>(QStringLiteral("/nonexistent/soffice"), QString(), QString());
        owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
        QFileDialog dialog(owner.get(), QString(), folder);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        int compared = 0;
        for (const char *name : {"backButton", "forwardButton", "toParentButton", "newFolderButton", "listModeButton",
                                 "detailModeButton"}) {
            auto *mine = dialog.findChild<QToolButton *>(QLatin1String(name));
            auto *plain = reference.findChild<QToolButton *>(QLatin1String(name));
            QVERIFY2(mine && plain, name);
            QVERIFY2(mine->size() == plain->size(),
                     qPrintable(QStringLiteral("%1: %2x%3, not %4x%5").arg(QLatin1String(name)).arg(mine->width())
                                    .arg(mine->height()).arg(plain->width()).arg(plain->height())));
            QVERIFY(mine->width() >= 16 && mine->height() >= 16);
            // No style sheet of ours reaches them: the toolkit's own style draws them, as it draws
            // the same buttons of a dialog that belongs to no window.
            QVERIFY2(!styledBySheet(mine), name);
            QVERIFY2(mine->grab().toImage() == plain->grab().toImage(), name);
            ++compared;
        }
        QCOMPARE(compared, 6);
    }

    // Every question box marks its default button, and a destructive question defaults to No.
    void questionBoxesMarkTheirDefault_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("expected");
        QTest::newRow("home, clear the recent list") << "home clear" << int(QMessageBox::No);
        QTest::newRow("home, a missing file") << "home missing" << int(QMessageBox::Yes);
        QTest::newRow("Settings, reset the engine profile") << "settings reset" << int(QMessageBox::No);
        QTest::newRow("Settings, clear the recent lists") << "settings clear" << int(QMessageBox::No);
    }
    void questionBoxesMarkTheirDefault()
    {
        QFETCH(QString, question);
        QFETCH(int, expected);
        const QString gone = m_home->filePath(QStringLiteral("Documents/gone.docx"));
        QVERIFY(Tavrin::RecentStore::push(Tavrin::RecentStore::settingsPathOf(QStringLiteral("Tavrin Write")), gone));

        std::unique_ptr<QWidget> owner;
        std::function<void()> ask;
        if (question.startsWith(QLatin1String("home"))) {
            auto *home = test::newHomeWindow();
            owner.reset(home);
            auto *table = home->findChild<RecentTable *>();
            int goneRow = -1;
            for (int row = 0; row < table->rowCount(); ++row) {
                if (table->rowAt(row)->path == gone)
                    goneRow = row;
            }
            QVERIFY(goneRow >= 0);
            ask = question.endsWith(QLatin1String("clear"))
                ? std::function<void()>([table] { emit table->clearRequested(); })
                : std::function<void()>([table, goneRow] { emit table->openRequested(*table->rowAt(goneRow)); });
        } else {
            auto *settings = new SettingsWindow(QDir::tempPath());
            owner.reset(settings);
            QPushButton *button = test::named<QPushButton>(
                settings, question.endsWith(QLatin1String("reset")) ? QStringLiteral("Reset engine profile")
                                                                     : QStringLiteral("Clear recent documents of Write, Sheets and Present"));
            QVERIFY(button);
            ask = [button] { button->click(); };
        }
        owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner.get()));

        auto checked = std::make_shared<bool>(false);
        test::whenModalAppears([checked, expected](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            QVERIFY(box->defaultButton());
            QCOMPARE(box->standardButton(box->defaultButton()), QMessageBox::StandardButton(expected));
            QCOMPARE(box->focusWidget(), box->defaultButton());
            QAbstractButton *other = box->button(expected == QMessageBox::Yes ? QMessageBox::No : QMessageBox::Yes);
            // The mark shows in the button's frame and fill, where no text is.
            QVERIFY(leftEdge(box->defaultButton()) != leftEdge(other));
            // Nothing of ours in it: the toolkit's own buttons, with the palette's colours.
            QVERIFY(!styledBySheet(box->defaultButton()));
            QVERIFY(!styledBySheet(other));
            QCOMPARE(box->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
            *checked = true;
            box->button(QMessageBox::No)->click();
        });
        ask();
        QVERIFY(*checked);
    }

    // The template list highlights its current entry, and shows every entry whole.
    void templateListHighlightsAndFits()
    {
        std::unique_ptr<HomeWindow> home(test::newHomeWindow());
        home->show();
        QVERIFY(QTest::qWaitForWindowActive(home.get()));
        auto *combo = home->findChild<QComboBox *>();
        QVERIFY(combo);
        combo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(combo, Qt::Key_Down); // opens the list
        QAbstractItemView *view = combo->view();
        QTRY_VERIFY(view->isVisible());
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Down);
        const QModelIndex current = view->currentIndex();
        QCOMPARE(current.row(), 2);
        const QRect viewport = view->viewport()->rect();
        for (int row = 0; row < combo->count(); ++row) {
            const QRect item = view->visualRect(view->model()->index(row, 0));
            QVERIFY2(viewport.contains(item), qPrintable(combo->itemText(row) + QStringLiteral(" is cut off: %1,%2 %3x%4 in %5x%6").arg(item.x()).arg(item.y()).arg(item.width()).arg(item.height()).arg(viewport.width()).arg(viewport.height())));
        }
        const QImage shot = view->viewport()->grab().toImage();
        const qreal ratio = view->devicePixelRatioF();
        auto colourAt = [&](int row) {
            const QRect item = view->visualRect(view->model()->index(row, 0));
            return shot.pixelColor(QPoint(item.left() + 2, item.center().y()) * ratio);
        };
        QCOMPARE(colourAt(2), look::colour(Colour::Gold));
        QVERIFY(colourAt(1) != colourAt(2));
        QVERIFY(test::contrastRatio(colourAt(1), colourAt(2)) >= 3.0);
        // Its text reads on both.
        for (int row : {1, 2}) {
            const QRect item = view->visualRect(view->model()->index(row, 0));
            QVERIFY(bestTextContrast(shot, QRect(item.topLeft() * ratio, item.size() * ratio)) >= 4.5);
        }
        combo->hidePopup();
    }

    // A field the user cannot change shows no text cursor, in any window.
    void readOnlyFieldsTakeNoCursor_data()
    {
        QTest::addColumn<int>("row");
        const QList<test::SuiteWindow> windows = test::suiteWindows();
        for (int i = 0; i < windows.size(); ++i) {
            if (!windows.at(i).dialog)
                QTest::newRow(qPrintable(windows.at(i).name)) << i;
        }
    }
    void readOnlyFieldsTakeNoCursor()
    {
        QFETCH(int, row);
        QStringList withCursor;
        test::suiteWindows().at(row).open([&](QWidget *window) {
            for (QLabel *label : window->findChildren<QLabel *>()) {
                if (label->textInteractionFlags() & (Qt::TextSelectableByKeyboard | Qt::TextEditable))
                    withCursor << (label->accessibleName().isEmpty() ? label->text() : label->accessibleName());
            }
        });
        QVERIFY2(withCursor.isEmpty(), qPrintable(withCursor.join(QLatin1String(", "))));
    }

private:
    std::unique_ptr<test::TempHome> m_home;
};

QTEST_MAIN(TestLook)
#include "tst_look.moc"
