#pragma once

#include "companion_identity.h"

namespace tavrin {

// TAVRIN Print Center's name, title and icon.
CompanionIdentity printCenterIdentity();

// The program entry: the documents named on the command line are listed to print.
int runPrintCenterProgram(int argc, char **argv);

} // namespace tavrin
