#include "process_start.h"

#include "win_process.h"

#include <QDir>

namespace tavrin::platform {

DetachedStart startDetached(const QString &program, const QStringList &arguments, const QString &workingDirectory)
{
    std::vector<std::wstring> wideArguments;
    wideArguments.reserve(arguments.size());
    for (const QString &argument : arguments)
        wideArguments.push_back(argument.toStdWString());

    const WinDetachedStart started = startDetachedWin(QDir::toNativeSeparators(program).toStdWString(), wideArguments,
                                                      QDir::toNativeSeparators(workingDirectory).toStdWString());
    return {started.ok, started.error, QString::fromStdWString(started.commandLine)};
}

} // namespace tavrin::platform
