#pragma once

#include <QString>

namespace tavrin {

// The installed engine's version as its profile records it ("7.4"), read from the engine's own
// configuration data beside its program folder (share/registry/main.xcd) without starting it.
// Empty when that cannot be read.
QString installedEngineVersion(const QString &enginePath);

} // namespace tavrin
