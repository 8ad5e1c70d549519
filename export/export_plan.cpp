#include "export_plan.h"

#include "document_kind.h"
#include "engine_command.h"
#include "result_placement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace tavrin {

namespace {

constexpr int kHeadBytes = 8;
constexpr int kTailBytes = 1024;
// A header, one empty page and a trailer, or the smallest zip package, are more than this.
constexpr qint64 kMinimumBytes = 64;

// Two names the file system may take for the same file (Windows and macOS compare without case).
QString targetKey(const QString &path)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return QDir::cleanPath(path).toLower();
#else
    return QDir::cleanPath(path);
#endif
}

// The canonical path of what `path` leads to; for a file not there yet, its folder's canonical
// path and its name, so that a folder reached through a link is the same folder.
QString canonicalIdentity(const QString &path)
{
    const QFileInfo info(path);
    if (const QString canonical = info.canonicalFilePath(); !canonical.isEmpty())
        return canonical;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return QDir(folder.isEmpty() ? info.absolutePath() : folder).filePath(info.fileName());
}

} // namespace

FileFacts diskFileFacts()
{
    return {[](const QString &path) { return QFileInfo(path).isFile(); },
            [](const QString &path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); },
            &replaceRefusal, &canonicalIdentity,
            [](const QString &path) { return documentKindProblem(path); }};
}

namespace {

QString identityKey(const FileFacts &facts, const QString &path)
{
    return targetKey(facts.identity ? facts.identity(path) : path);
}

} // namespace

QList<ExportItem> planExport(const QStringList &sources, const ExportFormat &format, const QString &outDir,
                             bool replace, const FileFacts &facts)
{
    QList<ExportItem> items;
    QHash<QString, QString> claimed; // target key -> the source that writes it
    for (const QString &given : sources) {
        ExportItem item;
        const QFileInfo info(given);
        item.source = QDir::cleanPath(info.absoluteFilePath());
        item.producedName = info.completeBaseName() + QLatin1Char('.') + format.suffix;
        const QDir folder(outDir.isEmpty() ? info.absolutePath() : QFileInfo(outDir).absoluteFilePath());
        item.target = QDir::cleanPath(folder.filePath(item.producedName));
        const QString key = identityKey(facts, item.target);
        const QString refusal = replace && facts.replaceRefusal ? facts.replaceRefusal(item.target) : QString();
        if (!facts.isFile(item.source))
            item.failure = QCoreApplication::translate("ExportReason", "no such document");
        else if (const QString damage = facts.contentProblem ? facts.contentProblem(item.source) : QString();
                 !damage.isEmpty())
            item.failure = damage; // never handed to the engine, which would read it as plain text
        else if (const QString mismatch = formatMismatch(format, item.source); !mismatch.isEmpty())
            item.failure = mismatch;
        else if (key == identityKey(facts, item.source))
            item.failure =
                QCoreApplication::translate("ExportReason", "the result would replace the document itself (%1)")
                    .arg(item.target);
        else if (claimed.contains(key))
            //: %1 is the result's path, %2 the path of the other document of the batch that writes it
            item.failure = QCoreApplication::translate("ExportReason", "%1 is already the result of %2")
                               .arg(item.target, claimed.value(key));
        else if (!replace && facts.exists(item.target))
            item.failure = QCoreApplication::translate("ExportReason", "%1 already exists and was not replaced")
                               .arg(item.target);
        else if (!refusal.isEmpty())
            //: %1 is the result's path, %2 why it may not be replaced ("it is read-only, so it was not replaced")
            item.failure = QCoreApplication::translate("ExportReason", "%1: %2").arg(item.target, refusal);
        if (item.failure.isEmpty())
            claimed.insert(key, item.source);
        items << item;
    }
    return items;
}

QList<QList<int>> planEngineRuns(const QList<ExportItem> &items)
{
    QList<QList<int>> runs;
    QList<QSet<QString>> names;
    for (int i = 0; i < items.size(); ++i) {
        const ExportItem &item = items.at(i);
        if (!item.failure.isEmpty())
            continue;
        const QString name = targetKey(item.producedName);
        const auto free = std::find_if(names.begin(), names.end(), [&](const QSet<QString> &taken) {
            return !taken.contains(name);
        });
        if (free == names.end()) {
            runs.append(QList<int>{i});
            names.append(QSet<QString>{name});
        } else {
            const qsizetype run = free - names.begin();
            runs[run] << i;
            names[run].insert(name);
        }
    }
    return runs;
}

ProducedFile observeProduced(const QString &path)
{
    ProducedFile file;
    QFile in(path);
    if (!QFileInfo(path).isFile() || !in.open(QIODevice::ReadOnly))
        return file;
    file.bytes = in.size();
    file.head = in.read(kHeadBytes);
    if (in.seek(std::max<qint64>(0, file.bytes - kTailBytes)))
        file.tail = in.read(kTailBytes);
    return file;
}

QString judgeProduced(const ProducedFile &file, const ExportFormat &format, const RunEnd &run)
{
    if (!run.started)
        return QCoreApplication::translate("ExportReason", "the engine could not be started");
    if (file.bytes < 0) {
        if (run.cancelled)
            return cancelledReason();
        if (!run.normalExit)
            return QCoreApplication::translate("ExportReason", "the engine stopped unexpectedly");
        if (run.exitCode != 0)
            return QCoreApplication::translate("ExportReason", "the engine reported an error (exit status %1)")
                .arg(run.exitCode);
        return QCoreApplication::translate("ExportReason",
                                           "the engine could not read it (damaged, or not a document it knows)");
    }
    const bool complete = format.zipContainer
                              ? file.head.startsWith("PK\x03\x04") && file.tail.contains("PK\x05\x06")
                              : file.head.startsWith("%PDF-") && file.tail.contains("%%EOF");
    if (!complete || file.bytes < kMinimumBytes)
        return run.cancelled ? cancelledReason()
                             //: %1 is the format's name as given to --to ("pdf", "docx")
                             : QCoreApplication::translate("ExportReason", "the engine produced an incomplete %1 file")
                                   .arg(format.name);
    return {};
}

bool retryAlone(const RunEnd &run, int documentsInRun)
{
    return documentsInRun > 1 && run.started && !run.cancelled && !(run.normalExit && run.exitCode == 0);
}

QString resultLine(const ExportResult &result)
{
    return result.ok ? QStringLiteral("ok ") + result.target
                     : QStringLiteral("failed %1: %2").arg(result.source, result.reason);
}

int exportExitStatus(const QList<ExportResult> &results)
{
    return std::all_of(results.cbegin(), results.cend(), [](const ExportResult &result) { return result.ok; }) ? 0 : 1;
}

} // namespace tavrin
