#pragma once

// Ending a program the suite started detached, together with the processes it started in turn.
namespace tavrin::platform {

// Asks the program `id` and its own processes to end: SIGTERM to its process group (Unix, when
// the group is not this program's own); on Windows, which has no polite form for a windowless
// process, its child processes and then itself are ended. False when nothing could be asked.
bool endStartedProgram(long long id);

} // namespace tavrin::platform
