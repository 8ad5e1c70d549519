/*
 * Runs one PDF export in three steps. The engine converts the source into a fresh temporary
 * folder, and what it did is recorded in a ConversionRun. judgeConversion turns that record into
 * an outcome. Only a good run has its file moved onto the target.
 */
#include "pdf_export.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <filesystem>
#include <system_error>

namespace Tavrin {

namespace {

std::filesystem::path toFsPath(const QString &path)
{
    return std::filesystem::path(path.toStdU16String());
}

QString copyOntoTarget(const QString &produced, const QString &target)
{
    QFile in(produced);
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    while (!in.atEnd()) {
        // Reads 1 MiB at a time, so a large PDF is never held in memory whole; an empty chunk with
        // an error set is a read failure, not the end of the file.
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return in.errorString();
        if (out.write(chunk) != chunk.size())
            return out.errorString();
    }
    // The target is replaced only by commit(); every early return discards the temporary file, so
    // an existing target stays as it was.
    if (!out.commit())
        return out.errorString();
    return {};
}

} // namespace

QString suggestedPdfName(const QString &source)
{
    // For "report.v2.docx" this gives "report.pdf", while producedPdfName gives "report.v2.pdf",
    // the name the engine writes.
    return QFileInfo(source).baseName() + QStringLiteral(".pdf");
}

QString producedPdfName(const QString &source)
{
    return QFileInfo(source).completeBaseName() + QStringLiteral(".pdf");
}

QStringList pdfConversionArguments(const QString &outDir, const QString &source)
{
    return {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
            QStringLiteral("--outdir"), outDir, source};
}

ExportOutcome judgeConversion(const ConversionRun &run, const QString &source, const ExportWaits &waits)
{
    // The checks follow the run from start to end, so only the first problem is reported; an
    // engine killed for overrunning is reported as too slow, not as a crash.
    if (!run.started)
        return {false, QStringLiteral("Engine did not start")};
    // finishMs is shown in seconds: 60000 reads "60" and 1500 reads "1.5".
    if (!run.finishedInTime)
        return {false, QStringLiteral("PDF export failed: the engine took longer than %1 seconds and was stopped.")
                           .arg(waits.finishMs / 1000.0)};
    if (!run.normalExit)
        return {false, QStringLiteral("PDF export failed: the engine stopped unexpectedly.")};
    if (run.producedBytes <= 0)
        return {false, QStringLiteral("PDF export failed: the engine produced no PDF from %1.").arg(source)};
    return {true, QString()};
}

QString moveOntoTarget(const QString &produced, const QString &target)
{
    std::error_code error;
    std::filesystem::rename(toFsPath(produced), toFsPath(target), error);
    if (!error)
        return {};
    // A rename cannot move a file between file systems, as when the temporary folder and the
    // target are on different devices; only that error falls back to copying.
    if (error == std::errc::cross_device_link)
        return copyOntoTarget(produced, target);
    return QString::fromLocal8Bit(error.message().c_str());
}

ExportOutcome exportToPdf(const QString &soffice, const QString &source, const QString &target,
                          const ExportWaits &waits)
{
    QTemporaryDir outDir;
    if (!outDir.isValid())
        return {false, QStringLiteral("PDF export failed: no temporary folder could be made (%1).")
                           .arg(outDir.errorString())};

    ConversionRun run;
    {
        QProcess engine;
        // Nobody reads the engine's chatter; a full pipe must never stall it.
        engine.setStandardOutputFile(QProcess::nullDevice());
        engine.setStandardErrorFile(QProcess::nullDevice());
        engine.start(soffice, pdfConversionArguments(outDir.path(), source));
        run.started = engine.waitForStarted(waits.startMs);
        if (run.started) {
            run.finishedInTime = engine.waitForFinished(waits.finishMs);
            if (!run.finishedInTime) {
                engine.kill();
                // Waiting without a limit after the kill lets the process end fully before the
                // folder is examined and then removed.
                engine.waitForFinished(-1);
            }
            run.normalExit = engine.exitStatus() == QProcess::NormalExit;
        }
    }
    // The engine is not told a file name, so the expected one is derived from the source; a
    // missing file leaves producedBytes at -1.
    const QFileInfo produced(outDir.filePath(producedPdfName(source)));
    if (produced.isFile())
        run.producedBytes = produced.size();

    const ExportOutcome judged = judgeConversion(run, source, waits);
    if (!judged.ok)
        return judged;
    const QString failure = moveOntoTarget(produced.filePath(), target);
    if (!failure.isEmpty())
        return {false, QStringLiteral("PDF export failed: %1 could not be written (%2).").arg(target, failure)};
    return {true, QStringLiteral("Exported PDF: ") + target};
}

} // namespace Tavrin
