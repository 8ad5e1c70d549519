// Start-up benchmark: the launcher (process start to the home window's first paint) against a
// bare Qt main window of the same size, alternating in one run; also their peak resident sizes.
// Two more probes show floors: the bare window showing one line of text, and the bare window
// painting every text of the home window in its font.
// The launcher, the bare window and the home texts run a second time with LANGUAGE=es, each
// right after its run in the environment's language, so that the launcher with its translation
// loaded is measured under the same load; that home texts probe paints the Spanish home window's
// texts, saved from a launcher started with LANGUAGE=es.
//   bench-startup [repetitions]      (needs a display; see the run-bench-startup target)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdio>

namespace {

struct Sample
{
    double ms = -1;   // wall clock, process start to first paint
    long cpuMs = -1;  // processor time the probe used until then
    long rssKib = -1;
};

Sample runProbe(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    Sample sample;
    QProcess probe;
    probe.setProcessChannelMode(QProcess::SeparateChannels);
    probe.setProcessEnvironment(environment);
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

// Saves the texts the home window shows in `environment` to `file`.
bool saveHomeTexts(const QString &launcher, const QString &file, const QProcessEnvironment &environment)
{
    QProcess dump;
    dump.setProcessEnvironment(environment);
    dump.setProcessChannelMode(QProcess::ForwardedChannels);
    dump.start(launcher, {QStringLiteral("--texts"), file});
    return dump.waitForFinished(60000) && dump.exitStatus() == QProcess::NormalExit && dump.exitCode() == 0;
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// One kind of window started over and over, and its samples.
struct Probe
{
    const char *name;
    QString program;
    QStringList arguments;
    QProcessEnvironment environment;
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

    // The environment as it is, and the same with the desktop asking for Spanish: the launcher
    // then loads the suite's and Qt's Spanish translations from "translations" beside it.
    const QProcessEnvironment given = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment spanish = given;
    spanish.insert(QStringLiteral("LANGUAGE"), QStringLiteral("es"));
    if (!QFile::exists(dir + QStringLiteral("/translations/tavrin_es.qm"))) {
        std::fprintf(stderr, "bench-startup: %s/translations/tavrin_es.qm is missing (build tavrin_translations)\n",
                     qPrintable(dir));
        return 1;
    }

    // The texts the home window shows, with their fonts, saved from the real window, once in each
    // language.
    QTemporaryDir work;
    const QString texts = work.filePath(QStringLiteral("home-texts"));
    const QString spanishTexts = work.filePath(QStringLiteral("home-texts-es"));
    if (!work.isValid() || !saveHomeTexts(launcher, texts, given) || !saveHomeTexts(launcher, spanishTexts, spanish)) {
        std::fprintf(stderr, "bench-startup: could not read the home window's texts (is there a display?)\n");
        return 1;
    }
    if (fileContents(texts) == fileContents(spanishTexts)) {
        std::fprintf(stderr, "bench-startup: the home window shows the same texts with LANGUAGE=es (is a language "
                             "chosen in the suite settings?)\n");
        return 1;
    }

    // Each probe with LANGUAGE=es runs beside the same probe as the environment is.
    constexpr std::size_t probeCount = 7;
    Probe probes[probeCount] = {
        {"bare", bare, {}, given, {}, {}, {}},
        {"bare es", bare, {}, spanish, {}, {}, {}},
        // The bare window with one line of text in the launcher's font: what drawing any text costs
        // (font database, font files, shaping), a floor under every window that shows words.
        {"one line", bare, {QStringLiteral("--one-line")}, given, {}, {}, {}},
        // The bare window painting every text of the home window in its font, and nothing else:
        // the floor under any window that shows the home screen's words as they look now.
        {"home texts", bare, {QStringLiteral("--texts"), texts}, given, {}, {}, {}},
        {"home texts es", bare, {QStringLiteral("--texts"), spanishTexts}, spanish, {}, {}, {}},
        {"launcher", launcher, {}, given, {}, {}, {}},
        {"launcher es", launcher, {}, spanish, {}, {}, {}},
    };
    Probe &bareProbe = probes[0];
    Probe &oneLineProbe = probes[2];
    Probe &homeTextsProbe = probes[3];
    Probe &launcherProbe = probes[5];
    Probe &spanishBareProbe = probes[1];
    Probe &spanishHomeTextsProbe = probes[4];
    Probe &spanishLauncherProbe = probes[6];

    // One warm-up each so that all start from a warm file cache.
    for (const Probe &probe : probes)
        runProbe(probe.program, probe.arguments, probe.environment);

    // Every other round runs the probe with LANGUAGE=es of each pair first, so that neither
    // language always follows the other.
    const int inOrder[] = {0, 1, 2, 3, 4, 5, 6};
    const int swapped[] = {1, 0, 2, 4, 3, 6, 5};
    static_assert(sizeof inOrder == probeCount * sizeof(int) && sizeof swapped == probeCount * sizeof(int));
    for (int i = 0; i < repetitions; ++i) {
        Sample samples[probeCount];
        for (const int at : i % 2 ? swapped : inOrder) {
            Probe &probe = probes[at];
            const Sample sample = runProbe(probe.program, probe.arguments, probe.environment);
            if (sample.ms < 0 || sample.rssKib < 0) {
                std::fprintf(stderr, "bench-startup: the %s probe did not report its first paint (is there a display?)\n",
                             probe.name);
                return 1;
            }
            probe.ms << sample.ms;
            probe.cpuMs << sample.cpuMs;
            probe.rssKib << sample.rssKib;
            samples[at] = sample;
        }
        std::printf("run %2d ", i + 1);
        for (std::size_t at = 0; at < probeCount; ++at) {
            std::printf("  %s %6.1f ms (cpu %4ld ms) %6ld KiB", probes[at].name, samples[at].ms, samples[at].cpuMs,
                        samples[at].rssKib);
        }
        std::printf("\n");
    }
    for (const Probe &probe : probes) {
        std::printf("median %-13s start to first paint %6.1f ms, processor %6.1f ms, peak RSS %6.0f KiB\n", probe.name,
                    probe.medianMs(), probe.medianCpu(), probe.medianRss());
    }
    // The honest reference: a window that paints the same words with no widget at all.
    std::printf("ratio start-up time  launcher/home texts = %.2f  (goal <= 1.15)\n",
                launcherProbe.medianMs() / homeTextsProbe.medianMs());
    std::printf("ratio processor time launcher/home texts = %.2f  (the same start, less sensitive to machine load)\n",
                launcherProbe.medianCpu() / homeTextsProbe.medianCpu());
    std::printf("ratio start-up time  launcher/bare = %.2f\n",
                launcherProbe.medianMs() / bareProbe.medianMs());
    std::printf("ratio processor time launcher/bare = %.2f  (the same start, less sensitive to machine load)\n",
                launcherProbe.medianCpu() / bareProbe.medianCpu());
    std::printf("ratio peak RSS       launcher/bare = %.2f  (goal <= 1.30)\n",
                launcherProbe.medianRss() / bareProbe.medianRss());
    for (const Probe &floor : {oneLineProbe, homeTextsProbe}) {
        std::printf("ratio start-up time  %s/bare = %.2f, processor %.2f, peak RSS %.2f  (a floor)\n", floor.name,
                    floor.medianMs() / bareProbe.medianMs(), floor.medianCpu() / bareProbe.medianCpu(),
                    floor.medianRss() / bareProbe.medianRss());
    }
    // The same with the Spanish translation loaded, against the same probes with LANGUAGE=es.
    std::printf("with LANGUAGE=es:\n");
    std::printf("ratio start-up time  launcher/home texts = %.2f  (goal <= 1.15)\n",
                spanishLauncherProbe.medianMs() / spanishHomeTextsProbe.medianMs());
    std::printf("ratio processor time launcher/home texts = %.2f  (the same start, less sensitive to machine load)\n",
                spanishLauncherProbe.medianCpu() / spanishHomeTextsProbe.medianCpu());
    std::printf("ratio start-up time  launcher/bare = %.2f\n",
                spanishLauncherProbe.medianMs() / spanishBareProbe.medianMs());
    std::printf("ratio processor time launcher/bare = %.2f  (the same start, less sensitive to machine load)\n",
                spanishLauncherProbe.medianCpu() / spanishBareProbe.medianCpu());
    std::printf("ratio peak RSS       launcher/bare = %.2f  (goal <= 1.30)\n",
                spanishLauncherProbe.medianRss() / spanishBareProbe.medianRss());
    std::printf("ratio start-up time  home texts/bare = %.2f, processor %.2f, peak RSS %.2f  (a floor)\n",
                spanishHomeTextsProbe.medianMs() / spanishBareProbe.medianMs(),
                spanishHomeTextsProbe.medianCpu() / spanishBareProbe.medianCpu(),
                spanishHomeTextsProbe.medianRss() / spanishBareProbe.medianRss());
    std::printf("ratio start-up time  launcher es/launcher = %.2f, processor %.2f, peak RSS %.2f  (the translation's cost)\n",
                spanishLauncherProbe.medianMs() / launcherProbe.medianMs(),
                spanishLauncherProbe.medianCpu() / launcherProbe.medianCpu(),
                spanishLauncherProbe.medianRss() / launcherProbe.medianRss());
    return 0;
}
