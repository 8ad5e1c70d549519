/*
 * Test helpers that read the X11 session and the process table. Window titles come from running
 * `wmctrl -l` and parsing each row, and `waitForWindowTitle` polls that list every 200 ms until a
 * deadline. Processes are found by scanning `/proc/<pid>/cmdline`. `stopProcessesWithArgument`
 * repeats that lookup and hands each batch to `stopProcesses`, which sends SIGTERM first and
 * SIGKILL once the grace period runs out.
 */
#include "x11_processes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <csignal>

#include <unistd.h>

namespace tavrin::test {

QStringList clientWindowTitles()
{
    QProcess wmctrl;
    wmctrl.start(QStringLiteral("wmctrl"), {QStringLiteral("-l")});
    // If wmctrl cannot start or does not finish within 5 s, the result is an empty list, so
    // callers see no windows rather than an error.
    if (!wmctrl.waitForFinished(5000))
        return {};
    QStringList titles;
    const QStringList lines = QString::fromUtf8(wmctrl.readAllStandardOutput()).split(QLatin1Char('\n'));
    // A row is a hex window id, a desktop number (-1 for sticky windows), the client host, one
    // space and the title. For example, "0x03a00007  0 host Lesson Plan" captures "Lesson Plan".
    // The blank piece after the last newline matches nothing and is dropped.
    static const QRegularExpression row(QStringLiteral("^0x[0-9a-fA-F]+\\s+-?\\d+\\s+\\S+ (.*)$"));
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = row.match(line);
        if (match.hasMatch())
            titles << match.captured(1);
    }
    return titles;
}

QString waitForWindowTitle(const QString &fragment, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // A do-while, so the titles are checked once even with a zero timeout; the first title
    // containing the fragment wins.
    do {
        const QStringList titles = clientWindowTitles();
        for (const QString &title : titles) {
            if (title.contains(fragment))
                return title;
        }
        QThread::msleep(200);
    } while (!deadline.hasExpired());
    return {};
}

QList<qint64> processesWithArgument(const QString &fragment)
{
    QList<qint64> pids;
    const QByteArray needle = fragment.toUtf8();
    // Only numeric entries are processes; names such as "self" fail toLongLong below and are
    // skipped.
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        // cmdline holds the arguments separated by NUL bytes, so a fragment without a NUL can only
        // match inside one argument. A process that has vanished or cannot be read is skipped.
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(needle))
            pids << pid;
    }
    return pids;
}

void stopProcesses(const QList<qint64> &pids, int graceMs)
{
    // Every process is signalled before any waiting, so they all wind down in parallel within one
    // shared deadline.
    for (const qint64 pid : pids)
        ::kill(static_cast<pid_t>(pid), SIGTERM);
    QDeadlineTimer deadline(graceMs);
    auto alive = [](qint64 pid) {
        // A zombie waiting for its reaper has ended as far as the tests are concerned.
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = stat.readAll();
        // stat reads "pid (comm) state …", and comm may itself hold ')' or spaces. So the last ')'
        // is found and two characters are skipped to reach the state letter: "7 (a) b) Z …" gives
        // "Z".
        const int close = text.lastIndexOf(')');
        return close >= 0 && text.mid(close + 2, 1) != "Z";
    };
    for (const qint64 pid : pids) {
        // One deadline covers all pids: later ones get only what time is left, and none once it
        // has expired.
        while (alive(pid) && !deadline.hasExpired())
            QThread::msleep(50);
        if (alive(pid))
            ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
}

void stopProcessesWithArgument(const QString &fragment, int graceMs)
{
    for (int round = 0; round < 5; ++round) {
        QList<qint64> pids = processesWithArgument(fragment);
        // This process can carry the fragment in its own arguments, so it is removed to keep the
        // tests from killing themselves.
        pids.removeAll(qint64(::getpid()));
        if (pids.isEmpty())
            return;
        stopProcesses(pids, graceMs);
    }
}

} // namespace tavrin::test
