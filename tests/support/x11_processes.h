#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tavrin::test {

// Titles of the window manager's client windows on $DISPLAY (wmctrl -l).
QStringList clientWindowTitles();

// Waits until a client window's title contains `fragment`; returns that title or an empty string.
QString waitForWindowTitle(const QString &fragment, int timeoutMs);

// Ids of running processes one of whose arguments contains `fragment` (read from /proc).
QList<qint64> processesWithArgument(const QString &fragment);

// Sends SIGTERM to each process, then SIGKILL to what is left after `graceMs`.
void stopProcesses(const QList<qint64> &pids, int graceMs = 3000);

// Stops every process (but this one) with `fragment` in its arguments, and whatever they started
// meanwhile: each round returns once the processes it found have ended, so a child they started
// is listed by the next.
void stopProcessesWithArgument(const QString &fragment, int graceMs = 3000);

} // namespace tavrin::test
