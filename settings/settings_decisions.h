#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tavrin {

// The name the engine profile is kept aside under when it is reset: "user-profile.<yyyyMMdd-HHmmss>".
QString profileAsideName(const QString &profileRoot, const QDateTime &when);

// What resetting the engine profile would do now.
struct ProfileReset
{
    enum class Kind {
        Refuse,  // an engine runs on it: nothing is touched
        Nothing, // there is no profile yet
        Rename,  // keep it aside under asidePath; the next engine start seeds a new one
    };
    Kind kind = Kind::Nothing;
    QString asidePath;
    QString message; // for the user
};

// The decision for the profile at `profileRoot`. `asideTaken`: a folder of that name exists
// already (two resets within one second). Pure.
ProfileReset decideProfileReset(const QString &profileRoot, bool profileExists, bool engineRunning,
                                const QDateTime &when, bool asideTaken);

// The recent-list files of the three editions, whose data folders sit beside each other in
// `organizationDataFolder` (the parent of any suite program's own data folder). Pure.
QStringList editionRecentFiles(const QString &organizationDataFolder);

} // namespace tavrin
