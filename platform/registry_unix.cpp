#include "registry.h"

namespace tavrin::platform {

// No registry here. Deliberately no settings file either: a file named after the key path,
// relative to whatever folder the shell was started from, must never choose the engine.
std::wstring readSuiteSofficePath()
{
    return {};
}

bool writeUserRunValue(const std::wstring &, const std::wstring &)
{
    return false;
}

bool removeUserRunValue(const std::wstring &)
{
    return false;
}

std::wstring readUserRunValue(const std::wstring &)
{
    return {};
}

} // namespace tavrin::platform
