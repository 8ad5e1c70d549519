#pragma once

// Whether the program's standard streams reach a terminal (a person watching) rather than a file
// or a pipe (a script).
namespace tavrin::platform {

bool standardErrorIsTerminal();
bool standardOutputIsTerminal();

} // namespace tavrin::platform
