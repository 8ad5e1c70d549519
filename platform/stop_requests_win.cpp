#include "stop_requests.h"

#include <QMetaObject>
#include <QPointer>

#include <atomic>

#include <windows.h>

namespace tavrin::platform {

namespace {

QPointer<StopRequests> g_watcher;
std::atomic<bool> g_handled{false};

// Runs on a thread of the system's own: the request is handed to the watcher's event loop.
BOOL WINAPI onConsoleEvent(DWORD event)
{
    int status = 0;
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        status = 130;
        break;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        status = 129;
        break;
    default:
        return FALSE;
    }
    StopRequests *watcher = g_watcher.data();
    if (!watcher)
        return FALSE;
    QMetaObject::invokeMethod(watcher, "requested", Qt::QueuedConnection, Q_ARG(int, status));
    if (status == 129) {
        // The system ends the process once this returns: give the clean-up a few seconds first.
        for (int waited = 0; waited < 4000 && !g_handled.load(); waited += 50)
            ::Sleep(50);
    }
    return TRUE;
}

} // namespace

StopRequests::StopRequests(QObject *parent)
    : QObject(parent)
{
    if (g_watcher)
        return;
    g_watcher = this;
    g_handled = false;
    m_watching = ::SetConsoleCtrlHandler(onConsoleEvent, TRUE) != 0;
    // Once the program has acted on a request, the handler may let the system go on.
    connect(this, &StopRequests::requested, this, [] { g_handled = true; }, Qt::QueuedConnection);
}

StopRequests::~StopRequests()
{
    if (m_watching)
        ::SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    if (g_watcher == this)
        g_watcher = nullptr;
}

void StopRequests::deliver(int exitStatus)
{
    emit requested(exitStatus);
}

} // namespace tavrin::platform
