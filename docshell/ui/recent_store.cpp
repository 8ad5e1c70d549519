#include "recent_store.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace Tavrin {

namespace {

const QString kRecentKey = QStringLiteral("recent/paths");

} // namespace

QString RecentStore::settingsPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder + QStringLiteral("/tavrin-suite.ini");
}

QStringList RecentStore::load()
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    return settings.value(kRecentKey).toStringList();
}

void RecentStore::push(const QString &path)
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    QStringList paths = settings.value(kRecentKey).toStringList();
    paths.removeAll(path);
    paths.prepend(path);
    while (paths.size() > maxEntries)
        paths.removeLast();
    settings.setValue(kRecentKey, paths);
    settings.sync();
}

void RecentStore::clear()
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.remove(kRecentKey);
    settings.sync();
}

} // namespace Tavrin
