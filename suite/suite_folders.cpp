#include "suite_folders.h"

#include "suite_identity.h"

#include <QDir>
#include <QStandardPaths>

namespace tavrin {

QString suiteDataFolder()
{
    // Named here rather than taken from the application name, so the editions and the companion
    // programs find the launcher's folder.
    const QString generic = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!generic.isEmpty())
        return generic + QLatin1Char('/') + suiteOrganizationName() + QLatin1Char('/') + launcherApplicationName();
    return QDir::homePath() + QStringLiteral("/AppData/Local/TAVRIN/Meridel");
}

QString launchLogPath()
{
    return suiteDataFolder() + QStringLiteral("/launch.log");
}

QString suiteSettingsPath()
{
    return suiteDataFolder() + QStringLiteral("/suite-settings.ini");
}

} // namespace tavrin
