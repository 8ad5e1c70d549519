#pragma once

#include "companion_identity.h"

namespace tavrin {

// TAVRIN Settings' name, title and icon.
CompanionIdentity settingsIdentity();

// The program entry: application object, identity, style, window, event loop.
int runSettingsProgram(int argc, char **argv);

} // namespace tavrin
