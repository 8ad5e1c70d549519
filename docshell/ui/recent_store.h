#pragma once

#include <QString>
#include <QStringList>

namespace Tavrin {

// The edition's list of recently opened documents, most recent first, in "tavrin-suite.ini" under
// the per-user application-data folder. Every call reads the file afresh. Each change reads,
// changes and writes the list while holding a lock file beside it, so that editions running at the
// same time never lose each other's entries; a change that cannot get the lock in time is dropped.
class RecentStore
{
public:
    RecentStore() = delete;

    static constexpr int maxEntries = 20;
    // How long a change waits for another program's change to finish.
    static constexpr int lockWaitMs = 5000;

    // The file's full path; creates its folder first.
    static QString settingsPath();
    // The stored list without empty entries, at most maxEntries; empty when the file or the key
    // is missing or unreadable. Needs no lock: the file is replaced whole, never written in place.
    static QStringList load();
    // Moves or inserts `path` at the front, keeps at most maxEntries entries, writes before
    // returning. An empty path is never stored. Returns whether the list was written.
    static bool push(const QString &path);
    // Removes every entry equal to `path`.
    static bool remove(const QString &path);
    // Removes the entries whose file no longer exists.
    static bool removeMissing();
    // Removes the list from the file.
    static bool clear();
    // Removes the list from another program's file (an edition's, cleared from the suite's
    // settings), under the same lock as that program's own changes.
    static bool clearAt(const QString &settingsFile);
};

} // namespace Tavrin
