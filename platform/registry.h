#pragma once

#include <string>

// Windows registry reads, free of Qt so that the Win32 core builds with MinGW-w64 and MSVC alike.
namespace tavrin::platform {

// The engine location an installation of the suite records for the document shell: the string
// value "SofficePath" under HKEY_LOCAL_MACHINE\SOFTWARE\Corvane Systems\Tavrin Productivity Suite.
// Empty when the key or the value is missing, unreadable or not a string, and always empty on a
// platform without a registry (nothing is read there: no file stands in for the key).
std::wstring readSuiteSofficePath();

// The per-user sign-in start list: string value `name` under
// HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run, holding a command line.
// Writing and removing report success; without a registry they do nothing and report false.
bool writeUserRunValue(const std::wstring &name, const std::wstring &commandLine);
bool removeUserRunValue(const std::wstring &name);
std::wstring readUserRunValue(const std::wstring &name);

} // namespace tavrin::platform
