#pragma once

#include <QString>
#include <QStringList>

namespace Tavrin {

// The edition's list of recently opened documents, most recent first, in "tavrin-suite.ini" under
// the per-user application-data folder. Every call reads and writes the file afresh.
class RecentStore
{
public:
    RecentStore() = delete;

    static constexpr int maxEntries = 20;

    // The file's full path; creates its folder first.
    static QString settingsPath();
    // The stored list, empty when the file or the key is missing or unreadable.
    static QStringList load();
    // Moves or inserts `path` at the front, keeps at most 20 entries, writes before returning.
    static void push(const QString &path);
    // Removes the list from the file.
    static void clear();
};

} // namespace Tavrin
