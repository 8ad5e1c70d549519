#include "process_start.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QRegularExpression>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tavrin::platform {

namespace {

// One argument as a POSIX shell reads it back: bare when it is made of harmless characters,
// otherwise in single quotes with each embedded quote written as '\''.
QString shellQuote(const QString &argument)
{
    static const QRegularExpression harmless(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+$"));
    if (harmless.match(argument).hasMatch())
        return argument;
    QString quoted = argument;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

void writeErrno(int fd, int error)
{
    // Only async-signal-safe calls between fork and exec.
    while (::write(fd, &error, sizeof error) < 0 && errno == EINTR) {
    }
}

// What the watching intermediate writes when the program has ended.
struct EndRecord
{
    int exitCode;
    int crashed;
};

// Starts the program from an intermediate child in a session of its own. Without `watch`, the
// intermediate leaves at once and the program is adopted by init, never our zombie. With it, the
// intermediate stays as the program's parent, holding nothing of ours but the pipe it reports
// the program's end through; `watch` receives that pipe's read end and `intermediatePid` its id.
DetachedStart start(const QString &program, const QStringList &arguments, const QString &workingDirectory,
                    int *watch, pid_t *intermediatePid)
{
    DetachedStart result;
    QStringList rendered{shellQuote(program)};
    for (const QString &argument : arguments)
        rendered << shellQuote(argument);
    result.commandLine = rendered.join(QLatin1Char(' '));

    // Everything the child needs is prepared before fork: nothing may allocate afterwards.
    const QByteArray programBytes = QFile::encodeName(program);
    const QByteArray directoryBytes = QFile::encodeName(workingDirectory);
    std::vector<QByteArray> argumentBytes;
    argumentBytes.reserve(arguments.size() + 1);
    argumentBytes.push_back(programBytes);
    for (const QString &argument : arguments)
        argumentBytes.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &bytes : argumentBytes)
        argv.push_back(bytes.data());
    argv.push_back(nullptr);

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        result.error = static_cast<unsigned long>(errno);
        return result;
    }
    int ended[2] = {-1, -1};
    if (watch && ::pipe2(ended, O_CLOEXEC) != 0) {
        result.error = static_cast<unsigned long>(errno);
        ::close(report[0]);
        ::close(report[1]);
        return result;
    }
    const auto closeEnded = [&ended] {
        for (int &fd : ended) {
            if (fd >= 0)
                ::close(fd);
            fd = -1;
        }
    };

    const pid_t intermediate = ::fork();
    if (intermediate < 0) {
        result.error = static_cast<unsigned long>(errno);
        ::close(report[0]);
        ::close(report[1]);
        closeEnded();
        return result;
    }
    if (intermediate == 0) {
        // The intermediate child starts a new session and leaves at once, so the program is
        // adopted by init and never becomes our zombie.
        ::close(report[0]);
        ::setsid();
        const pid_t program_pid = ::fork();
        if (program_pid < 0) {
            writeErrno(report[1], errno);
            ::_exit(1);
        }
        if (program_pid > 0 && !watch)
            ::_exit(0);
        if (program_pid > 0) {
            // Only the end pipe stays open here: a copy of our display connection or of any
            // other file would outlive us for as long as the program runs.
            for (int sig = 1; sig < NSIG; ++sig)
                ::signal(sig, SIG_DFL);
            ::close(report[1]);
            if (ended[1] != 3)
                ::dup2(ended[1], 3);
            ::close_range(4, ~0u, 0);
            ::close_range(0, 2, 0);
            int status = 0;
            while (::waitpid(program_pid, &status, 0) < 0 && errno == EINTR) {
            }
            const EndRecord end{WIFEXITED(status) ? WEXITSTATUS(status) : 0, WIFSIGNALED(status) ? 1 : 0};
            while (::write(3, &end, sizeof end) < 0 && errno == EINTR) {
            }
            ::_exit(0);
        }

        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        for (int sig = 1; sig < NSIG; ++sig)
            ::signal(sig, SIG_DFL);
        if (!directoryBytes.isEmpty() && ::chdir(directoryBytes.constData()) != 0) {
            writeErrno(report[1], errno);
            ::_exit(127);
        }
        const int devNull = ::open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            ::dup2(devNull, STDIN_FILENO);
            ::dup2(devNull, STDOUT_FILENO);
            ::dup2(devNull, STDERR_FILENO);
            if (devNull > STDERR_FILENO)
                ::close(devNull);
        }
        ::execv(programBytes.constData(), argv.data());
        writeErrno(report[1], errno);
        ::_exit(127);
    }

    ::close(report[1]);
    if (watch)
        ::close(ended[1]);
    int childError = 0;
    ssize_t got;
    do {
        got = ::read(report[0], &childError, sizeof childError);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);

    if (got == static_cast<ssize_t>(sizeof childError) || !watch) {
        // Without a watch the intermediate has left already; after a failed start, closing the
        // end pipe makes a watching one leave too.
        if (watch)
            ::close(ended[0]);
        int status = 0;
        while (::waitpid(intermediate, &status, 0) < 0 && errno == EINTR) {
        }
        if (got == static_cast<ssize_t>(sizeof childError)) {
            result.error = static_cast<unsigned long>(childError);
            return result;
        }
        result.ok = true;
        return result;
    }
    *watch = ended[0];
    *intermediatePid = intermediate;
    result.ok = true;
    return result;
}

} // namespace

DetachedStart startDetached(const QString &program, const QStringList &arguments, const QString &workingDirectory)
{
    return start(program, arguments, workingDirectory, nullptr, nullptr);
}

DetachedStart startWatched(const QString &program, const QStringList &arguments, const QString &workingDirectory,
                           QObject *context, std::function<void(const ProgramEnd &)> onEnd)
{
    int watch = -1;
    pid_t intermediate = 0;
    const DetachedStart result = start(program, arguments, workingDirectory, &watch, &intermediate);
    if (!result.ok)
        return result;
    auto *notifier = new QSocketNotifier(watch, QSocketNotifier::Read, context);
    // Whoever ends first closes the pipe: the intermediate then leaves when the program does, and
    // init reaps it if we have gone by then.
    QObject::connect(notifier, &QObject::destroyed, notifier, [watch] { ::close(watch); });
    QObject::connect(notifier, &QSocketNotifier::activated, context,
                     [notifier, watch, intermediate, onEnd = std::move(onEnd)] {
                         notifier->setEnabled(false);
                         EndRecord end{0, 1};
                         ssize_t got;
                         do {
                             got = ::read(watch, &end, sizeof end);
                         } while (got < 0 && errno == EINTR);
                         int status = 0;
                         while (::waitpid(intermediate, &status, 0) < 0 && errno == EINTR) {
                         }
                         notifier->deleteLater();
                         // A pipe closed without a record: the intermediate itself was killed.
                         if (got != static_cast<ssize_t>(sizeof end))
                             end = {0, 1};
                         onEnd(ProgramEnd{end.exitCode, end.crashed != 0});
                     });
    return result;
}

} // namespace tavrin::platform
