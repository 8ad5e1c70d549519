#pragma once

#include <QString>
#include <QStringList>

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

} // namespace tavrin::platform
