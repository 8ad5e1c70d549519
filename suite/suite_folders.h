#pragma once

#include <QString>

namespace tavrin {

// The suite's per-user local data folder, the same for every program of the suite whatever its
// application name: "<local data>/Corvane Systems/TAVRIN Meridel" (on Windows under
// %LOCALAPPDATA%), or "<home>/AppData/Local/TAVRIN/Meridel" when the system names no data folder.
// The launch log and the engine profile live here.
QString suiteDataFolder();

// The launch log in the suite's data folder: "launch.log", rolled over to "launch.log.1".
QString launchLogPath();

// The suite's settings in its data folder, shared by every program: "suite-settings.ini".
QString suiteSettingsPath();

} // namespace tavrin
