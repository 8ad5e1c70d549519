#pragma once

#include <QString>
#include <QStringList>

namespace Tavrin {

// An edition's list of recently opened documents, most recent first, in "tavrin-suite.ini" under
// the per-user application-data folder. Every call reads the file afresh. Each change reads,
// changes and writes the list while holding a lock file beside it, so that programs running at the
// same time never lose each other's entries; a change that cannot get the lock in time returns
// false (RecentStoreWriter retries a push off the GUI thread until it lands).
// The calls without a file work on this program's own store; those with one work on the store at
// that file, which the home screen uses to read and change the editions' stores.
class RecentStore
{
public:
    RecentStore() = delete;

    static constexpr int maxEntries = 20;
    // How long a change waits for another program's change to finish.
    static constexpr int lockWaitMs = 5000;

    // This program's store file; creates its folder first.
    static QString settingsPath();
    // The store file of the suite program named `applicationName` ("Tavrin Write"): beside this
    // program's own data folder, in the organization's folder. Creates nothing.
    static QString settingsPathOf(const QString &applicationName);
    // The store of the program named `applicationName` in the organization's data folder
    // `organizationFolder` (the parent of every suite program's own data folder). Pure.
    static QString storeIn(const QString &organizationFolder, const QString &applicationName);
    // The editions' stores (Write, Sheets, Present), then the launcher's own, for this user.
    static QStringList editionStores();
    static QString launcherStore();

    // The stored list without empty entries, at most maxEntries; empty when the file or the key
    // is missing or unreadable. Needs no lock: the file is replaced whole, never written in place.
    static QStringList load();
    static QStringList load(const QString &file);
    // Moves or inserts `path` at the front, keeps at most maxEntries entries, writes before
    // returning. An empty path is never stored. Returns whether the list was written.
    static bool push(const QString &path);
    static bool push(const QString &file, const QString &path);
    // The same, waiting at most `lockWait` ms for the lock (0: one try).
    static bool push(const QString &file, const QString &path, int lockWait);
    // Removes every entry equal to `path`.
    static bool remove(const QString &path);
    static bool remove(const QString &file, const QString &path);
    // Removes the entries whose file no longer exists.
    static bool removeMissing();
    static bool removeMissing(const QString &file);
    // Removes the list from the file.
    static bool clear();
    static bool clear(const QString &file);
};

} // namespace Tavrin
