/*
 * Ends a started program on Windows by force: its direct children, found in a process snapshot,
 * are terminated first, then the program itself.
 */
#include "process_end.h"

#include <windows.h>
#include <tlhelp32.h>

#include <vector>

namespace tavrin::platform {

namespace {

bool endProcess(DWORD id)
{
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, id);
    if (!process)
        return false;
    const bool ended = TerminateProcess(process, 0) != 0;
    CloseHandle(process);
    return ended;
}

} // namespace

bool endStartedProgram(long long id)
{
    if (id <= 0)
        return false;
    const DWORD parent = static_cast<DWORD>(id);
    std::vector<DWORD> children;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot != INVALID_HANDLE_VALUE) {
        PROCESSENTRY32W entry{};
        entry.dwSize = sizeof entry;
        for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
            if (entry.th32ParentProcessID == parent)
                children.push_back(entry.th32ProcessID);
        }
        CloseHandle(snapshot);
    }
    bool any = false;
    // endProcess stands before the || so every child is tried, even after an earlier one was
    // ended.
    for (DWORD child : children)
        any = endProcess(child) || any;
    // True when any child or the parent could be ended; without a snapshot, only the parent is
    // tried.
    return endProcess(parent) || any;
}

} // namespace tavrin::platform
