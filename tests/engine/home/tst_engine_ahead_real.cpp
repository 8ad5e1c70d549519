#include "engine_command.h"
#include "engine_process.h"
#include "event_timeout.h"
#include "pdf_export.h"
#include "pdf_export_job.h"
#include "real_launcher.h"
#include "temp_home.h"
#include "test_files.h"
#include "x11_processes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

#include <unistd.h>

using namespace tavrin;

namespace {

// Socket inodes of the engines' single-instance pipes: an engine that listens on one takes the
// requests of later starts on its profile.
QSet<QString> officePipeInodes()
{
    QSet<QString> inodes;
    QFile table(QStringLiteral("/proc/net/unix"));
    if (!table.open(QIODevice::ReadOnly))
        return inodes;
    for (const QByteArray &line : table.readAll().split('\n')) {
        if (!line.contains("SingleOfficeIPC"))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 7)
            inodes << QString::fromLatin1(fields.at(6));
    }
    return inodes;
}

bool listensOnOfficePipe(qint64 pid)
{
    const QSet<QString> inodes = officePipeInodes();
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char buffer[128] = {};
        const ssize_t size = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), buffer, sizeof buffer - 1);
        const QString target = QString::fromLatin1(buffer, size > 0 ? size : 0);
        if (target.startsWith(QLatin1String("socket:[")) && inodes.contains(target.mid(8).chopped(1)))
            return true;
    }
    return false;
}

QStringList visibleWindowsOf(qint64 pid)
{
    return test::runCommand(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                         QStringLiteral("--pid"), QString::number(pid)})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// The real launcher with the real engine: the engine it starts ahead, its first window, and what
// the launcher leaves behind when it quits.
class TestEngineAheadReal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<test::TempHome>();
        QVERIFY(m_home->isValid());
        // This process looks for the running engine where the launcher it starts puts it.
        QStandardPaths::setTestModeEnabled(false);
        m_profileRoot = m_home->filePath(QStringLiteral(".local/share/Corvane Systems/TAVRIN Meridel/user-profile"));
    }

    void cleanupTestCase()
    {
        if (m_home)
            test::stopProcessesWithArgument(m_home->path());
        m_home.reset();
    }

    // With no document open, quitting the launcher ends the engine it started ahead.
    void quitWithoutDocumentLeavesNoEngine()
    {
        test::RealLauncher launcher;
        qint64 engine = 0;
        startWithEngineAhead(launcher, engine);
        if (QTest::currentTestFailed())
            return;

        launcher.stop();
        // The engine and its starter both end: nothing runs on the suite profile any more.
        QTRY_VERIFY_WITH_TIMEOUT(test::processesWithArgument(m_home->path()).isEmpty(), test::kEventTimeoutMs);
        QVERIFY(log().contains("The engine started ahead had no document open and was ended."));
    }

    // The first export after the start is handed to the engine started ahead: the PDF holds the
    // document's text, and no second engine ran for it on a profile of its own.
    void firstExportTakesTheEngineStartedAhead()
    {
        test::RealLauncher launcher;
        qint64 engine = 0;
        startWithEngineAhead(launcher, engine);
        if (QTest::currentTestFailed())
            return;

        const Tavrin::ExportRoute route = Tavrin::currentExportRoute(QFileInfo(QStringLiteral(TAVRIN_LAUNCHER_PATH)).absolutePath());
        QCOMPARE(int(route.kind), int(Tavrin::ExportRoute::Kind::SuiteEngine));
        const QString document = m_home->filePath(QStringLiteral("Documents/Class list.txt"));
        QVERIFY(test::writeTestFile(document, "TAVRIN-AHEAD-MARKER\n"));
        const QString target = m_home->filePath(QStringLiteral("Exports/Class list.pdf"));
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
        Tavrin::PdfExportJob job(QStringLiteral("/usr/bin/soffice"), route, document, target);
        QSignalSpy finished(&job, &Tavrin::PdfExportJob::finished);
        job.start();
        QVERIFY(finished.wait(test::kEngineTimeoutMs));
        const auto outcome = finished.first().first().value<Tavrin::ExportOutcome>();
        QVERIFY2(outcome.ok, qPrintable(outcome.message));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {target, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(test::kEventTimeoutMs));
        QVERIFY(text.readAllStandardOutput().contains("TAVRIN-AHEAD-MARKER"));

        // Still the engine started ahead: a job runs again on a profile of its own only when the
        // instance it was handed to has ended.
        QVERIFY(platform::processRunning(engine));
        QCOMPARE(enginesOnSuiteProfile(), QList<qint64>{engine});
        launcher.stop();
        QTRY_VERIFY_WITH_TIMEOUT(test::processesWithArgument(m_home->path()).isEmpty(), test::kEventTimeoutMs);
    }

    // The engine comes up windowless; a tile's Writer window then comes from that same process,
    // and quitting the launcher leaves it running with the document.
    void tileOpensThroughTheEngineStartedAhead()
    {
        test::RealLauncher launcher;
        qint64 engine = 0;
        startWithEngineAhead(launcher, engine);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(readArguments(engine).contains(QByteArray("--nodefault")), readArguments(engine).constData());
        QCOMPARE(visibleWindowsOf(engine), QStringList());

        launcher.clickTile(0);
        const QString title = test::waitForWindowTitle(QStringLiteral(" Tavrin Writer"), test::kEngineTimeoutMs);
        QVERIFY2(!title.isEmpty(), qPrintable(test::clientWindowTitles().join(QStringLiteral(" / "))));
        // One engine process on the profile, the one started ahead, and it shows the window.
        QCOMPARE(engineOnSuiteProfile(), engine);
        QCOMPARE(enginesOnSuiteProfile(), QList<qint64>{engine});
        QVERIFY(!visibleWindowsOf(engine).isEmpty());

        launcher.stop();
        QVERIFY(log().contains("The engine started ahead stays: it shows 1 window(s)"));
        QVERIFY(platform::processRunning(engine));
        QVERIFY(!visibleWindowsOf(engine).isEmpty());
        QVERIFY(test::clientWindowTitles().join(QLatin1Char('\n')).contains(title));
    }

private:
    // Starts the launcher and waits for the engine it starts ahead on the suite profile, until that
    // engine listens for the requests of later starts.
    void startWithEngineAhead(test::RealLauncher &launcher, qint64 &engine) const
    {
        QVERIFY2(launcher.start(QStringLiteral(TAVRIN_LAUNCHER_PATH)), "the home window did not appear");
        QTRY_VERIFY_WITH_TIMEOUT((engine = engineOnSuiteProfile()) != 0 && listensOnOfficePipe(engine),
                                 test::kEngineTimeoutMs);
    }

    qint64 engineOnSuiteProfile() const
    {
        return platform::engineOnProfile(profileArgument(m_profileRoot), m_profileRoot + QStringLiteral("/.lock"));
    }

    QList<qint64> enginesOnSuiteProfile() const
    {
        QList<qint64> engines;
        const QByteArray wanted = profileArgument(m_profileRoot).toUtf8();
        for (qint64 pid : test::processesWithArgument(QStringLiteral("-env:UserInstallation="))) {
            const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
            if (exe.endsWith(QLatin1String("/soffice.bin")) && readArguments(pid).split('\0').contains(wanted))
                engines << pid;
        }
        return engines;
    }

    static QByteArray readArguments(qint64 pid)
    {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        return cmdline.open(QIODevice::ReadOnly) ? cmdline.readAll() : QByteArray();
    }

    QByteArray log() const
    {
        QFile file(m_home->filePath(QStringLiteral(".local/share/Corvane Systems/TAVRIN Meridel/launch.log")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<test::TempHome> m_home;
    QString m_profileRoot;
};

QTEST_MAIN(TestEngineAheadReal)
#include "tst_engine_ahead_real.moc"
