/*
 * Starts programs detached on Windows by turning Qt strings into wide, native-separator form and
 * passing them to startDetachedWin. startWatched asks that call to keep the process handle and
 * gives it to a QWinEventNotifier owned by the context. When the handle signals, the exit code is
 * read and passed to onEnd, and the handle is closed once the notifier is destroyed.
 */
#include "process_start.h"

#include "win_process.h"

#include <QDir>
#include <QObject>
#include <QWinEventNotifier>

#include <windows.h>

namespace tavrin::platform {

namespace {

DetachedStart start(const QString &program, const QStringList &arguments, const QString &workingDirectory,
                    void **keepProcess)
{
    std::vector<std::wstring> wideArguments;
    wideArguments.reserve(arguments.size());
    for (const QString &argument : arguments)
        wideArguments.push_back(argument.toStdWString());

    const WinDetachedStart started = startDetachedWin(QDir::toNativeSeparators(program).toStdWString(), wideArguments,
                                                      QDir::toNativeSeparators(workingDirectory).toStdWString(), keepProcess);
    return {started.ok, started.error, QString::fromStdWString(started.commandLine)};
}

} // namespace

DetachedStart startDetached(const QString &program, const QStringList &arguments, const QString &workingDirectory)
{
    return start(program, arguments, workingDirectory, nullptr);
}

DetachedStart startWatched(const QString &program, const QStringList &arguments, const QString &workingDirectory,
                           QObject *context, std::function<void(const ProgramEnd &)> onEnd)
{
    void *process = nullptr;
    const DetachedStart result = start(program, arguments, workingDirectory, &process);
    if (!result.ok)
        return result;
    auto *notifier = new QWinEventNotifier(process, context);
    // This connection closes the handle whether the program ended first or the context was
    // destroyed first.
    QObject::connect(notifier, &QObject::destroyed, notifier, [process] { CloseHandle(process); });
    QObject::connect(notifier, &QWinEventNotifier::activated, context, [notifier, process, onEnd = std::move(onEnd)] {
        // Disabled first so that a second activation cannot call onEnd again before deleteLater
        // takes effect.
        notifier->setEnabled(false);
        DWORD code = 0;
        GetExitCodeProcess(process, &code);
        notifier->deleteLater();
        // Exception statuses (0xC0000000 and up) are how Windows reports a crash.
        onEnd(ProgramEnd{static_cast<int>(code), code >= 0xC0000000u});
    });
    return result;
}

} // namespace tavrin::platform
