/*
 * Checks the suite after a real install: cmake installs the build tree into a prefix inside a
 * temporary home, and the tests then run the installed programs through their bin/ links.
 * initTestCase must succeed first, because every test reads m_prefix and m_home. layout is
 * data-driven: each row's path must exist under the prefix, and a row with a link target must be
 * an executable symlink that resolves to that target. The other tests start the launcher, an
 * edition and the export program, then check the seeded profile, the window titles and the
 * converted file. cleanupTestCase stops any process whose arguments still carry the temporary
 * home's path.
 */
#include "event_timeout.h"
#include "profile_seed.h"
#include "real_launcher.h"
#include "temp_home.h"
#include "test_files.h"
#include "x11_processes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace tavrin;

// The suite as a user gets it: installed into a prefix, started through its links in bin/.
class TestInstalledSuite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The home is made before the install so that the prefix lies inside it. It is held by
        // pointer so that cleanupTestCase can stop processes first and then destroy it explicitly.
        m_home = std::make_unique<test::TempHome>();
        m_prefix = m_home->filePath(QStringLiteral("prefix"));
        QProcess install;
        // With merged channels, the failure message below carries cmake's stdout and stderr
        // together.
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(TAVRIN_CMAKE), {QStringLiteral("--install"), QStringLiteral(TAVRIN_BUILD_DIR),
                                                    QStringLiteral("--prefix"), m_prefix});
        // The install may take up to two minutes. A failed check here ends initTestCase, so none
        // of the tests run.
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());
    }

    void cleanupTestCase()
    {
        // m_home is null if initTestCase never created it. Otherwise, programs still holding the
        // home path in their arguments are stopped before the folder they use is removed.
        if (m_home)
            test::stopProcessesWithArgument(m_home->path());
        m_home.reset();
    }

    void layout_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("linkTarget"); // empty: a plain file or folder
        // Each main program's bin/ link points at a file of the same name, e.g. bin/tavrin-write
        // resolves to lib/tavrin-meridel/tavrin-write.
        for (const char *program : {"tavrin-meridel", "tavrin-write", "tavrin-sheets", "tavrin-present"}) {
            QTest::newRow(program) << QStringLiteral("bin/%1").arg(QLatin1String(program))
                                   << QStringLiteral("lib/tavrin-meridel/%1").arg(QLatin1String(program));
        }
        // These three links target binaries whose names differ from the link's name.
        QTest::newRow("tavrin-export") << "bin/tavrin-export" << "lib/tavrin-meridel/TavrinExport";
        QTest::newRow("tavrin-print") << "bin/tavrin-print" << "lib/tavrin-meridel/TavrinPrintCenter";
        QTest::newRow("tavrin-settings") << "bin/tavrin-settings" << "lib/tavrin-meridel/TavrinSettings";
        // Rows with an empty target only have to exist. This seed is also compared with the source
        // tree's copy in installedLauncherSeedsTheEngineProfile.
        QTest::newRow("seed") << "lib/tavrin-meridel/branding/user-profile/user/registrymodifications.xcu" << "";
        QTest::newRow("modules") << "lib/tavrin-meridel/modules" << "";
        for (const char *id : {"TavrinMeridel", "TavrinWrite", "TavrinSheets", "TavrinPresent"}) {
            QTest::newRow(id) << QStringLiteral("share/applications/systems.corvane.%1.desktop").arg(QLatin1String(id)) << "";
            // addRow builds each row name from a format, e.g. "TavrinWrite icon 48", which gives
            // seven icon rows per id.
            for (int size : {16, 24, 32, 48, 64, 128, 256}) {
                QTest::addRow("%s icon %d", id, size)
                    << QStringLiteral("share/icons/hicolor/%1x%1/apps/systems.corvane.%2.png").arg(size).arg(QLatin1String(id))
                    << "";
            }
        }
        for (const char *windowClass : {"tavrin-writer", "tavrin-calc", "tavrin-impress", "tavrin-startcenter"})
            QTest::newRow(windowClass) << QStringLiteral("share/applications/%1.desktop").arg(QLatin1String(windowClass)) << "";
        QTest::newRow("metainfo") << "share/metainfo/systems.corvane.TavrinMeridel.metainfo.xml" << "";
    }
    void layout()
    {
        QFETCH(QString, path);
        QFETCH(QString, linkTarget);
        // A row's path is relative to the prefix, so bin/tavrin-print is checked as
        // <prefix>/bin/tavrin-print.
        const QFileInfo info(m_prefix + QLatin1Char('/') + path);
        QVERIFY2(info.exists(), qPrintable(path));
        if (!linkTarget.isEmpty()) {
            QVERIFY(info.isSymLink());
            // Canonical paths compare where the link finally resolves, not its literal text, so
            // relative and absolute links both pass.
            QCOMPARE(info.canonicalFilePath(), QFileInfo(m_prefix + QLatin1Char('/') + linkTarget).canonicalFilePath());
            // QFileInfo follows the symlink here, so this checks the target's execute permission.
            QVERIFY(info.isExecutable());
        }
    }

    // Started through its link, the launcher finds its branding: the engine runs with the seeded
    // profile and shows the new document and nothing else (no first-start or tip dialog).
    void installedLauncherSeedsTheEngineProfile()
    {
        // The installed seed must equal the branding file in the source tree before the copy
        // placed in the user's profile is compared with it.
        const QString seed = m_prefix + QStringLiteral("/lib/tavrin-meridel/branding/user-profile/user/registrymodifications.xcu");
        QCOMPARE(test::readTestFile(seed), test::readTestFile(QStringLiteral(TAVRIN_SOURCE_DIR "/packaging/branding/registrymodifications.xcu")));
        const QString dataFolder = m_home->filePath(QStringLiteral(".local/share/Corvane Systems/TAVRIN Meridel"));
        const QString seeded = dataFolder + QStringLiteral("/user-profile/user/registrymodifications.xcu");

        test::RealLauncher launcher;
        QVERIFY2(launcher.start(m_prefix + QStringLiteral("/bin/tavrin-meridel")), "the home window did not appear");
        // The seeded file is expected only after a tile is clicked, so its appearance is polled
        // for up to ten seconds instead of read once.
        launcher.clickTile(0);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(seeded), 10000);
        // The branding, and the engine told the launcher's language (English here).
        QCOMPARE(test::readTestFile(seeded), brandingWithLanguage(test::readTestFile(seed), QStringLiteral("en-US")));

        const QString title = test::waitForWindowTitle(QStringLiteral(" Writer"), test::kEngineTimeoutMs);
        // An empty title means no " Writer" window appeared in time; the failure message lists
        // every client window title seen.
        QVERIFY2(!title.isEmpty(), qPrintable(test::clientWindowTitles().join(QLatin1String(" / "))));
        // A tip or welcome dialog is shown once the engine's first window has loaded, through the
        // engine's own event queue; a second document asked for afterwards opens behind it in that
        // queue, so once its window is there such a dialog would be too.
        launcher.clickTile(0);
        // titles is captured by reference, so after the wait it holds the last list the lambda
        // read, and the size check below uses that list.
        QStringList titles;
        const auto writerWindows = [&titles] {
            titles = test::clientWindowTitles();
            // The home window's own title is dropped so that only engine windows remain to be
            // counted.
            titles.removeAll(QStringLiteral("TAVRIN Meridel 1.0"));
            return titles.filter(QStringLiteral(" - Tavrin Writer")).size();
        };
        QTRY_COMPARE_WITH_TIMEOUT(writerWindows(), 2, test::kEngineTimeoutMs);
        // Both documents' windows, rebranded by the sweep, are the only ones besides home.
        QVERIFY2(titles.size() == 2, qPrintable(titles.join(QLatin1String(" / "))));

        // log.value(1) is empty when the log has fewer than two messages, so the check then fails
        // and prints the whole log. The expected text is the profile folder as a fully encoded
        // file URL after -env:UserInstallation=.
        const QStringList log = test::launchLogMessages(dataFolder + QStringLiteral("/launch.log"));
        QVERIFY2(log.value(1).contains(QStringLiteral("-env:UserInstallation=")
                                       + QUrl::fromLocalFile(dataFolder + QStringLiteral("/user-profile")).toString(QUrl::FullyEncoded)),
                 qPrintable(log.join(QLatin1Char('\n'))));
        launcher.stop();
        // Engines started on this home are stopped so the next test does not find one already
        // running.
        test::stopProcessesWithArgument(m_home->path());
    }

    // The way a file manager opens a document with an edition: its path as the only argument.
    void installedEditionOpensDocument()
    {
        // The test document is made by a headless soffice conversion on a separate profile in the
        // home, so making it leaves the suite profile untouched.
        const QString folder = m_home->filePath(QStringLiteral("Documents"));
        // The space and the non-ASCII letter make the path pass through as one argument and be
        // matched in the window title.
        const QString source = folder + QStringLiteral("/Budget Review ü.txt");
        QVERIFY(test::writeTestFile(source, "Budget review\n"));
        const QString profile = QUrl::fromLocalFile(m_home->filePath(QStringLiteral("convert-profile"))).toString(QUrl::FullyEncoded);
        QProcess convert;
        convert.start(QStringLiteral("soffice"), {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                                                   QStringLiteral("--convert-to"), QStringLiteral("docx"),
                                                   QStringLiteral("--outdir"), folder, source});
        QVERIFY(convert.waitForFinished(120000));
        const QString document = folder + QStringLiteral("/Budget Review ü.docx");
        QVERIFY2(QFile::exists(document), convert.readAllStandardError().constData());

        QProcess edition;
        edition.start(m_prefix + QStringLiteral("/bin/tavrin-write"), {document});
        QVERIFY(edition.waitForStarted());
        const QString title = test::waitForWindowTitle(QStringLiteral("Budget Review ü.docx"), 120000);
        // Titles are read before any process is stopped, so a failure message shows what was on
        // screen while the edition ran.
        const QStringList titles = test::clientWindowTitles();
        // The edition is stopped by pid, then any process with the document name in its arguments.
        // This happens before the checks because a failed QVERIFY returns at once.
        test::stopProcesses({edition.processId()});
        edition.waitForFinished(5000);
        test::stopProcessesWithArgument(QStringLiteral("Budget Review"));
        QVERIFY2(!title.isEmpty(), qPrintable(titles.join(QLatin1String(" / "))));
        // The list must hold a window titled exactly "Tavrin Write" with the trademark sign.
        QVERIFY(titles.contains(QStringLiteral("Tavrin Write\u2122")));
    }

    // Started through its link from a session without a display, the export program converts.
    void installedExportConvertsWithoutDisplay()
    {
        // The ampersand and space in the name must survive as one argument and reappear unchanged
        // in the output path.
        const QString source = m_home->filePath(QStringLiteral("Documents/Minutes & notes.txt"));
        QVERIFY(test::writeTestFile(source, "TAVRIN-MARKER-INSTALLED-EXPORT\n"));
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With these three variables removed, the program sees no X11 or Wayland display and no
        // forced Qt platform.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(environment);
        program.start(m_prefix + QStringLiteral("/bin/tavrin-export"), {QStringLiteral("--to"), QStringLiteral("odt"), source});
        QVERIFY(program.waitForFinished(test::kEngineTimeoutMs));
        const QString target = m_home->filePath(QStringLiteral("Documents/Minutes & notes.odt"));
        // Standard output must be exactly "ok ", the target path and a newline. The target sits
        // beside the source with .odt in place of .txt.
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), QStringLiteral("ok ") + target + QLatin1Char('\n'));
        QCOMPARE(program.exitCode(), 0);
        // Only the file's leading bytes are compared, not its content.
        QVERIFY(test::readTestFile(target).startsWith("PK\x03\x04"));
    }

private:
    // Created in initTestCase and reset in cleanupTestCase after stray processes are stopped.
    std::unique_ptr<test::TempHome> m_home;
    // The install prefix, <home>/prefix, which every path in these tests is built from.
    QString m_prefix;
};

QTEST_MAIN(TestInstalledSuite)
#include "tst_installed_suite.moc"
