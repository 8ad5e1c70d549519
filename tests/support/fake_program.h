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

// What a fake program does once it has recorded its run, said the same way on every platform.
struct FakeBehaviour
{
    int exitCode = 0;
    // Converts like the engine: every argument after the value of "--outdir" is a source, and each
    // gets "<outdir>/<its name less its last suffix>.pdf", a small PDF, one after the other.
    bool writesPdfs = false;
    // With writesPdfs: before each source after the first, waits until this file exists and
    // removes it, so that a test can hold the program between two documents.
    QString gate;

    static FakeBehaviour exiting(int code);
    static FakeBehaviour writingPdfs(const QString &gate = QString());
};

// `base` with the suffix the platform gives programs: ".exe" on Windows, none elsewhere.
inline QString programFile(const QString &base)
{
#ifdef Q_OS_WIN
    return base + QStringLiteral(".exe");
#else
    return base;
#endif
}

// A program that records every run of itself, one record per run, so that tests can check exactly
// what a launch passed to it: a shell script, or on Windows a small Win32 program copied in place
// with its behaviour in "<path>.behaviour".
class FakeProgram
{
public:
    // Creates the program at `path` exactly (parent folders included; on Windows a name without
    // ".exe" is kept as it is, and the program still starts).
    explicit FakeProgram(const QString &path, const FakeBehaviour &behaviour = FakeBehaviour());
#ifndef Q_OS_WIN
    // `extraShell` runs after the record is written (for example "sleep 5" or writing an output
    // file); for what FakeBehaviour cannot say.
    FakeProgram(const QString &path, const QString &extraShell);
#endif

    QString path() const { return m_path; }
    bool isValid() const { return m_valid; }

    // Waits up to `timeoutMs` for `count` runs to be recorded, then returns all records so far.
    QList<ProgramRecord> waitForRuns(int count, int timeoutMs = kEventTimeoutMs) const;
    QList<ProgramRecord> runs() const;

private:
#ifndef Q_OS_WIN
    void writeScript(const QString &extraShell);
#endif

    QString m_path;
    QString m_recordFolder;
    bool m_valid = false;
};

} // namespace tavrin::test
