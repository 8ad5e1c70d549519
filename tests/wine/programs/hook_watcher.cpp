// Hears of windows shown and renamed in other processes through the WinEvent hooks the suite's
// sweep listens to. Commands, one per line on standard input; every answer ends with "end":
//   events → hook=<0|1>, then one line per event heard since the last ask:
//            shown <title in hexadecimal UTF-8> / renamed <title in hexadecimal UTF-8>
//   quit
#include "tool_text.h"
#include "window_change_hook.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace tavrin::wine;
using tavrin::platform::WindowChangeHook;

namespace {

constexpr UINT kCommandMessage = WM_APP + 1;

void answer(const std::string &text)
{
    const std::string block = text + "end\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), block.data(), DWORD(block.size()), &written, nullptr);
}

std::wstring titleOf(HWND window)
{
    wchar_t buffer[1024] = {};
    const int length = GetWindowTextW(window, buffer, 1024);
    return std::wstring(buffer, length > 0 ? std::size_t(length) : 0);
}

// Standard input on its own thread: the main thread stays in its message loop, where the events arrive.
DWORD WINAPI readCommands(LPVOID mainThread)
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    std::string pending;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(input, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        pending.append(buffer, got);
        for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            auto *line = new std::string(pending.substr(0, end));
            pending.erase(0, end + 1);
            PostThreadMessageW(DWORD(reinterpret_cast<std::uintptr_t>(mainThread)), kCommandMessage, 0,
                               reinterpret_cast<LPARAM>(line));
        }
    }
    PostThreadMessageW(DWORD(reinterpret_cast<std::uintptr_t>(mainThread)), WM_QUIT, 0, 0);
    return 0;
}

} // namespace

int wmain()
{
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE); // the queue exists before anyone posts to it
    std::vector<std::string> heard;
    WindowChangeHook hook([&heard](WindowChangeHook::Change change, void *window) {
        heard.push_back((change == WindowChangeHook::Change::Shown ? "shown " : "renamed ")
                        + hexOf(titleOf(static_cast<HWND>(window))));
    });
    const DWORD mainThread = GetCurrentThreadId();
    CloseHandle(CreateThread(nullptr, 0, readCommands, reinterpret_cast<LPVOID>(std::uintptr_t(mainThread)), 0, nullptr));

    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!message.hwnd && message.message == kCommandMessage) {
            auto *line = reinterpret_cast<std::string *>(message.lParam);
            const bool quit = line->rfind("quit", 0) == 0;
            if (line->rfind("events", 0) == 0) {
                std::string out = std::string("hook=") + (hook.isInstalled() ? "1" : "0") + "\n";
                for (const std::string &event : heard)
                    out += event + "\n";
                heard.clear();
                answer(out);
            }
            delete line;
            if (quit)
                break;
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
