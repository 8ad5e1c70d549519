// Start-up benchmark: the launcher (process start to the home window's first paint) against a
// bare Qt main window of the same size, alternating in one run; also their peak resident sizes.
// Two more probes show floors: the bare window showing one line of text, and the bare window
// painting every text of the home window in its font.
//   bench-startup [repetitions]      (needs a display; see the run-bench-startup target)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

struct Sample
{
    double ms = -1;   // wall clock, process start to first paint
    long cpuMs = -1;  // processor time the probe used until then
    long rssKib = -1;
};

Sample runProbe(const QString &program, const QStringList &arguments = {})
{
    Sample sample;
    QProcess probe;
    probe.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    probe.start(program, arguments);
    QByteArray out;
    while (probe.waitForReadyRead(30000)) {
        out += probe.readAllStandardOutput();
        if (sample.ms < 0 && out.contains("painted\n"))
            sample.ms = clock.nsecsElapsed() / 1e6;
        if (out.contains("peak-rss-kib"))
            break;
    }
    probe.waitForFinished(10000);
    out += probe.readAllStandardOutput();
    auto field = [&out](const QByteArray &name) {
        const int at = out.indexOf(name + ' ');
        return at < 0 ? -1L : out.mid(at + name.size() + 1).split('\n').value(0).toLong();
    };
    sample.cpuMs = field("cpu-ms");
    sample.rssKib = field("peak-rss-kib");
    if (probe.state() != QProcess::NotRunning) {
        probe.kill();
        probe.waitForFinished();
    }
    return sample;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

// One kind of window started over and over, and its samples.
struct Probe
{
    const char *name;
    QString program;
    QStringList arguments;
    QList<double> ms, cpuMs, rssKib;

    double medianMs() const { return median(ms); }
    double medianCpu() const { return median(cpuMs); }
    double medianRss() const { return median(rssKib); }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    const QString dir = QCoreApplication::applicationDirPath();
    const QString launcher = dir + QStringLiteral("/bench-probe-launcher");
    const QString bare = dir + QStringLiteral("/bench-probe-bare");

    // The texts the home window shows, with their fonts, saved from the real window.
    QTemporaryDir work;
    const QString texts = work.filePath(QStringLiteral("home-texts"));
    if (!work.isValid() || QProcess::execute(launcher, {QStringLiteral("--texts"), texts}) != 0) {
        std::fprintf(stderr, "bench-startup: could not read the home window's texts (is there a display?)\n");
        return 1;
    }

    Probe probes[] = {
        {"bare", bare, {}, {}, {}, {}},
        // The bare window with one line of text in the launcher's font: what drawing any text costs
        // (font database, font files, shaping), a floor under every window that shows words.
        {"one line", bare, {QStringLiteral("--one-line")}, {}, {}, {}},
        // The bare window painting every text of the home window in its font, and nothing else:
        // the floor under any window that shows the home screen's words as they look now.
        {"home texts", bare, {QStringLiteral("--texts"), texts}, {}, {}, {}},
        {"launcher", launcher, {}, {}, {}, {}},
    };
    Probe &bareProbe = probes[0];
    Probe &launcherProbe = probes[3];

    // One warm-up each so that all start from a warm file cache.
    for (const Probe &probe : probes)
        runProbe(probe.program, probe.arguments);

    for (int i = 0; i < repetitions; ++i) {
        std::printf("run %2d ", i + 1);
        for (Probe &probe : probes) {
            const Sample sample = runProbe(probe.program, probe.arguments);
            if (sample.ms < 0 || sample.rssKib < 0) {
                std::fprintf(stderr, "\nbench-startup: the %s probe did not report its first paint (is there a display?)\n",
                             probe.name);
                return 1;
            }
            probe.ms << sample.ms;
            probe.cpuMs << sample.cpuMs;
            probe.rssKib << sample.rssKib;
            std::printf("  %s %6.1f ms (cpu %4ld ms) %6ld KiB", probe.name, sample.ms, sample.cpuMs, sample.rssKib);
        }
        std::printf("\n");
    }
    for (const Probe &probe : probes) {
        std::printf("median %-10s start to first paint %6.1f ms, processor %6.1f ms, peak RSS %6.0f KiB\n", probe.name,
                    probe.medianMs(), probe.medianCpu(), probe.medianRss());
    }
    // The honest reference: a window that paints the same words with no widget at all.
    std::printf("ratio start-up time  launcher/home texts = %.2f  (goal <= 1.15)\n",
                launcherProbe.medianMs() / probes[2].medianMs());
    std::printf("ratio start-up time  launcher/bare = %.2f\n",
                launcherProbe.medianMs() / bareProbe.medianMs());
    std::printf("ratio processor time launcher/bare = %.2f  (the same start, less sensitive to machine load)\n",
                launcherProbe.medianCpu() / bareProbe.medianCpu());
    std::printf("ratio peak RSS       launcher/bare = %.2f  (goal <= 1.30)\n",
                launcherProbe.medianRss() / bareProbe.medianRss());
    for (const Probe &floor : {probes[1], probes[2]}) {
        std::printf("ratio start-up time  %s/bare = %.2f, processor %.2f, peak RSS %.2f  (a floor)\n", floor.name,
                    floor.medianMs() / bareProbe.medianMs(), floor.medianCpu() / bareProbe.medianCpu(),
                    floor.medianRss() / bareProbe.medianRss());
    }
    return 0;
}
