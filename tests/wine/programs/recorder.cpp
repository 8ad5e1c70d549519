// A GUI program that records how it was started: the raw command line, what CommandLineToArgvW
// makes of it, its current folder, its startup show state and whether its window came up visible.
// It writes the record to the file named by TAVRIN_RECORD_TO and exits.
#include "tool_text.h"

#include <windows.h>
#include <shellapi.h>

#include <string>

using namespace tavrin::wine;

static std::wstring environmentValue(const wchar_t *name)
{
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0)
        return {};
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), size));
    return value;
}

static std::wstring currentFolder()
{
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    std::wstring folder(size, L'\0');
    folder.resize(GetCurrentDirectoryW(size, folder.data()));
    return folder;
}

// Shows a top-level window the way an ordinary program does (ShowWindow with the show command it
// was started with) and tells whether it ended up visible.
static bool showsItsWindow(HINSTANCE instance, int showCommand)
{
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"TavrinRecorder";
    RegisterClassW(&windowClass);
    const HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Tavrin recorder", WS_OVERLAPPEDWINDOW,
                                        CW_USEDEFAULT, CW_USEDEFAULT, 320, 200, nullptr, nullptr, instance, nullptr);
    if (!window)
        return false;
    ShowWindow(window, showCommand);
    const bool visible = IsWindowVisible(window) != FALSE;
    DestroyWindow(window);
    return visible;
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    const std::wstring target = environmentValue(L"TAVRIN_RECORD_TO");
    if (target.empty())
        return 2;

    const wchar_t *commandLine = GetCommandLineW();
    std::string record = "commandLine=" + hexOf(commandLine) + "\n";
    int count = 0;
    if (LPWSTR *arguments = CommandLineToArgvW(commandLine, &count)) {
        for (int i = 0; i < count; ++i)
            record += "argv=" + hexOf(arguments[i]) + "\n";
        LocalFree(arguments);
    }
    record += "cwd=" + hexOf(currentFolder()) + "\n";

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    record += "startupFlags=" + std::to_string(startup.dwFlags) + "\n";
    record += "startupShowWindow=" + std::to_string(startup.wShowWindow) + "\n";
    record += "showCommand=" + std::to_string(showCommand) + "\n";
    record += std::string("windowVisible=") + (showsItsWindow(instance, showCommand) ? "1" : "0") + "\n";

    return writeFileAtomically(target, record) ? 0 : 1;
}
