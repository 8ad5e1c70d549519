/*
 * Drives the home window against the real engine on an X server inside a temporary home. It checks
 * that every shipped template converts to text that begins with its heading, that a recent entry
 * double-clicked with the pointer opens in a Writer window, and that choosing the Invoice template
 * gives an untitled Writer document with the invoice text. The test case holds one temporary home,
 * one launch setup pointing at the build's application folder, and one home window. The window
 * made by the recent-row test is reused by the template test, which makes its own only when that
 * one was never created. At the end, every process whose arguments contain the temporary home path
 * is stopped.
 */
#include "engine_documents.h"
#include "engine_profile.h"
#include "home_template.h"
#include "home_window.h"
#include "launch_log.h"
#include "launch_setup.h"
#include "launcher_test_main.h"
#include "real_launcher.h"
#include "recent_documents.h"
#include "recent_store.h"
#include "recent_table.h"
#include "temp_home.h"
#include "test_files.h"
#include "x11_processes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QUrl>
#include <QtTest>

#include <unistd.h>

#include <memory>

using namespace tavrin;

namespace {

// Runs the xdotool command-line tool and returns its output as test::runCommand gives it; the
// template test uses it to find, activate and type into an engine window by name.
QString xdotool(const QStringList &arguments)
{
    return test::runCommand(QStringLiteral("xdotool"), arguments);
}

} // namespace

// The home screen with the real engine: a recent row double-clicked with the pointer opens that
// document, and a template chosen in the list makes a new untitled document from it.
class TestHomeRecentReal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<test::TempHome>();
        QVERIFY(m_home->isValid());
        // Starts from the standard setup and swaps only the application folder, so the engine
        // sources and the other fields stay as standard() gives them.
        m_setup = LaunchSetup::standard();
        // The build folder is laid out like the installation: the templates are there.
        m_setup.applicationDir = QStringLiteral(TAVRIN_APPLICATION_DIR);
        // Fails early if the build folder lacks the invoice template, which the last test opens
        // and expects to find named in the launch log.
        QVERIFY(QFileInfo(m_setup.applicationDir + QStringLiteral("/templates/invoice.fott")).isFile());
        // The Documents folder inside the temporary home holds the document made for the recent
        // row.
        m_documents = m_home->filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(m_documents));
    }
    void cleanupTestCase()
    {
        m_window.reset();
        // Stops any process whose arguments contain the temporary home path, which covers engines
        // started on profiles inside it.
        if (m_home)
            test::stopProcessesWithArgument(m_home->path());
        m_home.reset();
    }

    // Every shipped template loads in the engine as a text document that begins with its heading
    // (converted headless, on a profile of its own, before the suite's engine starts).
    void templatesShowTheirHeadings()
    {
        const QString engine = Tavrin::findEngine(m_setup.engineSources);
        // An empty result means no engine was found among the setup's sources, and the test fails
        // rather than skips.
        QVERIFY2(!engine.isEmpty(), "the engine tier needs soffice");
        const QString out = m_home->filePath(QStringLiteral("template-text"));
        // A separate convert-profile inside the temporary home, passed as a file URL, keeps this
        // headless run off the profile the launcher uses later; every template is appended to this
        // one command, so a single engine start converts them all into out.
        QStringList arguments{QStringLiteral("-env:UserInstallation=")
                                  + QUrl::fromLocalFile(m_home->filePath(QStringLiteral("convert-profile")))
                                        .toString(QUrl::FullyEncoded),
                              QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("txt:Text"),
                              QStringLiteral("--outdir"), out};
        QStringList expected;
        for (const HomeTemplate &entry : homeTemplates()) {
            // Entries with no file name are skipped here and in the check loop below, so both
            // loops visit the same templates in the same order.
            if (entry.fileName.isEmpty())
                continue;
            arguments << templateFolder(m_setup) + QLatin1Char('/') + entry.fileName;
            expected << entry.fileName;
        }
        // Exactly five template files must be listed; adding or removing one in homeTemplates()
        // means changing this count.
        QCOMPARE(expected.size(), 5);
        QProcess convert;
        convert.start(engine, arguments);
        // 180000 ms gives the single engine start time to convert all five files; waitForFinished
        // returns false on timeout.
        QVERIFY(convert.waitForFinished(180000));
        // Maps a title to its heading where the two differ; value(title, title) expects every
        // other template's first line to equal its title.
        const QMap<QString, QString> headings{{QStringLiteral("IEP / 504 Accommodations"),
                                               QStringLiteral("IEP / 504 Accommodation Plan")}};
        for (const HomeTemplate &entry : homeTemplates()) {
            if (entry.fileName.isEmpty())
                continue;
            // The converter names each output after the input's complete base name, so
            // invoice.fott becomes invoice.txt in out.
            QFile text(out + QLatin1Char('/') + QFileInfo(entry.fileName).completeBaseName() + QStringLiteral(".txt"));
            QVERIFY2(text.open(QIODevice::ReadOnly), qPrintable(entry.fileName));
            QString firstLine = QString::fromUtf8(text.readLine()).trimmed();
            // Removes a byte order mark at the start of the text export, which trimmed() leaves in
            // place.
            firstLine.remove(QChar(0xFEFF));
            QCOMPARE(firstLine, headings.value(entry.title, entry.title));
        }
    }

    void recentRowOpensTheDocument()
    {
        const QString engine = Tavrin::findEngine(m_setup.engineSources);
        QVERIFY2(!engine.isEmpty(), "the engine tier needs soffice");
        // Made by the engine itself, headless, in the profile the launcher is about to use.
        const QString document = makeEngineDocument(m_documents, QStringLiteral("Field Trip Budget.odt"), QStringLiteral("odt"),
                                                    QStringLiteral("Field trip budget"), engine,
                                                    suiteEngineProfile(m_setup.applicationDir).root);
        // An empty path means the engine did not produce the document.
        QVERIFY(!document.isEmpty());
        // The word processor edition opened it before.
        QVERIFY(Tavrin::RecentStore::push(recentStoreFor(QStringLiteral("TavrinWrite.exe")), document));

        // Kept in m_window so the template test can reuse this window instead of opening a second
        // home window.
        m_window = std::make_unique<HomeWindow>();
        m_window->setLaunchSetup(m_setup);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        auto *table = m_window->findChild<RecentTable *>();
        QVERIFY(table);
        // The pushed document must be the row-0 entry, shown by its file name alone.
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Field Trip Budget.odt"));

        // A click first selects the row, then a double-click at the same cell centre, in viewport
        // coordinates, opens it, as a user's pointer would.
        const QPoint cell = table->visualItemRect(table->item(0, 0)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell);

        // The launcher's sweep rebrands the engine's window; its title names the document.
        const QString title = test::waitForWindowTitle(QStringLiteral("Field Trip Budget"), 120000);
        QVERIFY2(!title.isEmpty(), qPrintable(test::clientWindowTitles().join(QLatin1Char('|'))));
        QVERIFY2(title.contains(QStringLiteral("Writer")), qPrintable(title));
        // The first launch-log message must name the edition that pushed the entry, with the
        // document path as the only argument, e.g. launch exe=TavrinWrite.exe
        // args=…/Documents/Field Trip Budget.odt.
        QCOMPARE(test::launchLogMessages(launchLogPath()).value(0),
                 QStringLiteral("launch exe=TavrinWrite.exe args=") + document);
    }

    void invoiceTemplateMakesAnUntitledDocument()
    {
        // Reuses the window from the previous test; a fresh one is made only when that test
        // stopped before creating it.
        if (!m_window) {
            m_window = std::make_unique<HomeWindow>();
            m_window->setLaunchSetup(m_setup);
            m_window->show();
        }
        // Makes the home window active so the combo popup opens over it and takes the key press.
        QApplication::setActiveWindow(m_window.get());
        auto *combo = m_window->findChild<QComboBox *>();
        QVERIFY(combo);
        combo->showPopup();
        QTRY_VERIFY(combo->view()->isVisible());
        // Selects the Invoice row by its text in the popup's view and confirms it with Return, as
        // the keyboard would.
        combo->view()->setCurrentIndex(combo->model()->index(combo->findText(QStringLiteral("Invoice")), 0));
        QTest::keyClick(combo->view(), Qt::Key_Return);
        // The combo is expected back at index 0 once a template has been chosen, which shows the
        // choice was taken.
        QTRY_COMPARE(combo->currentIndex(), 0);

        // Any window title containing Untitled is enough here; the lambda below then waits for the
        // rebranded Writer title.
        const QString title = test::waitForWindowTitle(QStringLiteral("Untitled"), 120000);
        QVERIFY2(!title.isEmpty(), qPrintable(test::clientWindowTitles().join(QLatin1Char('|'))));
        // A new untitled document of the word processor, rebranded by the launcher's sweep.
        auto untitledWriter = [] {
            for (const QString &each : test::clientWindowTitles()) {
                // For example, Untitled 1 - Tavrin Writer matches, while a title without the
                // Tavrin Writer suffix does not.
                if (each.startsWith(QLatin1String("Untitled")) && each.endsWith(QLatin1String(" - Tavrin Writer")))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(untitledWriter(), qPrintable(test::clientWindowTitles().join(QLatin1Char('|'))),
                                  60000);

        // The new document's text, read the way a user would take it: select all, copy.
        const QString window = xdotool({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("Untitled")})
                                   .section(QLatin1Char('\n'), 0, 0);
        // The first window id from the name search is used; an empty id means no window was found.
        QVERIFY(!window.isEmpty());
        QClipboard *clipboard = QGuiApplication::clipboard();
        // Clearing first means clipboard text left from before cannot satisfy the check below.
        clipboard->clear();
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // Each retry activates the window again and sends select-all then copy, since keys
                // may be lost until the window has focus and the document has loaded.
                xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
                xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+a"),
                         QStringLiteral("ctrl+c")});
                return clipboard->text().contains(QStringLiteral("Invoice"));
            }(),
            60000);
        const QString text = clipboard->text();
        // The document must start with its heading, Invoice, and hold the Payment Details section.
        QVERIFY2(text.startsWith(QStringLiteral("Invoice")), qPrintable(text.left(200)));
        QVERIFY(text.contains(QStringLiteral("Payment Details")));
        // The launch log must record the template by name together with its full file path under
        // the application folder.
        QVERIFY(test::launchLogMessages(launchLogPath())
                    .contains(QStringLiteral("template Invoice file=") + m_setup.applicationDir
                              + QStringLiteral("/templates/invoice.fott")));
    }

private:
    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<HomeWindow> m_window;
    LaunchSetup m_setup;
    QString m_documents;
};

TAVRIN_LAUNCHER_TEST_MAIN(TestHomeRecentReal)
#include "tst_home_recent_real.moc"
