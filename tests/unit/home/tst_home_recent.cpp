#include "fake_program.h"
#include "home_action.h"
#include "home_template.h"
#include "home_window.h"
#include "launch_log.h"
#include "module_tile.h"
#include "launcher_app.h"
#include "launcher_test_main.h"
#include "modal_driver.h"
#include "recent_dialog.h"
#include "recent_documents.h"
#include "recent_empty_state.h"
#include "recent_store.h"
#include "recent_table.h"
#include "temp_home.h"
#include "test_files.h"
#include "window_fit.h"
#include "sample_documents.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace tavrin;
using Tavrin::RecentStore;

namespace {

QStringList logMessages()
{
    return test::launchLogMessages(launchLogPath());
}

QString storeOf(const char *applicationName)
{
    return RecentStore::settingsPathOf(QString::fromLatin1(applicationName));
}

// Fills a store so that load() returns `paths` in that order.
void fillStore(const QString &store, const QStringList &paths)
{
    for (auto it = paths.crbegin(); it != paths.crend(); ++it)
        QVERIFY(RecentStore::push(store, *it));
}

// Writes a file whose modification time lies `minutesAgo` in the past.
void writeAged(const QString &path, int minutesAgo)
{
    QVERIFY(test::writeTestFile(path, test::sampleDocument(QFileInfo(path).suffix())));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo),
                             QFileDevice::FileModificationTime));
}

QStringList shownNames(const RecentTable *table)
{
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->isRowHidden(row))
            names << table->item(row, 0)->text();
    }
    return names;
}

// Answers the next message box with `button` and notes its text.
std::shared_ptr<QString> answerNextBox(QMessageBox::StandardButton button)
{
    auto text = std::make_shared<QString>();
    test::whenModalAppears([text, button](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            test::closeModal(modal);
            return;
        }
        *text = box->text();
        box->button(button)->click();
    });
    return text;
}

// Clicks the entry of the table's menu for `row` whose text is `text`.
bool triggerMenuEntry(RecentTable *table, int row, const QString &text)
{
    std::unique_ptr<QMenu> menu(table->menuForRow(row));
    if (!menu)
        return false;
    for (QAction *action : menu->actions()) {
        if (action->text() == text && action->isEnabled()) {
            action->trigger();
            return true;
        }
    }
    return false;
}

// As a user does: the row is selected by the first click, then opened by a double click. (A
// double click as the very first event a window gets arrives as a single press.)
void doubleClickRow(RecentTable *table, int row)
{
    const QPoint cell = table->visualItemRect(table->item(row, 0)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell);
}

void dropOn(QWidget *window, const QList<QUrl> &urls)
{
    QMimeData mime;
    mime.setUrls(urls);
    const QPointF at(window->width() / 2.0, window->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    QVERIFY(drop.isAccepted());
}

} // namespace

// The home screen's recent documents, "view all", the template list and dropped files, over
// real store files in a temporary home and fake engine and browser programs.
class TestHomeRecent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyLauncherIdentity(*qApp); }

    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        m_docs = m_home->filePath(QStringLiteral("Documents"));
        m_setup.applicationDir = m_home->filePath(QStringLiteral("app"));
        QDir().mkpath(m_setup.applicationDir);
        m_setup.engineSources.fixedCandidates = {m_home->filePath(QStringLiteral("engine/soffice"))};
        m_setup.browserCandidates = {m_home->filePath(QStringLiteral("browser/chromium"))};
        m_engine = std::make_unique<test::FakeProgram>(m_setup.engineSources.fixedCandidates.first());
        m_browser = std::make_unique<test::FakeProgram>(m_setup.browserCandidates.first());
        QVERIFY(m_engine->isValid() && m_browser->isValid());
    }

    void cleanup()
    {
        test::cancelModalHandlers();
        m_window.reset();
        m_browser.reset();
        m_engine.reset();
        m_home.reset();
    }

    // The union of the editions' stores: newest first, each path once, missing files greyed and
    // last in store order; no rows at all (and no made-up ones) when every store is empty.
    void mergedTable_data()
    {
        QTest::addColumn<QStringList>("write");   // "name:minutes ago" or "name:missing", newest first
        QTest::addColumn<QStringList>("sheets");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("expected"); // names in row order
        QTest::addColumn<QStringList>("missing");

        QTest::newRow("newest first across the stores")
            << QStringList{"a.docx:30", "b.odt:10"} << QStringList{"c.xlsx:20"} << QStringList{"d.pptx:5"}
            << QStringList{"d.pptx", "b.odt", "c.xlsx", "a.docx"} << QStringList{};
        QTest::newRow("missing last, in store order")
            << QStringList{"gone.docx:missing", "a.docx:10"} << QStringList{"lost.ods:missing", "c.xlsx:40"}
            << QStringList{} << QStringList{"a.docx", "c.xlsx", "gone.docx", "lost.ods"}
            << QStringList{"gone.docx", "lost.ods"};
        QTest::newRow("a path in two stores shows once")
            << QStringList{"shared.docx:10"} << QStringList{"shared.docx:10", "c.xlsx:5"} << QStringList{}
            << QStringList{"c.xlsx", "shared.docx"} << QStringList{};
        QTest::newRow("only missing files")
            << QStringList{"gone.docx:missing"} << QStringList{} << QStringList{} << QStringList{"gone.docx"}
            << QStringList{"gone.docx"};
        QTest::newRow("every store empty: nothing") << QStringList{} << QStringList{} << QStringList{}
                                                    << QStringList{} << QStringList{};
    }
    void mergedTable()
    {
        QFETCH(QStringList, write);
        QFETCH(QStringList, sheets);
        QFETCH(QStringList, present);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, missing);

        const std::pair<const char *, QStringList> stores[] = {
            {"Tavrin Write", write}, {"Tavrin Sheets", sheets}, {"Tavrin Present", present}};
        for (const auto &[edition, entries] : stores) {
            QStringList paths;
            for (const QString &entry : entries) {
                const QString name = entry.section(QLatin1Char(':'), 0, 0);
                const QString age = entry.section(QLatin1Char(':'), 1);
                const QString path = m_docs + QLatin1Char('/') + name;
                if (age != QLatin1String("missing") && !QFileInfo::exists(path))
                    writeAged(path, age.toInt());
                paths << path;
            }
            fillStore(storeOf(edition), paths);
        }

        showWindow();
        RecentTable *table = m_window->findChild<RecentTable *>();
        const bool empty = expected.isEmpty();
        QCOMPARE(m_window->findChild<RecentEmptyState *>()->isVisible(), empty);
        // An empty list makes no table: the empty state stands in its place.
        QCOMPARE(table != nullptr, !empty);
        if (empty)
            return;
        QCOMPARE(shownNames(table), expected);
        QVERIFY(table->isVisible());
        const QColor normal = table->palette().color(QPalette::Text);
        for (int row = 0; row < table->rowCount(); ++row) {
            const RecentRow *entry = table->rowAt(row);
            QVERIFY(entry);
            const QString name = table->item(row, 0)->text();
            const QString path = m_docs + QLatin1Char('/') + name;
            QCOMPARE(table->item(row, 1)->text(), QFileInfo(name).suffix().toUpper());
            QCOMPARE(table->item(row, 2)->text(), QDir::toNativeSeparators(m_docs));
            const bool isMissing = missing.contains(name);
            QCOMPARE(entry->missing, isMissing);
            if (isMissing) {
                QVERIFY(table->item(row, 0)->foreground().color() != normal);
                QCOMPARE(table->item(row, 0)->toolTip(), QStringLiteral("File not found: ") + QDir::toNativeSeparators(path));
                QVERIFY(table->item(row, 3)->text().isEmpty());
            } else {
                QCOMPARE(table->item(row, 3)->text(), recentDateText(QFileInfo(path).lastModified()));
                QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d{1,2}:\\d\\d [AP]M$"))
                            .match(table->item(row, 3)->text())
                            .hasMatch());
            }
        }
    }

    // A header click sorts by that column, a second one the other way round; dates sort as times
    // (a year-old date in January would come first as text).
    void headerSorts()
    {
        writeAged(m_docs + QStringLiteral("/b.docx"), 3);
        writeAged(m_docs + QStringLiteral("/a.xlsx"), 60 * 24 * 340);
        writeAged(m_docs + QStringLiteral("/c.pptx"), 60 * 24 * 400);
        fillStore(storeOf("Tavrin Write"), {m_docs + QStringLiteral("/b.docx")});
        fillStore(storeOf("Tavrin Sheets"), {m_docs + QStringLiteral("/a.xlsx")});
        fillStore(storeOf("Tavrin Present"), {m_docs + QStringLiteral("/c.pptx")});
        showWindow();
        RecentTable *table = m_window->findChild<RecentTable *>();
        QCOMPARE(shownNames(table), (QStringList{"b.docx", "a.xlsx", "c.pptx"}));

        QHeaderView *header = table->horizontalHeader();
        auto clickHeader = [header](int column) {
            const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
        };
        // The style picks the first direction; the order follows the arrow the header shows.
        auto inOrder = [header](QStringList ascending) {
            if (header->sortIndicatorOrder() == Qt::DescendingOrder)
                std::reverse(ascending.begin(), ascending.end());
            return ascending;
        };
        clickHeader(0);
        QCOMPARE(header->sortIndicatorSection(), 0);
        QCOMPARE(shownNames(table), inOrder({"a.xlsx", "b.docx", "c.pptx"}));
        const Qt::SortOrder first = header->sortIndicatorOrder();
        clickHeader(0);
        QVERIFY(header->sortIndicatorOrder() != first);
        QCOMPARE(shownNames(table), inOrder({"a.xlsx", "b.docx", "c.pptx"}));
        clickHeader(3);
        QCOMPARE(shownNames(table), inOrder({"c.pptx", "a.xlsx", "b.docx"}));
        // The user's order survives a refresh.
        const QStringList chosen = shownNames(table);
        m_window->refreshRecent();
        QCOMPARE(shownNames(table), chosen);
    }

    // Remove, Remove Missing Files and Clear List change the editions' own stores.
    void changesReachTheStores()
    {
        const QString kept = m_docs + QStringLiteral("/kept.docx");
        const QString other = m_docs + QStringLiteral("/other.ods");
        const QString gone = m_docs + QStringLiteral("/gone.docx");
        const QString goneSheet = m_docs + QStringLiteral("/gone.xlsx");
        writeAged(kept, 5);
        writeAged(other, 10);
        fillStore(storeOf("Tavrin Write"), {kept, gone});
        fillStore(storeOf("Tavrin Sheets"), {other, goneSheet, kept});
        showWindow();
        RecentTable *table = m_window->findChild<RecentTable *>();

        // Remove from List: from every store that holds it.
        QCOMPARE(table->rowAt(0)->path, kept);
        QVERIFY(triggerMenuEntry(table, 0, QStringLiteral("Remove from List")));
        QTRY_COMPARE_WITH_TIMEOUT(shownNames(table), (QStringList{"other.ods", "gone.docx", "gone.xlsx"}),
                                  test::kEventTimeoutMs);
        QCOMPARE(RecentStore::load(storeOf("Tavrin Write")), QStringList{gone});
        QCOMPARE(RecentStore::load(storeOf("Tavrin Sheets")), (QStringList{other, goneSheet}));
        // A store nobody used stays unwritten.
        QVERIFY(!QFileInfo::exists(storeOf("Tavrin Present")));

        // Remove Missing Files.
        QVERIFY(triggerMenuEntry(table, 0, QStringLiteral("Remove Missing Files")));
        QTRY_COMPARE_WITH_TIMEOUT(shownNames(table), QStringList{"other.ods"}, test::kEventTimeoutMs);
        QVERIFY(RecentStore::load(storeOf("Tavrin Write")).isEmpty());
        QCOMPARE(RecentStore::load(storeOf("Tavrin Sheets")), QStringList{other});

        // Clear List asks first; "No" keeps everything.
        auto question = answerNextBox(QMessageBox::No);
        QVERIFY(triggerMenuEntry(table, 0, QStringLiteral("Clear List\u2026")));
        QVERIFY(question->contains(QStringLiteral("Clear the list of recent files")));
        QCOMPARE(RecentStore::load(storeOf("Tavrin Sheets")), QStringList{other});
        question = answerNextBox(QMessageBox::Yes);
        QVERIFY(triggerMenuEntry(table, 0, QStringLiteral("Clear List\u2026")));
        QVERIFY(!question->isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 0, test::kEventTimeoutMs);
        QVERIFY(RecentStore::load(storeOf("Tavrin Sheets")).isEmpty());
        // Nothing left, and nothing made up in its place.
        QVERIFY(m_window->findChild<RecentEmptyState *>()->isVisible());
        QVERIFY(logMessages().isEmpty());
    }

    // A store another program holds never holds up the window: the change waits on a worker and
    // lands once the store is free; a store that stays held is said, and its entry stays listed.
    void busyStoreChangesWithoutBlocking()
    {
        const QString kept = m_docs + QStringLiteral("/kept.docx");
        const QString dropped = m_docs + QStringLiteral("/dropped.docx");
        writeAged(kept, 10);
        writeAged(dropped, 5);
        fillStore(storeOf("Tavrin Write"), {dropped, kept});
        showWindow();
        RecentTable *table = m_window->findChild<RecentTable *>();
        auto lock = std::make_unique<QLockFile>(storeOf("Tavrin Write") + QStringLiteral(".recent-lock"));
        QVERIFY(lock->tryLock(0));

        // The menu entry returns while the store is held (this thread holds it).
        QCOMPARE(table->rowAt(0)->path, dropped);
        QVERIFY(triggerMenuEntry(table, 0, QStringLiteral("Remove from List")));
        QCOMPARE(RecentStore::load(storeOf("Tavrin Write")), (QStringList{dropped, kept}));
        lock.reset();
        QTRY_COMPARE_WITH_TIMEOUT(shownNames(table), QStringList{"kept.docx"}, test::kEventTimeoutMs);
        QCOMPARE(RecentStore::load(storeOf("Tavrin Write")), QStringList{kept});

        // Held past the store's own wait: the user is told, and the list is as it was.
        lock = std::make_unique<QLockFile>(storeOf("Tavrin Write") + QStringLiteral(".recent-lock"));
        QVERIFY(lock->tryLock(0));
        auto box = test::closeNextMessageBox(RecentStore::lockWaitMs + test::kEventTimeoutMs);
        QVERIFY(triggerMenuEntry(table, 0, QStringLiteral("Remove from List")));
        QTRY_VERIFY_WITH_TIMEOUT(box->seen, RecentStore::lockWaitMs + test::kEventTimeoutMs);
        QVERIFY(box->text.startsWith(QStringLiteral("The list of recent files could not be changed")));
        QCOMPARE(RecentStore::load(storeOf("Tavrin Write")), QStringList{kept});
        QCOMPARE(shownNames(table), QStringList{"kept.docx"});
    }

    // The row's menu from the keyboard: the Menu key and Shift+F10, on the current row.
    void menuFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void menuFromTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const QString path = m_docs + QStringLiteral("/a.docx");
        writeAged(path, 5);
        fillStore(storeOf("Tavrin Write"), {path});
        showWindow();
        RecentTable *table = m_window->findChild<RecentTable *>();
        table->setFocus();
        table->setCurrentCell(0, 0);
        QTest::keyClick(table, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QStringList entries;
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                entries << action->text();
        }
        QCOMPARE(entries, (QStringList{"Open", "Open Containing Folder", "Remove from List", "Remove Missing Files",
                                       "Clear List\u2026"}));
        QCOMPARE(menu->accessibleName(), QStringLiteral("Recent file actions"));
        QTest::keyClick(menu, Qt::Key_Down); // "Open" is the first entry
        QTest::keyClick(menu, Qt::Key_Return);
        const QList<test::ProgramRecord> runs = m_engine->waitForRuns(1);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().arguments.last(), path);
    }

    // Delete takes the current row off the list (the file stays).
    void deleteKeyRemoves()
    {
        const QString path = m_docs + QStringLiteral("/a.docx");
        const QString other = m_docs + QStringLiteral("/b.odt");
        writeAged(path, 5);
        writeAged(other, 50);
        fillStore(storeOf("Tavrin Write"), {path, other});
        showWindow();
        RecentTable *table = m_window->findChild<RecentTable *>();
        table->setFocus();
        table->setCurrentCell(0, 0);
        QTest::keyClick(table, Qt::Key_Delete);
        QTRY_COMPARE_WITH_TIMEOUT(shownNames(table), QStringList{"b.odt"}, test::kEventTimeoutMs);
        QCOMPARE(RecentStore::load(storeOf("Tavrin Write")), QStringList{other});
        QVERIFY(QFileInfo::exists(path));
    }

    // The row commands are actions of the table, the very ones its menu offers: each is enabled
    // only when it has something to act on, and the row commands act on the current row.
    void rowCommandsAreActions()
    {
        RecentTable table;
        QAction *open = table.findChild<QAction *>(QStringLiteral("actionRecentOpen"));
        QAction *folder = table.findChild<QAction *>(QStringLiteral("actionRecentOpenFolder"));
        QAction *remove = table.findChild<QAction *>(QStringLiteral("actionRecentRemove"));
        QAction *removeMissing = table.findChild<QAction *>(QStringLiteral("actionRecentRemoveMissing"));
        QAction *clear = table.findChild<QAction *>(QStringLiteral("actionRecentClear"));
        for (QAction *action : {open, folder, remove, removeMissing, clear}) {
            QVERIFY(action);
            QVERIFY(!action->statusTip().isEmpty());
            QVERIFY(action->icon().isNull()); // a menu widens for icons even where it hides them
            QVERIFY(!action->isEnabled()); // an empty list has nothing to act on
        }
        QCOMPARE(remove->shortcut(), QKeySequence(QKeySequence::Delete));
        QVERIFY(!remove->isShortcutVisibleInContextMenu()); // the row menu stays words only

        RecentRow present;
        present.path = m_docs + QStringLiteral("/a.docx");
        present.name = QStringLiteral("a.docx");
        present.moduleId = QStringLiteral("TavrinWrite.exe");
        RecentRow gone = present;
        gone.path = m_docs + QStringLiteral("/gone.odt");
        gone.name = QStringLiteral("gone.odt");
        gone.missing = true;
        table.setRows({present, gone});
        QStringList asked;
        connect(&table, &RecentTable::openRequested, this, [&asked](const RecentRow &row) { asked << "open " + row.name; });
        connect(&table, &RecentTable::openFolderRequested, this,
                [&asked](const RecentRow &row) { asked << "folder " + row.name; });
        connect(&table, &RecentTable::removeRequested, this,
                [&asked](const RecentRow &row) { asked << "remove " + row.name; });
        connect(&table, &RecentTable::removeMissingRequested, this, [&asked] { asked << "remove missing"; });
        connect(&table, &RecentTable::clearRequested, this, [&asked] { asked << "clear"; });

        table.setCurrentCell(1, 0);
        QVERIFY(open->isEnabled() && remove->isEnabled() && removeMissing->isEnabled() && clear->isEnabled());
        QVERIFY(!folder->isEnabled()); // a missing file has no folder to show
        remove->trigger();
        open->trigger();
        table.setCurrentCell(0, 0);
        QVERIFY(folder->isEnabled());
        folder->trigger();
        removeMissing->trigger();
        clear->trigger();
        QCOMPARE(asked, QStringList({"remove gone.odt", "open gone.odt", "folder a.docx", "remove missing", "clear"}));

        const std::unique_ptr<QMenu> menu(table.menuForRow(1));
        QVERIFY(menu);
        QCOMPARE(table.currentRow(), 1); // the menu's row commands act on its row
        for (QAction *action : {open, folder, remove, removeMissing, clear})
            QVERIFY(menu->actions().contains(action));
        table.setRows({present});
        QVERIFY(!removeMissing->isEnabled());
    }

    // A click on a row gives the table the focus: Enter then opens that row, not the tile that had
    // the focus before.
    void enterOpensTheClickedRow()
    {
        const QString first = m_docs + QStringLiteral("/first.docx");
        const QString second = m_docs + QStringLiteral("/second.xlsx");
        writeAged(first, 5);
        writeAged(second, 50);
        fillStore(storeOf("Tavrin Write"), {first, second});
        showWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        RecentTable *table = m_window->findChild<RecentTable *>();
        QWidget *before = QApplication::focusWidget();
        QVERIFY(before && before != table);
        QCOMPARE(table->rowAt(1)->path, second);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(1, 0)).center());
        QCOMPARE(QApplication::focusWidget(), table);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const QList<test::ProgramRecord> runs = m_engine->waitForRuns(1);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().arguments.value(0), QStringLiteral("--calc"));
        QCOMPARE(runs.first().arguments.last(), second);
    }

    // A double click (or Enter) opens a row by its suffix, as "open" does, and puts it first in
    // the store of its edition.
    void doubleClickRoutes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("store");   // the store it is listed in
        QTest::addColumn<QString>("program"); // engine: the component switch; browser: "browser"
        QTest::addColumn<QString>("pushedTo");
        QTest::addColumn<bool>("enterKey");
        QTest::newRow("docx") << "Report.docx" << "Tavrin Write" << "--writer" << "Tavrin Write" << false;
        QTest::newRow("ods from the write store") << "Budget.ods" << "Tavrin Write" << "--calc" << "Tavrin Sheets"
                                                  << false;
        QTest::newRow("pptx, Enter") << "Deck.pptx" << "Tavrin Present" << "--impress" << "Tavrin Present" << true;
        QTest::newRow("txt: its store's edition") << "notes.txt" << "Tavrin Write" << "--writer" << "Tavrin Write"
                                                  << false;
        QTest::newRow("pdf: the PDF module with the file") << "Form.pdf" << "TAVRIN Meridel" << "browser"
                                                           << "TAVRIN Meridel" << false;
    }
    void doubleClickRoutes()
    {
        QFETCH(QString, name);
        QFETCH(QString, store);
        QFETCH(QString, program);
        QFETCH(QString, pushedTo);
        QFETCH(bool, enterKey);
        const QString path = m_docs + QLatin1Char('/') + name;
        writeAged(path, 5);
        fillStore(RecentStore::settingsPathOf(store), {path});
        showWindow();
        RecentTable *table = m_window->findChild<RecentTable *>();
        QCOMPARE(table->rowAt(0)->path, path);

        if (enterKey) {
            table->setFocus();
            table->setCurrentCell(0, 0);
            QTest::keyClick(table, Qt::Key_Return);
        } else {
            doubleClickRow(table, 0);
        }

        if (program == QLatin1String("browser")) {
            const QList<test::ProgramRecord> runs = m_browser->waitForRuns(1);
            QCOMPARE(runs.size(), 1);
            QCOMPARE(runs.first().arguments.value(0),
                     QStringLiteral("--app=") + QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
        } else {
            const QList<test::ProgramRecord> runs = m_engine->waitForRuns(1);
            QCOMPARE(runs.size(), 1);
            QCOMPARE(runs.first().arguments.value(0), program);
            QCOMPARE(runs.first().arguments.last(), path);
            QVERIFY(runs.first().arguments.contains(test::suiteProfileArgument()));
        }
        QCOMPARE(RecentStore::load(RecentStore::settingsPathOf(pushedTo)).value(0), path);
        QCOMPARE(logMessages().value(0), QStringLiteral("launch exe=%1 args=%2")
                                             .arg(program == QLatin1String("browser") ? QStringLiteral("TavrinPDF.exe")
                                                                                      : moduleForDocument(path).isEmpty()
                                                      ? QStringLiteral("TavrinWrite.exe")
                                                      : moduleForDocument(path),
                                                  path));
    }

    // A store held by another program neither holds up the launch nor loses the entry: it lands
    // once the store is free, and the table shows it then.
    void busyStoreDelaysTheEntry()
    {
        const QString older = m_docs + QStringLiteral("/Older.docx");
        const QString path = m_docs + QStringLiteral("/Report.docx");
        writeAged(older, 10);
        writeAged(path, 5);
        const QString store = RecentStore::settingsPathOf(QStringLiteral("Tavrin Write"));
        fillStore(store, {older});
        showWindow();
        RecentTable *table = m_window->findChild<RecentTable *>();
        auto lock = std::make_unique<QLockFile>(store + QStringLiteral(".recent-lock"));
        QVERIFY(lock->tryLock(0));

        m_window->openDocumentFile(path);
        QCOMPARE(m_engine->waitForRuns(1).size(), 1); // started while the store is still held
        QCOMPARE(RecentStore::load(store), QStringList{older});

        lock.reset();
        QTRY_COMPARE_WITH_TIMEOUT(RecentStore::load(store), QStringList({path, older}), test::kEventTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(shownNames(table), QStringList({QStringLiteral("Report.docx"), QStringLiteral("Older.docx")}),
                                  test::kEventTimeoutMs);
    }

    // A missing file offers to remove it from the list and starts nothing.
    void missingRowOffersRemoval()
    {
        const QString gone = m_docs + QStringLiteral("/gone.docx");
        const QString kept = m_docs + QStringLiteral("/kept.docx");
        writeAged(kept, 5);
        fillStore(storeOf("Tavrin Write"), {gone, kept});
        showWindow();
        RecentTable *table = m_window->findChild<RecentTable *>();

        QCOMPARE(table->rowAt(1)->path, gone); // a missing file comes after the present ones
        auto question = answerNextBox(QMessageBox::No);
        doubleClickRow(table, 1);
        QVERIFY(question->contains(QStringLiteral("\u201Cgone.docx\u201D was not found")));
        QCOMPARE(RecentStore::load(storeOf("Tavrin Write")), (QStringList{gone, kept}));

        question = answerNextBox(QMessageBox::Yes);
        doubleClickRow(table, 1);
        QVERIFY(!question->isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(table->rowCount(), 1, test::kEventTimeoutMs);
        QCOMPARE(RecentStore::load(storeOf("Tavrin Write")), QStringList{kept});
        QCOMPARE(table->rowAt(0)->path, kept);
        QVERIFY(logMessages().isEmpty());
        // The proof that the missing file started nothing: the next start is the first the engine sees.
        doubleClickRow(table, 0);
        const QList<test::ProgramRecord> runs = m_engine->waitForRuns(1);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().arguments.last(), kept);
        QCOMPARE(logMessages().value(0), QStringLiteral("launch exe=TavrinWrite.exe args=") + kept);
    }

    // An empty list offers nothing to act on: no row menu, and the "view all" dialog's buttons
    // that need a row are off.
    void emptyListOffersNothing()
    {
        showWindow();
        // No table on the home screen while the list is empty, so no row menu either.
        QVERIFY(!m_window->findChild<RecentTable *>());
        QVERIFY(m_window->findChild<RecentEmptyState *>()->isVisible());
        RecentDialog *dialog = m_window->showRecentDialog();
        QCOMPARE(dialog->table()->rowCount(), 0);
        QVERIFY(dialog->table()->menuForRow(-1) == nullptr);
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() != QStringLiteral("Close"))
                QVERIFY2(!button->isEnabled(), qPrintable(button->text()));
        }
        QVERIFY(!QFileInfo::exists(storeOf("TAVRIN Meridel")));
    }

    // A store an edition changed while the home screen was in the background shows on activation.
    void refreshOnActivation()
    {
        showWindow();
        QVERIFY(!m_window->findChild<RecentTable *>()); // nothing listed yet
        const QString path = m_docs + QStringLiteral("/late.docx");
        writeAged(path, 1);
        fillStore(storeOf("Tavrin Write"), {path});
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(m_window.get());
        // The rows come when the stores have answered; the table is made for the first of them.
        QTRY_VERIFY(m_window->findChild<RecentTable *>());
        RecentTable *table = m_window->findChild<RecentTable *>();
        QTRY_COMPARE(shownNames(table), QStringList{"late.docx"});
        QVERIFY(table->isVisible());
        QVERIFY(!m_window->findChild<RecentEmptyState *>()->isVisible());
    }

    // "View All Recent Files" and the sidebar's "Recent Files" open one dialog with every entry,
    // a filter field and the same actions.
    void viewAll()
    {
        QStringList paths;
        for (int i = 0; i < 12; ++i) {
            const QString path = m_docs + QStringLiteral("/%1 %2.docx").arg(i % 2 ? "Budget" : "Letter").arg(i);
            writeAged(path, i + 1);
            paths << path;
        }
        fillStore(storeOf("Tavrin Write"), paths);
        showWindow();

        QLabel *label = nullptr;
        for (QLabel *each : m_window->findChildren<QLabel *>()) {
            if (each->text() == QStringLiteral("View All Recent Files  \u203A"))
                label = each;
        }
        QVERIFY(label);
        QCOMPARE(label->accessibleName(), QStringLiteral("View all recent files"));
        QCOMPARE(label->focusPolicy(), Qt::StrongFocus);
        QTest::mouseClick(label, Qt::LeftButton);
        auto *dialog = m_window->findChild<RecentDialog *>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->table()->rowCount(), 12);

        // Keyboard: the label opens it as well, and the sidebar entry brings back the same one.
        dialog->close();
        QTRY_VERIFY(!m_window->findChild<RecentDialog *>());
        label->setFocus();
        QTest::keyClick(label, Qt::Key_Return);
        QTRY_VERIFY(m_window->findChild<RecentDialog *>());
        dialog = m_window->findChild<RecentDialog *>();
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "onSidebarAction", Q_ARG(QString, QStringLiteral("recent"))));
        QCOMPARE(m_window->findChildren<RecentDialog *>().size(), 1);

        QCOMPARE(dialog->filterField()->accessibleName(), QStringLiteral("Filter recent files"));
        QCOMPARE(dialog->table()->accessibleName(), QStringLiteral("Recent files"));
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->text()));
            QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
        }

        QTest::keyClicks(dialog->filterField(), QStringLiteral("budget"));
        QCOMPARE(shownNames(dialog->table()).size(), 6);
        for (const QString &name : shownNames(dialog->table()))
            QVERIFY(name.startsWith(QLatin1String("Budget")));

        // Enter in the filter moves into the list; Enter there opens the first match.
        QTest::keyClick(dialog->filterField(), Qt::Key_Return);
        QCOMPARE(dialog->table()->currentRow(), 1); // "Budget 1", the newest budget
        QTest::keyClick(dialog->table(), Qt::Key_Return);
        const QList<test::ProgramRecord> runs = m_engine->waitForRuns(1);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().arguments.last(), paths.at(1));
        QVERIFY(dialog->isVisible()); // Enter opened the file, it did not close the dialog

        // Remove from the dialog: both tables follow.
        QVERIFY(triggerMenuEntry(dialog->table(), dialog->table()->currentRow(), QStringLiteral("Remove from List")));
        QTRY_COMPARE_WITH_TIMEOUT(dialog->table()->rowCount(), 11, test::kEventTimeoutMs);
        QVERIFY(!RecentStore::load(storeOf("Tavrin Write")).contains(paths.at(1)));
        QCOMPARE(m_window->findChild<RecentTable *>()->rowCount(), 11);
    }

    // "Create From Template": each entry makes a new document, then the list asks again.
    void templates_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fileName"); // empty: the word processor's blank document
        QTest::newRow("Blank Document") << "Blank Document" << "";
        QTest::newRow("Meeting Notes") << "Meeting Notes" << "meeting-notes.fott";
        QTest::newRow("IEP / 504 Accommodations") << "IEP / 504 Accommodations" << "iep-504-accommodations.fott";
        QTest::newRow("Lesson Plan") << "Lesson Plan" << "lesson-plan.fott";
        QTest::newRow("Invoice") << "Invoice" << "invoice.fott";
        QTest::newRow("Newsletter") << "Newsletter" << "newsletter.fott";
    }
    void templates()
    {
        QFETCH(QString, title);
        QFETCH(QString, fileName);
        const QString templates = m_setup.applicationDir + QStringLiteral("/templates");
        QDir().mkpath(templates);
        for (const HomeTemplate &entry : homeTemplates()) {
            if (!entry.fileName.isEmpty())
                QVERIFY(QFile::copy(QStringLiteral(TAVRIN_TEMPLATE_SOURCE "/") + entry.fileName,
                                    templates + QLatin1Char('/') + entry.fileName));
        }
        showWindow();
        auto *combo = m_window->findChild<QComboBox *>();
        QCOMPARE(combo->accessibleName(), QStringLiteral("Create from template"));

        // Chosen the way a user does: the list opened from the keyboard, the entry taken with Enter.
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QTRY_VERIFY(combo->view()->isVisible());
        QCOMPARE(combo->currentIndex(), 0); // the arrow opened the list, it chose nothing
        combo->view()->setCurrentIndex(combo->model()->index(combo->findText(title), 0));
        QTest::keyClick(combo->view(), Qt::Key_Return);

        const QList<test::ProgramRecord> runs = m_engine->waitForRuns(1);
        QCOMPARE(runs.size(), 1);
        QStringList expected{QStringLiteral("--writer"), QStringLiteral("--nologo"),
                             QStringLiteral("--nofirststartwizard"), QStringLiteral("--norestore"),
                             test::suiteProfileArgument()};
        if (!fileName.isEmpty())
            expected << QStringLiteral("-n") << templates + QLatin1Char('/') + fileName;
        QCOMPARE(runs.first().arguments, expected);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->currentText(), QStringLiteral("Select a Template"));
    }

    void missingTemplateSaysSo()
    {
        showWindow();
        auto *combo = m_window->findChild<QComboBox *>();
        auto box = test::closeNextMessageBox();
        combo->showPopup();
        combo->view()->setCurrentIndex(combo->model()->index(combo->findText(QStringLiteral("Invoice")), 0));
        QTest::keyClick(combo->view(), Qt::Key_Return);
        QTRY_VERIFY(box->seen);
        QCOMPARE(box->text, QStringLiteral("Template file missing:\n%1\n\nRe-run the installer to repair.")
                                .arg(QDir::toNativeSeparators(m_setup.applicationDir + QStringLiteral("/templates/invoice.fott"))));
        QCOMPARE(combo->currentIndex(), 0);
        // The proof that the missing template started nothing: the blank document's start is the
        // first the engine sees.
        combo->showPopup();
        combo->view()->setCurrentIndex(combo->model()->index(combo->findText(QStringLiteral("Blank Document")), 0));
        QTest::keyClick(combo->view(), Qt::Key_Return);
        const QList<test::ProgramRecord> runs = m_engine->waitForRuns(1);
        QCOMPARE(runs.size(), 1);
        QVERIFY2(!runs.first().arguments.join(QLatin1Char(' ')).contains(QLatin1String("invoice")),
                 qPrintable(runs.first().arguments.join(QLatin1Char(' '))));
    }

    // Each shipped template is flat ODF text the engine reads as a text document, and its first
    // paragraph is the heading the list names.
    void shippedTemplates_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("heading");
        QTest::newRow("meeting notes") << "meeting-notes.fott" << "Meeting Notes";
        QTest::newRow("iep") << "iep-504-accommodations.fott" << "IEP / 504 Accommodation Plan";
        QTest::newRow("lesson plan") << "lesson-plan.fott" << "Lesson Plan";
        QTest::newRow("invoice") << "invoice.fott" << "Invoice";
        QTest::newRow("newsletter") << "newsletter.fott" << "Newsletter";
    }
    void shippedTemplates()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, heading);
        QFile file(QStringLiteral(TAVRIN_TEMPLATE_SOURCE "/") + fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString firstParagraph;
        int tables = 0;
        int placeholders = 0;
        bool inText = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("document")) {
                QCOMPARE(xml.attributes().value(QStringLiteral("office:mimetype")).toString(),
                         QStringLiteral("application/vnd.oasis.opendocument.text"));
            }
            if (xml.isStartElement() && xml.name() == QLatin1String("text") && xml.prefix() == QLatin1String("office"))
                inText = true;
            if (inText && xml.isStartElement() && xml.name() == QLatin1String("p") && firstParagraph.isEmpty())
                firstParagraph = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            tables += xml.isStartElement() && xml.name() == QLatin1String("table") && xml.prefix() == QLatin1String("table");
            placeholders += xml.isStartElement() && xml.name() == QLatin1String("placeholder");
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(firstParagraph, heading);
        QVERIFY(tables >= 1);
        QVERIFY(placeholders >= 5);
    }

    // Dropped documents open by the same routing; anything else is named in one short message.
    void drop_data()
    {
        QTest::addColumn<QStringList>("names"); // created in Documents; "http:..." is a web address
        QTest::addColumn<QStringList>("engine"); // component switch per engine run, in order
        QTest::addColumn<int>("browserRuns");
        QTest::addColumn<QString>("box");        // the refusal, or none
        const QString kinds = QStringLiteral("Drop DOCX, XLSX, PPTX, ODT, ODS, ODP, PDF files here.");
        QTest::newRow("one docx") << QStringList{"a.docx"} << QStringList{"--writer"} << 0 << "";
        QTest::newRow("each supported kind")
            << QStringList{"b.xlsx", "c.odp", "d.PDF"} << QStringList{"--calc", "--impress"} << 1 << "";
        QTest::newRow("a zip refused") << QStringList{"archive.zip"} << QStringList{} << 0
                                       << "Cannot open \u201Carchive.zip\u201D. " + kinds;
        QTest::newRow("mixed: open one, name the others")
            << QStringList{"notes.txt", "e.ods", "photo.png"} << QStringList{"--calc"} << 0
            << "Cannot open \u201Cnotes.txt\u201D, \u201Cphoto.png\u201D. " + kinds;
        QTest::newRow("web address") << QStringList{"http://example.com/remote.docx"} << QStringList{} << 0
                                     << "Cannot open \u201Cremote.docx\u201D. " + kinds;
    }
    void drop()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, engine);
        QFETCH(int, browserRuns);
        QFETCH(QString, box);
        QList<QUrl> urls;
        for (const QString &name : names) {
            if (name.startsWith(QLatin1String("http:"))) {
                urls << QUrl(name);
                continue;
            }
            const QString path = m_docs + QLatin1Char('/') + name;
            writeAged(path, 1);
            urls << QUrl::fromLocalFile(path);
        }
        showWindow();
        QVERIFY(m_window->acceptDrops());
        auto seen = test::closeNextMessageBox();

        dropOn(m_window.get(), urls);
        test::settleEvents(); // the files open once the drop is over

        if (!box.isEmpty()) {
            QTRY_VERIFY(seen->seen);
            QCOMPARE(seen->text, box);
        }
        const QList<test::ProgramRecord> runs = m_engine->waitForRuns(int(engine.size()));
        QStringList switches;
        for (const test::ProgramRecord &run : runs)
            switches << run.arguments.value(0);
        // Detached starts record themselves in whatever order the system runs them.
        QStringList expectedSwitches = engine;
        switches.sort();
        expectedSwitches.sort();
        QCOMPARE(switches, expectedSwitches);
        QCOMPARE(m_browser->waitForRuns(browserRuns).size(), browserRuns);
        if (box.isEmpty()) {
            test::settleEvents();
            QVERIFY(!seen->seen);
        }
        // Whatever opened is in the recent list now.
        const RecentTable *table = m_window->findChild<RecentTable *>(); // made for the first entry
        QCOMPARE(!table || table->rowCount() == 0, engine.isEmpty() && browserRuns == 0);
    }

    // The window and its minimum fit the screen's free area; the designed sizes where there is room.
    void fitTheScreen_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("minimum");
        QTest::newRow("1920x1080") << QSize(1920, 1040) << QSize(1680, 940) << QSize(1280, 820);
        QTest::newRow("1366x768") << QSize(1366, 768) << QSize(1358, 738) << QSize(1280, 738);
        QTest::newRow("150 % of 1920x1080") << QSize(1280, 672) << QSize(1272, 642) << QSize(1272, 642);
        QTest::newRow("just enough") << QSize(1688, 970) << QSize(1680, 940) << QSize(1280, 820);
    }
    void fitTheScreen()
    {
        QFETCH(QSize, available);
        QFETCH(QSize, size);
        QFETCH(QSize, minimum);
        const WindowFit fit = fitWindow(QSize(1680, 940), QSize(1280, 820), available, QSize(8, 30));
        QCOMPARE(fit.size, size);
        QCOMPARE(fit.minimumSize, minimum);
    }

    void frameWithinTheScreen_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("expected");
        const QRect screen(0, 0, 1366, 768);
        QTest::newRow("fits") << QRect(10, 10, 800, 600) << QRect(10, 10, 800, 600);
        QTest::newRow("too tall") << QRect(0, 0, 1366, 800) << QRect(0, 0, 1366, 768);
        QTest::newRow("off the right edge") << QRect(900, 100, 800, 600) << QRect(566, 100, 800, 600);
        QTest::newRow("too big, placed negative") << QRect(-20, -5, 1700, 980) << QRect(0, 0, 1366, 768);
    }
    void frameWithinTheScreen()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, expected);
        QCOMPARE(frameWithin(frame, QRect(0, 0, 1366, 768)), expected);
    }

    // A shown window whose frame (4 px edges, a 26 px title bar) does not fit gives up what the
    // frame loses; one that fits stays.
    void shownWindowFits_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<QPoint>("framePosition");
        QTest::newRow("fits") << QRect(104, 130, 800, 600) << false << QSize() << QPoint();
        QTest::newRow("too tall") << QRect(4, 30, 1358, 760) << true << QSize(1358, 738) << QPoint(0, 0);
        QTest::newRow("off the bottom") << QRect(104, 130, 1000, 700) << true << QSize(1000, 700) << QPoint(100, 38);
    }
    void shownWindowFits()
    {
        QFETCH(QRect, window);
        QFETCH(bool, moves);
        QFETCH(QSize, windowSize);
        QFETCH(QPoint, framePosition);
        const QRect frame = window.marginsAdded(QMargins(4, 26, 4, 4));
        const FrameFit fit = fitFrame(frame, window, QRect(0, 0, 1366, 768));
        QCOMPARE(fit.moves, moves);
        if (moves) {
            QCOMPARE(fit.windowSize, windowSize);
            QCOMPARE(fit.framePosition, framePosition);
        }
    }

private:
    void showWindow()
    {
        m_window = std::make_unique<HomeWindow>();
        m_window->setLaunchSetup(m_setup);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<test::FakeProgram> m_engine;
    std::unique_ptr<test::FakeProgram> m_browser;
    std::unique_ptr<HomeWindow> m_window;
    LaunchSetup m_setup;
    QString m_docs;
};

TAVRIN_LAUNCHER_TEST_MAIN(TestHomeRecent)
#include "tst_home_recent.moc"
