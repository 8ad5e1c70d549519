// The launcher's title sweep, run from a process of its own as in real use. Commands, one per
// line on standard input; every answer ends with the line "end":
//   pass → one sweep over the desktop's top-level windows; answers micros=<time of the pass>,
//          windows=<windows visited> and acted=<windows acted on>, one per line
//   quit
// The raise-once set lives as long as the process, as it does in the launcher.
#include "title_decision.h"
#include "top_windows.h"

#include <windows.h>

#include <string>

using namespace tavrin;

namespace {

// Standard input and output through the Win32 handles: the C runtime would hold answers back
// in its buffer while standard output is a pipe.
bool readLine(std::string &line)
{
    line.clear();
    char c = 0;
    DWORD got = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &c, 1, &got, nullptr) && got == 1) {
        if (c == '\n')
            return true;
        line.push_back(c);
    }
    return !line.empty();
}

void answer(const std::string &text)
{
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), DWORD(text.size()), &written, nullptr);
}

} // namespace

// argv[1], when given: the suite's profile argument, which tells its engine processes apart.
int wmain(int argc, wchar_t **argv)
{
    const std::u16string suiteProfile = argc > 1 ? std::u16string(argv[1], argv[1] + wcslen(argv[1])) : std::u16string();
    RaisedOnceSet raisedOnce;
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);

    std::string line;
    while (readLine(line)) {
        if (line.rfind("quit", 0) == 0)
            break;
        if (line.rfind("pass", 0) != 0)
            continue;
        int windows = 0;
        int acted = 0;
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        // The same steps as the launcher's sweep: decide, remember what gets raised, act.
        platform::sweepTopWindows([&](const platform::TopWindow &window) {
            ++windows;
            const platform::WindowAction action = decideWindow(window, raisedOnce);
            if (action.raise)
                raisedOnce.insert(window.handle);
            if (!action.isNothing())
                ++acted;
            return action;
        }, suiteProfile);
        QueryPerformanceCounter(&end);
        const long long micros = (end.QuadPart - start.QuadPart) * 1000000 / frequency.QuadPart;
        answer("micros=" + std::to_string(micros) + "\nwindows=" + std::to_string(windows) + "\nacted="
               + std::to_string(acted) + "\nend\n");
    }
    return 0;
}
