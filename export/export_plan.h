#pragma once

#include "export_format.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tavrin {

// One document of an export and what becomes of it.
struct ExportItem
{
    QString source;       // absolute
    QString target;       // absolute
    QString producedName; // the name the engine gives its result in the output folder
    QString failure;      // not empty: decided before any conversion, and why
};

// What the planner needs to know of the file system.
struct FileFacts
{
    std::function<bool(const QString &)> isFile;
    std::function<bool(const QString &)> exists;
    // Why an existing target may not be replaced, or empty; none given: never refused.
    std::function<QString(const QString &)> replaceRefusal;
    // What names the file a path leads to, links followed; none given: the cleaned path.
    std::function<QString(const QString &)> identity;
    // Why a document's bytes are not what its name promises, or empty; none given: never.
    std::function<QString(const QString &)> contentProblem;
};

// The real file system's facts.
FileFacts diskFileFacts();

// The items of an export of `sources` to `format`: targets beside each source or in `outDir`; a
// missing source, a document that is damaged or not what its name says, a format that does not
// suit the document, an existing target without
// `replace`, a target that may not be replaced (a link, read-only), a target that is its own
// source (by the file it leads to, not by its name), or a target another document of the batch already
// writes fails that document alone. Pure but for `facts`.
QList<ExportItem> planExport(const QStringList &sources, const ExportFormat &format, const QString &outDir,
                             bool replace, const FileFacts &facts);

// One engine run: the indexes of the items it converts, in order. An engine run writes one name
// only once into its output folder, so documents whose results share a name go into later runs.
QList<QList<int>> planEngineRuns(const QList<ExportItem> &items);

// What was found of one produced file: -1 bytes when absent.
struct ProducedFile
{
    qint64 bytes = -1;
    QByteArray head; // the first bytes
    QByteArray tail; // the last bytes
};

// Reads what `judgeProduced` needs of the file at `path`.
ProducedFile observeProduced(const QString &path);

// How an engine run ended.
struct RunEnd
{
    bool started = false;
    bool normalExit = false;
    int exitCode = -1;
    bool cancelled = false;
    bool timedOut = false; // ended because one document took longer than the time limit
};

// Why the produced file is not a usable result of `format`, or empty when it is. Pure.
QString judgeProduced(const ProducedFile &file, const ExportFormat &format, const RunEnd &run);

// Whether a document without a result should be tried once more on its own: the engine run that
// held it also held others and did not end cleanly, so the fault may lie with another document.
bool retryAlone(const RunEnd &run, int documentsInRun);

// The result of one document, as printed.
struct ExportResult
{
    bool ok = false;
    bool cancelled = false;
    QString source;
    QString target;
    QString reason;
};

// "ok <target>" or "failed <source>: <reason>". Pure. Tools read the words "ok" and "failed", which
// stay as they are in every language; the reason is in the user's language.
QString resultLine(const ExportResult &result);

// 0 when every document was converted, otherwise 1. Pure.
int exportExitStatus(const QList<ExportResult> &results);

} // namespace tavrin
