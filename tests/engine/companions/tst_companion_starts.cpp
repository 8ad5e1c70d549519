/*
 * Checks that each companion entry in the home window's sidebar starts its program with the
 * expected command line. initTestCase creates an application folder in a temporary home that holds
 * links, named as the installed programs, to the built ones, and points the standard launch setup
 * at that folder. Each row clicks one entry, waits for the program's window title, and then
 * requires exactly one process named by the linked path, with its exact /proc arguments. cleanup
 * runs after each row and stops everything started from the folder, so the next row starts with no
 * companions running.
 */
#include "home_window.h"
#include "launch_setup.h"
#include "launcher_test_main.h"
#include "modal_driver.h"
#include "temp_home.h"
#include "x11_processes.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QtTest>

using namespace tavrin;

namespace {

// Returns the first list that has an item ending with the entry text; matching by suffix accepts
// item texts that have something before the name.
QListWidget *sidebarOf(HomeWindow &window, const QString &entry)
{
    for (auto *list : window.findChildren<QListWidget *>()) {
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->text().endsWith(entry))
                return list;
        }
    }
    return nullptr;
}

// Uses the same suffix rule and returns the first matching row, or null when none match.
QListWidgetItem *entryOf(QListWidget *list, const QString &entry)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text().endsWith(entry))
            return list->item(row);
    }
    return nullptr;
}

// /proc gives the arguments each followed by a NUL byte. The result is empty when the process is
// gone or the file cannot be read.
QByteArray commandLineOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCompanionStarts : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that cleanupTestCase can remove the home before the test object is
    // destroyed.
    std::unique_ptr<test::TempHome> m_home;
    LaunchSetup m_setup;

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<test::TempHome>();
        QVERIFY(m_home->isValid());
        // The standard setup, with only the application folder changed, so that the window
        // launches the linked programs.
        m_setup = LaunchSetup::standard();
        m_setup.applicationDir = m_home->filePath(QStringLiteral("app"));
        QVERIFY(QDir().mkpath(m_setup.applicationDir));
        // The application folder holds the built programs under their installed names.
        QVERIFY(QFile::link(QStringLiteral(TAVRIN_EXPORT_PROGRAM), m_setup.applicationDir + QStringLiteral("/TavrinExport")));
        QVERIFY(QFile::link(QStringLiteral(TAVRIN_PRINT_CENTER_PROGRAM),
                            m_setup.applicationDir + QStringLiteral("/TavrinPrintCenter")));
        QVERIFY(QFile::link(QStringLiteral(TAVRIN_SETTINGS_PROGRAM), m_setup.applicationDir + QStringLiteral("/TavrinSettings")));
    }
    void cleanup()
    {
        test::cancelModalHandlers();
        // Every companion is started through a path inside the application folder, so this
        // argument finds them all.
        test::stopProcessesWithArgument(m_setup.applicationDir);
    }
    void cleanupTestCase() { m_home.reset(); }

    void sidebarOpensTheProgram_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("arguments"); // as /proc shows them after the program
        // The length 9 is given because the literal holds NUL bytes: "--to" plus a NUL is 5 bytes
        // and "pdf" plus a NUL is 4. Without it, the array would stop at the first NUL.
        QTest::newRow("export to pdf") << "Export to PDF" << "TavrinExport" << "TAVRIN Export" << QByteArray("--to\0pdf\0", 9);
        QTest::newRow("print") << "Print" << "TavrinPrintCenter" << "TAVRIN Print Center" << QByteArray();
        QTest::newRow("settings") << "Settings" << "TavrinSettings" << "TAVRIN Settings" << QByteArray();
    }
    void sidebarOpensTheProgram()
    {
        QFETCH(QString, entry);
        QFETCH(QString, program);
        QFETCH(QString, title);
        QFETCH(QByteArray, arguments);
        HomeWindow window;
        window.setLaunchSetup(m_setup);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QListWidget *sidebar = sidebarOf(window, entry);
        QVERIFY(sidebar);
        QListWidgetItem *item = entryOf(sidebar, entry);
        QVERIFY(item);
        // The click lands at the centre of the item's rectangle in viewport coordinates, which is
        // where the list takes mouse input.
        QTest::mouseClick(sidebar->viewport(), Qt::LeftButton, {}, sidebar->visualItemRect(item).center());

        QCOMPARE(test::waitForWindowTitle(title, test::kEventTimeoutMs), title);
        const QString path = m_setup.applicationDir + QLatin1Char('/') + program;
        const QList<qint64> started = test::processesWithArgument(path);
        // A duplicate start by one click would show up here as two processes.
        QCOMPARE(started.size(), 1);
        // Expected bytes: the path, a NUL, then the row's arguments. For Print this is just the
        // path followed by one NUL.
        QCOMPARE(commandLineOf(started.first()), path.toUtf8() + '\0' + arguments);
    }
};

TAVRIN_LAUNCHER_TEST_MAIN(TestCompanionStarts)
#include "tst_companion_starts.moc"
