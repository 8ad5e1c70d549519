#include "recent_store.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

#include <functional>

namespace Tavrin {

namespace {

const QString kRecentKey = QStringLiteral("recent/paths");

bool isBlank(const QString &path)
{
    return path.trimmed().isEmpty();
}

// The stored entries that name something, in their order, at most the store's cap.
QStringList usableEntries(const QSettings &settings)
{
    QStringList paths = settings.value(kRecentKey).toStringList();
    paths.removeIf(isBlank);
    if (paths.size() > RecentStore::maxEntries)
        paths.resize(RecentStore::maxEntries);
    return paths;
}

// Reads the list, lets `change` edit it and writes it back, all under the store's lock. The lock
// has a name of its own: QSettings locks "<file>.lock" itself while it writes.
bool changeList(const QString &path, const std::function<void(QStringList &)> &change)
{
    QLockFile lock(path + QStringLiteral(".recent-lock"));
    // Short, even retries: QLockFile's own wait doubles its pauses, so that under contention a
    // waiter tries only a handful of times before its time is up.
    const QDeadlineTimer deadline(RecentStore::lockWaitMs);
    while (!lock.tryLock(20)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
    }
    QSettings settings(path, QSettings::IniFormat);
    QStringList paths = usableEntries(settings);
    change(paths);
    if (paths.isEmpty())
        settings.remove(kRecentKey);
    else
        settings.setValue(kRecentKey, paths);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace

QString RecentStore::settingsPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder + QStringLiteral("/tavrin-suite.ini");
}

QStringList RecentStore::load()
{
    const QSettings settings(settingsPath(), QSettings::IniFormat);
    return usableEntries(settings);
}

bool RecentStore::push(const QString &path)
{
    if (isBlank(path))
        return false;
    return changeList(settingsPath(), [&path](QStringList &paths) {
        paths.removeAll(path);
        paths.prepend(path);
        if (paths.size() > maxEntries)
            paths.resize(maxEntries);
    });
}

bool RecentStore::remove(const QString &path)
{
    return changeList(settingsPath(), [&path](QStringList &paths) { paths.removeAll(path); });
}

bool RecentStore::removeMissing()
{
    return changeList(settingsPath(), [](QStringList &paths) {
        paths.removeIf([](const QString &path) { return !QFileInfo::exists(path); });
    });
}

bool RecentStore::clear()
{
    return changeList(settingsPath(), [](QStringList &paths) { paths.clear(); });
}

bool RecentStore::clearAt(const QString &settingsFile)
{
    if (!QFileInfo::exists(settingsFile))
        return true; // that program never listed anything: no file is made for it
    return changeList(settingsFile, [](QStringList &paths) { paths.clear(); });
}

} // namespace Tavrin
