/*
 * Tests the engine started ahead at three levels. EngineAheadPolicy decides from the switch, the
 * memory and a running engine, and allows one restart per session. EngineAhead carries those
 * decisions out against a fake engine program and reports each step through logLine.
 * EngineAheadSettings saves the two switches. Each test gets a fresh temporary home, so the
 * settings start at their defaults and the fake program's recorded runs belong to that test alone.
 */
#include "engine_ahead.h"
#include "engine_ahead_policy.h"
#include "engine_ahead_settings.h"

#include "fake_program.h"
#include "temp_home.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace tavrin;

namespace {

// Memory sizes in bytes; the threshold rows are built from this.
constexpr qint64 kGiB = 1024LL * 1024 * 1024;

} // namespace

class TestEngineAhead : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        QVERIFY(m_home->isValid());
    }
    void cleanup() { m_home.reset(); }

    void firstStart_data()
    {
        QTest::addColumn<bool>("switchedOn");
        QTest::addColumn<qint64>("memory");
        QTest::addColumn<bool>("engineRunning");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QString>("logSays");

        // The limit is 3 GiB inclusive: exactly 3 GiB starts, and one byte less does not.
        QTest::newRow("16 GB") << true << 16 * kGiB << false << true << "is started ahead";
        QTest::newRow("exactly 3 GB") << true << 3 * kGiB << false << true << "is started ahead";
        QTest::newRow("just under 3 GB") << true << 3 * kGiB - 1 << false << false << "at least 3 GB";
        // 2 GiB is reported in the log as 2.0 GB.
        QTest::newRow("2 GB") << true << 2 * kGiB << false << false << "this machine has 2.0 GB of memory";
        // A memory of 0 means unknown, and nothing is started.
        QTest::newRow("memory unknown") << true << qint64(0) << false << false << "memory could not be read";
        QTest::newRow("switched off") << false << 16 * kGiB << false << false << "switched off in Settings";
        // An engine that already runs means no start, even with the switch on and plenty of
        // memory.
        QTest::newRow("one already runs") << true << 16 * kGiB << true << false << "already runs";
    }
    void firstStart()
    {
        QFETCH(bool, switchedOn);
        QFETCH(qint64, memory);
        QFETCH(bool, engineRunning);
        QFETCH(bool, starts);
        QFETCH(QString, logSays);
        EngineAheadPolicy policy;
        const AheadDecision decision = policy.firstStart(switchedOn, memory, engineRunning);
        QCOMPARE(decision.start, starts);
        QVERIFY2(decision.logLine.contains(logSays), qPrintable(decision.logLine));
    }

    // One new start per launcher session, whenever the deaths come.
    void restartsOnceAtMost()
    {
        QDateTime now(QDate(2026, 3, 1), QTime(9, 0));
        // The clock is a lambda reading now, so the test moves time by changing now.
        EngineAheadPolicy policy([&now] { return now; });
        QVERIFY(policy.firstStart(true, 8 * kGiB, false).start);
        policy.noteStarted();

        // The first death comes 90 seconds after the start. It leads to one restart, and the log
        // gives the lifetime.
        now = now.addSecs(90);
        const AheadDecision first = policy.afterDeath();
        QVERIFY(first.start);
        QVERIFY2(first.logLine.contains(QLatin1String("after 90 seconds")), qPrintable(first.logLine));
        QVERIFY2(first.logLine.contains(QLatin1String("started once more")), qPrintable(first.logLine));
        policy.noteStarted();

        // Even a day later the session has had its one new start.
        now = now.addDays(1);
        // A second death a day later still gets no start, and restarts stays at 1.
        const AheadDecision second = policy.afterDeath();
        QVERIFY(!second.start);
        QVERIFY2(second.logLine.contains(QLatin1String("not started again")), qPrintable(second.logLine));
        QVERIFY(!policy.afterDeath().start);
        QCOMPARE(policy.restarts(), 1);
    }

    // The runner carries the rules out: an engine that ends at once is started twice, not more,
    // each time with the windowless switches on the suite profile.
    void deadEngineIsStartedOnceMore()
    {
        const test::FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")));
        QVERIFY(engine.isValid());
        const EngineSession session = EngineSession::withEngine(engine.path(), m_home->filePath(QStringLiteral("app")));
        EngineAhead ahead(session, &QDateTime::currentDateTime, nullptr, 20);
        QStringList lines;
        connect(&ahead, &EngineAhead::logLine, this, [&lines](const QString &line) { lines << line; });

        // The fake engine ends at once, so the runner sees a death, restarts once, sees a second
        // death and logs "not started again".
        ahead.start(true, 8 * kGiB);
        QTRY_VERIFY_WITH_TIMEOUT(lines.join(QLatin1Char('\n')).contains(QLatin1String("not started again")),
                                 test::kEventTimeoutMs);
        const QList<test::ProgramRecord> runs = engine.runs();
        QCOMPARE(runs.size(), 2);
        for (const test::ProgramRecord &run : runs)
            QCOMPARE(run.arguments, EngineSession::aheadArguments(session.profile().root));
        QCOMPARE(lines.filter(QLatin1String("was started ahead as process")).size(), 2);
        QCOMPARE(lines.filter(QLatin1String("started once more")).size(), 1);
        // Once the engine is gone no program is left started, and finish reports NothingStarted.
        QCOMPARE(ahead.startedProgram(), 0);
        QCOMPARE(ahead.finish(), EngineAhead::Leaving::NothingStarted);
    }

    // The memory rule in the runner: nothing is started on a small machine, and the log says why.
    void smallMachineStartsNothing()
    {
        const test::FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")));
        QVERIFY(engine.isValid());
        EngineAhead ahead(EngineSession::withEngine(engine.path(), m_home->filePath(QStringLiteral("app"))));
        QSignalSpy lines(&ahead, &EngineAhead::logLine);
        ahead.start(true, 2 * kGiB);
        // Exactly one log line and no run at all.
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().first().toString().contains(QLatin1String("at least 3 GB")));
        QCOMPARE(ahead.startedProgram(), 0);
        QVERIFY(engine.runs().isEmpty());
    }

    void switchesKeepTheirValues()
    {
        // In a fresh home the defaults are start ahead on and sign-in off.
        const EngineAheadSettings defaults = EngineAheadSettings::load();
        QVERIFY(defaults.startAhead);
        QVERIFY(!defaults.startAtSignIn);
        // The fields are startAhead, then startAtSignIn, as the reads below confirm.
        const EngineAheadSettings changed{false, true};
        QVERIFY(changed.save());
        const EngineAheadSettings read = EngineAheadSettings::load();
        QVERIFY(!read.startAhead);
        QVERIFY(read.startAtSignIn);
    }

private:
    std::unique_ptr<test::TempHome> m_home;
};

QTEST_GUILESS_MAIN(TestEngineAhead)
#include "tst_engine_ahead.moc"
