/*
 * Builds the table of suite windows that sweep tests walk through. Each row comes from one of
 * three templates: topLevel shows a window and waits until it is active; dialogOf registers a
 * modal handler and then opens a dialog from an owner window, so the check runs inside the
 * dialog's own loop; besideOf opens a non-modal companion and checks it directly. Each row holds
 * what it creates in a unique_ptr, so the windows are deleted when the row's lambda returns, also
 * after a failed QVERIFY.
 */
#include "suite_windows.h"

#include "doc_window.h"
#include "export_window.h"
#include "home_window.h"
#include "modal_driver.h"
#include "print_center_window.h"
#include "recent_dialog.h"
#include "settings_window.h"

#include <QAction>
#include <QDir>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace tavrin::test {

namespace {

using Check = SuiteWindow::Check;

// A top-level window, shown and checked.
template<typename Make>
SuiteWindow topLevel(const QString &name, Make make)
{
    return {name, false, [make](const Check &check) {
                std::unique_ptr<QWidget> window(make());
                window->show();
                QVERIFY(QTest::qWaitForWindowActive(window.get()));
                check(window.get());
            }};
}

// A dialog that `open` shows from the window `make` makes.
template<typename Make, typename Open>
SuiteWindow dialogOf(const QString &name, Make make, Open open)
{
    // Marked as a dialog row, unlike the rows of the other two templates.
    return {name, true, [make, open](const Check &check) {
                std::unique_ptr<QWidget> owner(make());
                owner->show();
                QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
                // Shared, so the handler keeps its own reference to the flag.
                auto closedByEscape = std::make_shared<bool>(false);
                // Set up before open: the flag is read as soon as open returns, so the handler has
                // to have run inside the dialog's loop by then.
                whenModalAppears([check, closedByEscape](QWidget *modal) {
                    check(modal);
                    QTest::keyClick(modal, Qt::Key_Escape);
                    *closedByEscape = !modal->isVisible();
                });
                open(owner.get());
                QVERIFY2(*closedByEscape, "Escape did not close the dialog");
            }};
}

// A window that stays beside its owner (not modal): `open` shows it from the window `make` makes
// and returns it; it is checked, then closed with Escape.
template<typename Make, typename Open>
SuiteWindow besideOf(const QString &name, Make make, Open open)
{
    return {name, false, [make, open](const Check &check) {
                std::unique_ptr<QWidget> owner(make());
                owner->show();
                QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
                // A QPointer, so the check after Escape accepts a window that was deleted as well
                // as one that was only hidden.
                QPointer<QWidget> window = open(owner.get());
                QVERIFY(window);
                QVERIFY(QTest::qWaitForWindowActive(window));
                check(window);
                QTest::keyClick(window, Qt::Key_Escape);
                QVERIFY2(!window || !window->isVisible(), "Escape did not close the window");
            }};
}

Tavrin::DocWindow *newEdition(Tavrin::AppKind kind)
{
    // An edition window with no document path and default engine sources.
    return new Tavrin::DocWindow(kind, QString(), Tavrin::EngineSources{});
}

// What the home screen does for an action key (a sidebar entry, a quick action).
std::function<void(QWidget *)> homeAction(const char *key)
{
    // The key is kept by pointer, and the shown callers pass string literals; invokeMethod calls
    // the home window's onSidebarAction by name and fails the test when no such invokable member
    // exists.
    return [key](QWidget *home) {
        QVERIFY(QMetaObject::invokeMethod(home, "onSidebarAction", Q_ARG(QString, QString::fromLatin1(key))));
    };
}

// An edition window's command, triggered by its action's name.
std::function<void(QWidget *)> editionAction(const char *name)
{
    return [name](QWidget *edition) {
        // Looks the action up by its object name; a missing one fails with that name as the
        // message.
        auto *action = edition->findChild<QAction *>(QLatin1String(name));
        QVERIFY2(action, name);
        action->trigger();
    };
}

} // namespace

HomeWindow *newHomeWindow()
{
    auto *home = new HomeWindow;
    LaunchSetup setup;
    // Points the launch setup at a folder under temp that is never created, so the home window has
    // no application folder to start programs from.
    setup.applicationDir = QDir::temp().filePath(QStringLiteral("no-such-application-folder"));
    home->setLaunchSetup(setup);
    return home;
}

QList<SuiteWindow> suiteWindows()
{
    // Kept as a variable because four Write rows, the top-level one and three dialogs, share the
    // same maker.
    auto write = [] { return newEdition(Tavrin::Write); };
    return {
        topLevel(QStringLiteral("home window"), newHomeWindow),
        dialogOf(QStringLiteral("home window, about box"), newHomeWindow, homeAction("about")),
        dialogOf(QStringLiteral("home window, help box"), newHomeWindow, homeAction("help")),
        dialogOf(QStringLiteral("home window, open dialog"), newHomeWindow, homeAction("open")),
        besideOf(QStringLiteral("home window, all recent files"), newHomeWindow,
                 [](QWidget *home) -> QWidget * { return static_cast<HomeWindow *>(home)->showRecentDialog(); }),
        topLevel(QStringLiteral("Tavrin Write"), write),
        topLevel(QStringLiteral("Tavrin Sheets"), [] { return newEdition(Tavrin::Sheets); }),
        topLevel(QStringLiteral("Tavrin Present"), [] { return newEdition(Tavrin::Present); }),
        dialogOf(QStringLiteral("Tavrin Write, about box"), write, editionAction("helpAbout")),
        dialogOf(QStringLiteral("Tavrin Write, print without a document"), write, editionAction("filePrint")),
        dialogOf(QStringLiteral("Tavrin Write, open dialog"), write, editionAction("fileOpen")),
        // The companion programs, with no engine to start (nothing here starts one).
        topLevel(QStringLiteral("TAVRIN Export, format asked"),
                 [] { return new ExportWindow(QStringLiteral("/nonexistent/soffice"), QString(), QString()); }),
        topLevel(QStringLiteral("TAVRIN Export, to PDF"), [] {
            return new ExportWindow(QStringLiteral("/nonexistent/soffice"), QString(), QStringLiteral("pdf"));
        }),
        topLevel(QStringLiteral("TAVRIN Print Center"), [] {
            return new PrintCenterWindow(QStringLiteral("/nonexistent/soffice"), QDir::tempPath(), {});
        }),
        topLevel(QStringLiteral("TAVRIN Settings"), [] { return new SettingsWindow(QDir::tempPath()); }),
    };
}

} // namespace tavrin::test
