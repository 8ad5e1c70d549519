// Owns real top-level windows for the sweep tests and reports what happened to them. Commands,
// one per line on standard input; every answer ends with the line "end":
//   create <0|1 visible> <title in hexadecimal UTF-8>  → window=<index>
//   retitle <index> <title in hexadecimal UTF-8>        → (nothing more)
//   report → per window: window=<index> alive=<0|1> visible=<0|1> closes=<n> settexts=<n>
//            raises=<n> title=<hex>; then foreground=<index or -1>
//   quit
// A window counts WM_CLOSE (and then closes as usual), WM_SETTEXT from others, and the changes of
// its place in the stacking order (WM_WINDOWPOSCHANGING without SWP_NOZORDER).
#include "command_thread.h"
#include "tool_text.h"

#include <windows.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

using namespace tavrin::wine;

namespace {

struct HostedWindow
{
    HWND handle = nullptr;
    bool alive = true;
    int closes = 0;
    int setTexts = 0;
    int raises = 0;
};

std::vector<HostedWindow> g_windows;
bool g_settling = false; // our own create and retitle calls are not counted

HostedWindow *hosted(HWND window)
{
    for (HostedWindow &entry : g_windows) {
        if (entry.handle == window)
            return &entry;
    }
    return nullptr;
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    HostedWindow *entry = hosted(window);
    if (entry && !g_settling) {
        switch (message) {
        case WM_CLOSE:
            ++entry->closes;
            break;
        case WM_SETTEXT:
            ++entry->setTexts;
            break;
        case WM_WINDOWPOSCHANGING:
            if (!(reinterpret_cast<const WINDOWPOS *>(lParam)->flags & SWP_NOZORDER))
                ++entry->raises;
            break;
        case WM_DESTROY:
            entry->alive = false;
            break;
        default:
            break;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::string runCommand(const std::string &line)
{
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "create") {
        int visible = 0;
        std::string title;
        words >> visible >> title;
        g_settling = true;
        const HWND window = CreateWindowExW(0, L"TavrinHostedWindow", textOfHex(title).c_str(), WS_OVERLAPPEDWINDOW,
                                            CW_USEDEFAULT, CW_USEDEFAULT, 240, 120, nullptr, nullptr,
                                            GetModuleHandleW(nullptr), nullptr);
        g_windows.push_back({window});
        if (visible)
            ShowWindow(window, SW_SHOWNOACTIVATE);
        g_settling = false;
        return "window=" + std::to_string(g_windows.size() - 1) + "\n";
    }
    if (command == "retitle") {
        std::size_t index = 0;
        std::string title;
        words >> index >> title;
        if (index < g_windows.size()) {
            g_settling = true;
            SetWindowTextW(g_windows[index].handle, textOfHex(title).c_str());
            g_settling = false;
        }
        return {};
    }
    if (command == "report") {
        std::string out;
        int foreground = -1;
        const HWND active = GetForegroundWindow();
        for (std::size_t i = 0; i < g_windows.size(); ++i) {
            const HostedWindow &entry = g_windows[i];
            std::wstring title;
            if (entry.alive) {
                title.resize(std::size_t(GetWindowTextLengthW(entry.handle)) + 1);
                title.resize(std::size_t(GetWindowTextW(entry.handle, title.data(), int(title.size()))));
            }
            if (entry.alive && entry.handle == active)
                foreground = int(i);
            out += "window=" + std::to_string(i) + " alive=" + (entry.alive ? "1" : "0")
                + " visible=" + (entry.alive && IsWindowVisible(entry.handle) ? "1" : "0")
                + " closes=" + std::to_string(entry.closes) + " settexts=" + std::to_string(entry.setTexts)
                + " raises=" + std::to_string(entry.raises) + " title=" + hexOf(title) + "\n";
        }
        return out + "foreground=" + std::to_string(foreground) + "\n";
    }
    return {};
}

} // namespace

int wmain()
{
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TavrinHostedWindow";
    RegisterClassW(&windowClass);

    startCommandReader();
    MSG message;

    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!message.hwnd && message.message == kCommandMessage) {
            auto *line = reinterpret_cast<std::string *>(message.lParam);
            const bool quit = line->rfind("quit", 0) == 0;
            if (!quit)
                answer(runCommand(*line));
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
