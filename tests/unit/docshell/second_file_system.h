#pragma once

#include <QString>

// A folder on another file system than the temporary folder, for as long as the process runs:
// /dev/shm when it is one, otherwise a private tmpfs (root only, see PrivateMount). Empty when
// this machine offers neither.
QString secondFileSystemFolder();
