#pragma once

#include <string>

// Text exchange between the Win32 test programs and the Linux side of the tests. Values travel as
// hexadecimal UTF-8, so that no console code page, shell or command-line rule can alter them.
namespace tavrin::wine {

std::string toUtf8(const std::wstring &text);
std::wstring fromUtf8(const std::string &text);

std::string toHex(const std::string &bytes);
std::string fromHex(const std::string &hex);

// Hexadecimal UTF-8 of a UTF-16 text, and back.
std::string hexOf(const std::wstring &text);
std::wstring textOfHex(const std::string &hex);
std::wstring textOfHex(const std::wstring &hex);

// Writes the file in one go under a temporary name and then renames it, so that a reader polling
// for the file never sees half of it.
bool writeFileAtomically(const std::wstring &path, const std::string &bytes);

} // namespace tavrin::wine
