// Measures the shell's PDF export (private folder, wait, move onto the target) against a plain
// `soffice --headless --convert-to pdf --outdir` run of the same document, alternating the two in
// one run, and prints the ratio of their medians. Goal: at most 1.05.
//   bench_export [rounds]   (default 7; uses the engine found as the shell finds it)
#include "engine_adapter.h"
#include "pdf_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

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
    if (!engine.waitForFinished(120000)) {
        engine.kill();
        engine.waitForFinished(-1);
        return false;
    }
    return engine.exitStatus() == QProcess::NormalExit;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;

    // The engine keeps its profile under HOME: give it a throw-away one.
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

    // A real document, made by the engine (this also creates its profile).
    const QString text = home.filePath(QStringLiteral("Bench report.txt"));
    {
        QFile file(text);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        for (int i = 0; i < 200; ++i)
            file.write("A line of the benchmark document, long enough to fill some pages of text.\n");
    }
    if (!runEngine(soffice, {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("docx"),
                             QStringLiteral("--outdir"), home.path(), text})) {
        std::fprintf(stderr, "bench_export: could not make the document\n");
        return 1;
    }
    const QString source = home.filePath(QStringLiteral("Bench report.docx"));
    const QString plainDir = home.filePath(QStringLiteral("plain"));
    const QString shellTarget = home.filePath(QStringLiteral("shell/Bench report export.pdf"));
    QDir().mkpath(plainDir);
    QDir().mkpath(QFileInfo(shellTarget).absolutePath());

    const auto plain = [&]() -> double {
        QFile::remove(plainDir + QStringLiteral("/Bench report.pdf"));
        QElapsedTimer timer;
        timer.start();
        const bool ok = runEngine(soffice, pdfConversionArguments(plainDir, source));
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        return ok && QFileInfo(plainDir + QStringLiteral("/Bench report.pdf")).size() > 0 ? ms : -1;
    };
    const auto shell = [&]() -> double {
        QElapsedTimer timer;
        timer.start();
        const ExportOutcome outcome = exportToPdf(soffice, source, shellTarget, ExportWaits{});
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        return outcome.ok ? ms : -1;
    };

    // Warm-up of both paths (file cache, engine libraries).
    if (plain() < 0 || shell() < 0) {
        std::fprintf(stderr, "bench_export: a warm-up export failed\n");
        return 1;
    }
    QList<double> plainTimes;
    QList<double> shellTimes;
    for (int round = 0; round < rounds; ++round) {
        // Alternate which goes first, so that neither always runs on a warmer machine.
        const bool shellFirst = round % 2;
        const double a = shellFirst ? shell() : plain();
        const double b = shellFirst ? plain() : shell();
        const double shellMs = shellFirst ? a : b;
        const double plainMs = shellFirst ? b : a;
        if (shellMs < 0 || plainMs < 0) {
            std::fprintf(stderr, "bench_export: an export failed in round %d\n", round + 1);
            return 1;
        }
        shellTimes << shellMs;
        plainTimes << plainMs;
        std::printf("round %d: plain %.1f ms, shell %.1f ms\n", round + 1, plainMs, shellMs);
    }
    const double ratio = median(shellTimes) / median(plainTimes);
    std::printf("plain soffice --convert-to pdf: median %.1f ms over %d runs\n", median(plainTimes), rounds);
    std::printf("shell export (private folder + move): median %.1f ms over %d runs\n", median(shellTimes), rounds);
    std::printf("ratio shell/plain: %.3f (goal <= 1.05) %s\n", ratio, ratio <= 1.05 ? "OK" : "ABOVE GOAL");
    return 0;
}
