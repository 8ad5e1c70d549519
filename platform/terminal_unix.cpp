/*
 * Answers through isatty on descriptors 2 and 1; files and pipes give false.
 */
#include "terminal.h"

#include <unistd.h>

namespace tavrin::platform {

bool standardErrorIsTerminal()
{
    return isatty(STDERR_FILENO) == 1;
}

bool standardOutputIsTerminal()
{
    return isatty(STDOUT_FILENO) == 1;
}

} // namespace tavrin::platform
