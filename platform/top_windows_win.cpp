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

using QueryInformation = LONG(WINAPI *)(HANDLE, int, void *, ULONG, ULONG *);

QueryInformation queryInformation()
{
    static const auto query = reinterpret_cast<QueryInformation>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    return query;
}

struct CountedText // UNICODE_STRING
{
    USHORT length;
    USHORT maximumLength;
    const wchar_t *buffer;
};

// Through ntdll's ProcessCommandLineInformation (Windows 8.1 and later).
bool askCommandLine(HANDLE process, std::wstring *commandLine)
{
    constexpr int kProcessCommandLineInformation = 60;
    // The size is learnt from a first try: a short buffer is answered with the length it needs.
    std::vector<unsigned char> storage(4096);
    for (int attempt = 0; attempt < 3; ++attempt) {
        ULONG needed = 0;
        auto *text = reinterpret_cast<CountedText *>(storage.data());
        const LONG status =
            queryInformation()(process, kProcessCommandLineInformation, text, static_cast<ULONG>(storage.size()), &needed);
        if (status >= 0 && text->buffer) {
            commandLine->assign(text->buffer, text->length / sizeof(wchar_t));
            return true;
        }
        if (needed <= storage.size() || needed >= (1u << 20))
            return false;
        storage.resize(needed);
    }
    return false;
}

// From the process's own parameter block, where systems without that class keep it (the PEB's
// ProcessParameters, then its CommandLine; offsets of a process of our own width).
bool readCommandLineFromMemory(HANDLE process, std::wstring *commandLine)
{
    struct BasicInformation
    {
        LONG_PTR exitStatus;
        void *pebBaseAddress;
        ULONG_PTR affinityMask;
        LONG_PTR basePriority;
        ULONG_PTR uniqueProcessId;
        ULONG_PTR inheritedFromUniqueProcessId;
    } basic{};
    ULONG length = 0;
    if (queryInformation()(process, 0 /* ProcessBasicInformation */, &basic, sizeof basic, &length) < 0
        || !basic.pebBaseAddress)
        return false;
    constexpr std::size_t kParametersInPeb = sizeof(void *) == 8 ? 0x20 : 0x10;
    constexpr std::size_t kCommandLineInParameters = sizeof(void *) == 8 ? 0x70 : 0x40;
    void *parameters = nullptr;
    CountedText text{};
    SIZE_T copied = 0;
    if (!ReadProcessMemory(process, static_cast<const char *>(basic.pebBaseAddress) + kParametersInPeb, &parameters,
                           sizeof parameters, &copied)
        || !parameters
        || !ReadProcessMemory(process, static_cast<const char *>(parameters) + kCommandLineInParameters, &text,
                              sizeof text, &copied)
        || !text.buffer || text.length == 0)
        return false;
    std::vector<wchar_t> characters(text.length / sizeof(wchar_t));
    if (!ReadProcessMemory(process, text.buffer, characters.data(), text.length, &copied) || copied != text.length)
        return false;
    commandLine->assign(characters.begin(), characters.end());
    return true;
}

// The whole command line of another process of the same user; false when it cannot be read.
bool readCommandLine(DWORD processId, std::wstring *commandLine)
{
    if (!queryInformation())
        return false;
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    if (process) {
        const bool read = askCommandLine(process, commandLine) || readCommandLineFromMemory(process, commandLine);
        CloseHandle(process);
        return read;
    }
    process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return false;
    const bool read = askCommandLine(process, commandLine);
    CloseHandle(process);
    return read;
}

// Whether `argument` stands in `commandLine` as one whole argument, quoted or not.
bool holdsArgument(const std::wstring &commandLine, const std::wstring &argument)
{
    for (std::size_t at = commandLine.find(argument); at != std::wstring::npos;
         at = commandLine.find(argument, at + 1)) {
        const std::size_t end = at + argument.size();
        const bool startsWhole = at == 0 || commandLine[at - 1] == L' ' || commandLine[at - 1] == L'\t'
                                 || commandLine[at - 1] == L'"';
        const bool endsWhole = end == commandLine.size() || commandLine[end] == L' ' || commandLine[end] == L'\t'
                               || commandLine[end] == L'"';
        if (startsWhole && endsWhole)
            return true;
    }
    return false;
}

// What one pass carries from window to window.
struct PassContext
{
    const WindowDecider *decide;
    std::wstring suiteProfileArgument;
    std::unordered_map<DWORD, bool> engineProcesses; // looked up once per process and pass
    std::unordered_map<DWORD, bool> suiteProcesses;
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

// The engine's command line names its profile. Where it cannot be read (before Windows 8.1, or a
// process we may not query) every engine window counts as the suite's, as the sweep always did.
bool onSuiteProfile(HWND window, PassContext &pass)
{
    if (pass.suiteProfileArgument.empty())
        return false;
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    const auto known = pass.suiteProcesses.find(processId);
    if (known != pass.suiteProcesses.end())
        return known->second;
    std::wstring commandLine;
    const bool suite = !readCommandLine(processId, &commandLine) || holdsArgument(commandLine, pass.suiteProfileArgument);
    pass.suiteProcesses.emplace(processId, suite);
    return suite;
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
            seen.suiteProfile = seen.engineOwned && onSuiteProfile(window, pass);
            seen.raisedMark = GetPropW(window, kRaisedMark) != nullptr;
        }
    }
    const WindowAction action = (*pass.decide)(seen);
    if (!action.isNothing())
        carryOut(window, action);
    return TRUE; // always visit every window
}

} // namespace

bool isWaylandSession()
{
    return false;
}

bool sweepTopWindows(const WindowDecider &decide, const std::u16string &suiteProfileArgument)
{
    PassContext pass{&decide, std::wstring(suiteProfileArgument.begin(), suiteProfileArgument.end()), {}, {}};
    EnumWindows(visitWindow, reinterpret_cast<LPARAM>(&pass));
    return true;
}

} // namespace tavrin::platform
