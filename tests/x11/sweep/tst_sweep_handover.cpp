#include "program_switches.h"
#include "engine_command.h"
#include "engine_profile.h"
#include "sweep_owner.h"
#include "temp_home.h"
#include "x11_probe.h"
#include "x11_processes.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tavrin;

namespace {

// sweep-windows under the engine's program name, so that its windows' process runs "soffice.bin".
QString posingEngine()
{
    static QTemporaryDir folder;
    const QString engine = folder.filePath(QStringLiteral("soffice.bin"));
    if (!QFile::exists(engine))
        QFile::copy(QStringLiteral(SWEEP_WINDOWS), engine);
    return engine;
}

// A program of the test that owns real top-level windows (sweep-windows), each posing as the
// suite's engine: its command line carries the suite's profile (of the test's home folder).
class Windows
{
public:
    Windows(const QString &title, const QString &profileRoot)
    {
        m_process.start(posingEngine(),
                        {profileArgument(profileRoot), QStringLiteral("--window"), title, QStringLiteral("--pid")});
        bool ready = false;
        while (!ready && (m_process.canReadLine() || m_process.waitForReadyRead(20000))) {
            while (!ready && m_process.canReadLine()) {
                const QList<QByteArray> words = m_process.readLine().trimmed().split(' ');
                if (words.size() == 2 && words.first() == "window")
                    m_window = words.at(1).toUInt();
                ready = words.first() == "ready";
            }
        }
    }
    ~Windows()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    quint32 window() const { return m_window; }

private:
    QProcess m_process;
    quint32 m_window = 0;
};

// The suite's profile as a launcher started by the test sees it: the test itself runs with Qt's
// test paths (~/.qttest), the launcher with the home folder's own.
QString launcherProfileRoot()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Corvane Systems/TAVRIN Meridel/user-profile");
}

// The process that holds the display's sweep lock, 0 when nobody does.
qint64 sweeper()
{
    QLockFile lock(SweepOwner::lockPath());
    qint64 pid = 0;
    QString host, application;
    return lock.getLockInfo(&pid, &host, &application) ? pid : 0;
}

} // namespace

// Two suite programs on one display: one sweeps, and when it dies the other takes over without
// raising again what the first one raised.
class TestSweepHandover : public QObject
{
    Q_OBJECT

private slots:
    void oneSweeperAndATakeOver()
    {
        test::TempHome home;
        QVERIFY(home.isValid());
        // The launchers are ended by force here: none may start an engine that would outlive them.
        QVERIFY(test::saveSwitchesForPrograms({false, false}));
        test::X11Probe probe;
        QVERIFY(probe.isValid());

        QProcess first;
        QProcess second;
        const auto stop = qScopeGuard([&] {
            for (QProcess *launcher : {&first, &second}) {
                launcher->kill();
                launcher->waitForFinished(10000);
            }
        });
        first.start(QStringLiteral(TAVRIN_LAUNCHER), {});
        QVERIFY(first.waitForStarted(10000));
        QTRY_COMPARE_WITH_TIMEOUT(sweeper(), first.processId(), 20000);

        second.start(QStringLiteral(TAVRIN_LAUNCHER), {});
        QVERIFY(second.waitForStarted(10000));
        // Both home windows are up: the second program is running its sweeper's ticks by now.
        QTRY_COMPARE_WITH_TIMEOUT(test::clientWindowTitles().count(QStringLiteral("TAVRIN Meridel 1.0")), 2, 20000);

        Windows neutral(QStringLiteral("Terminal"), launcherProfileRoot());
        Windows letter(QStringLiteral("Letter.odt - LibreOffice Writer"), launcherProfileRoot());
        const quint32 letterWindow = letter.window();
        QVERIFY(letterWindow);
        QTRY_COMPARE_WITH_TIMEOUT(probe.netWmName(letterWindow), QStringLiteral("Letter.odt - Tavrin Writer"), 20000);
        QCOMPARE(sweeper(), first.processId()); // the lock never changed hands while both ran

        first.kill(); // no chance to let go of the lock: the second must notice the dead holder
        QVERIFY(first.waitForFinished(10000));
        QTRY_COMPARE_WITH_TIMEOUT(sweeper(), second.processId(), 20000);

        // The letter gets its engine title back while another window has the focus; a new engine
        // window then shows that the new sweeper is at work.
        Windows other(QStringLiteral("Terminal 2"), launcherProfileRoot());
        probe.watchFocus({letterWindow, neutral.window(), other.window()});
        probe.activate(neutral.window());
        QTRY_COMPARE_WITH_TIMEOUT(probe.inputFocus(), neutral.window(), 5000);
        probe.setTitle(letterWindow, QStringLiteral("Letter 2.odt - LibreOffice Writer"));
        Windows report(QStringLiteral("Report.odt - LibreOffice Writer"), launcherProfileRoot());
        QTRY_COMPARE_WITH_TIMEOUT(probe.netWmName(report.window()), QStringLiteral("Report.odt - Tavrin Writer"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(probe.netWmName(letterWindow), QStringLiteral("Letter 2.odt - Tavrin Writer"), 20000);
        // Whatever the sweeper asked of the window manager was sent before the retitle we saw; a
        // focus change we ask for now therefore comes after any raise of the letter.
        probe.activate(other.window());
        QList<quint32> focused;
        QTRY_VERIFY_WITH_TIMEOUT((focused += probe.takeFocused(), focused.contains(other.window())), 20000);
        QVERIFY2(!focused.contains(letterWindow), "the window raised by the first sweeper was raised again");

    }

    // The sweeper reacts to the window system's events: with a safety-net timer far beyond the
    // test's waits, only an event can have started the passes that rebrand these windows.
    void sweepsWhenAWindowAppearsOrIsRetitled()
    {
        test::TempHome home;
        test::X11Probe probe;
        QVERIFY(probe.isValid());
        // Once it holds the lock, its timer waits an hour: X11's events replace it.
        SweepOwner sweeper(nullptr, SweepOwner::defaultIntervalMs, 3600 * 1000);
        QSignalSpy passes(&sweeper, &SweepOwner::passDone);
        QVERIFY(passes.wait(20000)); // the pass that comes with taking the lock

        Windows letter(QStringLiteral("Letter.odt - LibreOffice Writer"), suiteEngineProfile(QString()).root);
        QTRY_COMPARE_WITH_TIMEOUT(probe.netWmName(letter.window()), QStringLiteral("Letter.odt - Tavrin Writer"), 20000);
        probe.setTitle(letter.window(), QStringLiteral("Letter.odt (read-only) - LibreOffice Writer"));
        QTRY_COMPARE_WITH_TIMEOUT(probe.netWmName(letter.window()),
                                  QStringLiteral("Letter.odt (read-only) - Tavrin Writer"), 20000);
    }
};

QTEST_MAIN(TestSweepHandover)
#include "tst_sweep_handover.moc"
