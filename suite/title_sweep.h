#pragma once

namespace tavrin {

// What one pass found.
struct SweepPass
{
    bool reached = false;     // false: no window system could be reached (a Wayland session without X)
    bool askedToClose = false; // some window was asked to close; it may not have gone yet
};

// One pass over the desktop's top-level windows: closes the engine's start centre and template
// dialogs, rebrands engine window titles and raises each new engine window once.
SweepPass rewriteOfficeTitles();

} // namespace tavrin
