// Starts a program through the launcher's Windows process start, as the engine launch does.
//   starter.exe <program> <working folder> [argument...]      every value in hexadecimal UTF-8
// Prints ok=, error= and commandLine= (hexadecimal UTF-8) on standard output.
#include "foreground.h"
#include "tool_text.h"
#include "win_process.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace tavrin;

int wmain(int argc, wchar_t **argv)
{
    if (argc < 3) {
        std::fputs("usage: starter <program> <working folder> [argument...] (hexadecimal UTF-8)\n", stderr);
        return 2;
    }
    const std::wstring program = wine::textOfHex(argv[1]);
    const std::wstring workingFolder = wine::textOfHex(argv[2]);
    std::vector<std::wstring> arguments;
    for (int i = 3; i < argc; ++i)
        arguments.push_back(wine::textOfHex(argv[i]));

    platform::allowAnyProcessToTakeForeground();
    const platform::WinDetachedStart started = platform::startDetachedWin(program, arguments, workingFolder);
    std::printf("ok=%d\nerror=%lu\ncommandLine=%s\n", started.ok ? 1 : 0, started.error,
                wine::hexOf(started.commandLine).c_str());
    return 0;
}
