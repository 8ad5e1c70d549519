#pragma once

#include <string>
#include <vector>

// Win32-only process start, free of Qt so that it builds with MinGW-w64 and MSVC alike.
namespace tavrin::platform {

struct WinDetachedStart
{
    bool ok = false;
    unsigned long error = 0;  // GetLastError() of a failed CreateProcessW, 0 on success
    std::wstring commandLine; // the command line handed to CreateProcessW
};

// CreateProcessW with the program as application name, every argument quoted for
// CommandLineToArgvW, detached in a new process group, `workingDirectory` as current folder;
// both handles are closed at once, unless `keepProcess` is given: it then receives the process
// handle, for the caller to wait on and close. The show state is left to the program.
WinDetachedStart startDetachedWin(const std::wstring &program, const std::vector<std::wstring> &arguments,
                                  const std::wstring &workingDirectory, void **keepProcess = nullptr);

} // namespace tavrin::platform
