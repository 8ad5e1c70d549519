/*
 * Pure helpers behind the settings' profile reset and recent lists: the aside name, the reset
 * decision and the paths of the editions' recent lists. None of them touches the file system; the
 * caller passes in the facts it found and acts on the returned Kind.
 */
#include "settings_decisions.h"

#include "recent_store.h"
#include "suite_identity.h"

#include <QCoreApplication>

namespace tavrin {

QString profileAsideName(const QString &profileRoot, const QDateTime &when)
{
    // A root ending in "user-profile" becomes "user-profile.<yyyyMMdd>-<HHmmss>"; the name has
    // one-second resolution, so two resets within the same second ask for the same name.
    return profileRoot + QLatin1Char('.') + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

ProfileReset decideProfileReset(const QString &profileRoot, bool profileExists, bool engineRunning,
                                const QDateTime &when, bool asideTaken)
{
    // A running engine is checked first, so the reset is refused even when no profile exists yet.
    if (engineRunning)
        return {ProfileReset::Kind::Refuse, {},
                //: %1 is the product's brand, which stays as it is
                QCoreApplication::translate("ProfileReset", "The engine profile is in use by a running %1 document "
                                                            "window. Close all documents and try again.")
                    .arg(QStringLiteral("TAVRIN"))};
    if (!profileExists)
        return {ProfileReset::Kind::Nothing, {},
                QCoreApplication::translate("ProfileReset", "There is no engine profile yet; it is made at the next "
                                                            "start of a document.")};
    const QString aside = profileAsideName(profileRoot, when);
    // The aside name is built before this check so that the refusal can name the folder that is in
    // the way.
    if (asideTaken)
        return {ProfileReset::Kind::Refuse, {},
                //: %1 is the folder the profile would be kept aside as
                QCoreApplication::translate("ProfileReset", "The engine profile was reset a moment ago (%1 exists). "
                                                            "Try again in a second.")
                    .arg(aside)};
    // asidePath is set only for Rename; Refuse and Nothing leave it empty.
    return {ProfileReset::Kind::Rename, aside,
            //: %1 is the folder the old profile is kept as
            QCoreApplication::translate("ProfileReset", "The engine profile was reset. The old one is kept as %1; a "
                                                        "new one is made at the next start of a document.")
                .arg(aside)};
}

QStringList editionRecentFiles(const QString &organizationDataFolder)
{
    QStringList files;
    // Each edition yields one path, built by storeIn from its application name under the shared
    // organisation folder.
    for (const SuiteEdition &edition : suiteEditions())
        files << Tavrin::RecentStore::storeIn(organizationDataFolder, edition.applicationName);
    return files;
}

} // namespace tavrin
