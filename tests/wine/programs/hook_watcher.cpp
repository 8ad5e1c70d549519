// Hears of windows shown and renamed in other processes through the WinEvent hooks the suite's
// sweep listens to. Commands, one per line on standard input; every answer ends with "end":
//   events → hook=<0|1>, then one line per event heard since the last ask:
//            shown <title in hexadecimal UTF-8> / renamed <title in hexadecimal UTF-8>
//   quit
#include "command_thread.h"
#include "tool_text.h"
#include "window_change_hook.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace tavrin::wine;
using tavrin::platform::WindowChangeHook;

namespace {

std::wstring titleOf(HWND window)
{
    wchar_t buffer[1024] = {};
    const int length = GetWindowTextW(window, buffer, 1024);
    return std::wstring(buffer, length > 0 ? std::size_t(length) : 0);
}

} // namespace

int wmain()
{
    MSG message;
    std::vector<std::string> heard;
    WindowChangeHook hook([&heard](WindowChangeHook::Change change, void *window) {
        heard.push_back((change == WindowChangeHook::Change::Shown ? "shown " : "renamed ")
                        + hexOf(titleOf(static_cast<HWND>(window))));
    });
    startCommandReader();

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
