#pragma once

#include "companion_identity.h"

namespace tavrin {

// TAVRIN Export's name, title and icon.
CompanionIdentity exportIdentity();

// The program entry: with files (or help, version, a usage error) a console run that needs no
// display; otherwise the export window.
int runExportProgram(int argc, char **argv);

} // namespace tavrin
