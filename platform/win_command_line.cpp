#include "win_command_line.h"

namespace tavrin::platform {

std::wstring quoteWindowsArgument(const std::wstring &argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return argument;

    std::wstring quoted(1, L'"');
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"') {
            // Backslashes before a quote are doubled, and the quote itself is escaped.
            quoted.append(backslashes * 2 + 1, L'\\');
        } else {
            quoted.append(backslashes, L'\\');
        }
        backslashes = 0;
        quoted.push_back(c);
    }
    // Backslashes before the closing quote are doubled so that they do not escape it.
    quoted.append(backslashes * 2, L'\\');
    quoted.push_back(L'"');
    return quoted;
}

std::wstring buildWindowsCommandLine(const std::wstring &program, const std::vector<std::wstring> &arguments)
{
    // The program name is parsed by its own rule (no escapes, quotes only delimit); a Windows
    // path cannot hold a double quote, so plain quoting is exact.
    std::wstring line = L"\"" + program + L"\"";
    for (const std::wstring &argument : arguments) {
        line.push_back(L' ');
        line += quoteWindowsArgument(argument);
    }
    return line;
}

} // namespace tavrin::platform
