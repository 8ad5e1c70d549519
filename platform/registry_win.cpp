#include "registry.h"

#include <windows.h>

#include <vector>

namespace tavrin::platform {

namespace {

constexpr wchar_t kSuiteKey[] = L"SOFTWARE\\Corvane Systems\\Tavrin Productivity Suite";
constexpr wchar_t kSofficeValue[] = L"SofficePath";

} // namespace

std::wstring readSuiteSofficePath()
{
    // REG_SZ, or REG_EXPAND_SZ taken as written; the value may grow between the two calls, so retry.
    const DWORD flags = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
    for (int attempt = 0; attempt < 3; ++attempt) {
        DWORD bytes = 0;
        LSTATUS status = RegGetValueW(HKEY_LOCAL_MACHINE, kSuiteKey, kSofficeValue, flags, nullptr, nullptr, &bytes);
        if (status != ERROR_SUCCESS || bytes < sizeof(wchar_t))
            return {};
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

} // namespace tavrin::platform
