#include "top_windows.h"

#include <windows.h>

#include <vector>

namespace tavrin::platform {

namespace {

// The whole title of a window, or an empty string when it has none. The length is asked first;
// when the title grows between the two calls the read is repeated with room for the new length,
// so a title is never cut (and so never split inside a surrogate pair).
std::u16string readWholeTitle(HWND window)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int length = GetWindowTextLengthW(window);
        if (length <= 0)
            return {};
        // One spare unit beyond the terminator tells a complete read from a cut one.
        std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 2, L'\0');
        const int copied = GetWindowTextW(window, buffer.data(), static_cast<int>(buffer.size()));
        if (copied <= 0)
            return {};
        if (copied < static_cast<int>(buffer.size()) - 1)
            return std::u16string(buffer.begin(), buffer.begin() + copied);
    }
    return {}; // a title that keeps growing is left alone rather than written back cut
}

void carryOut(HWND window, const WindowAction &action)
{
    if (action.close) {
        PostMessageW(window, WM_CLOSE, 0, 0);
        return;
    }
    if (action.newTitle) {
        const std::wstring title(action.newTitle->begin(), action.newTitle->end());
        SetWindowTextW(window, title.c_str());
    }
    if (action.raise) {
        ShowWindow(window, SW_SHOW);
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
        BringWindowToTop(window);
        SetForegroundWindow(window);
    }
}

// EnumWindows calls this once per top-level window, synchronously; `context` is the decider.
BOOL CALLBACK visitWindow(HWND window, LPARAM context)
{
    const WindowDecider &decide = *reinterpret_cast<const WindowDecider *>(context);
    TopWindow seen;
    seen.handle = reinterpret_cast<WindowHandle>(window);
    seen.visible = IsWindowVisible(window) != 0;
    if (seen.visible)
        seen.title = readWholeTitle(window);
    const WindowAction action = decide(seen);
    if (!action.isNothing())
        carryOut(window, action);
    return TRUE; // always visit every window
}

} // namespace

bool sweepTopWindows(const WindowDecider &decide)
{
    EnumWindows(visitWindow, reinterpret_cast<LPARAM>(&decide));
    return true;
}

} // namespace tavrin::platform
