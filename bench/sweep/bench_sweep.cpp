// The title sweep on a desktop of 300 real windows, measured side by side in one run:
//  1. one sweep pass against "wmctrl -l" listing the same windows (goal: pass <= 0.2 x wmctrl);
//  2. the launcher's CPU use while idle with the sweep running (goal: < 1 % of one core);
//  3. how long an engine window waits to be rebranded, from outside, once it is mapped and once its
//     title changes: the running launcher (event-driven) beside a sweep polling every 500 ms
//     (goal: p95 <= 50 ms for the launcher).
// Runs itself on a private Xvfb with openbox when no display is set.
//   bench_sweep [--windows N] [--repetitions N] [--idle-seconds N] [--new-windows N]
#include "title_sweep.h"
#include "top_windows.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Starts the launcher with its data in `home`.
bool startLauncher(QProcess &launcher, const QTemporaryDir &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    launcher.setProcessEnvironment(environment);
    launcher.start(QStringLiteral(LAUNCHER_PROGRAM), {});
    return launcher.waitForStarted(10000);
}

void stopLauncher(QProcess &launcher)
{
    launcher.terminate();
    if (!launcher.waitForFinished(5000)) {
        launcher.kill();
        launcher.waitForFinished(5000);
    }
}

// The title of one of our own windows as the desktop shows it (the launcher may have changed it).
std::u16string desktopTitle(WId window)
{
    std::u16string title;
    tavrin::platform::sweepTopWindows([&title, window](const tavrin::platform::TopWindow &seen) {
        if (seen.handle == window)
            title = seen.title;
        return tavrin::platform::WindowAction{};
    });
    return title;
}

// Makes a window of ours look like one of the engine's: the engine's class, and no process named
// (a window naming a process that is not the engine's is never touched by the sweep).
void poseAsEngine(QWindow &window)
{
    window.create();
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11->connection();
    const char *pidName = "_NET_WM_PID";
    xcb_intern_atom_reply_t *pid =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(pidName)), pidName), nullptr);
    if (pid)
        xcb_delete_property(c, xcb_window_t(window.winId()), pid->atom);
    std::free(pid);
    static const char engineClass[] = "libreoffice\0libreoffice-writer";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        sizeof engineClass, engineClass);
    xcb_flush(c);
}

// Milliseconds until the desktop shows `window` titled `expected`; -1 after 10 s.
double msUntilTitle(const QWindow &window, const QString &expected)
{
    const std::u16string wanted = expected.toStdU16String();
    QElapsedTimer since;
    since.start();
    while (since.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        if (desktopTitle(window.winId()) == wanted)
            return since.nsecsElapsed() / 1e6;
    }
    return -1;
}

struct Latencies
{
    std::vector<double> mapped;  // from show() to the rebranded title
    std::vector<double> retitled; // from the engine title coming back to the rebranded one
};

// Engine-titled windows shown one after the other, then retitled by "their program"; whoever
// sweeps the display (a launcher process, or the poll below) rebrands them.
Latencies rebrandLatencies(int count)
{
    Latencies latencies;
    for (int i = 0; i < count; ++i) {
        QWindow window;
        window.setTitle(QStringLiteral("Untitled %1 - LibreOffice Writer").arg(i + 1));
        window.resize(400, 300);
        window.setProperty("_q_showWithoutActivating", true);
        poseAsEngine(window);
        window.show();
        latencies.mapped.push_back(msUntilTitle(window, QStringLiteral("Untitled %1 - Tavrin Writer").arg(i + 1)));
        window.setTitle(QStringLiteral("Letter %1.odt - LibreOffice Writer").arg(i + 1));
        latencies.retitled.push_back(msUntilTitle(window, QStringLiteral("Letter %1.odt - Tavrin Writer").arg(i + 1)));
    }
    return latencies;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size() - 1) + 0.5))];
}

bool anyMissing(const std::vector<double> &values)
{
    return values.empty() || std::any_of(values.begin(), values.end(), [](double v) { return v < 0; });
}

// Percent of one core the launcher uses while idle for `seconds`.
double launcherIdleCpu(int seconds)
{
    QTemporaryDir home;
    QProcess launcher;
    if (!startLauncher(launcher, home))
        return -1;
    QThread::sleep(3); // start-up is not idle time
    const long long before = cpuTicks(launcher.processId());
    QElapsedTimer wall;
    wall.start();
    QThread::sleep(static_cast<unsigned long>(seconds));
    const long long after = cpuTicks(launcher.processId());
    const double elapsed = wall.nsecsElapsed() / 1e9;
    stopLauncher(launcher);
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
    const int newWindows = intOption(arguments, QStringLiteral("--new-windows"), 100);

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
    std::printf("launcher idle CPU with %d windows over %d s: %.2f %% of one core (goal <= 0.1 %%) %s\n", windowCount,
                idleSeconds, idleWith, idleWith >= 0 && idleWith <= 0.1 ? "met" : "MISSED");

    if (windows.state() != QProcess::NotRunning) {
        windows.terminate();
        windows.waitForFinished(5000);
    }
    const double idleWithout = launcherIdleCpu(idleSeconds);
    std::printf("  launcher idle CPU without them over %d s: %.2f %% of one core (reference)\n", idleSeconds,
                idleWithout);

    // Measured on an uncrowded desktop, as a document window normally appears: first with the
    // launcher sweeping, then with a sweep that polls twice a second as the launcher once did.
    Latencies launcherLatencies;
    {
        QTemporaryDir home;
        QProcess launcher;
        if (startLauncher(launcher, home)) {
            QThread::sleep(3); // the home window is up and its sweep running
            launcherLatencies = rebrandLatencies(newWindows);
            stopLauncher(launcher);
        }
    }
    Latencies pollLatencies;
    {
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [] { tavrin::rewriteOfficeTitles(); });
        poll.start(500);
        pollLatencies = rebrandLatencies(newWindows);
    }
    const auto report = [](const char *what, const std::vector<double> &launcher, const std::vector<double> &poll) {
        std::printf("rebrand latency %s: p50 %.1f ms, p95 %.1f ms  (500 ms poll: p50 %.1f ms, p95 %.1f ms; "
                    "%zu windows; goal p95 <= 50 ms) %s\n",
                    what, percentile(launcher, 0.5), percentile(launcher, 0.95), percentile(poll, 0.5),
                    percentile(poll, 0.95), launcher.size(),
                    !anyMissing(launcher) && percentile(launcher, 0.95) <= 50 ? "met" : "MISSED");
    };
    report("map", launcherLatencies.mapped, pollLatencies.mapped);
    report("title change", launcherLatencies.retitled, pollLatencies.retitled);
    return 0;
}
