#pragma once

namespace tavrin {

// One pass over the desktop's top-level windows: closes the engine's start centre and template
// dialogs, rebrands engine window titles and raises each new engine window once. Returns false,
// having done nothing, when no window system can be reached (a Wayland session without X).
bool rewriteOfficeTitles();

} // namespace tavrin
