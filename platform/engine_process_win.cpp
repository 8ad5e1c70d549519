/*
 * Finds and checks engine processes on Windows using a process snapshot and exit codes.
 * engineOnProfile reports an engine process id only while the profile's lock file exists, and
 * engineRunsOnProfile reduces that to yes or no. processRunning checks a single id.
 */
#include "engine_process.h"

#include <QFileInfo>

#include <windows.h>
#include <tlhelp32.h>

namespace tavrin::platform {

long long engineOnProfile(const QString &profileArgument, const QString &lockFile)
{
    Q_UNUSED(profileArgument); // other processes' command lines are not readable here
    // Without the lock file no engine is taken to hold the profile, and no snapshot is made.
    if (!QFileInfo::exists(lockFile))
        return 0;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return 0;
    PROCESSENTRY32W entry;
    entry.dwSize = sizeof entry;
    long long found = 0;
    // The first process whose executable name matches, compared without regard to case, wins;
    // which profile it uses is not checked.
    for (BOOL more = Process32FirstW(snapshot, &entry); more && found == 0; more = Process32NextW(snapshot, &entry)) {
        if (_wcsicmp(entry.szExeFile, L"soffice.bin") == 0)
            found = entry.th32ProcessID;
    }
    CloseHandle(snapshot);
    return found;
}

bool engineRunsOnProfile(const QString &profileArgument, const QString &lockFile)
{
    return engineOnProfile(profileArgument, lockFile) != 0;
}

bool processRunning(long long id)
{
    if (id <= 0)
        return false;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
    if (!process)
        return false;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
}

} // namespace tavrin::platform
