// The title sweep on a desktop of 300 real windows, measured side by side in one run:
//  1. one sweep pass against "wmctrl -l" listing the same windows (goal: pass <= 0.2 x wmctrl);
//  2. the launcher's CPU use while idle with the sweep running (goal: < 1 % of one core).
// Runs itself on a private Xvfb with openbox when no display is set.
//   bench_sweep [--windows N] [--repetitions N] [--idle-seconds N]
#include "title_sweep.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

double runMs(const QString &program, const QStringList &arguments)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return timer.nsecsElapsed() / 1e6;
}

// User plus system CPU time of a process, in clock ticks.
long long cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields.at(11).toLongLong() + fields.at(12).toLongLong() : -1; // utime, stime
}

// Percent of one core the launcher uses while idle for `seconds`.
double launcherIdleCpu(int seconds)
{
    QTemporaryDir home;
    QProcess launcher;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    launcher.setProcessEnvironment(environment);
    launcher.start(QStringLiteral(LAUNCHER_PROGRAM), {});
    if (!launcher.waitForStarted(10000))
        return -1;
    QThread::sleep(3); // start-up is not idle time
    const long long before = cpuTicks(launcher.processId());
    QElapsedTimer wall;
    wall.start();
    QThread::sleep(static_cast<unsigned long>(seconds));
    const long long after = cpuTicks(launcher.processId());
    const double elapsed = wall.nsecsElapsed() / 1e9;
    launcher.terminate();
    if (!launcher.waitForFinished(5000)) {
        launcher.kill();
        launcher.waitForFinished(5000);
    }
    if (before < 0 || after < 0)
        return -1;
    return 100.0 * double(after - before) / double(sysconf(_SC_CLK_TCK)) / elapsed;
}

int intOption(const QStringList &arguments, const QString &name, int fallback)
{
    const int at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : fallback;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::vector<char *> again{const_cast<char *>(WITH_XVFB)};
        for (int i = 0; i < argc; ++i)
            again.push_back(argv[i]);
        again.push_back(nullptr);
        execv(WITH_XVFB, again.data());
        std::perror("bench_sweep: with-xvfb.sh");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int windowCount = intOption(arguments, QStringLiteral("--windows"), 300);
    const int repetitions = intOption(arguments, QStringLiteral("--repetitions"), 15);
    const int idleSeconds = intOption(arguments, QStringLiteral("--idle-seconds"), 15);

    QProcess windows;
    windows.start(QStringLiteral(SWEEP_WINDOWS),
                  {QStringLiteral("--count"), QString::number(windowCount), QStringLiteral("Bench window")});
    while (windows.waitForReadyRead(30000)) {
        if (windows.readAll().contains("ready"))
            break;
    }

    QProcess wmctrl;
    wmctrl.start(QStringLiteral("wmctrl"), {QStringLiteral("-l")});
    wmctrl.waitForFinished(10000);
    const int listed = int(wmctrl.readAllStandardOutput().count('\n'));
    std::printf("title sweep benchmark: %d windows on the display (wmctrl -l lists %d)\n", windowCount, listed);

    tavrin::rewriteOfficeTitles(); // first pass: connection, atoms

    std::vector<double> pass, list, startOnly;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        tavrin::rewriteOfficeTitles();
        pass.push_back(timer.nsecsElapsed() / 1e6);
        list.push_back(runMs(QStringLiteral("wmctrl"), {QStringLiteral("-l")}));
        startOnly.push_back(runMs(QStringLiteral("wmctrl"), {QStringLiteral("-m")}));
    }
    const double passMs = median(pass), listMs = median(list), startMs = median(startOnly);
    std::printf("  one sweep pass        %8.2f ms (median of %d)\n", passMs, repetitions);
    std::printf("  wmctrl -l             %8.2f ms (median of %d; process start-up included)\n", listMs, repetitions);
    std::printf("  wmctrl -m             %8.2f ms (start-up and one query only, for reference)\n", startMs);
    std::printf("  ratio pass / wmctrl -l: %.3f x (goal <= 0.2 x) %s\n", passMs / listMs,
                passMs / listMs <= 0.2 ? "met" : "MISSED");

    const double idleWith = launcherIdleCpu(idleSeconds);
    std::printf("  launcher idle CPU with %d windows over %d s: %.2f %% of one core (goal < 1 %%) %s\n", windowCount,
                idleSeconds, idleWith, idleWith >= 0 && idleWith < 1.0 ? "met" : "MISSED");

    if (windows.state() != QProcess::NotRunning) {
        windows.terminate();
        windows.waitForFinished(5000);
    }
    const double idleWithout = launcherIdleCpu(idleSeconds);
    std::printf("  launcher idle CPU without them over %d s: %.2f %% of one core (reference)\n", idleSeconds,
                idleWithout);
    return 0;
}
