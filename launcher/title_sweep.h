#pragma once

namespace tavrin {

// One pass over the desktop's top-level windows: closes the engine's start centre and template
// dialogs, rebrands engine window titles and raises each new engine window once.
void rewriteOfficeTitles();

} // namespace tavrin
