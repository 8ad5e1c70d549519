#pragma once

namespace tavrin {

// What one pass found.
struct SweepPass
{
    bool reached = false;     // false: no window system could be reached, or it allows no sweep (Wayland)
    bool askedToClose = false; // some window was asked to close; it may not have gone yet
};

// One pass over the desktop's top-level windows of the suite's engine (on the suite's profile):
// closes its start centre and template dialogs, rebrands titles that still carry the engine's
// name and raises each new engine window once. In a Wayland session it does nothing.
SweepPass rewriteOfficeTitles();

} // namespace tavrin
