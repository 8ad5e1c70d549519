/*
 * Tests the platform layer's detached and watched program starts against fake programs in a
 * temporary home. It covers argument passing, the working folder, the new session, error codes and
 * the rendered command line. startDetached and startWatched both return a DetachedStart, whose ok,
 * error and commandLine fields the tests read. startWatched also reports the program's end through
 * a callback; the tests wait for it with QTRY macros, which keep the event loop running.
 * FakeProgram's runs record what each child actually received, so arguments and folders are
 * compared on the receiving side.
 */
#include "fake_program.h"
#include "process_start.h"
#include "temp_home.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

#include <cerrno>
#include <optional>
#include <unistd.h>

using namespace tavrin;

class TestProcessStart : public QObject
{
    Q_OBJECT

private slots:
    // The folder holds a space and a non-ASCII character, and the arguments hold a space, a quote
    // and an empty string; each must reach the child unchanged.
    void startsDetachedInItsFolder()
    {
        test::TempHome home;
        const QString folder = home.filePath(QStringLiteral("engine dir/ü"));
        // The script writes field 6 of /proc/$$/stat, its session id, to a file named after itself
        // ($0) plus .sid.
        test::FakeProgram program(folder + QStringLiteral("/prog"), QStringLiteral("cut -d' ' -f6 /proc/$$/stat > \"$0.sid\""));
        const QStringList arguments{QStringLiteral("a b"), QStringLiteral("it's"), QString(), QStringLiteral("x")};
        const platform::DetachedStart started = platform::startDetached(program.path(), arguments, folder);
        QVERIFY(started.ok);
        // error is 0 on a successful start.
        QCOMPARE(started.error, 0ul);
        const QList<test::ProgramRecord> runs = program.waitForRuns(1);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().arguments, arguments);
        QCOMPARE(runs.first().workingDirectory, folder);
        // Its own session: a terminal hang-up or our process group's signals do not reach it.
        QTRY_VERIFY(QFileInfo(program.path() + QStringLiteral(".sid")).size() > 0);
        QFile sid(program.path() + QStringLiteral(".sid"));
        QVERIFY(sid.open(QIODevice::ReadOnly));
        // getsid(0) is the test's own session; a different id in the child shows it was placed in
        // a new session.
        QVERIFY(sid.readAll().trimmed().toLong() != static_cast<long>(::getsid(0)));
    }

    void commandLineIsShellReadable()
    {
        test::TempHome home;
        // A program that does not exist makes the start fail with ENOENT, yet commandLine is still
        // filled, which is the part under test.
        const QString program = home.filePath(QStringLiteral("missing program"));
        // $(id) would run a command if the rendering left it unquoted, and the round trip would
        // then see its output instead of the literal text.
        const QStringList arguments{QStringLiteral("plain"), QStringLiteral("two words"), QStringLiteral("it's"),
                                    QStringLiteral("$(id)"), QString(), QStringLiteral("Ü")};
        const platform::DetachedStart started = platform::startDetached(program, arguments, home.path());
        QVERIFY(!started.ok);
        QCOMPARE(started.error, static_cast<unsigned long>(ENOENT));
        // A POSIX shell reading the rendering back yields the same argument vector.
        QProcess shell;
        // set -- places the rendered words in $@, shift drops the program path, and printf writes
        // each remaining argument followed by a NUL, so spaces and empty arguments survive the
        // split.
        shell.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                            QStringLiteral("set -- %1; shift; printf '%s\\0' \"$@\"").arg(started.commandLine)});
        QVERIFY(shell.waitForFinished());
        QList<QByteArray> fields = shell.readAllStandardOutput().split('\0');
        // Every field ends in NUL, so splitting six arguments gives seven pieces, the last one
        // empty.
        fields.removeLast();
        QStringList back;
        for (const QByteArray &field : fields)
            back << QString::fromUtf8(field);
        QCOMPARE(back, arguments);
        // Plain words stay bare, while the program path and words with blanks are single-quoted.
        QVERIFY(started.commandLine.startsWith(QStringLiteral("'") + program + QStringLiteral("' plain 'two words'")));
    }

    void missingWorkingFolderFails()
    {
        test::TempHome home;
        test::FakeProgram program(home.filePath(QStringLiteral("prog")));
        const platform::DetachedStart started
            = platform::startDetached(program.path(), {}, home.filePath(QStringLiteral("no such folder")));
        QVERIFY(!started.ok);
        QCOMPARE(started.error, static_cast<unsigned long>(ENOENT));
        // The same program started right after in a folder that exists is recorded; a run from the
        // failed start would have been recorded before it.
        const platform::DetachedStart sentinel = platform::startDetached(program.path(), {QStringLiteral("sentinel")}, home.path());
        QVERIFY(sentinel.ok);
        const QList<test::ProgramRecord> runs = program.waitForRuns(1);
        QCOMPARE(runs.size(), 1);
        // Only the sentinel run may be recorded; a second run would belong to the failed start.
        QCOMPARE(runs.first().arguments, QStringList{QStringLiteral("sentinel")});
    }

    // The crash row kills the shell with SIGSEGV and expects exitCode 0 alongside crashed, so a
    // crash is not read from the exit code.
    void watchedProgramReportsItsEnd_data()
    {
        QTest::addColumn<QString>("shell");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("crashed");
        QTest::newRow("success") << QStringLiteral("exit 0") << 0 << false;
        QTest::newRow("error status") << QStringLiteral("exit 3") << 3 << false;
        QTest::newRow("crash") << QStringLiteral("kill -SEGV $$") << 0 << true;
    }

    void watchedProgramReportsItsEnd()
    {
        QFETCH(QString, shell);
        test::TempHome home;
        test::FakeProgram program(home.filePath(QStringLiteral("prog")), shell);
        QObject context;
        std::optional<platform::ProgramEnd> end;
        const platform::DetachedStart started = platform::startWatched(
            program.path(), {QStringLiteral("x")}, home.path(), &context,
            [&end](const platform::ProgramEnd &e) { end = e; });
        QVERIFY(started.ok);
        QTRY_VERIFY_WITH_TIMEOUT(end.has_value(), test::kEventTimeoutMs);
        QTEST(end->exitCode, "exitCode");
        QTEST(end->crashed, "crashed");
        // The watched start ran the program exactly once.
        QCOMPARE(program.runs().size(), 1);
    }

    void watchedProgramHoldsNothingOfOurs()
    {
        test::TempHome home;
        // Stays until told to go; meanwhile it names its parent, the watching process.
        test::FakeProgram program(home.filePath(QStringLiteral("prog")),
                                  QStringLiteral("echo $PPID > \"$0.parent\"; "
                                                 "while [ ! -e \"$0.go\" ]; do sleep 0.05; done; exit 4"));
        QFile ours(home.filePath(QStringLiteral("open file")));
        QVERIFY(ours.open(QIODevice::WriteOnly));
        QObject context;
        std::optional<platform::ProgramEnd> end;
        QVERIFY(platform::startWatched(program.path(), {}, home.path(), &context,
                                       [&end](const platform::ProgramEnd &e) { end = e; })
                    .ok);
        QFile parentFile(program.path() + QStringLiteral(".parent"));
        QTRY_VERIFY_WITH_TIMEOUT(parentFile.size() > 0, test::kEventTimeoutMs);
        QVERIFY(parentFile.open(QIODevice::ReadOnly));
        const long long parent = parentFile.readAll().trimmed().toLongLong();
        // Not our child (it outlives us), in a session of its own, and its watcher keeps open only
        // the pipe it reports through: not our files, not our display connection.
        QVERIFY(parent != ::getpid());
        // getsid(pid) == pid means the watcher leads a session of its own.
        QCOMPARE(::getsid(static_cast<pid_t>(parent)), static_cast<pid_t>(parent));
        // /proc/<pid>/fd lists the watcher's open descriptors; only "3" may appear, so its
        // standard streams are closed and the test's open file was not inherited.
        const QStringList watcherFiles = QDir(QStringLiteral("/proc/%1/fd").arg(parent)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
        QCOMPARE(watcherFiles, QStringList{QStringLiteral("3")});
        // The script is still looping, so no end may have been reported yet.
        QVERIFY(!end.has_value());
        // Creating the .go file lets the script leave its loop and exit with status 4.
        QFile go(program.path() + QStringLiteral(".go"));
        QVERIFY(go.open(QIODevice::WriteOnly));
        go.close();
        QTRY_VERIFY_WITH_TIMEOUT(end.has_value(), test::kEventTimeoutMs);
        QCOMPARE(end->exitCode, 4);
        QVERIFY(!end->crashed);
    }

    void watchedStartThatFailsReportsNoEnd()
    {
        test::TempHome home;
        QObject context;
        bool called = false;
        const platform::DetachedStart started = platform::startWatched(
            home.filePath(QStringLiteral("missing program")), {}, home.path(), &context, [&called](const platform::ProgramEnd &) { called = true; });
        QVERIFY(!started.ok);
        QCOMPARE(started.error, static_cast<unsigned long>(ENOENT));
        // A failed start leaves no watch behind to call back later.
        QVERIFY(context.findChildren<QObject *>().isEmpty());
        QVERIFY(!called);
    }
};

QTEST_GUILESS_MAIN(TestProcessStart)
#include "tst_process_start.moc"
