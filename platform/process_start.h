#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace tavrin::platform {

// Outcome of a detached start, as the launch log reports it.
struct DetachedStart
{
    bool ok = false;
    // Windows: GetLastError() of the failed creation; elsewhere: errno of the failed start. 0 on success.
    unsigned long error = 0;
    // The command line actually used (Windows) or a copy-pasteable POSIX-shell rendering of argv.
    QString commandLine;
};

// Starts `program` with `arguments` as a detached process in its own session / process group,
// with `workingDirectory` as its current folder and no handle or child kept.
DetachedStart startDetached(const QString &program, const QStringList &arguments,
                            const QString &workingDirectory);

// How a program started by startWatched ended.
struct ProgramEnd
{
    int exitCode = 0;
    bool crashed = false; // ended by a signal (Unix) or an exception status (Windows)
};

// Starts `program` as startDetached does, so that it outlives the caller, and still learns how it
// ended: while `context` lives, `onEnd` is called on its thread once the program has ended. A
// failed start calls nothing. Used for programs that may fail right after a successful start.
DetachedStart startWatched(const QString &program, const QStringList &arguments, const QString &workingDirectory,
                           QObject *context, std::function<void(const ProgramEnd &)> onEnd);

} // namespace tavrin::platform
