// Measures the shell's PDF export against a plain `soffice --convert-to pdf` of the same document,
// side by side and alternating within each round, in two states:
//   cold: no engine running. Plain runs on the user's existing profile; the shell runs its own
//         headless engine on a private profile, fresh each time or copied from a prepared
//         template. Goal: shell (template) / plain <= 1.05.
//   warm: a suite engine runs on a profile of its own, holding a document open as the user's
//         would (an engine with nothing open ends after the first conversion handed to it).
//         Plain and the shell both hand the conversion to it through a client on that profile.
//         Goal: shell warm / plain cold <= 0.25.
// and, in the same run, a batch of 20 real documents:
//   batch: TavrinExport over all 20, against 20 separate plain `soffice --convert-to pdf` runs and
//          against one `soffice --convert-to pdf` over all 20 (the engine's own batch, the floor).
//          Goal: TavrinExport / engine batch <= 1.1.
//   bench_export [rounds]          both (default 5 rounds; the engine found as the shell finds it)
//   bench_export single [rounds]   the single-document comparison only
//   bench_export batch [rounds]    the batch comparison only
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
#include <functional>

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

int benchSingle(const QString &soffice, const QTemporaryDir &home, int rounds)
{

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
    ExportRoute warmRoute;
    warmRoute.kind = ExportRoute::Kind::SuiteEngine;
    warmRoute.suiteProfileRoot = suiteProfile;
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

// The batch of 20: TavrinExport, 20 separate plain runs and the engine's own batch, alternating.
int benchBatch(const QString &soffice, const QTemporaryDir &home, int rounds)
{
    constexpr int kDocuments = 20;
    const QString sources = home.filePath(QStringLiteral("batch sources"));
    QDir().mkpath(sources);
    QStringList texts;
    for (int d = 0; d < kDocuments; ++d) {
        const QString text = QStringLiteral("%1/Batch document %2.txt").arg(sources).arg(d + 1, 2, 10, QLatin1Char('0'));
        QFile file(text);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        for (int i = 0; i < 120; ++i)
            file.write(QStringLiteral("Document %1, line %2 of the batch benchmark, long enough to fill pages.\n")
                           .arg(d + 1)
                           .arg(i)
                           .toUtf8());
        texts << text;
    }
    if (!runEngine(soffice, QStringList{QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                        QStringLiteral("docx:MS Word 2007 XML"), QStringLiteral("--outdir"), sources}
                                + texts)) {
        std::fprintf(stderr, "bench_export: could not make the batch documents\n");
        return 1;
    }
    QStringList documents;
    for (const QString &text : std::as_const(texts))
        documents << text.chopped(3) + QStringLiteral("docx");
    for (const QString &document : std::as_const(documents)) {
        if (!QFileInfo::exists(document)) {
            std::fprintf(stderr, "bench_export: %s was not made\n", qPrintable(document));
            return 1;
        }
    }

    int outputs = 0;
    // A fresh output folder per measurement: the export never overwrites, and every variant writes all 20.
    const auto freshFolder = [&] {
        const QString folder = home.filePath(QStringLiteral("batch out %1").arg(++outputs));
        QDir().mkpath(folder);
        return folder;
    };
    const auto allConverted = [&](const QString &folder) {
        return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files).size() == kDocuments;
    };
    const auto timed = [&](const std::function<bool(const QString &)> &run) -> double {
        const QString folder = freshFolder();
        QElapsedTimer timer;
        timer.start();
        const bool ok = run(folder);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        const bool complete = ok && allConverted(folder);
        QDir(folder).removeRecursively();
        return complete ? ms : -1;
    };
    const auto tavrinExport = [&] {
        return timed([&](const QString &folder) {
            QProcess program;
            program.setStandardOutputFile(QProcess::nullDevice());
            program.setStandardErrorFile(QProcess::nullDevice());
            program.start(QStringLiteral(TAVRIN_EXPORT_PROGRAM),
                          QStringList{QStringLiteral("--to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), folder}
                              + documents);
            return program.waitForFinished(600000) && program.exitStatus() == QProcess::NormalExit
                   && program.exitCode() == 0;
        });
    };
    const auto separate = [&] {
        return timed([&](const QString &folder) {
            for (const QString &document : std::as_const(documents)) {
                if (!runEngine(soffice, {QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                         QStringLiteral("pdf"), QStringLiteral("--outdir"), folder, document}))
                    return false;
            }
            return true;
        });
    };
    const auto engineBatch = [&] {
        return timed([&](const QString &folder) {
            return runEngine(soffice, QStringList{QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                                  QStringLiteral("pdf"), QStringLiteral("--outdir"), folder}
                                          + documents);
        });
    };

    // Warm-up: file cache and engine libraries; TavrinExport's first batch prepares its profile template.
    if (tavrinExport() < 0 || engineBatch() < 0) {
        std::fprintf(stderr, "bench_export: a batch warm-up failed\n");
        return 1;
    }
    QList<QList<double>> times;
    if (!measureRounds(rounds, {tavrinExport, separate, engineBatch}, times,
                       "batch of 20 (TavrinExport, 20 separate soffice runs, one soffice batch)"))
        return 1;
    const double ours = median(times.at(0));
    const double apart = median(times.at(1));
    const double floor = median(times.at(2));
    std::printf("\nbatch of %d documents, medians over %d rounds\n", kDocuments, rounds);
    std::printf("  TavrinExport --to pdf over all %d                   %8.1f ms\n", kDocuments, ours);
    std::printf("  %d separate soffice --headless --convert-to pdf     %8.1f ms\n", kDocuments, apart);
    std::printf("  one soffice --headless --convert-to pdf over all %d %8.1f ms\n", kDocuments, floor);
    std::printf("ratio export batch of 20  TavrinExport/engine batch = %.3f (goal <= 1.1) %s\n", ours / floor,
                ours / floor <= 1.1 ? "OK" : "ABOVE GOAL");
    std::printf("ratio export batch of 20  TavrinExport/separate runs = %.3f\n", ours / apart);
    return 0;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    QString mode = QStringLiteral("all");
    if (!arguments.isEmpty()
        && (arguments.first() == QLatin1String("single") || arguments.first() == QLatin1String("batch")))
        mode = arguments.takeFirst();
    const int rounds = arguments.isEmpty() ? 5 : std::max(1, arguments.first().toInt());

    // The engine keeps its default profile under HOME, and TavrinExport its template in HOME's
    // cache: give them a throw-away one.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CACHE_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");

    const EngineAdapter adapter;
    if (!adapter.isAvailable()) {
        std::fprintf(stderr, "bench_export: no engine found\n");
        return 1;
    }
    const QString soffice = adapter.sofficePath();
    if (mode != QLatin1String("batch")) {
        if (const int status = benchSingle(soffice, home, rounds); status != 0)
            return status;
    }
    if (mode != QLatin1String("single"))
        return benchBatch(soffice, home, rounds);
    return 0;
}
