#include "title_sweep.h"

namespace tavrin {

void rewriteOfficeTitles()
{
    // The window sources (X11, Win32) come with the rebranding work.
}

} // namespace tavrin
