#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The home screen's recent documents: the union of the editions' recent stores (and the
// launcher's own, for the PDFs it opens), read cheaply (no engine, no process) and turned into
// table rows as plain values.
namespace tavrin {

// A recent store the home screen reads, and the module that opens the entries it holds when their
// suffix names none.
struct RecentSource
{
    QString file;
    QString moduleId;
};

// One stored entry as found on disk.
struct RecentDocument
{
    QString path;
    QString moduleId; // the module of the store the entry came from
    bool exists = false;
    QDateTime modified; // invalid when the file is missing
    bool reachable = true; // false: looking at the file did not answer within the time limit
};

// What looking at one file found.
struct RecentFileAnswer
{
    bool exists = false;
    QDateTime modified;
};

// Looks at one file; runs on a worker thread, and may block for good on a hung mount.
using RecentFileProbe = std::function<RecentFileAnswer(const QString &path)>;

// The file system's answer.
RecentFileAnswer probeRecentFile(const QString &path);

// One row of the recent files table.
struct RecentRow
{
    QString path;
    QString name;
    QString type;
    QString location;
    QString modified;
    QString moduleId; // what opens it: by suffix, else the module of its store
    qint64 sortTime = -1; // ms since the epoch, -1 when missing or unknown
    bool missing = false;
    bool unreachable = false; // its folder did not answer in time: shown, not judged missing
};

// How long the files of the recent list may take to answer, all together.
constexpr int kRecentCheckMs = 1000;

// The text a row whose file did not answer shows in place of its date, in the user's language.
QString notReachableText();

// The stores of the three editions, then the launcher's own, in the current (test or real) home.
QList<RecentSource> recentSources();

// The store a document the launcher opens itself is pushed to: the edition of its module, else
// the launcher's own.
QString recentStoreFor(const QString &moduleId);

// Reads every store and looks at each entry's file, never on the calling thread: the files are
// looked at side by side by workers, and one that has not answered after `timeLimitMs` (a hung
// network or FUSE mount) is given as not reachable. A file still not answering from an earlier
// call is not looked at again meanwhile.
QList<RecentDocument> readRecentDocuments(const QList<RecentSource> &sources, int timeLimitMs = kRecentCheckMs,
                                          const RecentFileProbe &probe = probeRecentFile);

// The rows: each path once (the first store that holds it wins), newest modification first,
// missing files after the others in store order; no rows when the stores are empty.
QList<RecentRow> recentRows(const QList<RecentDocument> &documents);

// The Date Modified column's text through the default locale: "12/01/2026 9:42 PM" in English,
// the language's own short date and time in any other.
QString recentDateText(const QDateTime &time);

// The text of a missing row's tooltip, in the user's language.
QString missingFileText(const QString &path);

} // namespace tavrin
