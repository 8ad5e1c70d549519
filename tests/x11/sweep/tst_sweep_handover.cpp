#include "sweep_owner.h"
#include "temp_home.h"
#include "x11_probe.h"
#include "x11_processes.h"

#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace tavrin;

namespace {

// A program of the test that owns real top-level windows (sweep-windows), each posing as the engine's.
class Windows
{
public:
    explicit Windows(const QString &title)
    {
        m_process.start(QStringLiteral(SWEEP_WINDOWS), {QStringLiteral("--window"), title});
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

        Windows neutral(QStringLiteral("Terminal"));
        Windows letter(QStringLiteral("Letter.odt - LibreOffice Writer"));
        const quint32 letterWindow = letter.window();
        QVERIFY(letterWindow);
        QTRY_COMPARE_WITH_TIMEOUT(probe.netWmName(letterWindow), QStringLiteral("Letter.odt - Tavrin Writer"), 20000);
        QCOMPARE(sweeper(), first.processId()); // the lock never changed hands while both ran

        first.kill(); // no chance to let go of the lock: the second must notice the dead holder
        QVERIFY(first.waitForFinished(10000));
        QTRY_COMPARE_WITH_TIMEOUT(sweeper(), second.processId(), 20000);

        // The letter gets its engine title back while another window has the focus; a new engine
        // window then shows that the new sweeper is at work.
        Windows other(QStringLiteral("Terminal 2"));
        probe.watchFocus({letterWindow, neutral.window(), other.window()});
        probe.activate(neutral.window());
        QTRY_COMPARE_WITH_TIMEOUT(probe.inputFocus(), neutral.window(), 5000);
        probe.setTitle(letterWindow, QStringLiteral("Letter 2.odt - LibreOffice Writer"));
        Windows report(QStringLiteral("Report.odt - LibreOffice Writer"));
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

        Windows letter(QStringLiteral("Letter.odt - LibreOffice Writer"));
        QTRY_COMPARE_WITH_TIMEOUT(probe.netWmName(letter.window()), QStringLiteral("Letter.odt - Tavrin Writer"), 20000);
        probe.setTitle(letter.window(), QStringLiteral("Letter.odt (read-only) - LibreOffice Writer"));
        QTRY_COMPARE_WITH_TIMEOUT(probe.netWmName(letter.window()),
                                  QStringLiteral("Letter.odt (read-only) - Tavrin Writer"), 20000);
    }
};

QTEST_MAIN(TestSweepHandover)
#include "tst_sweep_handover.moc"
