/*
 * Reads and writes registry string values with RegGetValueW and RegSetKeyValueW: the engine path
 * under a machine-wide key, and a named entry under the per-user Run key. Each read sizes its
 * buffer with a first call and fetches with a second; the engine path read retries up to three
 * times when the value grows between the two calls.
 */
#include "registry.h"

#include <windows.h>

#include <vector>

namespace tavrin::platform {

namespace {

constexpr wchar_t kSuiteKey[] = L"SOFTWARE\\Corvane Systems\\Tavrin Productivity Suite";
constexpr wchar_t kSofficeValue[] = L"SofficePath";
constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

} // namespace

std::wstring readSuiteSofficePath()
{
    // REG_SZ, or REG_EXPAND_SZ taken as written; the value may grow between the two calls, so retry.
    const DWORD flags = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
    for (int attempt = 0; attempt < 3; ++attempt) {
        DWORD bytes = 0;
        LSTATUS status = RegGetValueW(HKEY_LOCAL_MACHINE, kSuiteKey, kSofficeValue, flags, nullptr, nullptr, &bytes);
        // A value shorter than one wide character is treated as empty.
        if (status != ERROR_SUCCESS || bytes < sizeof(wchar_t))
            return {};
        // One spare character beyond the reported size leaves room for the terminator; for
        // example, 20 bytes give 11 wide characters, or 22 bytes.
        std::vector<wchar_t> buffer(bytes / sizeof(wchar_t) + 1, L'\0');
        DWORD got = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
        status = RegGetValueW(HKEY_LOCAL_MACHINE, kSuiteKey, kSofficeValue, flags, nullptr, buffer.data(), &got);
        if (status == ERROR_MORE_DATA)
            continue;
        if (status != ERROR_SUCCESS)
            return {};
        // RegGetValueW terminates the string; the text ends at the first NUL.
        return std::wstring(buffer.data());
    }
    return {};
}

bool writeUserRunValue(const std::wstring &name, const std::wstring &commandLine)
{
    // The byte count includes the terminating NUL, as REG_SZ expects: a 10-character command line
    // is 22 bytes.
    const DWORD bytes = static_cast<DWORD>((commandLine.size() + 1) * sizeof(wchar_t));
    return RegSetKeyValueW(HKEY_CURRENT_USER, kRunKey, name.c_str(), REG_SZ, commandLine.c_str(), bytes)
           == ERROR_SUCCESS;
}

bool removeUserRunValue(const std::wstring &name)
{
    const LSTATUS status = RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, name.c_str());
    // A value that was never there counts as removed.
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

std::wstring readUserRunValue(const std::wstring &name)
{
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, kRunKey, name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &bytes)
            != ERROR_SUCCESS
        || bytes < sizeof(wchar_t))
        return {};
    std::vector<wchar_t> buffer(bytes / sizeof(wchar_t) + 1, L'\0');
    DWORD got = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, kRunKey, name.c_str(), RRF_RT_REG_SZ, nullptr, buffer.data(), &got)
        != ERROR_SUCCESS)
        return {};
    return std::wstring(buffer.data());
}

} // namespace tavrin::platform
