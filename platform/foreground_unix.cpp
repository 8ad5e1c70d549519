#include "foreground.h"

namespace tavrin::platform {

void allowAnyProcessToTakeForeground()
{
    // X11 and Wayland have no foreground lock to lift; activation is the window manager's call.
}

} // namespace tavrin::platform
