/*
 * Asks the C runtime's _isatty about the descriptors behind stderr and stdout.
 */
#include "terminal.h"

#include <io.h>
#include <stdio.h>

namespace tavrin::platform {

bool standardErrorIsTerminal()
{
    return _isatty(_fileno(stderr)) != 0;
}

bool standardOutputIsTerminal()
{
    return _isatty(_fileno(stdout)) != 0;
}

} // namespace tavrin::platform
