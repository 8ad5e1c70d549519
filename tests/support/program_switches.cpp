/*
 * Both functions turn Qt's standard-path test mode off for one save only, so the file lands where
 * started programs read it, then put back the mode they found.
 */
#include "program_switches.h"

#include "suite_language.h"

#include <QStandardPaths>

namespace tavrin::test {

bool saveSwitchesForPrograms(const EngineAheadSettings &settings)
{
    const bool testMode = QStandardPaths::isTestModeEnabled();
    QStandardPaths::setTestModeEnabled(false);
    const bool saved = settings.save();
    // Restored whether or not the save succeeded.
    QStandardPaths::setTestModeEnabled(testMode);
    return saved;
}

bool saveLanguageForPrograms(const QString &tag)
{
    const bool testMode = QStandardPaths::isTestModeEnabled();
    QStandardPaths::setTestModeEnabled(false);
    const bool saved = saveLanguageSetting(tag);
    QStandardPaths::setTestModeEnabled(testMode);
    return saved;
}

} // namespace tavrin::test
