/*
 * Starts the real Writer through HomeWindow::launch in a fresh temporary home with a seeded engine
 * profile. It then checks that the engine used that profile instead of making a default one in the
 * home folder, and that a document whose name holds spaces, an ampersand and non-ASCII opens under
 * its name. Each test builds its own temporary home, and cleanup stops every process carrying that
 * path before removing it.
 */
#include "engine_profile.h"
#include "home_window.h"
#include "launch_log.h"
#include "launch_setup.h"
#include "launcher_test_main.h"
#include "temp_home.h"
#include "x11_processes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

using namespace tavrin;

namespace {

// A branding seed with a setting the engine keeps: a marker that the profile came from us.
const QByteArray seed =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
    "<item oor:path=\"/org.openoffice.Office.Common/Misc\"><prop oor:name=\"ShowTipOfTheDay\" oor:op=\"fuse\">"
    "<value>false</value></prop></item>\n"
    "<item oor:path=\"/org.openoffice.Office.Common/Save/Document\"><prop oor:name=\"AutoSaveTimeIntervall\" "
    "oor:op=\"fuse\"><value>17</value></prop></item>\n"
    "</oor:items>\n";

// A one-paragraph flat OpenDocument text: a real document the engine opens without conversion.
QByteArray flatText(const QString &text)
{
    // The text is placed as is, so callers pass plain words without XML markup characters, such as
    // marker.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
               "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\" "
               "office:mimetype=\"application/vnd.oasis.opendocument.text\">\n"
               "<office:body><office:text><text:p>%1</text:p></office:text></office:body>\n"
               "</office:document>\n")
        .arg(text)
        .toUtf8();
}

// Creates missing parent folders, then truncates and writes; returns true only when the file
// opened and every byte was written, and a failed mkpath shows up as a failed open.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

} // namespace

class TestEngineLaunchReal : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test, so the next test never finds an engine still running on the previous
    // home.
    void cleanup()
    {
        // Every engine process started here carries the temporary profile path.
        if (m_home)
            test::stopProcessesWithArgument(m_home->path());
        m_home.reset();
    }

    void writerStartsWithTheSeededProfile()
    {
        m_home = std::make_unique<test::TempHome>();
        const QString appDir = m_home->filePath(QStringLiteral("app"));
        LaunchSetup setup = LaunchSetup::standard();
        // The profile is derived from appDir, which lies in the temporary home, so this run starts
        // with a fresh profile.
        setup.applicationDir = appDir;
        QVERIFY(QFile::exists(Tavrin::findEngine(setup.engineSources)));
        const EngineProfile profile = suiteEngineProfile(appDir);
        // The seed has to be in place before the first launch so the engine picks it up when it
        // builds the profile.
        QVERIFY(writeFile(profile.seedSource, seed));

        HomeWindow window;
        window.setLaunchSetup(setup);
        // An empty argument list starts Writer with no document.
        window.launch(QStringLiteral("TavrinWrite.exe"), {});

        const QString title = test::waitForWindowTitle(QStringLiteral("Writer"), 90000);
        QVERIFY2(!title.isEmpty(), qPrintable(test::clientWindowTitles().join(QLatin1String(" / "))));

        // The engine made the profile its own: it populated the folder we pointed it at ...
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(profile.userFolder + QStringLiteral("/extensions")).isDir()
                                     || QFileInfo(profile.userFolder + QStringLiteral("/config")).isDir(),
                                 20000);
        QFile seeded(profile.seededFile);
        QVERIFY(seeded.open(QIODevice::ReadOnly));
        // The seeded file must still hold the seed's AutoSaveTimeIntervall setting, which shows
        // the seed reached the profile the engine used.
        QVERIFY(seeded.readAll().contains("AutoSaveTimeIntervall"));
        // ... and never created its default profile in the home folder.
        QVERIFY(!QFileInfo::exists(m_home->filePath(QStringLiteral(".config/libreoffice"))));
        QVERIFY(!test::processesWithArgument(m_home->path()).isEmpty());

        // A document whose name holds spaces, an ampersand and non-ASCII opens with its name shown.
        const QString document = m_home->filePath(QStringLiteral("Plan & Überblick 報告.fodt"));
        QVERIFY(writeFile(document, flatText(QStringLiteral("marker"))));
        // The path is passed as a single argument despite its spaces and ampersand.
        window.launch(QStringLiteral("TavrinWrite.exe"), {document});
        const QString documentTitle = test::waitForWindowTitle(QStringLiteral("Plan & Überblick 報告"), 60000);
        QVERIFY2(!documentTitle.isEmpty(), qPrintable(test::clientWindowTitles().join(QLatin1String(" / "))));

        QFile log(launchLogPath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The log line shows the launch took the cmd/start/B route and succeeded with error 0.
        QVERIFY(log.readAll().contains("cmd/start/B launch ok=true err=0 cwd="));
    }

private:
    std::unique_ptr<test::TempHome> m_home;
};

TAVRIN_LAUNCHER_TEST_MAIN(TestEngineLaunchReal)
#include "tst_engine_launch_real.moc"
