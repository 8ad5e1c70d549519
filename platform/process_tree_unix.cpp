#include "process_tree.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace tavrin::platform {

namespace {

// Field 3 (state), 5 (process group) and 6 (session) of /proc/<pid>/stat; the name in field 2
// may hold blanks and parentheses, so the fields are counted after its last ')'.
struct ProcStat
{
    char state = '?';
    long long group = -1;
    long long session = -1;
};

bool readProcStat(const QString &path, ProcStat &stat)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.readAll();
    const qsizetype close = text.lastIndexOf(')');
    if (close < 0)
        return false;
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    if (fields.size() < 4)
        return false;
    stat.state = fields.at(0).isEmpty() ? '?' : fields.at(0).at(0);
    stat.group = fields.at(2).toLongLong();
    stat.session = fields.at(3).toLongLong();
    return true;
}

// Members of the session `id` that are alive, read from /proc; false where there is no /proc.
bool sessionMembers(long long id, QList<long long> &members)
{
    const QDir proc(QStringLiteral("/proc"));
    if (!QFile::exists(QStringLiteral("/proc/self/stat")))
        return false;
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const long long pid = entry.toLongLong(&number);
        if (!number)
            continue;
        ProcStat stat;
        if (!readProcStat(QStringLiteral("/proc/%1/stat").arg(entry), stat))
            continue; // gone meanwhile
        if ((stat.session == id || stat.group == id) && stat.state != 'Z' && stat.state != 'X')
            members << pid;
    }
    return true;
}

void signalTree(long long id, int signal)
{
    if (id <= 0)
        return;
    ::kill(static_cast<pid_t>(-id), signal);
    // A member that moved to a group of its own is still in the session.
    QList<long long> members;
    if (sessionMembers(id, members)) {
        for (const long long pid : members)
            ::kill(static_cast<pid_t>(pid), signal);
    }
}

void startOwnSession()
{
    // Runs in the child between fork and exec: only async-signal-safe calls.
    ::setsid();
}

} // namespace

ProcessTree::ProcessTree() = default;

ProcessTree::~ProcessTree()
{
    if (!isGone())
        kill();
}

void ProcessTree::prepare(QProcess &process)
{
    process.setChildProcessModifier(startOwnSession);
}

bool ProcessTree::adopt(long long processId)
{
    if (processId <= 0)
        return false;
    m_id = processId;
    return ::getpgid(static_cast<pid_t>(processId)) == static_cast<pid_t>(processId);
}

void ProcessTree::terminate()
{
    signalTree(m_id, SIGTERM);
}

void ProcessTree::kill()
{
    signalTree(m_id, SIGKILL);
}

bool ProcessTree::isGone()
{
    if (m_id <= 0)
        return true;
    QList<long long> members;
    bool gone = false;
    if (sessionMembers(m_id, members))
        gone = members.isEmpty();
    else // without /proc: the group is gone once no process, zombie or not, is left in it
        gone = ::kill(static_cast<pid_t>(-m_id), 0) != 0 && errno == ESRCH;
    if (gone)
        m_id = 0;
    return gone;
}

} // namespace tavrin::platform
