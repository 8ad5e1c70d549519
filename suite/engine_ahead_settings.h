#pragma once

#include <QString>

namespace tavrin {

// The user's two switches for the engine started ahead, kept in the suite's data folder so that
// the launcher and TAVRIN Settings read the same values.
struct EngineAheadSettings
{
    bool startAhead = true;     // "Start the engine ahead"
    bool startAtSignIn = false; // "Also start it when I sign in"

    static QString filePath(); // "<suite data folder>/suite-settings.ini"
    static EngineAheadSettings load();
    bool save() const;
};

} // namespace tavrin
