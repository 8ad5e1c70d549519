// Owns real top-level windows for the sweep tests and reports what happened to them. Commands,
// one per line on standard input; every answer ends with the line "end":
//   create <0|1 visible> <title in hexadecimal UTF-8>  → window=<index>
//   retitle <index> <title in hexadecimal UTF-8>        → (nothing more)
//   report → per window: window=<index> alive=<0|1> visible=<0|1> closes=<n> settexts=<n>
//            raises=<n> title=<hex>; then foreground=<index or -1>
//   quit
// A window counts WM_CLOSE (and then closes as usual), WM_SETTEXT from others, and the changes of
// its place in the stacking order (WM_WINDOWPOSCHANGING without SWP_NOZORDER).
#include "tool_text.h"

#include <windows.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

using namespace tavrin::wine;

namespace {

constexpr UINT kCommandMessage = WM_APP + 1;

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

void answer(const std::string &text)
{
    const std::string block = text + "end\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), block.data(), DWORD(block.size()), &written, nullptr);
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

// Standard input is read on its own thread so that the window thread keeps answering the
// messages other processes send (a cross-process SetWindowTextW waits for them).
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
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TavrinHostedWindow";
    RegisterClassW(&windowClass);

    // Make sure this thread has a message queue before the reader posts to it.
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    const DWORD mainThread = GetCurrentThreadId();
    CloseHandle(CreateThread(nullptr, 0, readCommands, reinterpret_cast<LPVOID>(std::uintptr_t(mainThread)), 0, nullptr));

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
