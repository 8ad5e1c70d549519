/*
 * Carries a PDF export from the choice of route to the finished file. currentExportRoute asks the
 * engine session whether a suite instance runs and otherwise takes the cold route.
 * pdfConversionCommand words the conversion through engineRouteFor and
 * EngineSession::jobArguments. After the engine ends, observeProducedFile records the produced
 * file into a ConversionRun, judgeConversion turns that into the outcome, and moveOntoTarget
 * places the PDF. copyProfileFolder and keepProfileAsTemplate build the cold route's profile
 * template, and long copies report progress to and stop on a WorkControl.
 */
#include "pdf_export.h"

#include "engine_session.h"
#include "file_move.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QDirIterator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>

namespace Tavrin {

namespace {

// QSaveFile writes beside the target and renames only on commit. Returning early, on a stop or an
// error, leaves the target as it was, and the partial copy is discarded when out goes out of
// scope.
QString copyOntoTarget(const QString &produced, const QString &target, const tavrin::WorkControl &control)
{
    QFile in(produced);
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    const qint64 size = in.size();
    while (!in.atEnd()) {
        if (control.stopped())
            return QStringLiteral("cancelled"); // the half-written copy goes with the save file
        // The copy runs in 1 MiB chunks, so a stop request is seen at least once per mebibyte.
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return in.errorString();
        if (out.write(chunk) != chunk.size())
            return out.errorString();
        // Progress is counted in KiB so that int holds files up to 2 TiB. Example: a 3 MiB file
        // has a total of 3072, and the first chunk reports 1024.
        control.progress(int(in.pos() >> 10), int(size >> 10));
    }
    if (!out.commit())
        return out.errorString();
    return {};
}

} // namespace

ExportRoute defaultExportRoute()
{
    ExportRoute route;
    // Only the folder's path is set here; keepProfileAsTemplate creates it after the first
    // successful cold export.
    route.profileTemplate = QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                                .filePath(QStringLiteral("conversion-profile"));
    return route;
}

ExportRoute currentExportRoute(const QString &applicationDir)
{
    // An empty engine path is enough because jobRoute needs only the suite profile. The private
    // root is left empty because a private route is replaced by defaultExportRoute anyway.
    const tavrin::EngineRoute chosen = tavrin::EngineSession::withEngine({}, applicationDir).jobRoute({});
    if (chosen.kind != tavrin::EngineRoute::Kind::SuiteInstance)
        return defaultExportRoute();
    ExportRoute route;
    route.kind = ExportRoute::Kind::SuiteEngine;
    route.suiteProfileRoot = chosen.profileRoot;
    route.instanceId = chosen.instanceId;
    return route;
}

tavrin::EngineRoute engineRouteFor(const ExportRoute &route, const QString &privateFolder)
{
    if (route.kind == ExportRoute::Kind::SuiteEngine)
        return {tavrin::EngineRoute::Kind::SuiteInstance, route.suiteProfileRoot, route.instanceId};
    // The cold profile is the "profile" folder inside the export's private folder, for example
    // /tmp/x gives /tmp/x/profile.
    return tavrin::EngineSession::privateRoute(QDir(privateFolder).filePath(QStringLiteral("profile")));
}

QString suggestedPdfPath(const QString &source)
{
    const QFileInfo info(source);
    // completeBaseName cuts at the last dot: /d/report.v2.docx gives /d/report.v2.pdf.
    return info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral(".pdf"));
}

QString producedPdfName(const QString &source)
{
    return QFileInfo(source).completeBaseName() + QStringLiteral(".pdf");
}

EngineCommand pdfConversionCommand(const QString &soffice, const ExportRoute &route, const QString &privateFolder,
                                   const QString &outDir, const QString &source)
{
    using tavrin::EngineSession;
    // The source is the only document, so the command converts exactly one file into outDir.
    return {soffice, EngineSession::jobArguments(engineRouteFor(route, privateFolder),
                                                 EngineSession::conversionSwitches(QStringLiteral("pdf"), outDir),
                                                 {source})};
}

void observeProducedFile(const QString &path, ConversionRun &run)
{
    // Reset first, so that a missing or unreadable file leaves size -1 and both marks false, even
    // in a reused run.
    run.producedBytes = -1;
    run.pdfHeader = false;
    run.pdfTrailer = false;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return;
    run.producedBytes = file.size();
    run.pdfHeader = file.read(5) == "%PDF-";
    // A 500-byte file starts at 0 and is read whole; a 5000-byte file starts at 3976.
    const qint64 tailStart = std::max<qint64>(0, run.producedBytes - kPdfTailBytes);
    if (file.seek(tailStart))
        run.pdfTrailer = file.read(kPdfTailBytes).contains("%%EOF");
}

// The checks run in a fixed order, and the first that fails decides the message. A cancel is the
// only outcome with cancelled set.
ExportOutcome judgeConversion(const ConversionRun &run, const QString &source, const QString &target)
{
    const auto failed = [](const QString &message) { return ExportOutcome{false, false, message}; };
    if (run.cancelled) {
        //: %1 is the PDF file the export would have written.
        return {false, true,
                QCoreApplication::translate("PdfExport", "PDF export cancelled; %1 was not changed.").arg(target)};
    }
    if (!run.started)
        return failed(QCoreApplication::translate("PdfExport", "PDF export failed: the engine could not be started."));
    if (!run.normalExit)
        return failed(QCoreApplication::translate("PdfExport", "PDF export failed: the engine stopped unexpectedly."));
    if (run.exitCode != 0) {
        //: %1 is the number the engine ended with.
        return failed(QCoreApplication::translate("PdfExport",
                                                  "PDF export failed: the engine reported an error (exit status %1).")
                          .arg(run.exitCode));
    }
    if (run.producedBytes < 0) {
        //: %1 is the document that was to be exported.
        return failed(QCoreApplication::translate("PdfExport", "PDF export failed: the engine produced no PDF from %1.")
                          .arg(source));
    }
    if (!run.pdfHeader) {
        //: %1 is the document that was to be exported.
        return failed(QCoreApplication::translate("PdfExport",
                                                  "PDF export failed: what the engine produced from %1 is not a PDF.")
                          .arg(source));
    }
    // A 40-byte file with both the header and "%%EOF" is still judged incomplete, being under
    // kMinimumPdfBytes.
    if (!run.pdfTrailer || run.producedBytes < kMinimumPdfBytes) {
        //: %1 is the document that was to be exported.
        return failed(QCoreApplication::translate("PdfExport",
                                                  "PDF export failed: the engine produced an incomplete PDF from %1.")
                          .arg(source));
    }
    //: %1 is the PDF file written.
    return {true, false, QCoreApplication::translate("PdfExport", "Exported PDF: %1").arg(target)};
}

QString moveOntoTarget(const QString &produced, const QString &target, const tavrin::WorkControl &control)
{
    const tavrin::platform::FileMove move = tavrin::platform::moveReplacing(produced, target);
    // A move across file systems falls back to a chunked copy that can be stopped. A plain failure
    // returns the move's own error text.
    switch (move.result) {
    case tavrin::platform::FileMove::Result::Moved:
        return {};
    case tavrin::platform::FileMove::Result::OtherFileSystem:
        return copyOntoTarget(produced, target, control);
    case tavrin::platform::FileMove::Result::Failed:
        break;
    }
    return move.error;
}

// All paths are gathered first so progress has a total. Hidden and system entries are included so
// that the profile's dot-files come along. A link to a folder is neither recreated nor followed.
bool copyProfileFolder(const QString &from, const QString &to, const tavrin::WorkControl &control)
{
    const QDir source(from);
    if (!QDir().mkpath(to))
        return false;
    constexpr auto entries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    QStringList paths;
    for (QDirIterator it(from, entries, QDirIterator::Subdirectories); it.hasNext();)
        paths << it.next();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (control.stopped())
            return false;
        // Progress is reported before each entry, and the full total is reported once at the end.
        control.progress(int(i), int(paths.size()));
        const QString &path = paths.at(i);
        const QFileInfo info(path);
        const QString copy = QDir(to).filePath(source.relativeFilePath(path));
        if (info.isDir() && !info.isSymLink()) {
            if (!QDir().mkpath(copy))
                return false;
        } else if (info.isFile() && !QFile::copy(path, copy)) {
            return false;
        }
    }
    control.progress(int(paths.size()), int(paths.size()));
    return true;
}

void keepProfileAsTemplate(const QString &profile, const QString &templateFolder, const tavrin::WorkControl &control)
{
    // Nothing is done when no template is wanted, one already exists, or the profile folder is
    // missing.
    if (templateFolder.isEmpty() || QFileInfo::exists(templateFolder) || !QFileInfo(profile).isDir())
        return;
    QDir().mkpath(QFileInfo(templateFolder).absolutePath());
    // The staging folder sits beside the template, so the final rename stays on one file system.
    // Whatever is left in it is removed when staging goes out of scope.
    QTemporaryDir staging(templateFolder + QStringLiteral(".new-XXXXXX"));
    if (!staging.isValid())
        return;
    const QString copy = staging.filePath(QStringLiteral("profile"));
    if (copyProfileFolder(profile, copy, control))
        QDir().rename(copy, templateFolder); // fails harmlessly when another export was first
}

} // namespace Tavrin
