#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The desktop's top-level windows as the title sweep sees them: list them, read what the sweep
// decides on, and carry out what it decided. Qt-free, so that the Windows build of this layer
// (top_windows_win.cpp, EnumWindows and the user32 window calls) compiles with MinGW and MSVC alike;
// the X11 build (top_windows_x11.cpp) talks xcb.
namespace tavrin::platform {

// A native window handle: an HWND on Windows, an X window id on X11.
using WindowHandle = std::uintptr_t;

// What the window source knows about one top-level window.
struct TopWindow
{
    WindowHandle handle = 0;
    // Shown to the user: IsWindowVisible on Windows; on X11 a WM_STATE of Normal or Iconic, or,
    // without a window manager, mapped and viewable.
    bool visible = false;
    // The whole title in UTF-16, never cut. Read only for visible windows; empty when the window
    // has no title or its title could not be read completely.
    std::u16string title;
    // The engine's start centre recognised by its window class (on X11 its title is just the
    // engine's name, which alone would not tell it apart).
    bool engineStartCentre = false;
    // The window belongs to the engine: its process runs the engine's program (soffice.bin), or,
    // on X11 where a window names no process, its class is one of the engine's ("libreoffice...").
    // Other programs' windows are never touched, whatever their titles say.
    bool engineOwned = false;
    // The window's engine process runs on the suite's profile: its command line carries the
    // suite's profile argument. A user's own engine on another profile is not the suite's business.
    // On X11 read from /proc/<_NET_WM_PID>/cmdline; on Windows from the owning process's command
    // line, or, where that cannot be read, assumed for every engine window.
    bool suiteProfile = false;
    // A sweep of any suite process has already brought this window to the front once: the mark
    // sits on the window itself, so a sweep that takes over from another does not raise it again.
    bool raisedMark = false;
};

// What to do with one window; several parts may apply (retitle and raise).
struct WindowAction
{
    bool close = false;                    // ask the window to close; nobody waits for it
    std::optional<std::u16string> newTitle; // set this as the window's title
    bool raise = false;                    // show it, put it on top and give it the focus, and
                                           // mark it as raised (TopWindow::raisedMark)

    bool isNothing() const { return !close && !newTitle && !raise; }
};

// A Wayland session: there a program may neither close nor raise another program's windows, and
// the engine's native windows are out of an X11 client's sight. Always false on Windows.
bool isWaylandSession();

// Called once per top-level window with what the source read; returns what to do with it.
using WindowDecider = std::function<WindowAction(const TopWindow &)>;

// One pass over every top-level window of the desktop, on the calling thread: `decide` is called
// once per window and its actions are carried out before the function returns (on X11 all windows
// are read first and acted on together, so the pass costs a fixed number of round trips).
// Results of the window operations are not examined. Returns false, and does nothing, when there
// is no window system this layer can reach (a Wayland session without an X display).
// `suiteProfileArgument` ("-env:UserInstallation=<URL>") tells the suite's engine processes apart
// (TopWindow::suiteProfile); when empty, no window is the suite's.
bool sweepTopWindows(const WindowDecider &decide, const std::u16string &suiteProfileArgument = {});

} // namespace tavrin::platform
