#include "event_timeout.h"
#include "pdf_export.h"
#include "pdf_export_job.h"
#include "real_launcher.h"
#include "temp_home.h"
#include "test_files.h"
#include "x11_processes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace tavrin;

namespace {

const QString kGivenName = QStringLiteral("Ann Example-Tavrin");

// A real .docx made by the engine itself, headless, on a profile of its own.
QString makeDocx(const QString &folder, const QString &name, const QString &text)
{
    QTemporaryDir work(folder + QStringLiteral("/make-XXXXXX"));
    const QString source = work.filePath(QStringLiteral("source.txt"));
    if (!test::writeTestFile(source, text.toUtf8() + '\n'))
        return {};
    QProcess engine;
    engine.start(QStringLiteral("/usr/bin/soffice"),
                 {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(work.filePath(QStringLiteral("p"))).toString(),
                  QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("docx"),
                  QStringLiteral("--outdir"), work.path(), source});
    if (!engine.waitForFinished(180000))
        return {};
    const QString target = folder + QLatin1Char('/') + name;
    return QFile::rename(work.filePath(QStringLiteral("source.docx")), target) ? target : QString();
}

} // namespace

// The editions and the launcher run the engine as one instance on the suite's profile, seeded
// without losing the user's settings, and its windows carry the suite's name whichever program
// started it.
class TestSuiteEngine : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<test::TempHome> m_home;
    QString m_profile;      // the suite profile of the programs started here (outside test mode)
    QString m_profileArg;   // how it appears on the engine's command line
    QString m_document;

    QString settings() const
    {
        return QString::fromUtf8(test::readTestFile(m_profile + QStringLiteral("/user/registrymodifications.xcu")));
    }
    // The engines on the suite profile. A request handed to the running engine starts a second
    // engine process that passes it on and ends, so a count of one is waited for, not read once.
    QList<qint64> suiteEngines() const
    {
        QList<qint64> engines;
        for (const qint64 pid : test::processesWithArgument(m_profileArg)) {
            if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget().endsWith(QLatin1String("/soffice.bin")))
                engines << pid;
        }
        return engines;
    }
    // Ends the engine as a user does, by closing its windows; it writes its settings on the way out.
    // A window still loading its document may let a close request pass, so the request is made
    // again, every two seconds, until the engine has gone.
    void stopEngine()
    {
        QElapsedTimer sinceClose;
        const auto closeWindowsNow = [&sinceClose] {
            if (sinceClose.isValid() && sinceClose.elapsed() < 2000)
                return;
            sinceClose.start();
            for (const QString &title : test::clientWindowTitles()) {
                if (title.contains(QLatin1String("Tavrin Writer")))
                    test::runCommand(QStringLiteral("wmctrl"), {QStringLiteral("-F"), QStringLiteral("-c"), title});
            }
        };
        QTRY_VERIFY_WITH_TIMEOUT((closeWindowsNow(), suiteEngines().isEmpty()), 120000);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(m_profile + QStringLiteral("/.lock")), 30000);
    }

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<test::TempHome>();
        // This process looks at the suite profile the programs it starts use, in the temporary home.
        QStandardPaths::setTestModeEnabled(false);
        qunsetenv("TAVRIN_SOFFICE");
        m_profile = m_home->filePath(QStringLiteral(".local/share/Corvane Systems/TAVRIN Meridel/user-profile"));
        m_profileArg = QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(m_profile).toString(QUrl::FullyEncoded);
        const QString documents = m_home->filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(documents));
        m_document = makeDocx(documents, QStringLiteral("Field trip & consent ü.docx"), QStringLiteral("TAVRIN-MARKER"));
        QVERIFY(!m_document.isEmpty());

        // A setting the user made in the engine earlier.
        QVERIFY(test::writeTestFile(
            m_profile + QStringLiteral("/user/registrymodifications.xcu"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
            "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
            "<item oor:path=\"/org.openoffice.UserProfile/Data\"><prop oor:name=\"givenname\" oor:op=\"fuse\"><value>"
            + kGivenName.toUtf8() + "</value></prop></item>\n</oor:items>\n"));
    }

    void cleanupTestCase()
    {
        if (m_home)
            test::stopProcessesWithArgument(m_home->path());
        m_home.reset();
    }

    void editionOpensTheDocumentBranded()
    {
        QProcess edition;
        edition.start(QStringLiteral(TAVRIN_WRITE_PATH), {m_document});
        QVERIFY(edition.waitForStarted(10000));
        // No launcher runs: the edition's own sweep rebrands the engine's window.
        const QString title = test::waitForWindowTitle(QStringLiteral("Field trip & consent ü.docx - Tavrin Writer"), 120000);
        QVERIFY2(!title.isEmpty(), qPrintable(test::clientWindowTitles().join(QLatin1String(" / "))));
        QTRY_COMPARE_WITH_TIMEOUT(suiteEngines().size(), 1, test::kEventTimeoutMs);
        QVERIFY(!QFileInfo::exists(m_home->filePath(QStringLiteral(".config/libreoffice"))));

        // The launcher's Writer tile reaches the same engine: a second window, no second engine.
        test::RealLauncher launcher;
        QVERIFY2(launcher.start(QStringLiteral(TAVRIN_LAUNCHER_PATH)), "the home window did not appear");
        launcher.clickTile(0);
        const QString untitled = test::waitForWindowTitle(QStringLiteral("Untitled 1 - Tavrin Writer"), 120000);
        QVERIFY2(!untitled.isEmpty(), qPrintable(test::clientWindowTitles().join(QLatin1String(" / "))));
        QTRY_COMPARE_WITH_TIMEOUT(suiteEngines().size(), 1, test::kEventTimeoutMs);
        // The engine handled a second request after its start-up: a tip or a first-run greeting
        // would be on the screen by now.
        const QStringList titles = test::clientWindowTitles();
        QVERIFY2(!titles.contains(QStringLiteral("Tip of the Day")), qPrintable(titles.join(QLatin1String(" / "))));
        for (const QString &shown : titles)
            QVERIFY2(!shown.contains(QLatin1String("LibreOffice")), qPrintable(shown));

        // An export now is handed to the running suite engine: the PDF is right, and no second
        // engine is left behind.
        const Tavrin::ExportRoute route = Tavrin::currentExportRoute(QStringLiteral(TAVRIN_APP_DIR));
        QCOMPARE(int(route.kind), int(Tavrin::ExportRoute::Kind::SuiteEngine));
        const QString target = m_home->filePath(QStringLiteral("Exports/consent.pdf"));
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
        Tavrin::PdfExportJob job(QStringLiteral("/usr/bin/soffice"), route, m_document, target);
        QSignalSpy finished(&job, &Tavrin::PdfExportJob::finished);
        job.start();
        QVERIFY(finished.wait(180000));
        const auto outcome = finished.first().first().value<Tavrin::ExportOutcome>();
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {target, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        QVERIFY(text.readAllStandardOutput().contains("TAVRIN-MARKER"));
        QTRY_COMPARE_WITH_TIMEOUT(suiteEngines().size(), 1, test::kEventTimeoutMs);

        launcher.stop();
        edition.kill();
        edition.waitForFinished(10000);
        stopEngine();
        QVERIFY2(settings().contains(kGivenName), qPrintable(settings()));
        QVERIFY(settings().contains(QLatin1String("ShowTipOfTheDay")));
    }

    void userSettingSurvivesTheNextStarts()
    {
        QProcess edition;
        edition.start(QStringLiteral(TAVRIN_WRITE_PATH), {m_document});
        QVERIFY(edition.waitForStarted(10000));
        QVERIFY(!test::waitForWindowTitle(QStringLiteral("consent ü.docx - Tavrin Writer"), 120000).isEmpty());
        edition.kill();
        edition.waitForFinished(10000);
        stopEngine();
        // Written back by the engine itself on its way out, after the edition seeded the profile.
        QVERIFY2(settings().contains(kGivenName), qPrintable(settings()));
    }

    // Documents whose names look like the engine's switches, opened through the edition from their
    // own folder by a relative name: each reaches the engine as a document.
    void hostileNamesOpenAsDocuments_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown"); // what the window title starts with
        QTest::newRow("print switch") << "-p.docx" << "-p.docx";
        QTest::newRow("headless switch") << "--headless" << "--headless";
        QTest::newRow("URL-like") << "macro:x.docx" << "macro:x.docx";
        QTest::newRow("quotes and non-ASCII") << "Plan \"B\" 'final' – Überblick 東京.docx"
                                              << "Plan \"B\" 'final' – Überblick 東京.docx";
    }
    void hostileNamesOpenAsDocuments()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        const QString folder = QFileInfo(m_document).absolutePath();
        const QString document = folder + QLatin1Char('/') + name;
        QFile::remove(document);
        QVERIFY(QFile::copy(m_document, document));
        const QStringList before = QDir(folder).entryList(QDir::Files);

        QProcess edition;
        edition.setWorkingDirectory(folder);
        edition.start(QStringLiteral(TAVRIN_WRITE_PATH), {name});
        QVERIFY(edition.waitForStarted(10000));
        const QString title = test::waitForWindowTitle(shown + QStringLiteral(" - Tavrin Writer"), 120000);
        QVERIFY2(!title.isEmpty(), qPrintable(test::clientWindowTitles().join(QLatin1String(" / "))));
        // Nothing runs invisibly, nothing was printed or converted beside the documents.
        for (const qint64 pid : suiteEngines()) {
            const QList<QByteArray> arguments = test::readTestFile(QStringLiteral("/proc/%1/cmdline").arg(pid)).split('\0');
            QVERIFY2(!arguments.contains("--headless") && !arguments.contains("-p"), "the engine took a name for a switch");
        }
        QTRY_COMPARE_WITH_TIMEOUT(suiteEngines().size(), 1, test::kEventTimeoutMs);
        QCOMPARE(QDir(folder).entryList(QDir::Files), before);
        edition.kill();
        edition.waitForFinished(10000);
    }
};

QTEST_MAIN(TestSuiteEngine)
#include "tst_suite_engine.moc"
