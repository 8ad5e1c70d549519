/*
 * Implements sign-in start on Windows as a value named `name` under the current user's Run key.
 * The value holds the program and its arguments joined into one Windows command line, and the
 * title is not stored. An entry counts as installed when the value reads back as non-empty.
 */
#include "autostart.h"

#include "registry.h"
#include "win_command_line.h"

namespace tavrin::platform {

QString signInStartLocation(const QString &name)
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\\") + name;
}

bool setSignInStart(const QString &name, const QString &, const QString &program, const QStringList &arguments,
                    bool on)
{
    if (!on)
        return removeUserRunValue(name.toStdWString());
    std::vector<std::wstring> parts;
    for (const QString &argument : arguments)
        parts.push_back(argument.toStdWString());
    return writeUserRunValue(name.toStdWString(), buildWindowsCommandLine(program.toStdWString(), parts));
}

bool signInStartInstalled(const QString &name)
{
    // An empty string from readUserRunValue counts as not installed.
    return !readUserRunValue(name.toStdWString()).empty();
}

} // namespace tavrin::platform
