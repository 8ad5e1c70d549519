// The Windows form of the tests' fake program (FakeProgram copies it to where a test wants a
// program). Every run records itself in "<own path>.runs": its working folder and each argument,
// NUL-terminated in UTF-8, in a file of its own that is renamed into place when complete. Then it
// does what "<own path>.behaviour" says, one instruction a line:
//   exit N        ends with status N (without it, 0)
//   pdf-sources   every argument after the value of "--outdir" is a source; for each it writes
//                 "<outdir>/<source's name less its last suffix>.pdf", a small PDF
//   gate PATH     before each source after the first: waits until PATH exists, then removes it
// Plain Win32, no Qt: it is copied into temporary folders and must run there on its own.
#include "tool_text.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using tavrin::wine::fromUtf8;
using tavrin::wine::toUtf8;

std::wstring ownPath()
{
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), DWORD(path.size())));
    return path;
}

std::wstring currentFolder()
{
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    std::wstring folder(size, L'\0');
    folder.resize(GetCurrentDirectoryW(size, folder.data()));
    return folder;
}

std::vector<std::wstring> arguments()
{
    std::vector<std::wstring> list;
    int count = 0;
    if (LPWSTR *argv = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i)
            list.emplace_back(argv[i]);
        LocalFree(argv);
    }
    return list;
}

bool writeFile(const std::wstring &path, const std::string &bytes)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok = WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) && written == bytes.size();
    CloseHandle(file);
    return ok;
}

bool readFile(const std::wstring &path, std::string *bytes)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes->append(buffer, got);
    CloseHandle(file);
    return true;
}

// A name that sorts in the order of the runs: the time in 100 ns steps, then the process id.
std::wstring runName()
{
    FILETIME now = {};
    GetSystemTimePreciseAsFileTime(&now);
    const unsigned long long ticks = (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    wchar_t name[64];
    std::swprintf(name, 64, L"run.%020llu.%lu", ticks, GetCurrentProcessId());
    return name;
}

bool record(const std::wstring &folder, const std::vector<std::wstring> &args)
{
    std::string bytes = toUtf8(currentFolder());
    bytes += '\0';
    for (const std::wstring &argument : args) {
        bytes += toUtf8(argument);
        bytes += '\0';
    }
    const std::wstring temporary = folder + L"\\.run." + std::to_wstring(GetCurrentProcessId());
    if (!writeFile(temporary, bytes))
        return false;
    return MoveFileExW(temporary.c_str(), (folder + L"\\" + runName()).c_str(), MOVEFILE_REPLACE_EXISTING);
}

bool exists(const std::wstring &path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The source's file name less its last suffix, as the engine names what it converts.
std::wstring baseName(const std::wstring &source)
{
    const size_t slash = source.find_last_of(L"/\\");
    std::wstring name = slash == std::wstring::npos ? source : source.substr(slash + 1);
    const size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos)
        name.resize(dot);
    return name;
}

void writePdfs(const std::vector<std::wstring> &args, const std::wstring &gate)
{
    std::wstring outFolder;
    bool sources = false;
    bool first = true;
    std::wstring previous;
    for (const std::wstring &argument : args) {
        if (sources) {
            if (!first && !gate.empty()) {
                while (!exists(gate))
                    Sleep(50);
                DeleteFileW(gate.c_str());
            }
            first = false;
            writeFile(outFolder + L"\\" + baseName(argument) + L".pdf",
                      "%PDF-1.4\n" + std::string(100, '0') + "\n%%EOF\n");
            continue;
        }
        if (previous == L"--outdir") {
            outFolder = argument;
            sources = true;
        }
        previous = argument;
    }
}

} // namespace

int main()
{
    const std::wstring self = ownPath();
    const std::vector<std::wstring> args = arguments();
    if (!record(self + L".runs", args))
        return 125;

    std::string behaviour;
    readFile(self + L".behaviour", &behaviour);
    int exitCode = 0;
    bool pdfSources = false;
    std::wstring gate;
    size_t start = 0;
    while (start < behaviour.size()) {
        size_t end = behaviour.find('\n', start);
        if (end == std::string::npos)
            end = behaviour.size();
        const std::string line = behaviour.substr(start, end - start);
        start = end + 1;
        const size_t space = line.find(' ');
        const std::string word = line.substr(0, space);
        const std::string value = space == std::string::npos ? std::string() : line.substr(space + 1);
        if (word == "exit")
            exitCode = std::atoi(value.c_str());
        else if (word == "pdf-sources")
            pdfSources = true;
        else if (word == "gate")
            gate = fromUtf8(value);
    }
    if (pdfSources)
        writePdfs(args, gate);
    return exitCode;
}
