#pragma once

#include "settings_decisions.h"

#include <QString>

namespace tavrin {

// Resets the suite's engine profile of the programs in `applicationDir` as decideProfileReset
// decides, now; returns what was done, with the message for the user (a failed rename turns into
// a refusal that says why).
ProfileReset resetSuiteEngineProfile(const QString &applicationDir);

// Clears the recent-document lists of the three editions; false when one could not be cleared.
bool clearEditionRecentLists();

} // namespace tavrin
