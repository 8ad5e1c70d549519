#include "home_window.h"
#include "launch_log.h"
#include "sweep_owner.h"
#include "temp_home.h"
#include "test_files.h"

#include <QApplication>
#include <QSignalSpy>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

using namespace tavrin;

// One sweeper per display among the suite's programs, and what the launcher's sweeper says when
// there is no display to sweep.
class TestSweepOwner : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        QVERIFY(m_home->isValid());
    }
    void cleanup() { m_home.reset(); }

    void oneSweeperAtATimeAndTakeOver()
    {
        auto first = std::make_unique<SweepOwner>(nullptr, 20);
        auto second = std::make_unique<SweepOwner>(nullptr, 20);
        QSignalSpy firstPasses(first.get(), &SweepOwner::passDone);
        QSignalSpy secondPasses(second.get(), &SweepOwner::passDone);
        QTRY_VERIFY_WITH_TIMEOUT(firstPasses.count() + secondPasses.count() >= 5, 10000);
        // Both tick at the same pace, so the one that does not sweep has tried several times.
        QVERIFY(first->isSweeping() != second->isSweeping());
        QVERIFY(firstPasses.isEmpty() || secondPasses.isEmpty());

        std::unique_ptr<SweepOwner> &sweeping = first->isSweeping() ? first : second;
        std::unique_ptr<SweepOwner> &waiting = first->isSweeping() ? second : first;
        QSignalSpy takeOver(waiting.get(), &SweepOwner::sweepingStarted);
        sweeping.reset(); // its program ends, and the lock with it
        QVERIFY(takeOver.wait(10000));
        QVERIFY(waiting->isSweeping());
    }

    void lockPathNamesTheDisplaySafely_data()
    {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QString>("fileName");
#ifdef Q_OS_WIN
        // One desktop per session, whose runtime folder is already the session's: DISPLAY names nothing.
        const QString desktop = QStringLiteral("tavrin-sweep-desktop.lock");
        QTest::newRow("local") << QByteArray(":0") << desktop;
        QTest::newRow("slashes") << QByteArray("/tmp/../x:1") << desktop;
        QTest::newRow("none") << QByteArray() << desktop;
#else
        QTest::newRow("local") << QByteArray(":0") << QStringLiteral("tavrin-sweep-_0.lock");
        QTest::newRow("remote") << QByteArray("host-1.lan:10.0") << QStringLiteral("tavrin-sweep-host-1.lan_10.0.lock");
        QTest::newRow("slashes") << QByteArray("/tmp/../x:1") << QStringLiteral("tavrin-sweep-_tmp_.._x_1.lock");
        QTest::newRow("none") << QByteArray() << QStringLiteral("tavrin-sweep-none.lock");
#endif
    }

    void lockPathNamesTheDisplaySafely()
    {
        QFETCH(QByteArray, display);
        QFETCH(QString, fileName);
        const QByteArray saved = qgetenv("DISPLAY");
        qputenv("DISPLAY", display);
        const QFileInfo lock(SweepOwner::lockPath());
        qputenv("DISPLAY", saved);
        QCOMPARE(lock.fileName(), fileName);
        QCOMPARE(lock.absolutePath(), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    }

#ifdef Q_OS_WIN
    // Windows has one desktop and no Wayland: the variables that stop the sweep on Linux change
    // nothing, the launcher sweeps and has nothing to note.
    void launcherSweepsWhateverTheDisplayVariablesSay()
    {
        qunsetenv("DISPLAY");
        qputenv("WAYLAND_DISPLAY", "wayland-tavrin-test");
        {
            HomeWindow window;
            auto *sweeper = window.findChild<SweepOwner *>();
            QVERIFY(sweeper);
            QVERIFY(!sweeper->inWaylandSession());
            QSignalSpy passes(sweeper, &SweepOwner::passDone);
            QTRY_VERIFY_WITH_TIMEOUT(passes.count() >= 3, 10000);
            QVERIFY(sweeper->isSweeping());
            QVERIFY(QFile::exists(SweepOwner::lockPath()));
            const QByteArray log = test::readTestFile(launchLogPath());
            QVERIFY2(!log.contains("title sweep: "), log.constData());
        }
        qunsetenv("WAYLAND_DISPLAY");
    }
#else
    void launcherNotesMissingDisplayOnce()
    {
        qunsetenv("DISPLAY");
        QVERIFY(!QFile::exists(launchLogPath()));
        HomeWindow window;
        auto *sweeper = window.findChild<SweepOwner *>();
        QVERIFY(sweeper);
        QSignalSpy passes(sweeper, &SweepOwner::passDone);
        QTRY_VERIFY_WITH_TIMEOUT(passes.count() >= 3, 10000);

        const QList<QByteArray> lines = test::readTestFile(launchLogPath()).split('\n');
        QCOMPARE(lines.size(), 2); // one line and the final line end
        QVERIFY2(lines.first().endsWith(" | title sweep: no X11 display, engine window titles are left unchanged"),
                 lines.first().constData());
    }

    // A Wayland session allows no sweep: the launcher says so once and never takes the lock.
    void launcherNotesWaylandSessionOnce()
    {
        qputenv("WAYLAND_DISPLAY", "wayland-tavrin-test");
        const QString lock = SweepOwner::lockPath();
        QVERIFY(!QFile::exists(launchLogPath()));
        {
            HomeWindow window;
            auto *sweeper = window.findChild<SweepOwner *>();
            QVERIFY(sweeper);
            QVERIFY(sweeper->inWaylandSession());
            // The log line is written as the window is made; a pass would only have come on a tick.
            const QList<QByteArray> lines = test::readTestFile(launchLogPath()).split('\n');
            QCOMPARE(lines.size(), 2);
            QVERIFY2(lines.first().endsWith(" | title sweep: Wayland session, engine windows are neither closed nor raised"),
                     lines.first().constData());
            // The lock stays free for no one: a second owner does not sweep either.
            SweepOwner other(nullptr, 20);
            QVERIFY(other.inWaylandSession());
            QVERIFY(!other.isSweeping());
            QVERIFY(!QFile::exists(lock));
        }
        qunsetenv("WAYLAND_DISPLAY");
    }
#endif

private:
    std::unique_ptr<test::TempHome> m_home;
};

QTEST_MAIN(TestSweepOwner)
#include "tst_sweep_owner.moc"
