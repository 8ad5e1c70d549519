#include "settings_actions.h"

#include "engine_profile.h"
#include "recent_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavrin {

ProfileReset resetSuiteEngineProfile(const QString &applicationDir)
{
    const EngineProfile profile = suiteEngineProfile(applicationDir);
    const QDateTime now = QDateTime::currentDateTime();
    ProfileReset reset = decideProfileReset(profile.root, QFileInfo(profile.root).isDir(), suiteEngineRunning(profile),
                                            now, QFileInfo::exists(profileAsideName(profile.root, now)));
    if (reset.kind == ProfileReset::Kind::Rename && !QDir().rename(profile.root, reset.asidePath))
        reset = {ProfileReset::Kind::Refuse, {},
                 //: %1 is the folder the profile was to be kept aside as
                 QCoreApplication::translate("ProfileReset",
                                             "The engine profile could not be renamed to %1; it was left as it is.")
                     .arg(reset.asidePath)};
    return reset;
}

bool clearEditionRecentLists()
{
    bool all = true;
    // The editions keep their lists in their own application-data folders, beside this program's.
    const QString ownFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QStringList files = editionRecentFiles(QFileInfo(ownFolder).path());
    for (const QString &file : files)
        // A program that never listed anything has no file, and none is made for it.
        all = (!QFileInfo::exists(file) || Tavrin::RecentStore::clear(file)) && all;
    return all;
}

} // namespace tavrin
