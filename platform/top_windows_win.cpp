#include "top_windows.h"

#include <windows.h>

#include <unordered_map>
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

// The mark a sweep leaves on a window it raised, read by every later sweep of any suite process.
constexpr const wchar_t *kRaisedMark = L"TavrinRaisedOnce";

// Whether the process that owns a window runs the engine's program, soffice.bin.
bool runsEngine(DWORD processId)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return false;
    wchar_t image[MAX_PATH * 4];
    DWORD size = static_cast<DWORD>(sizeof image / sizeof image[0]);
    const bool read = QueryFullProcessImageNameW(process, 0, image, &size) != 0;
    CloseHandle(process);
    if (!read)
        return false;
    const std::wstring path(image, size);
    const std::size_t slash = path.find_last_of(L"\\/");
    const std::wstring name = path.substr(slash == std::wstring::npos ? 0 : slash + 1);
    return _wcsicmp(name.c_str(), L"soffice.bin") == 0;
}

// What one pass carries from window to window.
struct PassContext
{
    const WindowDecider *decide;
    std::unordered_map<DWORD, bool> engineProcesses; // looked up once per process and pass
};

bool ownedByEngine(HWND window, PassContext &pass)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    const auto known = pass.engineProcesses.find(processId);
    if (known != pass.engineProcesses.end())
        return known->second;
    const bool engine = processId != 0 && runsEngine(processId);
    pass.engineProcesses.emplace(processId, engine);
    return engine;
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
        SetPropW(window, kRaisedMark, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(1)));
        ShowWindow(window, SW_SHOW);
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
        BringWindowToTop(window);
        SetForegroundWindow(window);
    }
}

// EnumWindows calls this once per top-level window, synchronously; `context` is the pass.
BOOL CALLBACK visitWindow(HWND window, LPARAM context)
{
    PassContext &pass = *reinterpret_cast<PassContext *>(context);
    TopWindow seen;
    seen.handle = reinterpret_cast<WindowHandle>(window);
    seen.visible = IsWindowVisible(window) != 0;
    if (seen.visible) {
        seen.title = readWholeTitle(window);
        if (!seen.title.empty()) {
            seen.engineOwned = ownedByEngine(window, pass);
            seen.raisedMark = GetPropW(window, kRaisedMark) != nullptr;
        }
    }
    const WindowAction action = (*pass.decide)(seen);
    if (!action.isNothing())
        carryOut(window, action);
    return TRUE; // always visit every window
}

} // namespace

bool sweepTopWindows(const WindowDecider &decide)
{
    PassContext pass{&decide, {}};
    EnumWindows(visitWindow, reinterpret_cast<LPARAM>(&pass));
    return true;
}

} // namespace tavrin::platform
