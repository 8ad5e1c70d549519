/*
 * Implements StopRequests on Unix with a self-pipe. The signal handler writes the signal's number
 * as one byte into a pipe. A QSocketNotifier on the pipe's read end wakes the owning thread's
 * event loop, and each byte read there becomes requested(128 + number).
 */
#include "stop_requests.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tavrin::platform {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The handler may only write to a pipe: the signal's number goes through it to the event loop.
int g_pipe[2] = {-1, -1};

void onSignal(int number)
{
    // The write may change errno, and the interrupted code could still be reading errno.
    const int saved = errno;
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

StopRequests::StopRequests(QObject *parent)
    : QObject(parent)
{
    // A second object finds the pipe already open and stays passive, with isWatching false.
    if (g_pipe[0] >= 0 || ::pipe(g_pipe) != 0)
        return;
    // Non-blocking ends stop the read loop once the pipe is drained, and they never let the
    // handler block on a full pipe.
    for (int fd : g_pipe) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    auto *notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        while (::read(g_pipe[0], &byte, 1) == 1)
            deliver(128 + static_cast<unsigned char>(byte));
    });
    m_notifier = notifier;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    ::sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : kSignals)
        ::sigaction(number, &action, nullptr);
    m_watching = true;
}

StopRequests::~StopRequests()
{
    if (!m_watching)
        return;
    // Default handling comes back before the pipe closes, so no handler writes to a closed
    // descriptor.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    ::sigemptyset(&action.sa_mask);
    for (int number : kSignals)
        ::sigaction(number, &action, nullptr);
    delete static_cast<QSocketNotifier *>(m_notifier);
    for (int &fd : g_pipe) {
        ::close(fd);
        fd = -1;
    }
}

void StopRequests::deliver(int exitStatus)
{
    emit requested(exitStatus);
}

} // namespace tavrin::platform
