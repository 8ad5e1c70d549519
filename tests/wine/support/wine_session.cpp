/*
 * Runs Wine programs for the tests against one prefix and a wineserver that the session starts and
 * ends. start must succeed first: it launches the server and waits until the server holds a
 * socket. run waits for a program to end and returns its output. startProgram leaves a program
 * running, owned by the session, and request sends it one command line and reads its answer up to
 * "end". stop, which the destructor also calls, ends the programs, then every process of the
 * prefix, then the server.
 */
#include "wine_session.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace tavrin::test {

namespace {

// The server accepts clients once it listens on its socket.
bool listensOnSocket(qint64 pid)
{
    // Each entry in /proc/<pid>/fd is a symbolic link, and an open socket links to a name of the
    // form socket:[inode].
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    const QFileInfoList entries = fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.symLinkTarget().contains(QLatin1String("socket:[")))
            return true;
    }
    return false;
}

void finishOrKill(QProcess &process, int timeoutMs)
{
    if (process.state() == QProcess::NotRunning)
        return;
    // After the timeout the process is killed, and the second wait gives the kill time to take
    // effect.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

WineSession::WineSession() = default;

WineSession::~WineSession()
{
    stop();
}

QString WineSession::prefix()
{
    return QStringLiteral(TAVRIN_WINE_PREFIX);
}

QString WineSession::programsFolder()
{
    return QStringLiteral(TAVRIN_WINE_PROGRAMS);
}

QString WineSession::program(const QString &name)
{
    return programsFolder() + QLatin1Char('/') + name + QStringLiteral(".exe");
}

QProcessEnvironment WineSession::environment(const QProcessEnvironment &extra) const
{
    // This starts from the test's own environment. extra is inserted last, so its keys override
    // everything set here.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WINEPREFIX"), prefix());
    // Wine's own error messages stay on: a failed test shows them with its output.
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all,err+all"));
    // No Mono or Gecko downloads, and no menu entries or file associations on the desktop.
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml=;winemenubuilder.exe=d"));
    // The home folder the prefix was made with (wine-prefix.sh), never the real one.
    const QString home = QFileInfo(prefix()).path() + QStringLiteral("/home");
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(extra);
    return environment;
}

bool WineSession::start()
{
    // A second call while a server exists does nothing.
    if (m_server)
        return true;
    if (!QFileInfo::exists(prefix() + QStringLiteral("/.tavrin-prefix"))) {
        m_errorText = QStringLiteral("the Wine prefix %1 has not been made (wine_prefix fixture)").arg(prefix());
        return false;
    }
    m_server = new QProcess;
    m_server->setProcessEnvironment(environment());
    m_server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server->start(QStringLiteral("wineserver"), {QStringLiteral("-f"), QStringLiteral("-p")});
    if (!m_server->waitForStarted(10000)) {
        m_errorText = QStringLiteral("wineserver did not start: ") + m_server->errorString();
        return false;
    }
    const QDeadlineTimer deadline(10000);
    // The check repeats every 20 ms for up to 10 s, and a server that exits in the meantime ends
    // the wait at once.
    while (!listensOnSocket(m_server->processId())) {
        if (deadline.hasExpired() || m_server->state() != QProcess::Running) {
            m_errorText = QStringLiteral("wineserver did not open its socket");
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}

void WineSession::stop()
{
    // Programs that were told to quit get a moment to do so; the rest are killed.
    for (QProcess *process : std::as_const(m_programs)) {
        // Each program can take up to 2 s, plus 5 s more after a kill.
        finishOrKill(*process, 2000);
        delete process;
    }
    m_programs.clear();
    if (!m_server)
        return;
    if (m_server->state() == QProcess::Running) {
        // Ends every process of this prefix (only ours use it), then the server ends by itself.
        QProcess killer;
        killer.setProcessEnvironment(environment());
        killer.start(QStringLiteral("wineserver"), {QStringLiteral("-k")});
        // The server is waited on only after wineserver -k has ended its clients.
        finishOrKill(killer, 10000);
        finishOrKill(*m_server, 10000);
    }
    delete m_server;
    m_server = nullptr;
}

WineSession::Run WineSession::run(const QString &programPath, const QStringList &arguments, int timeoutMs,
                                  const QProcessEnvironment &extra)
{
    return runWineTool(QStringList{programPath} + arguments, timeoutMs, extra);
}

WineSession::Run WineSession::runWineTool(const QStringList &arguments, int timeoutMs, const QProcessEnvironment &extra)
{
    QProcess process;
    process.setProcessEnvironment(environment(extra));
    process.start(QStringLiteral("wine"), arguments);
    Run result;
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    // A crash, or a kill after a timeout, gives -1 instead of an exit code.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // This holds whatever the program wrote before it ended or was killed.
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

QProcess *WineSession::startProgram(const QString &programPath, const QStringList &arguments)
{
    auto *process = new QProcess;
    process->setProcessEnvironment(environment());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral("wine"), QStringList{programPath} + arguments);
    // The session owns the process and deletes it in stop.
    process->waitForStarted(10000);
    m_programs.append(process);
    return process;
}

QByteArray WineSession::request(QProcess *program, const QString &command, int timeoutMs)
{
    program->write(command.toUtf8() + '\n');
    QByteArray answer;
    const QDeadlineTimer deadline(timeoutMs);
    // Reading stops once the output ends with "end\n". Bytes already buffered are used before
    // waiting again.
    while (!answer.endsWith("end\n")) {
        if (!program->bytesAvailable() && !program->waitForReadyRead(int(deadline.remainingTime())))
            return {};
        answer += program->readAllStandardOutput();
    }
    // This removes the "end\n" terminator, so "window=0\nend\n" becomes "window=0\n".
    answer.chop(4);
    return answer;
}

QString WineSession::windowsPath(const QString &linuxPath)
{
    QString path = QFileInfo(linuxPath).absoluteFilePath();
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // Wine maps Z: to the Linux root by default, so /tmp/a/b.txt becomes Z:\tmp\a\b.txt.
    return QStringLiteral("Z:") + path;
}

QString hexOf(const QString &text)
{
    // These are lowercase hex digits of the UTF-8 bytes, the same form the Win32 side's toHex
    // writes.
    return QString::fromLatin1(text.toUtf8().toHex());
}

QString textOfHex(const QString &hex)
{
    // QByteArray::fromHex skips any character that is not a hex digit.
    return QString::fromUtf8(QByteArray::fromHex(hex.toLatin1()));
}

} // namespace tavrin::test
