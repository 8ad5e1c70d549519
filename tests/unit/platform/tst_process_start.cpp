#include "fake_program.h"
#include "process_start.h"
#include "temp_home.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

#include <cerrno>
#include <unistd.h>

using namespace tavrin;

class TestProcessStart : public QObject
{
    Q_OBJECT

private slots:
    void startsDetachedInItsFolder()
    {
        test::TempHome home;
        const QString folder = home.filePath(QStringLiteral("engine dir/ü"));
        test::FakeProgram program(folder + QStringLiteral("/prog"), QStringLiteral("cut -d' ' -f6 /proc/$$/stat > \"$0.sid\""));
        const QStringList arguments{QStringLiteral("a b"), QStringLiteral("it's"), QString(), QStringLiteral("x")};
        const platform::DetachedStart started = platform::startDetached(program.path(), arguments, folder);
        QVERIFY(started.ok);
        QCOMPARE(started.error, 0ul);
        const QList<test::ProgramRecord> runs = program.waitForRuns(1);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().arguments, arguments);
        QCOMPARE(runs.first().workingDirectory, folder);
        // Its own session: a terminal hang-up or our process group's signals do not reach it.
        QTRY_VERIFY(QFileInfo(program.path() + QStringLiteral(".sid")).size() > 0);
        QFile sid(program.path() + QStringLiteral(".sid"));
        QVERIFY(sid.open(QIODevice::ReadOnly));
        QVERIFY(sid.readAll().trimmed().toLong() != static_cast<long>(::getsid(0)));
    }

    void commandLineIsShellReadable()
    {
        test::TempHome home;
        const QString program = home.filePath(QStringLiteral("missing program"));
        const QStringList arguments{QStringLiteral("plain"), QStringLiteral("two words"), QStringLiteral("it's"),
                                    QStringLiteral("$(id)"), QString(), QStringLiteral("Ü")};
        const platform::DetachedStart started = platform::startDetached(program, arguments, home.path());
        QVERIFY(!started.ok);
        QCOMPARE(started.error, static_cast<unsigned long>(ENOENT));
        // A POSIX shell reading the rendering back yields the same argument vector.
        QProcess shell;
        shell.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                            QStringLiteral("set -- %1; shift; printf '%s\\0' \"$@\"").arg(started.commandLine)});
        QVERIFY(shell.waitForFinished());
        QList<QByteArray> fields = shell.readAllStandardOutput().split('\0');
        fields.removeLast();
        QStringList back;
        for (const QByteArray &field : fields)
            back << QString::fromUtf8(field);
        QCOMPARE(back, arguments);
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
        QCOMPARE(runs.first().arguments, QStringList{QStringLiteral("sentinel")});
    }
};

QTEST_GUILESS_MAIN(TestProcessStart)
#include "tst_process_start.moc"
