#pragma once

#include "top_windows.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_set>

// What the title sweep does with one window, decided from what the window source read and nothing
// else. Qt-free and the same on every platform: the Windows core builds it as it is.
namespace tavrin {

// Handles of the windows the sweep has already brought to the front; it only grows.
using RaisedOnceSet = std::unordered_set<platform::WindowHandle>;

// The engine's window names, in the order they are rebranded.
const std::array<std::u16string_view, 7> &appNames();

// An entry of appNames() with every "LibreOffice" replaced by "Tavrin".
std::u16string brandedName(std::u16string_view appName);

// The decision for one window (case-sensitive, on UTF-16 text). The engine names itself "Tavrin"
// on the suite's profile, so the sweep only guards: it renames what an engine ignoring that
// setting still shows, and closes and raises as before.
//  - hidden, untitled, not the engine's or not on the suite's profile: nothing;
//  - titled exactly "Select a Template" or "Template Manager", titled from the start with
//    "LibreOffice Start Center" or "Tavrin Start Center", or recognised as the engine's start
//    centre: close;
//  - a title holding an entry of appNames() or its branded name: every entry of appNames()
//    replaced by its branded name (a new title only when that changes it), and raised when its
//    handle is not in `raisedOnce` and the window carries no raised mark;
//  - anything else: nothing.
// The caller adds the handle to `raisedOnce` when the result says raise.
platform::WindowAction decideWindow(const platform::TopWindow &window, const RaisedOnceSet &raisedOnce);

} // namespace tavrin
