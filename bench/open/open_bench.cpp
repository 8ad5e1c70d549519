// Tile to window: the time from a click on the home window's Writer tile to the engine's Writer
// window mapped on the suite profile, with no engine running (cold) and with the engine started
// ahead, alternating in one run.
//   bench-open [repetitions]      (needs a display; see the run-bench-open target)
#include "engine_ahead.h"
#include "engine_command.h"
#include "engine_process.h"
#include "home_window.h"
#include "launcher_app.h"
#include "tile_button.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <unistd.h>

using namespace tavrin;

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

bool writerWindowMapped()
{
    return !run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--class"), QStringLiteral("writer")})
                .isEmpty();
}

// Whether `pid` listens on the engine's single-instance pipe, so that later starts hand over.
bool takesRequests(long long pid)
{
    QSet<QByteArray> inodes;
    QFile table(QStringLiteral("/proc/net/unix"));
    if (table.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : table.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (line.contains("SingleOfficeIPC") && fields.size() >= 7)
                inodes << fields.at(6);
        }
    }
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char buffer[128] = {};
        const ssize_t size = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), buffer, sizeof buffer - 1);
        const QByteArray target(buffer, size > 0 ? int(size) : 0);
        if (target.startsWith("socket:[") && inodes.contains(target.mid(8).chopped(1)))
            return true;
    }
    return false;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    // A private suite profile: the bench never meets the user's engine.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/.local/share")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    QApplication app(argc, argv);
    applyLauncherIdentity(app);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    HomeWindow window;
    window.show();
    TileButton *writerTile = window.findChildren<TileButton *>().value(0);
    const EngineSession session = EngineSession::installed();
    if (!writerTile || !session.isAvailable()) {
        std::fprintf(stderr, "bench-open: no Writer tile or no engine\n");
        return 1;
    }
    const EngineProfile profile = session.profile();
    const QString argument = profileArgument(profile.root);
    auto engine = [&] { return platform::engineOnProfile(argument, profile.lockFile); };
    auto wait = [](const std::function<bool()> &done, int ms) {
        QDeadlineTimer deadline(ms);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        return true;
    };
    auto stopEngine = [&] {
        for (const QString &pid : run(QStringLiteral("pgrep"), {QStringLiteral("-f"), QStringLiteral("--"), argument}).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            ::kill(pid.toInt(), SIGTERM);
        wait([&] { return engine() == 0 && !writerWindowMapped(); }, 60000);
        QFile::remove(profile.lockFile);
    };
    // Click to map; false when no window came.
    auto clickToWindow = [&](double &ms) {
        QElapsedTimer clock;
        clock.start();
        writerTile->click();
        if (!wait(writerWindowMapped, 120000))
            return false;
        ms = clock.nsecsElapsed() / 1e6;
        return true;
    };

    // One start first, so that the profile is made and the engine's files are in the cache.
    double ignored = 0;
    if (!clickToWindow(ignored)) {
        std::fprintf(stderr, "bench-open: the first Writer window did not appear\n");
        return 1;
    }
    stopEngine();

    QList<double> cold, ahead;
    for (int i = 0; i < repetitions; ++i) {
        double ms = 0;
        if (!clickToWindow(ms))
            return 1;
        cold << ms;
        stopEngine();

        EngineAhead started(session);
        started.start(true, EngineAheadPolicy::minimumMemoryBytes);
        if (!wait([&] { return engine() != 0 && takesRequests(engine()); }, 120000))
            return 1;
        // As a user would: the home window has been up for a moment before the first click.
        QThread::msleep(1000);
        if (!clickToWindow(ms))
            return 1;
        ahead << ms;
        stopEngine();
        std::printf("run %d  cold %7.1f ms  prestarted %7.1f ms\n", i + 1, cold.last(), ahead.last());
        std::fflush(stdout);
    }
    std::printf("median tile to window cold %.1f ms, prestarted %.1f ms\n", median(cold), median(ahead));
    std::printf("ratio tile to window prestarted/cold = %.2f  (goal <= 0.5)\n", median(ahead) / median(cold));
    return 0;
}
