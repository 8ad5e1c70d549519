#include "engine_process.h"

#include <QFileInfo>

#include <windows.h>
#include <tlhelp32.h>

namespace tavrin::platform {

bool engineRunsOnProfile(const QString &profileArgument, const QString &lockFile)
{
    Q_UNUSED(profileArgument); // other processes' command lines are not readable here
    if (!QFileInfo::exists(lockFile))
        return false;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    PROCESSENTRY32W entry;
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found; more = Process32NextW(snapshot, &entry))
        found = _wcsicmp(entry.szExeFile, L"soffice.bin") == 0;
    CloseHandle(snapshot);
    return found;
}

} // namespace tavrin::platform
