#pragma once

class QApplication;

namespace tavrin {

// Identity and default font of the launcher, in the order the application expects them.
void applyLauncherIdentity(QApplication &app);

// The launcher's entry: application object, identity, font, home window, event loop.
int runLauncher(int argc, char **argv);

} // namespace tavrin
