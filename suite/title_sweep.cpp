#include "title_sweep.h"

#include "engine_command.h"
#include "engine_profile.h"
#include "title_decision.h"
#include "top_windows.h"

namespace tavrin {

namespace {

// Windows this process has brought to the front; it only grows. Windows raised by another suite
// process carry a mark of their own (TopWindow::raisedMark).
RaisedOnceSet s_raisedOnce;

} // namespace

SweepPass rewriteOfficeTitles()
{
    SweepPass pass;
    if (platform::isWaylandSession())
        return pass; // another program's windows are not ours to close or raise there
    // The profile folder lies in the suite's data folder, whatever the application folder is.
    const std::u16string suiteProfile = profileArgument(suiteEngineProfile(QString()).root).toStdU16String();
    pass.reached = platform::sweepTopWindows(
        [&pass](const platform::TopWindow &window) {
            const platform::WindowAction action = decideWindow(window, s_raisedOnce);
            if (action.raise)
                s_raisedOnce.insert(window.handle);
            pass.askedToClose = pass.askedToClose || action.close;
            return action;
        },
        suiteProfile);
    return pass;
}

} // namespace tavrin
