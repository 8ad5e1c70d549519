/*
 * Drives the Write edition window with the keyboard alone and checks where the focus lands by its
 * accessible name. Before every test, init builds a fresh temporary home, a FakeProgram at
 * engine/soffice that records each run, and one sample document pushed to the recent list. It then
 * opens the window and waits for the single engine run the window starts with. Each test therefore
 * expects its own action to be run number 2. cleanup tears everything down in reverse order, so no
 * window outlives the engine or the home it points into.
 */
#include "doc_window.h"
#include "recent_store.h"

#include "fake_program.h"
#include "temp_home.h"
#include "test_files.h"
#include "sample_documents.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QtTest>

#include <memory>

using namespace Tavrin;
using namespace tavrin::test;

namespace {

// Gives "(none)" when nothing has the focus or the widget has no accessible interface, so a failed
// comparison prints a readable value instead of dereferencing null.
QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    QAccessibleInterface *accessible = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("(none)");
}

} // namespace

// An edition window with the keyboard alone: Tab goes through the buttons and the recent list in
// reading order, Return presses a button and opens a recent document.
class TestEditionKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_home = std::make_unique<TempHome>();
        QCoreApplication::setOrganizationName(QStringLiteral("Corvane Systems"));
        QCoreApplication::setApplicationName(QStringLiteral("Tavrin Write"));
        m_engine = std::make_unique<FakeProgram>(m_home->filePath(QStringLiteral("engine/soffice")));
        QVERIFY(m_engine->isValid());
        m_document = m_home->filePath(QStringLiteral("Documents/Lesson Plan.docx"));
        QVERIFY(writeTestFile(m_document, sampleDocument(QFileInfo(m_document).suffix())));
        QVERIFY(RecentStore::push(m_document));
        // The window is given the fake's path as its engine, so a launch is recorded by the fake
        // rather than starting a real program.
        m_window = std::make_unique<DocWindow>(Write, QString(), EngineSources{m_engine->path(), {}, {}});
        m_window->show();
        // Key clicks go to QApplication::focusWidget(), which is only inside this window once the
        // window is active.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // The first run is the new document the window opens with; later tests wait for run 2 and
        // read index 1.
        QCOMPARE(m_engine->waitForRuns(1).size(), 1); // the new document the window opens with
    }

    void cleanup()
    {
        m_window.reset();
        m_engine.reset();
        m_home.reset();
    }

    void tabFollowsReadingOrder()
    {
        QStringList walked;
        // Five Tabs for four stops: the fifth wraps back to "New", which shows the chain is a
        // closed loop with nothing between the list and the first button.
        for (int step = 0; step < 5; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << focusName();
        }
        // The extra parentheses keep the braced list's commas from splitting the macro's
        // arguments.
        QCOMPARE(walked, (QStringList{"New", "Open…", "Open in Editor", "Recent documents", "New"}));
    }

    void returnPressesNew()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("New"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const QList<ProgramRecord> runs = m_engine->waitForRuns(2);
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.at(1).arguments, editionEngineArguments(QStringLiteral("--writer")));
    }

    void returnOpensRecentDocument()
    {
        // By the order checked above, the fourth Tab lands on the recent documents list.
        for (int step = 0; step < 4; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto *list = qobject_cast<QListWidget *>(QApplication::focusWidget());
        QVERIFY(list);
        // The pushed document is the only recent entry, so it sits at row 0 and is current without
        // any arrow key.
        QCOMPARE(list->currentRow(), 0);
        // An entry is read as "file name, folder", so a screen reader gives the name before the
        // path.
        QCOMPARE(list->currentItem()->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Lesson Plan.docx, ") + m_home->filePath(QStringLiteral("Documents")));
        QTest::keyClick(list, Qt::Key_Return);
        const QList<ProgramRecord> runs = m_engine->waitForRuns(2);
        QCOMPARE(runs.size(), 2);
        // The engine gets the same arguments as for "New", plus the document path.
        QCOMPARE(runs.at(1).arguments, editionEngineArguments(QStringLiteral("--writer"), {m_document}));
    }

private:
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<FakeProgram> m_engine;
    std::unique_ptr<DocWindow> m_window;
    QString m_document;
};

QTEST_MAIN(TestEditionKeyboard)
#include "tst_edition_keyboard.moc"
