/*
 * Implements sign-in start on Unix as a file "<name>.desktop" in the autostart folder. Installing
 * writes the file atomically through QSaveFile, removing deletes it, and an entry counts as
 * installed exactly when the file exists. execField builds the Exec line by quoting and escaping
 * each argument so that the desktop passes it through unchanged.
 */
#include "autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tavrin::platform {

namespace {

// The desktop's own rule, not Qt's: its test mode must not move the entry the session reads.
QString autostartFolder()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An empty or relative XDG_CONFIG_HOME is ignored, and ~/.config is used instead.
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart");
}

// A desktop entry's Exec field: every argument quoted, with the characters the format reserves escaped.
QString execField(const QString &program, const QStringList &arguments)
{
    QStringList quoted;
    for (const QString &argument : QStringList{program} + arguments) {
        QString escaped = argument;
        escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\\\\\"));
        escaped.replace(QLatin1Char('"'), QLatin1String("\\\\\""));
        escaped.replace(QLatin1Char('`'), QLatin1String("\\\\`"));
        escaped.replace(QLatin1Char('$'), QLatin1String("\\\\$"));
        // A literal percent sign is doubled so that it is not read as a field code such as %f.
        escaped.replace(QLatin1Char('%'), QLatin1String("%%"));
        quoted << QLatin1Char('"') + escaped + QLatin1Char('"');
    }
    return quoted.join(QLatin1Char(' '));
}

} // namespace

QString signInStartLocation(const QString &name)
{
    return autostartFolder() + QLatin1Char('/') + name + QStringLiteral(".desktop");
}

bool setSignInStart(const QString &name, const QString &title, const QString &program,
                    const QStringList &arguments, bool on)
{
    const QString path = signInStartLocation(name);
    // Removing an entry that does not exist counts as success.
    if (!on)
        return !QFileInfo::exists(path) || QFile::remove(path);
    if (!QDir().mkpath(autostartFolder()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // NoDisplay keeps the entry out of application menus, and the GNOME key marks it as enabled in
    // that desktop's start-up list.
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=%1\n"
                                         "Exec=%2\n"
                                         "NoDisplay=true\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(title, execField(program, arguments));
    file.write(entry.toUtf8());
    // The result of write is not checked here; commit returns false after a write error and leaves
    // any old entry in place.
    return file.commit();
}

bool signInStartInstalled(const QString &name)
{
    return QFileInfo::exists(signInStartLocation(name));
}

} // namespace tavrin::platform
