#pragma once

#include "work_control.h"

#include <QString>

namespace tavrin {

// Puts the engine's checked result `produced` at `target`. The result is first written to a
// temporary file in the target's folder and then renamed into place, so that a failure (a full
// disk, a lost mount) leaves the old file or nothing, never a part of a file. A target that is a
// link or read-only is refused, on every file system; without `replace` so is any existing
// target, also one that appeared while the engine ran. Empty on success, otherwise the reason in
// the user's language (cancelledReason() when `control` asked a copy across devices to stop).
QString placeResult(const QString &produced, const QString &target, bool replace, const WorkControl &control = {});

// Why an existing `target` may not be replaced (a link, read-only, not a file), or empty.
QString replaceRefusal(const QString &target);

// The reason given for a document whose work was stopped before it was done ("cancelled", in the
// user's language): what tells a cancelled document from a failed one.
QString cancelledReason();

} // namespace tavrin
