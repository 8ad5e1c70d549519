#pragma once

#include <QString>
#include <QStringList>

// A program the desktop starts when the user signs in: an XDG autostart desktop entry in
// "<config home>/autostart" (Unix), the per-user Run key (Windows).
namespace tavrin::platform {

// Where the entry named `name` lives, for messages: a file path or the registry value's path.
QString signInStartLocation(const QString &name);

// Installs (`on`) or removes the entry `name` that starts `program` with `arguments`.
// `title` is what a desktop's start-up list shows. False when it could not be done.
bool setSignInStart(const QString &name, const QString &title, const QString &program,
                    const QStringList &arguments, bool on);

// Whether the entry `name` is installed.
bool signInStartInstalled(const QString &name);

} // namespace tavrin::platform
