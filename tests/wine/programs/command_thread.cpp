/*
 * Lets a Win32 program take newline-ended commands from stdin while its main thread runs a message
 * loop. startCommandReader makes sure a message queue exists, then starts a thread that posts each
 * line as kCommandMessage with a new-allocated std::string that the receiver must delete. WM_QUIT
 * follows at end of input. answer writes replies ended by "end\n".
 */
#include "command_thread.h"

#include <cstdint>

namespace tavrin::wine {

namespace {

DWORD WINAPI readCommands(LPVOID mainThread)
{
    // The main thread's id travels through the thread parameter.
    const DWORD target = DWORD(reinterpret_cast<std::uintptr_t>(mainThread));
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    std::string pending;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(input, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        pending.append(buffer, got);
        // A final line without '\n' stays in pending and is dropped at end of input.
        for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            auto *line = new std::string(pending.substr(0, end));
            pending.erase(0, end + 1);
            PostThreadMessageW(target, kCommandMessage, 0, reinterpret_cast<LPARAM>(line));
        }
    }
    PostThreadMessageW(target, WM_QUIT, 0, 0);
    return 0;
}

} // namespace

void startCommandReader()
{
    MSG message;
    // This creates the calling thread's message queue. PostThreadMessageW fails for a thread that
    // has none.
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    CloseHandle(CreateThread(nullptr, 0, readCommands, reinterpret_cast<LPVOID>(std::uintptr_t(GetCurrentThreadId())),
                             0, nullptr));
}

void answer(const std::string &text)
{
    // Example: "ok=1\n" is sent as "ok=1\nend\n".
    const std::string block = text + "end\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), block.data(), DWORD(block.size()), &written, nullptr);
}

} // namespace tavrin::wine
