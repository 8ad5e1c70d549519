#include "settings_decisions.h"

#include "brand.h"

namespace tavrin {

QString profileAsideName(const QString &profileRoot, const QDateTime &when)
{
    return profileRoot + QLatin1Char('.') + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

ProfileReset decideProfileReset(const QString &profileRoot, bool profileExists, bool engineRunning,
                                const QDateTime &when, bool asideTaken)
{
    if (engineRunning)
        return {ProfileReset::Kind::Refuse, {},
                QStringLiteral("The engine profile is in use by a running TAVRIN document window. Close all "
                               "documents and try again.")};
    if (!profileExists)
        return {ProfileReset::Kind::Nothing, {},
                QStringLiteral("There is no engine profile yet; it is made at the next start of a document.")};
    const QString aside = profileAsideName(profileRoot, when);
    if (asideTaken)
        return {ProfileReset::Kind::Refuse, {},
                QStringLiteral("The engine profile was reset a moment ago (%1 exists). Try again in a second.")
                    .arg(aside)};
    return {ProfileReset::Kind::Rename, aside,
            QStringLiteral("The engine profile was reset. The old one is kept as %1; a new one is made at the next "
                           "start of a document.")
                .arg(aside)};
}

QStringList editionRecentFiles(const QString &organizationDataFolder)
{
    QStringList files;
    for (const Tavrin::AppKind kind : {Tavrin::Write, Tavrin::Sheets, Tavrin::Present})
        files << QStringLiteral("%1/%2/tavrin-suite.ini").arg(organizationDataFolder, Tavrin::brandFor(kind).applicationName);
    return files;
}

} // namespace tavrin
