#pragma once

#include <QStringList>

// The program's arguments as the user gave them, after the application object has taken Qt's own
// options out of `argv`: on Unix the bytes decoded with every character kept (Qt's decoder drops
// a leading byte order mark, and a file may be named just that); on Windows the wide command line,
// each argument with every character kept for the same reason.
namespace tavrin::platform {

QStringList programArguments(int argc, char **argv);

} // namespace tavrin::platform
