#pragma once

#include <QString>

namespace tavrin {

// Full path of the launch log: the per-user local application-data folder + "/launch.log".
QString launchLogPath();

// The message as it is written: backslash, CR and LF become "\\", "\r" and "\n", so that one
// call is always exactly one line of the log.
QString escapeLogMessage(const QString &message);

// Appends "timestamp | message" and a line end. Never fails visibly.
void writeLaunchLog(const QString &message);

} // namespace tavrin
