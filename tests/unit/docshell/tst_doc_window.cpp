/*
 * Checks how a document window is built and how it ties to the recent store and the engine. It
 * covers the commands as single named actions shared by the menus, the tool bar and the buttons,
 * the View commands, and the look and layout of each edition. It also covers the status and store
 * after start, the recent menu and list as the store changes, dropped files, and activated recent
 * entries. init gives each test a fresh temporary home, a fake engine program and a message box
 * recorder, which cleanup releases in reverse. describe() and withKey() turn menus into strings
 * that can be compared.
 */
#include "doc_window.h"
#include "look.h"
#include "recent_store.h"

#include "fake_program.h"
#include "modal_driver.h"
#include "temp_home.h"
#include "test_files.h"
#include "window_driver.h"
#include "sample_documents.h"

#include <QLabel>
#include <QLockFile>
#include <QListWidget>
#include <QMenuBar>
#include <QMenu>
#include <QMimeData>
#include <QDropEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>

using namespace Tavrin;
using namespace tavrin::test;

namespace {

// Entries as "text|shortcut", a separator as "-", a submenu as "text>".
QStringList describe(const QList<QAction *> &actions)
{
    QStringList entries;
    // Shortcuts are written as PortableText, for example "&New|Ctrl+N", so the strings do not
    // depend on the locale.
    for (QAction *action : actions) {
        if (action->isSeparator())
            entries << QStringLiteral("-");
        else if (action->menu())
            entries << action->text() + QLatin1Char('>');
        else if (action->shortcut().isEmpty())
            entries << action->text();
        else
            entries << action->text() + QLatin1Char('|') + action->shortcut().toString(QKeySequence::PortableText);
    }
    return entries;
}

// An entry with a standard shortcut, as describe() shows it; a key without a binding on this
// platform (Save As on some) leaves the entry without a shortcut.
QString withKey(const QString &text, QKeySequence::StandardKey key)
{
    // A standard key with no binding gives an empty string. The "|" is then left off, which
    // matches what describe() writes for an action without a shortcut.
    const QString keys = QKeySequence(key).toString(QKeySequence::PortableText);
    return keys.isEmpty() ? text : text + QLatin1Char('|') + keys;
}

} // namespace

class TestDocWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<FakeProgram> m_engine;
    std::unique_ptr<BoxRecorder> m_boxes;

    // The engine is found only at the fake program's path; the other sources stay empty.
    EngineSources fakeEngine() const { return EngineSources{m_engine->path(), {}, {}}; }

private slots:
    void init()
    {
        m_home = std::make_unique<TempHome>();
        QCoreApplication::setOrganizationName(QStringLiteral("Corvane Systems"));
        QCoreApplication::setApplicationName(QStringLiteral("Tavrin Write"));
        m_engine = std::make_unique<FakeProgram>(m_home->filePath(QStringLiteral("engine/soffice")));
        // If the fake program cannot be set up, init fails, and the test function does not run.
        QVERIFY(m_engine->isValid());
        m_boxes = std::make_unique<BoxRecorder>();
    }
    void cleanup()
    {
        cancelModalHandlers();
        m_boxes.reset();
        m_engine.reset();
        m_home.reset();
    }

    // Each command is one action, found by its name, and the menu, the tool bar and the buttons
    // that offer it all hold that same action.
    void commandsAreActions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("onToolBar");
        QTest::addColumn<QString>("button");
        // Columns: the object name, the text with its mnemonic, the shortcut, the menu title,
        // whether it sits on the tool bar, and the central button's text, empty when there is
        // none.
        QTest::newRow("new") << "fileNew" << "&New" << QKeySequence(QKeySequence::New) << "&File" << true << "New";
        QTest::newRow("open") << "fileOpen" << "&Open…" << QKeySequence(QKeySequence::Open) << "&File" << true
                              << "Open…";
        QTest::newRow("save as") << "fileSaveAs" << "Save &As…" << QKeySequence(QKeySequence::SaveAs) << "&File"
                                 << true << "";
        QTest::newRow("export") << "fileExportPdf" << "Export as P&DF" << QKeySequence() << "&File" << true << "";
        QTest::newRow("print") << "filePrint" << "&Print…" << QKeySequence(QKeySequence::Print) << "&File" << true
                               << "";
        QTest::newRow("exit") << "fileExit" << "E&xit" << QKeySequence(QKeySequence::Quit) << "&File" << false << "";
        QTest::newRow("edit") << "editInEngine" << "Open in engine for editing" << QKeySequence() << "&Edit" << false
                              << "Open in Editor";
        QTest::newRow("full screen") << "viewFullScreen" << "&Full Screen" << QKeySequence(QKeySequence::FullScreen)
                                     << "&View" << false << "";
        QTest::newRow("status bar") << "viewStatusBar" << "&Status Bar" << QKeySequence() << "&View" << false << "";
        QTest::newRow("about") << "helpAbout" << "About Tavrin Write™" << QKeySequence() << "&Help" << false << "";
    }
    void commandsAreActions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QKeySequence, key);
        QFETCH(QString, menu);
        QFETCH(bool, onToolBar);
        QFETCH(QString, button);
        DocWindow window(Write, QString(), EngineSources{});
        // Exactly one action of the window carries this object name.
        const QList<QAction *> named = window.findChildren<QAction *>(name);
        QCOMPARE(named.size(), 1);
        QAction *action = named.first();
        QCOMPARE(action->text(), text);
        QCOMPARE(action->shortcut(), key);
        // Every command carries a status tip.
        QVERIFY(!action->statusTip().isEmpty());
        QVERIFY(menuTitled(&window, menu)->actions().contains(action));
        QCOMPARE(window.findChild<QToolBar *>()->actions().contains(action), onToolBar);
        if (!button.isEmpty()) {
            // The button is found by its text among the central widget's push buttons.
            QPushButton *pushButton = nullptr;
            for (QPushButton *candidate : window.centralWidget()->findChildren<QPushButton *>()) {
                if (candidate->text() == button)
                    pushButton = candidate;
            }
            QVERIFY(pushButton);
            // Counting the action's triggered signal proves that the button fires this very
            // action, not a copy of it.
            QSignalSpy triggered(action, &QAction::triggered);
            if (name == QLatin1String("fileOpen"))
                answerFileDialog(QString()); // the open dialog the command shows, cancelled
            pushButton->click();
            QCOMPARE(triggered.size(), 1);
        }
        // No command is made twice: no other action of the window carries its text.
        for (QAction *other : window.findChildren<QAction *>()) {
            // Actions that open a submenu are skipped: their text names a menu, not a command.
            if (other != action && !other->menu())
                QVERIFY2(other->text() != text, qPrintable(text));
        }
    }

    // The View menu's commands act on the window: full screen and back, the status bar hidden and shown.
    void viewCommands()
    {
        DocWindow window(Write, QString(), EngineSources{});
        window.show();
        // Full screen needs an exposed window, and its state is polled for up to kEventTimeoutMs
        // after each trigger.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *fullScreen = window.findChild<QAction *>(QStringLiteral("viewFullScreen"));
        auto *statusBarShown = window.findChild<QAction *>(QStringLiteral("viewStatusBar"));
        QVERIFY(fullScreen && statusBarShown);
        QVERIFY(!fullScreen->isChecked());
        fullScreen->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(window.isFullScreen(), kEventTimeoutMs);
        fullScreen->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isFullScreen(), kEventTimeoutMs);
        // The status bar entry starts checked with the bar shown, and each trigger toggles the
        // visibility at once.
        QVERIFY(statusBarShown->isChecked());
        QVERIFY(window.statusBar()->isVisible());
        statusBarShown->trigger();
        QVERIFY(!window.statusBar()->isVisible());
        statusBarShown->trigger();
        QVERIFY(window.statusBar()->isVisible());
    }

    void structure_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("hasIcon");
        QTest::addColumn<QString>("tagLine");
        // This program carries the write edition's icon resource only.
        QTest::newRow("write") << 1 << "Tavrin Write™" << true << "Word processing — DOCX / ODT / RTF";
        QTest::newRow("sheets") << 2 << "Tavrin Sheets™" << false << "Spreadsheets — XLSX / ODS / CSV";
        QTest::newRow("present") << 3 << "Tavrin Present™" << false << "Presentations — PPTX / ODP";
        // An AppKind value outside the known ones gets the suite's title, no icon, and the present
        // edition's tag line.
        QTest::newRow("out of range") << 7 << "Tavrin Productivity Suite™" << false << "Presentations — PPTX / ODP";
    }
    void structure()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(bool, hasIcon);
        QFETCH(QString, tagLine);
        DocWindow window(static_cast<AppKind>(kind), QString(), EngineSources{});
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(window.windowIcon().isNull(), !hasIcon);
        // The window opens at 1100 by 720.
        QCOMPARE(window.size(), QSize(1100, 720));
        // The look is on the window's parts, never on the window: the dialogs it opens stay the
        // toolkit's own.
        QVERIFY(window.styleSheet().isEmpty());
        // Each part gets the edition's stylesheet followed by the day focus sheet, computed here
        // in the same way.
        const QString sheet = appStylesheet(brandFor(static_cast<AppKind>(kind))) + tavrin::look::dayFocusSheet();
        QCOMPARE(window.centralWidget()->styleSheet(), sheet);
        QCOMPARE(window.menuBar()->styleSheet(), sheet);
        QCOMPARE(window.statusBar()->styleSheet(), sheet);

        QStringList menuTitles;
        for (QAction *action : window.menuBar()->actions())
            menuTitles << action->text();
        QCOMPARE(menuTitles, QStringList({"&File", "&Edit", "&View", "&Help"}));
        // Open Recent shows as "Open &Recent>" because it is a submenu. The shortcuts come from
        // withKey, so they follow the platform's bindings.
        QCOMPARE(describe(menuTitled(&window, "&File")->actions()),
                 QStringList({withKey("&New", QKeySequence::New), withKey("&Open…", QKeySequence::Open), "Open &Recent>",
                              "-", withKey("Save &As…", QKeySequence::SaveAs), "Export as P&DF",
                              withKey("&Print…", QKeySequence::Print), "-", withKey("E&xit", QKeySequence::Quit)}));
        QCOMPARE(describe(menuTitled(&window, "&Edit")->actions()), QStringList{"Open in engine for editing"});
        QCOMPARE(describe(menuTitled(&window, "&View")->actions()),
                 QStringList({withKey("&Full Screen", QKeySequence::FullScreen), "&Status Bar"}));
        // No menu of the bar is empty.
        for (QAction *entry : window.menuBar()->actions())
            QVERIFY2(!entry->menu()->actions().isEmpty(), qPrintable(entry->text()));
        QCOMPARE(describe(menuTitled(&window, "&Help")->actions()), QStringList{"About " + title});

        const QList<QToolBar *> bars = window.findChildren<QToolBar *>();
        QCOMPARE(bars.size(), 1);
        QCOMPARE(bars.first()->windowTitle(), QStringLiteral("Main"));
        // The single tool bar is fixed in place.
        QVERIFY(!bars.first()->isMovable());
        QStringList toolTexts;
        for (QAction *action : bars.first()->actions())
            toolTexts << (action->isSeparator() ? QStringLiteral("-") : action->iconText());
        QCOMPARE(toolTexts, QStringList({"New", "Open…", "Save As…", "-", "Export PDF", "Print…"}));
        // Only the first tool, New, has an icon, and only in the edition whose icon this program
        // carries.
        QCOMPARE(bars.first()->actions().first()->icon().isNull(), !hasIcon);
        for (QAction *action : bars.first()->actions().mid(1))
            QVERIFY(action->icon().isNull());

        QCOMPARE(window.findChild<QLabel *>("AppTitle")->text(), title);
        QCOMPARE(window.findChild<QLabel *>("AppTag")->text(), tagLine);
        QStringList buttons;
        for (QPushButton *button : window.centralWidget()->findChildren<QPushButton *>()) {
            buttons << button->text();
            // Of the three buttons, only Open… is flat.
            QCOMPARE(button->isFlat(), button->text() == QStringLiteral("Open…"));
        }
        QCOMPARE(buttons, QStringList({"New", "Open…", "Open in Editor"}));
        QVERIFY(window.findChild<QListWidget *>());
        QVERIFY(m_boxes->boxes().isEmpty());
    }

    void statusAfterConstruction_data()
    {
        QTest::addColumn<bool>("engine");
        QTest::addColumn<QString>("initialPath"); // "<home>" stands for the temporary home
        QTest::addColumn<QString>("stored");      // what the recent store and the engine get
        QTest::addColumn<QString>("status");
        QTest::newRow("no engine") << false << "" << "" << "The office engine was not found. Reinstall TAVRIN Meridel to repair it.";
        QTest::newRow("no engine, document") << false << "<home>/d/a.docx" << "<home>/d/a.docx"
                                             << "The office engine was not found. Reinstall TAVRIN Meridel to repair it.";
        QTest::newRow("engine, new document") << true << "" << "" << "Opening a new document\u2026";
        QTest::newRow("engine, document") << true << "<home>/d/a b.docx" << "<home>/d/a b.docx"
                                          << "Opening a b.docx\u2026";
        // The "./" is dropped, and the path becomes absolute against the current folder set below.
        QTest::newRow("engine, relative path made absolute")
            << true << "d/./a b.docx" << "<home>/d/a b.docx" << "Opening a b.docx\u2026";
    }
    void statusAfterConstruction()
    {
        QFETCH(bool, engine);
        QFETCH(QString, initialPath);
        QFETCH(QString, stored);
        QFETCH(QString, status);
        // "<home>" is replaced by the real temporary home in all three strings.
        initialPath.replace(QLatin1String("<home>"), m_home->path());
        stored.replace(QLatin1String("<home>"), m_home->path());
        status.replace(QLatin1String("<home>"), m_home->path());
        // Every row that stores a document first writes sample bytes of its suffix there, so the
        // window accepts the file.
        if (!stored.isEmpty()) {
            QDir().mkpath(m_home->filePath(QStringLiteral("d")));
            QFile file(stored);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(sampleDocument(QFileInfo(stored).suffix()));
        }
        // A relative startup document is taken relative to the current folder.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(m_home->path());
        DocWindow window(Write, initialPath, engine ? fakeEngine() : EngineSources{});
        // The folder is restored at once, because only construction needs the changed current
        // folder.
        QDir::setCurrent(previous);
        QCOMPARE(window.statusBar()->currentMessage(), status);
        QCOMPARE(window.currentFile(), stored);
        // The startup document is stored, and this window's lists show it at once.
        QCOMPARE(RecentStore::load(), stored.isEmpty() ? QStringList() : QStringList{stored});
        // The first submenu of File is Open Recent.
        QMenu *recent = menuTitled(&window, "&File")->findChildren<QMenu *>().first();
        QCOMPARE(recent->actions().size(), 1);
        // Never an empty menu: without documents, a greyed-out entry says so.
        QCOMPARE(recent->actions().first()->text(), stored.isEmpty() ? QStringLiteral("No recent documents") : stored);
        QCOMPARE(recent->actions().first()->isEnabled(), !stored.isEmpty());
        QCOMPARE(window.findChild<QListWidget *>()->count(), stored.isEmpty() ? 0 : 1);
        if (engine) {
            QStringList expected = editionEngineArguments(QStringLiteral("--writer"));
            if (!stored.isEmpty())
                expected << stored;
            // With an engine, the single startup run carries the stored path, if any, after the
            // edition's arguments.
            const auto runs = m_engine->waitForRuns(1);
            QCOMPARE(runs.size(), 1);
            QCOMPARE(runs.first().arguments, expected);
        }
        QVERIFY(m_boxes->boxes().isEmpty());
    }

    // Another program holds the recent store while a document opens: the window opens it at
    // once, and the entry lands as soon as the store is free, not dropped after a wait.
    void busyRecentStoreKeepsTheEntry()
    {
        const QString document = m_home->filePath(QStringLiteral("d/busy.docx"));
        QVERIFY(writeTestFile(document, sampleDocument(QStringLiteral("docx"))));
        // tryLock(0) takes the lock at once or fails. While it is held, the window cannot write
        // the store.
        auto held = std::make_unique<QLockFile>(RecentStore::settingsPath() + QStringLiteral(".recent-lock"));
        QVERIFY(held->tryLock(0));
        DocWindow window(Write, document, fakeEngine());
        // The open does not wait for the store: the status and the engine start come first.
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Opening busy.docx\u2026"));
        QCOMPARE(m_engine->waitForRuns(1).size(), 1);
        // Nothing is stored while the lock is held.
        QCOMPARE(RecentStore::load(), QStringList());
        held.reset();
        // Once the lock is freed, the entry arrives within the event timeout, with no further
        // command.
        QTRY_COMPARE_WITH_TIMEOUT(RecentStore::load(), QStringList{document}, kEventTimeoutMs);
        QVERIFY(m_boxes->boxes().isEmpty());
    }

    // "Opening …" is true only while the document is on its way: the message goes by itself, and
    // the bar says nothing about the engine once it has.
    void passingMessageGoes()
    {
        DocWindow window(Write, QString(), fakeEngine());
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Opening a new document\u2026"));
        // The spy is made after construction, so the first change it records is the message
        // clearing.
        QSignalSpy changes(window.statusBar(), &QStatusBar::messageChanged);
        // Waits for the passing message to clear by itself.
        QVERIFY(changes.wait(kEventTimeoutMs));
        QCOMPARE(changes.first().first().toString(), QString());
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
    }
    void aboutBox_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("engine");
        QTest::newRow("sheets with engine") << 2 << true;
        QTest::newRow("write without engine") << 1 << false;
    }
    void aboutBox()
    {
        QFETCH(int, kind);
        QFETCH(bool, engine);
        DocWindow window(static_cast<AppKind>(kind), QString(), engine ? fakeEngine() : EngineSources{});
        // The edition's display name titles the About entry and begins the box text.
        const QString name = brandFor(static_cast<AppKind>(kind)).displayName;
        actionTexted(menuTitled(&window, "&Help")->actions(), "About " + name)->trigger();
        QCOMPARE(m_boxes->boxes().size(), 1);
        const BoxRecorder::Box box = m_boxes->boxes().first();
        QCOMPARE(box.title, "About " + name);
        QVERIFY(box.text.startsWith(name));
        // The text ends with the engine path, which is empty when no engine was found.
        QVERIFY(box.text.endsWith("Engine: " + (engine ? m_engine->path() : QString())));
    }

    void recentListsFromTheStore()
    {
        const QString absolute = m_home->filePath(QStringLiteral("Docs/plan.odt"));
        RecentStore::push(absolute);
        // A Windows-style path is pushed last, so it is listed first.
        RecentStore::push(QStringLiteral("C:/Docs/report.docx"));
        DocWindow window(Write, QString(), EngineSources{});
        QMenu *recent = menuTitled(&window, "&File")->findChildren<QMenu *>().first();
        QCOMPARE(recent->title(), QStringLiteral("Open &Recent"));
        QCOMPARE(describe(recent->actions()), QStringList({"C:/Docs/report.docx", absolute}));
        auto *list = window.findChild<QListWidget *>();
        QCOMPARE(list->count(), 2);
#ifdef Q_OS_WIN
        const QString reportFolder = QStringLiteral("C:/Docs");
#else
        // Not an absolute path here: the folder is taken relative to the current one.
        const QString reportFolder = QDir::currentPath() + QStringLiteral("/C:/Docs");
#endif
        // A list item reads "name   —   folder", with three spaces on each side of the dash.
        QCOMPARE(list->item(0)->text(), QStringLiteral("report.docx   —   ") + reportFolder);
        // 256 is Qt::UserRole, where the item keeps the path exactly as stored.
        QCOMPARE(list->item(0)->data(256).toString(), QStringLiteral("C:/Docs/report.docx"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("plan.odt   —   ") + m_home->filePath(QStringLiteral("Docs")));
        QCOMPARE(list->item(1)->data(Qt::UserRole).toString(), absolute);
    }

    // File › Open Recent and the list follow the store while the window is open: entries another
    // program pushes show, newest first, and a store cleared elsewhere (Settings, the home
    // screen) empties both.
    void recentFollowsTheStore()
    {
        DocWindow window(Write, QString(), EngineSources{});
        QMenu *recent = menuTitled(&window, "&File")->findChildren<QMenu *>().first();
        auto *list = window.findChild<QListWidget *>();
        QCOMPARE(list->count(), 0);
        // The store named for this edition is the very one the window reads.
        const QString store = RecentStore::settingsPathOf(QStringLiteral("Tavrin Write"));
        QCOMPARE(store, RecentStore::settingsPath());
        const QString first = m_home->filePath(QStringLiteral("Docs/first.odt"));
        const QString second = m_home->filePath(QStringLiteral("Docs/second.odt"));
        // push(store, path) writes the store file directly; the window picks up the change on its
        // own.
        QVERIFY(RecentStore::push(store, first));
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 1, kEventTimeoutMs);
        QCOMPARE(describe(recent->actions()), QStringList{first});
        QVERIFY(RecentStore::push(store, second));
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 2, kEventTimeoutMs);
        // The newest push comes first.
        QCOMPARE(list->item(0)->data(Qt::UserRole).toString(), second);
        QCOMPARE(describe(recent->actions()), QStringList({second, first}));
        // A store cleared elsewhere empties both the list and the menu.
        QVERIFY(RecentStore::clear(store));
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 0, kEventTimeoutMs);
        QCOMPARE(describe(recent->actions()), QStringList{"No recent documents"});
        QVERIFY(!recent->actions().first()->isEnabled());
    }

    // A document dropped on the window opens in this edition, like Open; anything else is named
    // in one short message in the status bar.
    void droppedDocuments_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("opened"); // in this order, after the window's own new document
        QTest::addColumn<QString>("status");
        QTest::newRow("write: docx") << 1 << QStringList{"a b.docx"} << QStringList{"a b.docx"}
                                     << "Opening a b.docx\u2026";
        QTest::newRow("sheets: csv") << 2 << QStringList{"data.csv"} << QStringList{"data.csv"}
                                     << "Opening data.csv\u2026";
        // A refused name reads "Cannot open “name”." followed by the types the edition accepts.
        QTest::newRow("write: a workbook refused")
            << 1 << QStringList{"b.xlsx"} << QStringList{}
            << "Cannot open “b.xlsx”. Drop DOCX, DOC, ODT, RTF, TXT files here.";
        // A mixed drop opens what fits and names the file it refused.
        QTest::newRow("present: one opens, one refused")
            << 3 << QStringList{"deck.odp", "photo.png"} << QStringList{"deck.odp"}
            << "Cannot open “photo.png”. Drop PPTX, PPT, ODP files here.";
    }
    void droppedDocuments()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, names);
        QFETCH(QStringList, opened);
        QFETCH(QString, status);
        const QString folder = m_home->filePath(QStringLiteral("dropped"));
        QList<QUrl> urls;
        for (const QString &name : names) {
            QVERIFY(writeTestFile(folder + QLatin1Char('/') + name, sampleDocument(QFileInfo(name).suffix())));
            urls << QUrl::fromLocalFile(folder + QLatin1Char('/') + name);
        }
        // The window's own start with a new document is waited for first, so the runs counted
        // later come only from the drop.
        DocWindow window(static_cast<AppKind>(kind), QString(), fakeEngine());
        QCOMPARE(m_engine->waitForRuns(1).size(), 1);
        QVERIFY(window.acceptDrops());

        QMimeData mime;
        mime.setUrls(urls);
        // Enter must be accepted before a drop is delivered, and both events carry the same mime
        // data.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &drop);
        QVERIFY(drop.isAccepted());
        settleEvents(); // the files open once the drop is over

        const QString engineSwitch = brandFor(static_cast<AppKind>(kind)).engineSwitch;
        // The startup run plus one run for each opened file, in drop order.
        const auto runs = m_engine->waitForRuns(1 + int(opened.size()));
        QCOMPARE(runs.size(), 1 + opened.size());
        for (int i = 0; i < opened.size(); ++i)
            QCOMPARE(runs.at(1 + i).arguments, editionEngineArguments(engineSwitch, {folder + QLatin1Char('/') + opened.at(i)}));
        QCOMPARE(window.statusBar()->currentMessage(), status.replace(QLatin1String("<d>"), folder));
        QVERIFY(m_boxes->boxes().isEmpty());
    }

    void activatingARecentEntryOpensIt_data()
    {
        QTest::addColumn<bool>("fromList");
        QTest::newRow("list item") << true;
        QTest::newRow("submenu entry") << false;
    }
    void activatingARecentEntryOpensIt()
    {
        QFETCH(bool, fromList);
        QStringList stored;
        // A name with the list's separators in it; Windows allows no double quotes in file names.
#ifdef Q_OS_WIN
        const char *const awkward = "two, 'three' & more.docx";
#else
        const char *const awkward = "two, \"three\" & more.docx";
#endif
        for (const char *name : {"one.docx", awkward, "four.docx"}) {
            stored << m_home->filePath(QStringLiteral("d/") + QString::fromUtf8(name));
            QDir().mkpath(m_home->filePath(QStringLiteral("d")));
            // Each file gets sample bytes of its suffix, so the window can open it.
            QFile file(stored.last());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(sampleDocument(QFileInfo(stored.last()).suffix()));
        }
        // Pushed in reverse, so the store ends up in stored's order: one, the awkward name, four.
        for (auto it = stored.crbegin(); it != stored.crend(); ++it)
            RecentStore::push(*it);
        DocWindow window(Write, QString(), fakeEngine());
        QCOMPARE(m_engine->waitForRuns(1).size(), 1);
        auto *list = window.findChild<QListWidget *>();
        // Item 1 of the list and action 1 of the submenu both name the awkward file.
        if (fromList)
            emit list->itemActivated(list->item(1));
        else
            menuTitled(&window, "&File")->findChildren<QMenu *>().first()->actions().at(1)->trigger();
        const QString chosen = stored.at(1);
        QCOMPARE(window.currentFile(), chosen);
        // Opening moves the chosen file to the front, and the other two keep their order.
        QCOMPARE(RecentStore::load(), QStringList({chosen, stored.at(0), stored.at(2)}));
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Opening %1\u2026").arg(QFileInfo(chosen).fileName()));
        const auto runs = m_engine->waitForRuns(2);
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.at(1).arguments, editionEngineArguments(QStringLiteral("--writer"), {chosen}));
        // The lists show the store as it is now: the document just opened first.
        QCOMPARE(list->item(0)->data(Qt::UserRole).toString(), chosen);
        QVERIFY(m_boxes->boxes().isEmpty());
    }

    // Entries as the user wrote them: no blank lines, "&" shown as itself, never more than the cap.
    void recentEntriesAsWritten_data()
    {
        QTest::addColumn<QByteArray>("store");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("menuTexts");
        // The store text is written straight into the settings file; blank and quoted empty
        // entries vanish.
        QTest::newRow("empty entries dropped") << QByteArray("[recent]\npaths=/d/a.docx, , /d/b.docx, \"\"\n")
                                               << QStringList{"/d/a.docx", "/d/b.docx"}
                                               << QStringList{"/d/a.docx", "/d/b.docx"};
        QTest::newRow("only an empty entry") << QByteArray("[recent]\npaths=\n") << QStringList()
                                             << QStringList{"No recent documents"};
        // Menu texts double every "&" so it shows as itself, and iconText gives the path back.
        QTest::newRow("ampersands") << QByteArray("[recent]\npaths=/d/R&D.docx, /d/&&x&.docx\n")
                                    << QStringList{"/d/R&D.docx", "/d/&&x&.docx"}
                                    << QStringList{"/d/R&&D.docx", "/d/&&&&x&&.docx"};
        // Ten thousand paths on one line; the window keeps only the first 20.
        QByteArray many("[recent]\npaths=");
        QStringList first20;
        for (int i = 0; i < 10000; ++i) {
            const QString path = QStringLiteral("/h/%1.docx").arg(i);
            many += (i ? ", " : "") + path.toUtf8();
            if (i < 20)
                first20 << path;
        }
        QTest::newRow("10,000 entries: the first 20") << QByteArray(many + "\n") << first20 << first20;
    }
    void recentEntriesAsWritten()
    {
        QFETCH(QByteArray, store);
        QFETCH(QStringList, paths);
        QFETCH(QStringList, menuTexts);
        // Written before the window exists, so the window reads this text during construction.
        QFile file(RecentStore::settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(store);
        file.close();
        DocWindow window(Write, QString(), EngineSources{});
        const QList<QAction *> entries = menuTitled(&window, "&File")->findChildren<QMenu *>().first()->actions();
        QStringList texts;
        QStringList shown;
        for (QAction *entry : entries) {
            texts << entry->text();
            if (entry->isEnabled()) // not the greyed-out note that there are none
                shown << entry->iconText(); // the text with the mnemonic markers taken out
        }
        QCOMPARE(texts, menuTexts);
        // The enabled entries' iconText gives back the stored paths; with no documents, shown
        // stays empty.
        QCOMPARE(shown, paths);
        auto *list = window.findChild<QListWidget *>();
        QStringList listed;
        for (int i = 0; i < list->count(); ++i) {
            listed << list->item(i)->data(Qt::UserRole).toString();
            // Each list item begins with the file name and the separator, for example "a.docx   —
            // ".
            QVERIFY(list->item(i)->text().startsWith(QFileInfo(paths.at(i)).fileName() + QStringLiteral("   —   ")));
        }
        QCOMPARE(listed, paths);
    }
};

QTEST_MAIN(TestDocWindow)
#include "tst_doc_window.moc"
