#pragma once

#include <QString>

// The engine's running processes, as far as the system lets a user see them.
namespace tavrin::platform {

// Whether an engine process (the engine's own program, soffice.bin) runs with `profileArgument`
// ("-env:UserInstallation=<URL>") on its command line. Where command lines of other processes
// cannot be read (Windows), an engine process running while the profile's lock file exists.
bool engineRunsOnProfile(const QString &profileArgument, const QString &lockFile);

} // namespace tavrin::platform
