#include "process_start.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>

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

} // namespace

DetachedStart startDetached(const QString &program, const QStringList &arguments, const QString &workingDirectory)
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

    const pid_t intermediate = ::fork();
    if (intermediate < 0) {
        result.error = static_cast<unsigned long>(errno);
        ::close(report[0]);
        ::close(report[1]);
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
        if (program_pid > 0)
            ::_exit(0);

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
    int childError = 0;
    ssize_t got;
    do {
        got = ::read(report[0], &childError, sizeof childError);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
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

} // namespace tavrin::platform
