#include "title_sweep.h"

#include "launch_log.h"
#include "title_decision.h"
#include "top_windows.h"

namespace tavrin {

namespace {

// Windows the sweep has brought to the front, for the life of the launcher; it only grows.
RaisedOnceSet s_raisedOnce;

} // namespace

void rewriteOfficeTitles()
{
    const bool swept = platform::sweepTopWindows([](const platform::TopWindow &window) {
        const platform::WindowAction action = decideWindow(window, s_raisedOnce);
        if (action.raise)
            s_raisedOnce.insert(window.handle);
        return action;
    });

    // A Wayland session without an X display offers no way to reach other programs' windows.
    static bool s_noDisplayNoted = false;
    if (!swept && !s_noDisplayNoted) {
        s_noDisplayNoted = true;
        writeLaunchLog(QStringLiteral("title sweep: no X11 display, engine window titles are left unchanged"));
    }
}

} // namespace tavrin
