#pragma once

#include <string>
#include <vector>

// Windows command-line composition, free of Qt and of <windows.h> so that it is testable everywhere.
namespace tavrin::platform {

// Quotes one argument so that CommandLineToArgvW (and the MSVC runtime) give it back unaltered.
std::wstring quoteWindowsArgument(const std::wstring &argument);

// The program path in double quotes, then every argument quoted, separated by single spaces.
std::wstring buildWindowsCommandLine(const std::wstring &program, const std::vector<std::wstring> &arguments);

} // namespace tavrin::platform
