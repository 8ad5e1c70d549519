#pragma once

#include <QString>

// The engine's running processes, as far as the system lets a user see them.
namespace tavrin::platform {

// The process id of an engine process (the engine's own program, soffice.bin) running with
// `profileArgument` ("-env:UserInstallation=<URL>") on its command line, or 0. Where command
// lines of other processes cannot be read (Windows), an engine process running while the
// profile's lock file exists.
long long engineOnProfile(const QString &profileArgument, const QString &lockFile);

// Whether engineOnProfile finds one.
bool engineRunsOnProfile(const QString &profileArgument, const QString &lockFile);

// Whether the process `id` still runs (a zombie has ended).
bool processRunning(long long id);

} // namespace tavrin::platform
