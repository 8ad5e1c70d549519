#include "recent_store.h"

#include "suite_identity.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <functional>

namespace Tavrin {

namespace {

const QString kRecentKey = QStringLiteral("recent/paths");
const QString kFileName = QStringLiteral("tavrin-suite.ini");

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
bool changeList(const QString &file, const std::function<void(QStringList &)> &change,
                int lockWaitMs = RecentStore::lockWaitMs)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QLockFile lock(file + QStringLiteral(".recent-lock"));
    // Short, even retries: QLockFile's own wait doubles its pauses, so that under contention a
    // waiter tries only a handful of times before its time is up.
    const QDeadlineTimer deadline(lockWaitMs);
    while (!lock.tryLock(std::min(20, lockWaitMs))) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
    }
    QSettings settings(file, QSettings::IniFormat);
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
    return folder + QLatin1Char('/') + kFileName;
}

QString RecentStore::settingsPathOf(const QString &applicationName)
{
    // The data folder ends in "<organization>/<application>" on every platform; only the last part differs.
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return storeIn(QFileInfo(own).absolutePath(), applicationName);
}

QString RecentStore::storeIn(const QString &organizationFolder, const QString &applicationName)
{
    return organizationFolder + QLatin1Char('/') + applicationName + QLatin1Char('/') + kFileName;
}

QStringList RecentStore::editionStores()
{
    QStringList stores;
    for (const tavrin::SuiteEdition &edition : tavrin::suiteEditions())
        stores << settingsPathOf(edition.applicationName);
    return stores;
}

QString RecentStore::launcherStore()
{
    return settingsPathOf(tavrin::launcherApplicationName());
}

QStringList RecentStore::load()
{
    return load(settingsPath());
}

QStringList RecentStore::load(const QString &file)
{
    if (!QFileInfo::exists(file))
        return {};
    const QSettings settings(file, QSettings::IniFormat);
    return usableEntries(settings);
}

bool RecentStore::push(const QString &path)
{
    return push(settingsPath(), path);
}

bool RecentStore::push(const QString &file, const QString &path)
{
    return push(file, path, lockWaitMs);
}

bool RecentStore::push(const QString &file, const QString &path, int lockWait)
{
    if (isBlank(path))
        return false;
    return changeList(
        file,
        [&path](QStringList &paths) {
            paths.removeAll(path);
            paths.prepend(path);
            if (paths.size() > maxEntries)
                paths.resize(maxEntries);
        },
        lockWait);
}

bool RecentStore::remove(const QString &path)
{
    return remove(settingsPath(), path);
}

bool RecentStore::remove(const QString &file, const QString &path)
{
    return changeList(file, [&path](QStringList &paths) { paths.removeAll(path); });
}

bool RecentStore::removeMissing()
{
    return removeMissing(settingsPath());
}

bool RecentStore::removeMissing(const QString &file)
{
    return changeList(file, [](QStringList &paths) {
        paths.removeIf([](const QString &path) { return !QFileInfo::exists(path); });
    });
}

bool RecentStore::clear()
{
    return clear(settingsPath());
}

bool RecentStore::clear(const QString &file)
{
    return changeList(file, [](QStringList &paths) { paths.clear(); });
}

} // namespace Tavrin
