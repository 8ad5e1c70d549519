/*
 * Converts text between UTF-16, UTF-8 and lowercase hexadecimal for the test programs, and writes
 * result files in one piece. Each encoding conversion measures first and then fills. hexOf and
 * textOfHex chain the two steps, so L"é" becomes the bytes C3 A9 and then the ASCII text "c3a9",
 * and goes back the same way.
 */
#include "tool_text.h"

#include <windows.h>

namespace tavrin::wine {

std::string toUtf8(const std::wstring &text)
{
    if (text.empty())
        return {};
    // The first call, with no buffer, returns the byte count needed. A failed conversion returns
    // 0, which yields an empty result.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

std::wstring fromUtf8(const std::string &text)
{
    if (text.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring out(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size);
    return out;
}

std::string toHex(const std::string &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const unsigned char c : bytes) {
        // The high four bits come first, so byte 0xC3 gives "c3".
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 0xf]);
    }
    return out;
}

static int nibble(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Any character outside 0-9, a-f and A-F reads as 0.
    return 0;
}

std::string fromHex(const std::string &hex)
{
    std::string out;
    out.reserve(hex.size() / 2);
    // Two digits make each byte, and a trailing odd digit is dropped.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(char(nibble(hex[i]) << 4 | nibble(hex[i + 1])));
    return out;
}

std::string hexOf(const std::wstring &text)
{
    return toHex(toUtf8(text));
}

std::wstring textOfHex(const std::string &hex)
{
    return fromUtf8(fromHex(hex));
}

std::wstring textOfHex(const std::wstring &hex)
{
    // Each wide character is narrowed to one byte, which keeps hex digits intact because they are
    // ASCII.
    return textOfHex(std::string(hex.begin(), hex.end()));
}

bool writeFileAtomically(const std::wstring &path, const std::string &bytes)
{
    // The bytes go to path.part and are renamed only after all of them are written. The target
    // name therefore never holds a partial file, and any failure leaves the target untouched.
    const std::wstring part = path + L".part";
    const HANDLE file = CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const BOOL ok = WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    CloseHandle(file);
    if (!ok || written != bytes.size())
        return false;
    return MoveFileExW(part.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

} // namespace tavrin::wine
