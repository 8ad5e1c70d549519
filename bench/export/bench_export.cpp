// Measures the shell's PDF export against a plain `soffice --convert-to pdf` of the same document,
// side by side and alternating within each round, in two states:
//   cold: no engine running. Plain runs on the user's existing profile; the shell runs its own
//         headless engine on a private profile, fresh each time or copied from a prepared
//         template. Goal: shell (template) / plain <= 1.05.
//   warm: a suite engine runs on a profile of its own, holding a document open as the user's
//         would (an engine with nothing open ends after the first conversion handed to it).
//         Plain and the shell both hand the conversion to it through a client on that profile.
//         Goal: shell warm / plain cold <= 0.25.
//   bench_export [rounds]   (default 5; uses the engine found as the shell finds it)
#include "engine_adapter.h"
#include "pdf_export.h"
#include "pdf_export_job.h"
#include "process_tree.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstdio>

using namespace Tavrin;

namespace {

bool runEngine(const QString &soffice, const QStringList &arguments)
{
    QProcess engine;
    engine.setStandardOutputFile(QProcess::nullDevice());
    engine.setStandardErrorFile(QProcess::nullDevice());
    engine.start(soffice, arguments);
    if (!engine.waitForStarted(5000))
        return false;
    if (!engine.waitForFinished(180000)) {
        engine.kill();
        engine.waitForFinished(-1);
        return false;
    }
    return engine.exitStatus() == QProcess::NormalExit && engine.exitCode() == 0;
}

ExportOutcome runExport(const QString &soffice, const ExportRoute &route, const QString &source,
                        const QString &target)
{
    PdfExportJob job(soffice, route, source, target);
    ExportOutcome outcome;
    QEventLoop loop;
    QObject::connect(&job, &PdfExportJob::finished, &loop, [&](const ExportOutcome &result) {
        outcome = result;
        loop.quit();
    });
    job.start();
    if (job.isRunning())
        loop.exec();
    return outcome;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2.0;
}

// Runs `measure` once per variant per round, rotating which goes first; -1 from any aborts.
bool measureRounds(int rounds, const QList<std::function<double()>> &variants, QList<QList<double>> &times,
                   const char *state)
{
    times = QList<QList<double>>(variants.size());
    for (int round = 0; round < rounds; ++round) {
        std::printf("%s round %d:", state, round + 1);
        for (int k = 0; k < variants.size(); ++k) {
            const int v = (round + k) % variants.size();
            const double ms = variants.at(v)();
            if (ms < 0) {
                std::fprintf(stderr, "\nbench_export: a %s export failed in round %d\n", state, round + 1);
                return false;
            }
            times[v] << ms;
        }
        for (int v = 0; v < variants.size(); ++v)
            std::printf(" %.0f ms", times.at(v).last());
        std::printf("\n");
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    // The engine keeps its default profile under HOME: give it a throw-away one.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));

    const EngineAdapter adapter;
    if (!adapter.isAvailable()) {
        std::fprintf(stderr, "bench_export: no engine found\n");
        return 1;
    }
    const QString soffice = adapter.sofficePath();

    // A real document, made by the engine (this also creates the default profile).
    const QString text = home.filePath(QStringLiteral("Bench report.txt"));
    {
        QFile file(text);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        for (int i = 0; i < 200; ++i)
            file.write("A line of the benchmark document, long enough to fill some pages of text.\n");
    }
    if (!runEngine(soffice, {QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                             QStringLiteral("docx:MS Word 2007 XML"), QStringLiteral("--outdir"), home.path(), text})) {
        std::fprintf(stderr, "bench_export: could not make the document\n");
        return 1;
    }
    const QString source = home.filePath(QStringLiteral("Bench report.docx"));
    const QString plainDir = home.filePath(QStringLiteral("plain"));
    const QString plainPdf = plainDir + QStringLiteral("/Bench report.pdf");
    const QString shellTarget = home.filePath(QStringLiteral("shell/Bench report export.pdf"));
    QDir().mkpath(plainDir);
    QDir().mkpath(QFileInfo(shellTarget).absolutePath());

    const auto timed = [](const std::function<bool()> &run) -> double {
        QElapsedTimer timer;
        timer.start();
        const bool ok = run();
        return ok ? double(timer.nsecsElapsed()) / 1e6 : -1;
    };
    const auto plain = [&](const QStringList &profileArguments) {
        return timed([&] {
            QFile::remove(plainPdf);
            return runEngine(soffice, profileArguments
                                          + QStringList{QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                                                        QStringLiteral("--outdir"), plainDir, source})
                   && QFileInfo(plainPdf).size() > 0;
        });
    };
    const auto shell = [&](const ExportRoute &route) {
        return timed([&] { return runExport(soffice, route, source, shellTarget).ok; });
    };

    // Cold.
    ExportRoute fresh;
    ExportRoute templated;
    templated.profileTemplate = home.filePath(QStringLiteral("cache/conversion-profile"));
    // Warm-up: file cache, engine libraries; the first templated export prepares the template.
    const double firstTemplated = shell(templated);
    if (plain({QStringLiteral("--headless")}) < 0 || firstTemplated < 0 || shell(fresh) < 0) {
        std::fprintf(stderr, "bench_export: a warm-up export failed\n");
        return 1;
    }
    QList<QList<double>> cold;
    if (!measureRounds(rounds,
                       {[&] { return plain({QStringLiteral("--headless")}); }, [&] { return shell(fresh); },
                        [&] { return shell(templated); }},
                       cold, "cold (plain, shell fresh profile, shell template profile)"))
        return 1;

    // Warm: a suite engine on a profile of its own, in a process tree that the bench ends.
    const QString suiteProfile =
        QUrl::fromLocalFile(home.filePath(QStringLiteral("suite profile"))).toString(QUrl::FullyEncoded);
    const QStringList suiteArgument{QStringLiteral("-env:UserInstallation=") + suiteProfile};
    tavrin::platform::ProcessTree suiteTree;
    QProcess suite;
    suite.setStandardOutputFile(QProcess::nullDevice());
    suite.setStandardErrorFile(QProcess::nullDevice());
    tavrin::platform::ProcessTree::prepare(suite);
    const QString held = home.filePath(QStringLiteral("Held open.docx"));
    QFile::copy(source, held);
    suite.start(soffice,
                suiteArgument + QStringList{QStringLiteral("--headless"), QStringLiteral("--norestore"), held});
    if (!suite.waitForStarted(5000) || !suiteTree.adopt(suite.processId())) {
        std::fprintf(stderr, "bench_export: the suite engine did not start\n");
        return 1;
    }
    // Ready once it has the document open: its lock file appears beside it. A client started
    // earlier finds no engine to hand to and, with the profile in use, makes no good measure.
    const QString heldLock = home.filePath(QStringLiteral(".~lock.Held open.docx#"));
    QElapsedTimer starting;
    starting.start();
    while (!QFileInfo::exists(heldLock) && starting.elapsed() < 180000 && suite.state() == QProcess::Running)
        suite.waitForFinished(100);
    const bool ready = QFileInfo::exists(heldLock) && plain(suiteArgument) >= 0;
    std::printf("suite engine ready after %.1f s\n", starting.elapsed() / 1000.0);
    const ExportRoute warmRoute{ExportRoute::Kind::SuiteEngine, suiteProfile, {}};
    QList<QList<double>> warm;
    const bool warmOk = ready
                        && measureRounds(rounds, {[&] { return plain(suiteArgument); }, [&] { return shell(warmRoute); }},
                                         warm, "warm (plain client, shell)");
    suiteTree.terminate();
    if (!suite.waitForFinished(10000)) {
        suiteTree.kill();
        suite.waitForFinished(5000);
    }
    if (!warmOk) {
        std::fprintf(stderr, "bench_export: the warm measurement failed\n");
        return 1;
    }

    const double plainCold = median(cold.at(0));
    const double freshCold = median(cold.at(1));
    const double templateCold = median(cold.at(2));
    const double plainWarm = median(warm.at(0));
    const double shellWarm = median(warm.at(1));
    std::printf("\nmedians over %d rounds\n", rounds);
    std::printf("  plain cold  soffice --headless --convert-to pdf   %8.1f ms\n", plainCold);
    std::printf("  shell cold, fresh private profile                 %8.1f ms  (first templated: %.1f ms)\n",
                freshCold, firstTemplated);
    std::printf("  shell cold, private profile from the template     %8.1f ms\n", templateCold);
    std::printf("  plain warm  client on the suite profile           %8.1f ms\n", plainWarm);
    std::printf("  shell warm  handed to the suite engine            %8.1f ms\n", shellWarm);
    const auto verdict = [](double ratio, double goal) { return ratio <= goal ? "OK" : "ABOVE GOAL"; };
    std::printf("ratio shell cold (fresh) / plain cold:    %.3f\n", freshCold / plainCold);
    std::printf("ratio shell cold (template) / plain cold: %.3f (goal <= 1.05) %s\n", templateCold / plainCold,
                verdict(templateCold / plainCold, 1.05));
    std::printf("ratio shell warm / plain cold:            %.3f (goal <= 0.25) %s\n", shellWarm / plainCold,
                verdict(shellWarm / plainCold, 0.25));
    std::printf("ratio shell warm / plain warm:            %.3f\n", shellWarm / plainWarm);
    return 0;
}
