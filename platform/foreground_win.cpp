/*
 * Lifts the Windows foreground lock for every process through AllowSetForegroundWindow.
 */
#include "foreground.h"

#include <windows.h>

namespace tavrin::platform {

void allowAnyProcessToTakeForeground()
{
    AllowSetForegroundWindow(ASFW_ANY);
}

} // namespace tavrin::platform
