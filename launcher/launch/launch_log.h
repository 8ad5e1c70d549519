#pragma once

#include "suite_folders.h"

#include <QString>

namespace tavrin {

// The message as it is written: backslash, CR and LF become "\\", "\r" and "\n", so that one
// call is always exactly one line of the log.
QString escapeLogMessage(const QString &message);

// Size at which the log is rolled over to "launch.log.1" (replacing the one before).
constexpr qint64 launchLogLimit = 1024 * 1024;

// Appends "timestamp | message" and a line end, first rolling the log over when it has reached
// launchLogLimit. Never fails visibly.
void writeLaunchLog(const QString &message);

} // namespace tavrin
