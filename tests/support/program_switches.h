#pragma once

#include "engine_ahead_settings.h"

namespace tavrin::test {

// Saves the suite's switches where the programs a test starts read them: their standard paths are
// not in Qt's test mode, the test's own are.
bool saveSwitchesForPrograms(const EngineAheadSettings &settings);

// Saves the suite's language (a tag, or empty for the desktop's) where those programs read it.
bool saveLanguageForPrograms(const QString &tag);

} // namespace tavrin::test
