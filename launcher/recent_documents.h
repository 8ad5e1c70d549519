#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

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
};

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
};

// The stores of the three editions, then the launcher's own, in the current (test or real) home.
QList<RecentSource> recentSources();

// The store a document the launcher opens itself is pushed to: the edition of its module, else
// the launcher's own.
QString recentStoreFor(const QString &moduleId);

// Reads every store and looks at each entry's file.
QList<RecentDocument> readRecentDocuments(const QList<RecentSource> &sources);

// The rows: each path once (the first store that holds it wins), newest modification first,
// missing files after the others in store order; no rows when the stores are empty.
QList<RecentRow> recentRows(const QList<RecentDocument> &documents);

// "12/01/2026 9:42 PM"
QString recentDateText(const QDateTime &time);

// The text of a missing row's tooltip.
QString missingFileText(const QString &path);

} // namespace tavrin
