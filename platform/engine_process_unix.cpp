/*
 * Finds engine processes on Linux by scanning /proc. Each numeric directory whose exe link ends in
 * soffice.bin has its NUL-separated command line searched for the exact profile argument. Whether
 * a process still runs is read from the state letter in /proc/<pid>/stat, so zombie and dead
 * processes do not count.
 */
#include "engine_process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavrin::platform {

long long engineOnProfile(const QString &profileArgument, const QString &lockFile)
{
    Q_UNUSED(lockFile); // the command lines say it exactly
    const QByteArray wanted = profileArgument.toUtf8();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        const long long pid = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        // Only the last path component of the exe link target is compared; a link that cannot be
        // read gives an empty target, and that process is skipped.
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(entry)).symLinkTarget().section(QLatin1Char('/'), -1)
            != QLatin1String("soffice.bin"))
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        // The argument must match one whole command-line argument, not part of a longer one; the
        // first live match is returned.
        if (cmdline.readAll().split('\0').contains(wanted) && processRunning(pid))
            return pid;
    }
    return 0;
}

bool engineRunsOnProfile(const QString &profileArgument, const QString &lockFile)
{
    return engineOnProfile(profileArgument, lockFile) != 0;
}

bool processRunning(long long id)
{
    if (id <= 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(id));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) S ...": the state follows the last parenthesis, since the name may hold one.
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    // The space and the state letter must both follow ')'; a line too short to hold them counts as
    // not running.
    if (close < 0 || close + 2 >= line.size())
        return false;
    const char state = line.at(close + 2);
    // 'Z' is a zombie and 'X' is a dead process; any other state counts as running.
    return state != 'Z' && state != 'X';
}

} // namespace tavrin::platform
