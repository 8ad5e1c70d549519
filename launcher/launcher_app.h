#pragma once

#include "home_window.h"

class QApplication;

namespace tavrin {

// Process-wide settings that must come before the application object starts its threads: the
// heap as one malloc arena (glibc), so that the few threads the launcher has (display connection,
// accessibility bus, painting) do not each reserve and touch an arena of their own.
void prepareLauncherProcess();

// Identity, language and default font of the launcher, in the order the application expects them.
// Qt's own texts in the language are left for after the home window's first paint.
void applyLauncherIdentity(QApplication &app);

// When the launcher's home window asks to be shown. On X11 mapping a window goes through the
// window manager, which takes a few milliseconds that can pass while the home screen is built.
// Elsewhere the window is shown once it is built: a window shown on Windows is on screen at once,
// before anything is painted in it.
HomeWindow::Reveal homeWindowReveal();

// The launcher's entry: application object, identity, font, home window, event loop.
int runLauncher(int argc, char **argv);

} // namespace tavrin
