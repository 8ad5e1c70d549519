#pragma once

#include "event_timeout.h"

#include <QString>
#include <QStringList>

namespace tavrin::test {

// What a fake program saw when it ran: its arguments (without argv[0]) and its working folder.
struct ProgramRecord
{
    QStringList arguments;
    QString workingDirectory;
};

// An executable shell script that records every run of itself, one record per run, so that tests
// can check exactly what a launch passed to it.
class FakeProgram
{
public:
    // Creates the script at `path` (parent folders included). `extraShell` runs after the
    // record is written (for example "sleep 5" or writing an output file).
    explicit FakeProgram(const QString &path, const QString &extraShell = QString());

    QString path() const { return m_path; }
    bool isValid() const { return m_valid; }

    // Waits up to `timeoutMs` for `count` runs to be recorded, then returns all records so far.
    QList<ProgramRecord> waitForRuns(int count, int timeoutMs = kEventTimeoutMs) const;
    QList<ProgramRecord> runs() const;

private:
    QString m_path;
    QString m_recordFolder;
    bool m_valid = false;
};

} // namespace tavrin::test
