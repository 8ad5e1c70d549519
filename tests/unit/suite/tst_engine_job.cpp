#include "engine_job.h"

#include "fake_program.h"
#include "temp_home.h"
#include "x11_processes.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(tavrin::EngineJobEnd)

using namespace tavrin;
using namespace tavrin::test;

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

EngineSession sessionOn(const QString &engine)
{
    return EngineSession::withEngine(engine, QCoreApplication::applicationDirPath());
}

} // namespace

class TestEngineJob : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TempHome> m_home;

private slots:
    void init()
    {
        m_home = std::make_unique<TempHome>();
        QVERIFY(m_home->isValid());
    }
    void cleanup() { m_home.reset(); }

    // A private run starts from a copy of the prepared profile, and is told where it is.
    void privateRunStartsFromTheTemplate()
    {
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")));
        const QString prepared = m_home->filePath(QStringLiteral("cache/conversion-profile"));
        writeBytes(prepared + QStringLiteral("/user/registrymodifications.xcu"), "prepared");
        EngineJob job(sessionOn(engine.path()));
        job.setProfileTemplate(prepared);
        QVERIFY(job.makeFolder().isEmpty());
        QSignalSpy finished(&job, &EngineJob::finished);
        job.run({QStringLiteral("-p")}, {m_home->filePath(QStringLiteral("a.odt"))},
                EngineJob::Route::PrivateProfile);
        QVERIFY(finished.wait(kEventTimeoutMs));
        QCOMPARE(finished.size(), 1);
        const auto end = finished.first().first().value<EngineJobEnd>();
        QVERIFY(end.started && end.normalExit && !end.cancelled);
        QCOMPARE(end.exitCode, 0);
        QCOMPARE(end.route.profileRoot, job.privateProfile());
        QCOMPARE(fileBytes(job.privateProfile() + QStringLiteral("/user/registrymodifications.xcu")),
                 QByteArray("prepared"));
        const auto runs = engine.runs();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().arguments,
                 EngineSession::jobArguments(end.route, {QStringLiteral("-p")},
                                             {m_home->filePath(QStringLiteral("a.odt"))}));
    }

    // A cancel while the prepared profile is copied stops the copy, removes what it made, starts
    // no engine, and is the job's one result.
    void cancelDuringTheProfileCopy()
    {
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")));
        const QString prepared = m_home->filePath(QStringLiteral("cache/conversion-profile"));
        constexpr int kFiles = 4000;
        for (int folder = 0; folder < 40; ++folder) {
            const QString path = QStringLiteral("%1/user/f%2").arg(prepared).arg(folder);
            QVERIFY(QDir().mkpath(path));
            for (int i = 0; i < kFiles / 40; ++i) {
                QFile file(QStringLiteral("%1/%2.xcu").arg(path).arg(i));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("setting");
            }
        }
        EngineJob job(sessionOn(engine.path()));
        job.setProfileTemplate(prepared);
        QVERIFY(job.makeFolder().isEmpty());
        QList<QPair<int, int>> steps;
        connect(&job, &EngineJob::progress, &job, [&](int done, int total) {
            steps.append({done, total});
            job.cancel();
        });
        QSignalSpy finished(&job, &EngineJob::finished);
        job.run({QStringLiteral("-p")}, {m_home->filePath(QStringLiteral("a.odt"))},
                EngineJob::Route::PrivateProfile);
        QVERIFY(job.isBusy());
        QVERIFY(finished.wait(kEventTimeoutMs));
        QVERIFY(!steps.isEmpty());
        QVERIFY(steps.first().first < steps.first().second); // the cancel came while it copied
        QCOMPARE(finished.size(), 1);
        const auto end = finished.first().first().value<EngineJobEnd>();
        QVERIFY(end.cancelled);
        QVERIFY(!end.started);
        QVERIFY(!job.isBusy());
        QVERIFY(!QFileInfo::exists(job.privateProfile())); // the copy stopped and went
        QCOMPARE(engine.runs().size(), 0);

        // Nothing more runs on a cancelled job: a later run ends at once, cancelled.
        job.run({QStringLiteral("-p")}, {m_home->filePath(QStringLiteral("a.odt"))});
        QVERIFY(finished.wait(kEventTimeoutMs));
        QVERIFY(finished.at(1).first().value<EngineJobEnd>().cancelled);
        QCOMPARE(engine.runs().size(), 0);
    }

    // However a run fails, its failure is reported once: a second run's result is the next one.
    void failureReportedOnce_data()
    {
        QTest::addColumn<QString>("shell");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<bool>("started");
        QTest::addColumn<bool>("normalExit");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("does not start") << QString() << false << false << false << -1;
        QTest::newRow("reports an error") << QStringLiteral("exit 3\n") << true << true << true << 3;
        QTest::newRow("killed") << QStringLiteral("kill -KILL $$\n") << true << true << false << -1;
        QTest::newRow("leaves a child behind") << QStringLiteral("( trap '' TERM; while :; do sleep 0.1; done ) &\nexit 4\n")
                                               << true << true << true << 4;
    }
    void failureReportedOnce()
    {
        QFETCH(QString, shell);
        QFETCH(bool, executable);
        QFETCH(bool, started);
        QFETCH(bool, normalExit);
        QFETCH(int, exitCode);
        const QString marker = m_home->path();
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")), shell);
        if (!executable)
            QCOMPARE(::chmod(QFile::encodeName(engine.path()).constData(), 0644), 0);
        EngineJob job(sessionOn(engine.path()));
        QVERIFY(job.makeFolder().isEmpty());
        QSignalSpy finished(&job, &EngineJob::finished);
        job.run({QStringLiteral("-p")}, {}, EngineJob::Route::PrivateProfile);
        QVERIFY(finished.wait(kEventTimeoutMs));
        const auto end = finished.first().first().value<EngineJobEnd>();
        QCOMPARE(end.started, started);
        QCOMPARE(end.normalExit, normalExit);
        if (normalExit)
            QCOMPARE(end.exitCode, exitCode);
        QVERIFY(!end.cancelled);
        // Its whole tree went before the result was given.
        QCOMPARE(processesWithArgument(marker), QList<qint64>());

        // The next result is the second run's, and no late echo of the first comes in between.
        writeBytes(engine.path(), "#!/bin/sh\nexit 7\n");
        QCOMPARE(::chmod(QFile::encodeName(engine.path()).constData(), 0755), 0);
        job.run({QStringLiteral("-p")}, {}, EngineJob::Route::PrivateProfile);
        QVERIFY(finished.wait(kEventTimeoutMs));
        QCOMPARE(finished.size(), 2);
        QCOMPARE(finished.at(1).first().value<EngineJobEnd>().exitCode, 7);
    }

    // A job destroyed while its engine works returns at once and takes the whole tree with it: a
    // grandchild in a group of its own that ignores the polite request included.
    void destructorReturnsAtOnce()
    {
        const QString marker = m_home->path();
        const QString grandchild = m_home->filePath(QStringLiteral("grandchild.pid"));
        const QString shell = QStringLiteral(
                                  "trap '' TERM\n"
                                  "( trap '' TERM; while :; do sleep 0.1; done ) &\n"
                                  "perl -e 'setpgrp(0, 0); $SIG{TERM} = \"IGNORE\"; exec @ARGV' sh -c "
                                  "'echo $$ > \"$0.new\"; mv \"$0.new\" \"$0\"; while :; do sleep 0.1; done' '")
                              + grandchild + QStringLiteral("' &\nwhile :; do sleep 0.1; done\n");
        const FakeProgram engine(m_home->filePath(QStringLiteral("engine/soffice")), shell);
        auto job = std::make_unique<EngineJob>(sessionOn(engine.path()));
        QVERIFY(job->makeFolder().isEmpty());
        const QString folder = job->folder();
        QSignalSpy started(job.get(), &EngineJob::started);
        job->run({QStringLiteral("-p")}, {}, EngineJob::Route::PrivateProfile);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(grandchild), kEventTimeoutMs);
        QCOMPARE(started.size(), 1);
        QVERIFY(processesWithArgument(marker).size() >= 3);

        QElapsedTimer clock;
        clock.start();
        job.reset();
        // Well inside the grace a polite end would be given: nothing waited for the engine.
        QVERIFY2(clock.elapsed() < EngineJob::kGraceMs / 2, qPrintable(QString::number(clock.elapsed())));
        QTRY_COMPARE_WITH_TIMEOUT(processesWithArgument(marker), QList<qint64>(), kEventTimeoutMs);
        // The private folder goes once the engine is reaped.
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(folder), kEventTimeoutMs);
    }
};

QTEST_GUILESS_MAIN(TestEngineJob)
#include "tst_engine_job.moc"
