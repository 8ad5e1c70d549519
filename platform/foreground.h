#pragma once

namespace tavrin::platform {

// Lets any other process bring its window to the foreground (the program we are about to start).
// A no-op where the window system has no foreground lock.
void allowAnyProcessToTakeForeground();

} // namespace tavrin::platform
