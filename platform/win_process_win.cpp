/*
 * Starts a program on Windows through CreateProcessW with no console or window of its own and
 * reports whether it started, the error code on failure and the command line it was given. The
 * command line is built first, so the caller gets it back even when the start fails.
 */
#include "win_process.h"

#include "win_command_line.h"

#include <windows.h>

namespace tavrin::platform {

WinDetachedStart startDetachedWin(const std::wstring &program, const std::vector<std::wstring> &arguments,
                                  const std::wstring &workingDirectory, void **keepProcess)
{
    WinDetachedStart result;
    result.commandLine = buildWindowsCommandLine(program, arguments);

    // CreateProcessW may write into the command line, so it gets its own modifiable copy.
    std::vector<wchar_t> commandLine(result.commandLine.begin(), result.commandLine.end());
    // The vector is not a string, so the terminating null CreateProcessW reads up to has to be
    // added by hand.
    commandLine.push_back(L'\0');

    STARTUPINFOW startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info;
    ZeroMemory(&info, sizeof info);

    const DWORD flags = DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP | CREATE_NO_WINDOW;
    // An empty working directory is passed as null, so the child starts in the caller's current
    // folder.
    const BOOL created = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, flags,
                                        nullptr, workingDirectory.empty() ? nullptr : workingDirectory.c_str(),
                                        &startup, &info);
    if (!created) {
        // Read at once, before any other call can overwrite the thread's last error.
        result.error = GetLastError();
        return result;
    }
    // The thread handle is never used, so it is closed straight away; only the process handle may
    // outlive this call.
    CloseHandle(info.hThread);
    if (keepProcess)
        *keepProcess = info.hProcess;
    else
        CloseHandle(info.hProcess);
    result.ok = true;
    return result;
}

} // namespace tavrin::platform
