/*
 * Drives the File and Edit commands of a document window against a fake engine program. Each test
 * checks what a command leaves behind: the engine runs and their arguments, the recent store, the
 * status bar text, the current file and the recorded message boxes. init builds a fresh temporary
 * home, the fake engine and a box recorder, and cleanup releases them in reverse. Engine starts
 * are read back through waitForRuns with the count expected so far, before the next command is
 * given.
 */
#include "doc_window.h"
#include "recent_store.h"

#include "ci_skip.h"
#include "fake_program.h"
#include "modal_driver.h"
#include "temp_home.h"
#include "test_files.h"
#include "unreadable_file.h"
#include "window_driver.h"
#include "sample_documents.h"

#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

#include <sys/stat.h>

using namespace Tavrin;
using namespace tavrin::test;

namespace {

// These are the exact texts the window must show, so any change in wording breaks the comparisons
// that use them.
const QString kNotDetected = QStringLiteral("The office engine was not found. Reinstall TAVRIN Meridel to repair it.");
const QString kSaveAsText = QStringLiteral(
    "To save a new document under a name of your choice, use Save As in the window where you edit it.");
const QString kNoPrinter =
    QStringLiteral("No printer is installed. Add a printer in your system's printer settings, then print again.");
const QString kPrintText = QStringLiteral("Open a document first, then print it.");

// The entry is found by its text in the named menu of the window's bar. QVERIFY2 returns from this
// helper only, so a missing entry records a failure while the caller goes on.
void trigger(DocWindow &window, const QString &menu, const QString &entry)
{
    QAction *action = actionTexted(menuTitled(&window, menu)->actions(), entry);
    QVERIFY2(action, qPrintable(entry));
    action->trigger();
}

void touch(const QString &path)
{
    // The parent folders are made first, because tests name documents under docs/, which does not
    // exist in a fresh home.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Bytes that are what the name promises: the engine session refuses anything else.
    file.write(tavrin::test::sampleDocument(QFileInfo(path).suffix()));
}

} // namespace

class TestDocCommands : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<FakeProgram> m_engine;
    std::unique_ptr<BoxRecorder> m_boxes;

    // The engine is found only at the fake program's path; the other two sources stay empty.
    EngineSources fakeEngine() const { return EngineSources{m_engine->path(), {}, {}}; }
    // Returns a path under docs/ of the temporary home. The folder itself is made by touch, not
    // here.
    QString doc(const QString &name) const { return m_home->filePath(QStringLiteral("docs/") + name); }

private slots:
    void init()
    {
        m_home = std::make_unique<TempHome>();
        // No print server answers here: the system has no printer, whatever this machine has.
        qputenv("CUPS_SERVER", m_home->filePath(QStringLiteral("no-print-server.sock")).toLocal8Bit());
        // These names decide which edition's recent store RecentStore reads and writes, here the
        // write edition's.
        QCoreApplication::setOrganizationName(QStringLiteral("Corvane Systems"));
        QCoreApplication::setApplicationName(QStringLiteral("Tavrin Write"));
        m_engine = std::make_unique<FakeProgram>(m_home->filePath(QStringLiteral("engine/soffice")));
        // If the fake program cannot be set up, init fails, and QtTest then does not run the test
        // function.
        QVERIFY(m_engine->isValid());
        m_boxes = std::make_unique<BoxRecorder>();
    }
    void cleanup()
    {
        // Pending dialog answers are dropped first, and no modal dialog may still be open when the
        // next test begins.
        cancelModalHandlers();
        QVERIFY(!QApplication::activeModalWidget());
        // Released in reverse order of creation, so the engine, whose program lies in the home,
        // goes before the home.
        m_boxes.reset();
        m_engine.reset();
        m_home.reset();
    }

    void openDialogFilterAndSequence_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<QString>("engineSwitch");
        // kind is the AppKind value as an int. The switch is what the edition passes to the
        // engine, and it is empty for kind 0.
        QTest::newRow("write") << 1 << QStringList{"Documents (*.docx *.doc *.odt *.rtf *.txt)", "All files (*.*)"} << "--writer";
        QTest::newRow("sheets") << 2 << QStringList{"Workbooks (*.xlsx *.xls *.ods *.csv)", "All files (*.*)"} << "--calc";
        QTest::newRow("present") << 3 << QStringList{"Presentations (*.pptx *.ppt *.odp)", "All files (*.*)"} << "--impress";
        QTest::newRow("other") << 0 << QStringList{"All files (*.*)"} << "";
    }
    void openDialogFilterAndSequence()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, filters);
        QFETCH(QString, engineSwitch);
        // On its own, the window starts the engine once with a new document before any command is
        // given.
        DocWindow window(static_cast<AppKind>(kind), QString(), fakeEngine());
        // Detached starts may record out of order; each is awaited before the next.
        QCOMPARE(m_engine->waitForRuns(1).size(), 1);
        // A non-ASCII name checks that the path reaches the dialog answer, the store and the
        // engine arguments unchanged.
        const QString chosen = doc(QStringLiteral("Ünïcode plan.docx"));
        touch(chosen);
        // Arms an answer to the next file dialog with this path. The returned record tells whether
        // that dialog showed, and with what title and filters.
        const auto dialog = answerFileDialog(chosen);
        trigger(window, "&File", "&Open…");
        QVERIFY(dialog->seen);
        QCOMPARE(dialog->title, QStringLiteral("Open"));
        QCOMPARE(dialog->nameFilters, filters);
        QCOMPARE(window.currentFile(), chosen);
        // Opening the chosen file also makes it the only recent entry.
        QCOMPARE(RecentStore::load(), QStringList{chosen});
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Opening %1\u2026").arg(QFileInfo(chosen).fileName()));
        const auto runs = m_engine->waitForRuns(2);
        QCOMPARE(runs.size(), 2);
        // Run 1 is the open: the edition's arguments followed by the chosen path.
        QCOMPARE(runs.at(1).arguments, editionEngineArguments(engineSwitch, {chosen}));
        QVERIFY(m_boxes->boxes().isEmpty());
    }

    void openCancelledChangesNothing()
    {
        touch(doc("a.docx"));
        DocWindow window(Write, doc("a.docx"), fakeEngine());
        QCOMPARE(m_engine->waitForRuns(1).size(), 1);
        const QString status = window.statusBar()->currentMessage();
        const auto dialog = answerFileDialog(QString());
        // Button 1 of the central widget is Open…, in the order New, Open…, Open in Editor that
        // the window test checks. invokeMethod calls its click slot.
        QMetaObject::invokeMethod(window.centralWidget()->findChildren<QPushButton *>().at(1), "click");
        QVERIFY(dialog->seen);
        QCOMPARE(window.currentFile(), doc("a.docx"));
        // The startup document stays the only entry, because the cancelled dialog added nothing.
        QCOMPARE(RecentStore::load(), QStringList{doc("a.docx")});
        QCOMPARE(window.statusBar()->currentMessage(), status);
        // A New afterwards is the next start: the cancelled open started nothing before it.
        trigger(window, "&File", "&New");
        const auto runs = m_engine->waitForRuns(2);
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.at(1).arguments, editionEngineArguments(QStringLiteral("--writer")));
    }

    void openWithoutEngineStillRecordsThePath()
    {
        // With empty EngineSources no engine is found, so nothing can be started.
        DocWindow window(Write, QString(), EngineSources{});
        const QString chosen = doc("b.docx");
        touch(chosen);
        // The returned record is not kept here; only the answer it arms is needed.
        answerFileDialog(chosen);
        trigger(window, "&File", "&Open…");
        QCOMPARE(window.currentFile(), chosen);
        QCOMPARE(RecentStore::load(), QStringList{chosen});
        // Without an engine the file still becomes current and recent, and the missing engine is
        // shown only in the status bar, with no box.
        QCOMPARE(window.statusBar()->currentMessage(), kNotDetected);
        QVERIFY(m_boxes->boxes().isEmpty());
    }

    void withoutEngine_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("boxTitle");
        QTest::addColumn<QString>("status");
        // Save As and Export report the missing engine in a box titled Engine error, whose text is
        // also the status. New and Print only set the status bar.
        QTest::newRow("save as") << "Save &As…" << "Engine error" << "Engine missing";
        QTest::newRow("export") << "Export as P&DF" << "Engine error" << "Engine missing";
        QTest::newRow("new") << "&New" << "" << kNotDetected;
        QTest::newRow("print with a document") << "&Print…" << "" << kNotDetected;
    }
    void withoutEngine()
    {
        QFETCH(QString, entry);
        QFETCH(QString, boxTitle);
        QFETCH(QString, status);
        touch(doc("c.docx"));
        DocWindow window(Write, doc("c.docx"), EngineSources{});
        QCOMPARE(window.currentFile(), doc("c.docx"));
        // A known status is set first, so the check after the command sees only what the command
        // itself set.
        window.setStatus(QStringLiteral("before"));
        trigger(window, "&File", entry);
        QCOMPARE(window.statusBar()->currentMessage(), status);
        if (boxTitle.isEmpty()) {
            QVERIFY(m_boxes->boxes().isEmpty());
        } else {
            // A box row expects exactly one box, whose text equals the status bar message.
            QCOMPARE(m_boxes->boxes().size(), 1);
            QCOMPARE(m_boxes->boxes().first().title, boxTitle);
            QCOMPARE(m_boxes->boxes().first().text, status);
        }
    }

    void engineStartFailureShowsBeforeTheWindow()
    {
        // A folder stands where the engine program is expected, so starting it fails during
        // construction.
        const QString folder = m_home->filePath(QStringLiteral("not-a-program"));
        QDir().mkpath(folder);
        DocWindow window(Write, QString(), EngineSources{folder, {}, {}});
        // The window was never shown; the error box comes during construction, before any show().
        QVERIFY(!window.isVisible());
        QCOMPARE(m_boxes->boxes().size(), 1);
        QCOMPARE(m_boxes->boxes().first().title, QStringLiteral("Engine error"));
        QCOMPARE(m_boxes->boxes().first().text, QStringLiteral("The TAVRIN office engine could not be started. Re-run the TAVRIN Meridel installer to repair it."));
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("The TAVRIN office engine could not be started. Re-run the TAVRIN Meridel installer to repair it."));
    }

    void newThenPrintAndSaveAsNeedADocument()
    {
        touch(doc("d.docx"));
        DocWindow window(Write, doc("d.docx"), fakeEngine());
        QCOMPARE(m_engine->waitForRuns(1).size(), 1);
        trigger(window, "&File", "&New");
        // New starts the engine again on a new document and clears the current file.
        QCOMPARE(m_engine->waitForRuns(2).size(), 2);
        QCOMPARE(window.currentFile(), QString());
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Opening a new document\u2026"));

        // With no current document, Print explains in a box titled Print.
        trigger(window, "&File", "&Print…");
        QCOMPARE(m_boxes->boxes().size(), 1);
        QCOMPARE(m_boxes->boxes().at(0).title, QStringLiteral("Print"));
        QCOMPARE(m_boxes->boxes().at(0).text, kPrintText);

        window.setStatus(QStringLiteral("before"));
        // Without a document, Save As explains in a box and starts the engine on a new document,
        // which sets the status back to the new-document message.
        trigger(window, "&File", "Save &As…");
        QCOMPARE(m_boxes->boxes().size(), 2);
        QCOMPARE(m_boxes->boxes().at(1).title, QStringLiteral("Save As"));
        QCOMPARE(m_boxes->boxes().at(1).text, kSaveAsText);
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Opening a new document\u2026"));
        // Three runs in all: the startup run with d.docx, then New and Save As, both bare --writer
        // starts. Print added none.
        const auto runs = m_engine->waitForRuns(3);
        QCOMPARE(runs.size(), 3);
        QCOMPARE(runs.at(1).arguments, editionEngineArguments(QStringLiteral("--writer")));
        QCOMPARE(runs.at(2).arguments, editionEngineArguments(QStringLiteral("--writer")));
    }

    void saveAsAndPrintWithADocument()
    {
        const QString path = doc("e f.docx");
        touch(path);
        // The Sheets edition passes --calc, and the name with a space must reach the engine as a
        // single argument.
        DocWindow window(Sheets, path, fakeEngine());
        QCOMPARE(m_engine->waitForRuns(1).size(), 1);
        window.setStatus(QStringLiteral("before"));
        trigger(window, "&File", "Save &As…");
        // With a document, Save As starts the engine on that same document again.
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Opening %1\u2026").arg(QFileInfo(path).fileName()));
        QCOMPARE(m_engine->waitForRuns(2).size(), 2);
        const auto runs = m_engine->waitForRuns(2);
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.at(1).arguments, editionEngineArguments(QStringLiteral("--calc"), {path}));
        window.setStatus(QStringLiteral("before print"));
        trigger(window, "&File", "&Print…");
        // No printer: said, and nothing handed to the engine.
        QCOMPARE(m_boxes->boxes().size(), 1);
        QCOMPARE(m_boxes->boxes().first().text, kNoPrinter);
        QCOMPARE(window.statusBar()->currentMessage(), kNoPrinter);
        // Still two runs: with no printer, nothing was handed to the engine.
        QCOMPARE(m_engine->runs().size(), 2);
    }

    void reopenCurrentDocument_data()
    {
        QTest::addColumn<QString>("initialPath");
        QTest::addColumn<bool>("viaButton");
        QTest::newRow("edit entry, no document") << "" << false;
        QTest::newRow("button, no document") << "" << true;
        QTest::newRow("edit entry, document") << "x.docx" << false;
        QTest::newRow("button, document") << "x.docx" << true;
    }
    void reopenCurrentDocument()
    {
        QFETCH(QString, initialPath);
        QFETCH(bool, viaButton);
        if (!initialPath.isEmpty()) {
            initialPath = doc(initialPath);
            touch(initialPath);
        }
        DocWindow window(Present, initialPath, fakeEngine());
        QCOMPARE(m_engine->waitForRuns(1).size(), 1);
        // Button 2 of the central widget is Open in Editor; the other path uses the Edit menu
        // entry for the same command.
        if (viaButton)
            window.centralWidget()->findChildren<QPushButton *>().at(2)->click();
        else
            trigger(window, "&Edit", "Open in engine for editing");
        // The reopen passes the current document, when there is one, after the edition's
        // arguments.
        QStringList expected = editionEngineArguments(QStringLiteral("--impress"));
        if (!initialPath.isEmpty())
            expected << initialPath;
        const auto runs = m_engine->waitForRuns(2);
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.at(1).arguments, expected);
        // Only a startup document is stored; a reopen without one stores nothing.
        QCOMPARE(RecentStore::load().size(), initialPath.isEmpty() ? 0 : 1);
    }

    // What cannot be opened is named in the status bar; nothing is started and nothing is stored.
    void openRefusesWhatCannotOpen_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("fromRecentList");
        QTest::addColumn<QString>("reason");
        const QList<QPair<QString, QString>> fixtures{
            {"missing", "the file does not exist."},
            {"directory", "it is a folder, not a document."},
            {"unreadable", "the file cannot be read."},
            {"link loop", "it is a link that leads to no file."},
            {"fifo", "it is not a regular file."},
        };
        for (const auto &fixture : fixtures) {
            // Each fixture gets two rows: once as the startup document and once as a recent entry
            // activated in the list.
            QTest::addRow("%s, startup document", qPrintable(fixture.first)) << fixture.first << false << fixture.second;
            QTest::addRow("%s, recent list", qPrintable(fixture.first)) << fixture.first << true << fixture.second;
        }
    }
    void openRefusesWhatCannotOpen()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, fromRecentList);
        QFETCH(QString, reason);
        const QString path = doc(QStringLiteral("x.docx"));
        // docs/ itself is made first, so the fixtures below can be created inside it.
        QDir().mkpath(doc(QString()));
        std::unique_ptr<UnreadableFile> unreadable;
        if (fixture == QLatin1String("directory")) {
            QVERIFY(QDir().mkpath(path));
        } else if (fixture == QLatin1String("unreadable")) {
            touch(path);
            // Kept until the test ends, so the file stays unreadable for as long as the window
            // tries it.
            unreadable = std::make_unique<UnreadableFile>(path);
            if (!unreadable->isEffective())
                TAVRIN_SKIP_UNLESS_CI("this machine cannot make a file unreadable for the test user");
        } else if (fixture == QLatin1String("link loop")) {
            // The two links point at each other, so resolving either one never reaches a file.
            QVERIFY(QFile::link(doc(QStringLiteral("y.docx")), path));
            QVERIFY(QFile::link(path, doc(QStringLiteral("y.docx"))));
        } else if (fixture == QLatin1String("fifo")) {
            // A named pipe exists at the path, but it is not a regular file.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        // For example, "Cannot open <home>/docs/x.docx: the file does not exist."
        const QString message = "Cannot open " + path + ": " + reason;
        if (fromRecentList) {
            const QString good = doc(QStringLiteral("good.docx"));
            touch(good);
            // Newest first, the store now reads path, good; opening good at startup moves it ahead
            // of path.
            RecentStore::push(good);
            RecentStore::push(path);
            DocWindow window(Write, good, fakeEngine());
            QCOMPARE(m_engine->waitForRuns(1).size(), 1);
            auto *list = window.findChild<QListWidget *>();
            // The startup document went first in the list as it opened.
            QCOMPARE(list->item(0)->data(Qt::UserRole).toString(), good);
            QCOMPARE(list->item(1)->data(Qt::UserRole).toString(), path);
            // Emits the list's activation signal directly, as a double click or Enter on the item
            // would.
            emit list->itemActivated(list->item(1));
            QCOMPARE(window.statusBar()->currentMessage(), message);
            // The refused entry leaves the current file and the store's order as they were.
            QCOMPARE(window.currentFile(), good);
            QCOMPARE(RecentStore::load(), QStringList({good, path}));
            // A start that works is recorded; the refused one never shows up beside it.
            trigger(window, "&Edit", "Open in engine for editing");
            const auto runs = m_engine->waitForRuns(2);
            QCOMPARE(runs.size(), 2);
            // Both runs name good: the startup run and the Edit reopen. The refused path never
            // reached the engine.
            for (const ProgramRecord &run : runs)
                QCOMPARE(run.arguments, editionEngineArguments(QStringLiteral("--writer"), {good}));
        } else {
            DocWindow window(Write, path, fakeEngine());
            QCOMPARE(window.statusBar()->currentMessage(), message);
            // Refused at startup: there is no current file and nothing is stored.
            QCOMPARE(window.currentFile(), QString());
            QVERIFY(RecentStore::load().isEmpty());
            // New is the first run, which shows that construction started nothing for the refused
            // path.
            trigger(window, "&File", "&New");
            const auto runs = m_engine->waitForRuns(1);
            QCOMPARE(runs.size(), 1);
            QCOMPARE(runs.first().arguments, editionEngineArguments(QStringLiteral("--writer")));
        }
        QVERIFY(m_boxes->boxes().isEmpty());
    }

    // A link to a document opens; the store keeps the link's absolute path.
    void linkToADocumentOpens()
    {
        const QString real = doc(QStringLiteral("real.docx"));
        touch(real);
        const QString link = doc(QStringLiteral("link.docx"));
        // QFile::link(target, name) makes link.docx point at real.docx.
        QVERIFY(QFile::link(real, link));
        DocWindow window(Write, link, fakeEngine());
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Opening %1\u2026").arg(QFileInfo(link).fileName()));
        // The link's own path is stored and passed on, not the path of its target.
        QCOMPARE(RecentStore::load(), QStringList{link});
        const auto runs = m_engine->waitForRuns(1);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().arguments, editionEngineArguments(QStringLiteral("--writer"), {link}));
    }

    // A current document that was moved or deleted since it was opened is said, not reused.
    void documentGoneIsSaid_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("entry");
        QTest::newRow("save as") << "&File" << "Save &As…";
        QTest::newRow("print") << "&File" << "&Print…";
        QTest::newRow("open in engine") << "&Edit" << "Open in engine for editing";
    }
    void documentGoneIsSaid()
    {
        QFETCH(QString, menu);
        QFETCH(QString, entry);
        const QString document = doc(QStringLiteral("gone.docx"));
        touch(document);
        DocWindow window(Write, document, fakeEngine());
        QCOMPARE(m_engine->waitForRuns(1).size(), 1);
        // Deleted after opening, so the window's current file now names nothing.
        QVERIFY(QFile::remove(document));
        // Boxes from construction are dropped, so the count below belongs to the command alone.
        m_boxes->clear();
        trigger(window, menu, entry);
        QCOMPARE(m_boxes->boxes().size(), 1);
        QCOMPARE(m_boxes->boxes().first().title, QStringLiteral("Engine error"));
        QVERIFY2(m_boxes->boxes().first().text.contains(document), qPrintable(m_boxes->boxes().first().text));
        // No success message may follow the failure.
        QVERIFY(!window.statusBar()->currentMessage().startsWith(QLatin1String("Opened in engine")));
        // The gone document no longer counts as the current file.
        QCOMPARE(window.currentFile(), QString());
        // The command started nothing; there is still only the startup run.
        QCOMPARE(m_engine->runs().size(), 1);
    }

    void exitClosesTheWindow()
    {
        DocWindow window(Write, QString(), EngineSources{});
        window.show();
        QVERIFY(window.isVisible());
        trigger(window, "&File", "E&xit");
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TestDocCommands)
#include "tst_doc_commands.moc"
