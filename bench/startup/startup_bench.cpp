// Start-up benchmark: the launcher (process start to the home window's first paint) against a
// bare Qt main window of the same size, alternating in one run; also their peak resident sizes. A
// third probe, the bare window showing one line of text, shows what any text costs.
//   bench-startup [repetitions]      (needs a display; see the run-bench-startup target)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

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

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    const QString dir = QCoreApplication::applicationDirPath();
    const QString launcher = dir + QStringLiteral("/bench-probe-launcher");
    const QString bare = dir + QStringLiteral("/bench-probe-bare");
    // The bare window with one line of text in the launcher's font: what drawing any text costs
    // (font database, font files, shaping), a floor under every window that shows words.
    const QStringList oneLine{QStringLiteral("--one-line")};

    // One warm-up each so that all start from a warm file cache.
    runProbe(bare);
    runProbe(bare, oneLine);
    runProbe(launcher);

    QList<double> launcherMs, bareMs, lineMs, launcherCpu, bareCpu, lineCpu, launcherRss, bareRss, lineRss;
    for (int i = 0; i < repetitions; ++i) {
        const Sample b = runProbe(bare);
        const Sample t = runProbe(bare, oneLine);
        const Sample l = runProbe(launcher);
        if (b.ms < 0 || l.ms < 0 || t.ms < 0 || b.rssKib < 0 || l.rssKib < 0 || t.rssKib < 0) {
            std::fprintf(stderr, "bench-startup: a probe did not report its first paint (is there a display?)\n");
            return 1;
        }
        std::printf("run %2d  bare %6.1f ms (cpu %4ld ms) %6ld KiB   one line %6.1f ms (cpu %4ld ms) %6ld KiB   "
                    "launcher %6.1f ms (cpu %4ld ms) %6ld KiB\n",
                    i + 1, b.ms, b.cpuMs, b.rssKib, t.ms, t.cpuMs, t.rssKib, l.ms, l.cpuMs, l.rssKib);
        bareMs << b.ms;
        lineMs << t.ms;
        launcherMs << l.ms;
        bareCpu << b.cpuMs;
        lineCpu << t.cpuMs;
        launcherCpu << l.cpuMs;
        bareRss << b.rssKib;
        lineRss << t.rssKib;
        launcherRss << l.rssKib;
    }
    std::printf("median start to first paint: bare %.1f ms, one line %.1f ms, launcher %.1f ms\n", median(bareMs),
                median(lineMs), median(launcherMs));
    std::printf("median peak RSS: bare %.0f KiB, one line %.0f KiB, launcher %.0f KiB\n", median(bareRss),
                median(lineRss), median(launcherRss));
    std::printf("ratio start-up time  launcher/bare = %.2f  (goal <= 1.30)\n", median(launcherMs) / median(bareMs));
    std::printf("ratio processor time launcher/bare = %.2f  (the same start, less sensitive to machine load)\n",
                median(launcherCpu) / median(bareCpu));
    std::printf("ratio peak RSS       launcher/bare = %.2f  (goal <= 1.30)\n", median(launcherRss) / median(bareRss));
    std::printf("ratio start-up time  one line/bare = %.2f  (the floor any text sets)\n",
                median(lineMs) / median(bareMs));
    std::printf("ratio processor time one line/bare = %.2f\n", median(lineCpu) / median(bareCpu));
    std::printf("ratio peak RSS       one line/bare = %.2f\n", median(lineRss) / median(bareRss));
    return 0;
}
