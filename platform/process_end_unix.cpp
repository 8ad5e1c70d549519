#include "process_end.h"

#include <csignal>
#include <unistd.h>

namespace tavrin::platform {

bool endStartedProgram(long long id)
{
    if (id <= 0)
        return false;
    const pid_t pid = static_cast<pid_t>(id);
    const pid_t group = ::getpgid(pid);
    // A detached start has a session and group of its own; never signal the caller's group.
    if (group > 0 && group != ::getpgrp())
        return ::kill(-group, SIGTERM) == 0;
    return ::kill(pid, SIGTERM) == 0;
}

} // namespace tavrin::platform
