#pragma once

class QApplication;

namespace tavrin {

// Process-wide settings that must come before the application object starts its threads: the
// heap as one malloc arena (glibc), so that the few threads the launcher has (display connection,
// accessibility bus, painting) do not each reserve and touch an arena of their own.
void prepareLauncherProcess();

// Identity and default font of the launcher, in the order the application expects them.
void applyLauncherIdentity(QApplication &app);

// The launcher's entry: application object, identity, font, home window, event loop.
int runLauncher(int argc, char **argv);

} // namespace tavrin
