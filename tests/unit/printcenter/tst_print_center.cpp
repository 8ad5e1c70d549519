/*
 * Tests the print centre: the helpers orderedPrinters and printResult through data rows, and
 * PrintCenterWindow with a fake engine while no print server can answer. Widgets are looked up by
 * name with the named helper or findChild. The window's commands are checked as single QActions
 * shared by the menu and the buttons. init gives each slot a fresh TempHome and cleanup drops it,
 * so documents and the engine stub never carry over between slots.
 */
#include "print_center_window.h"
#include "print_job.h"
#include "print_plan.h"

#include "fake_program.h"
#include "named_widget.h"
#include "temp_home.h"
#include "test_files.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

using namespace tavrin;
using namespace tavrin::test;

class TestPrintCenter : public QObject
{
    Q_OBJECT

private:
    // Recreated before each slot and reset after it, so every test writes into an empty home.
    std::unique_ptr<TempHome> m_home;

private slots:
    void initTestCase()
    {
        // No print server answers here: the system has no printer for this test.
        qputenv("CUPS_SERVER", QFile::encodeName(QDir::tempPath() + QStringLiteral("/tavrin-no-cups-here.sock")));
    }
    void init() { m_home = std::make_unique<TempHome>(); }
    void cleanup() { m_home.reset(); }

    // The default, when listed, moves to the front and the others keep their given order; an empty
    // default or one not in the list leaves the list unchanged.
    void printers_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("defaultName");
        QTest::addColumn<QStringList>("ordered");
        QTest::newRow("default moves first") << QStringList{"A", "B", "Office"} << "Office"
                                             << QStringList{"Office", "A", "B"};
        QTest::newRow("default already first") << QStringList{"Office", "A"} << "Office" << QStringList{"Office", "A"};
        QTest::newRow("no default") << QStringList{"B", "A"} << "" << QStringList{"B", "A"};
        QTest::newRow("default not listed") << QStringList{"A"} << "Gone" << QStringList{"A"};
        QTest::newRow("none") << QStringList{} << "" << QStringList{};
    }
    void printers()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, defaultName);
        QFETCH(QStringList, ordered);
        QCOMPARE(orderedPrinters(names, defaultName), ordered);
    }

    // Each row gives how the engine run went and the expected outcome and result text for document
    // /d/a.odt on printer P.
    void results_data()
    {
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("normalExit");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");
        QTest::newRow("sent") << true << true << 0 << true << "Sent to P: /d/a.odt";
        QTest::newRow("error") << true << true << 1 << false
                               << "Failed: /d/a.odt: the engine reported an error (exit status 1)";
        QTest::newRow("crash") << true << false << 0 << false << "Failed: /d/a.odt: the engine stopped unexpectedly";
        QTest::newRow("no start") << false << false << -1 << false << "Failed: /d/a.odt: the engine could not be started";
    }
    void results()
    {
        QFETCH(bool, started);
        QFETCH(bool, normalExit);
        QFETCH(int, exitCode);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        const PrintResult result = printResult(QStringLiteral("/d/a.odt"), QStringLiteral("P"), started, normalExit, exitCode);
        QCOMPARE(result.ok, ok);
        QCOMPARE(result.text, text);
    }

    // With no printer the window says so in plain words and offers nothing to print to.
    void noPrinter()
    {
        // The engine stub must never run in this test; its empty runs() at the end shows that
        // nothing was printed.
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")));
        QVERIFY(engine.isValid());
        const QString document = m_home->filePath(QStringLiteral("Letter.odt"));
        QVERIFY(writeTestFile(document, "a letter"));
        PrintCenterWindow window(engine.path(), m_home->filePath(QStringLiteral("app")), {document});
        window.show();
        QCOMPARE(window.documents(), QStringList{document});
        auto *notice = named<QLabel>(&window, QStringLiteral("No printer"));
        QVERIFY(notice);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), noPrinterText());
        QCOMPARE(named<QComboBox>(&window, QStringLiteral("Printer"))->count(), 0);
        auto *print = named<QPushButton>(&window, QStringLiteral("Print"));
        QVERIFY(!print->isEnabled());
        // Clicking a disabled button has no effect, so neither a result line nor an engine run may
        // appear.
        QTest::mouseClick(print, Qt::LeftButton);
        QVERIFY(named<QListWidget>(&window, QStringLiteral("Print results"))->count() == 0);
        QVERIFY(engine.runs().isEmpty());
    }

    // Each command is one named action: the menu entry and the button carry the same one, the
    // button is enabled while its action is, and triggering the action by name does the work.
    void commandsAreActions()
    {
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")));
        const QString first = m_home->filePath(QStringLiteral("First.odt"));
        const QString second = m_home->filePath(QStringLiteral("Second.odt"));
        QVERIFY(writeTestFile(first, "one"));
        QVERIFY(writeTestFile(second, "two"));
        PrintCenterWindow window(engine.path(), m_home->filePath(QStringLiteral("app")), {first, second});
        window.show();
        // Each command name must match exactly one action, and each action needs a status tip.
        for (const char *name : {"fileAddDocuments", "fileRemoveDocuments", "printStart", "fileQuit", "helpAbout"}) {
            const QList<QAction *> found = window.findChildren<QAction *>(QLatin1String(name));
            QCOMPARE(found.size(), 1);
            QVERIFY2(!found.first()->statusTip().isEmpty(), name);
        }
        auto *add = window.findChild<QAction *>(QStringLiteral("fileAddDocuments"));
        QCOMPARE(add->shortcut(), QKeySequence(QKeySequence::Open));
        // The add action must sit in the first menu of the menu bar.
        QVERIFY(window.menuBar()->actions().first()->menu()->actions().contains(add));

        auto *remove = window.findChild<QAction *>(QStringLiteral("fileRemoveDocuments"));
        auto *removeButton = named<QPushButton>(&window, QStringLiteral("Remove selected documents"));
        // With nothing selected, removing is disabled; selecting a document enables both the
        // action and its button.
        QVERIFY(!remove->isEnabled());
        QVERIFY(!removeButton->isEnabled());
        auto *list = named<QListWidget>(&window, QStringLiteral("Documents to print"));
        list->item(0)->setSelected(true);
        QVERIFY(remove->isEnabled());
        QVERIFY(removeButton->isEnabled());
        remove->trigger();
        QCOMPARE(window.documents(), QStringList{second});
        // The removal also removed the selection, so the button is disabled again.
        QVERIFY(!removeButton->isEnabled());
        list->item(0)->setSelected(true);
        // The spy shows that the button works by triggering the shared action, not through a
        // handler of its own.
        QSignalSpy triggered(remove, &QAction::triggered);
        QTest::mouseClick(removeButton, Qt::LeftButton);
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(window.documents(), QStringList());
    }
};

// QTEST_MAIN creates a QApplication here, which the window tests need.
QTEST_MAIN(TestPrintCenter)
#include "tst_print_center.moc"
