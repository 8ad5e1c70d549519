#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Seeding the engine profile's settings file (registrymodifications.xcu) with the suite's branding
// items without losing what the user and the engine keep there.
namespace tavrin {

// The branding items merged into a settings file, as XML text.
struct RegistryMerge
{
    bool ok = false;      // false: `current` is not a well-formed settings file
    QByteArray xml;       // the merged file when ok
    QString error;        // why `current` was refused
};

// Every property of `branding` (identified by its item's oor:path, the nodes down to it and its
// name) replaces the same property of `current` where it stands, and the item's other properties
// stay; a second copy of it is dropped. The properties not found are added as items at the end,
// under the prefix `current` binds to the registry namespace. Everything else (comments,
// processing instructions, escapes such as "&#xD;", layout) stays byte for byte; when nothing
// would change, `xml` is `current` itself. The branding's "ooSetupLastVersion" takes
// `engineVersion` when that is not empty. Pure.
RegistryMerge mergeRegistryItems(const QByteArray &current, const QByteArray &branding, const QString &engineVersion);

// The branding items alone as a new settings file (`engineVersion` as above). Pure.
RegistryMerge seedRegistry(const QByteArray &branding, const QString &engineVersion);

// `branding` with one more item: the engine's interface language ("UILocale" under
// /org.openoffice.Office.Linguistic/General) set to `engineLanguage` ("es", "en-US"). Unchanged
// when `engineLanguage` is empty or `branding` has no closing root tag. Pure.
QByteArray brandingWithLanguage(const QByteArray &branding, const QString &engineLanguage);

// What seeding did to the settings file.
struct SeedOutcome
{
    enum Kind {
        Created,         // there was none: the seed was written
        Merged,          // the branding items were written into the user's file
        Unchanged,       // the file already held the branding items
        ReplacedDamaged, // the file was not well-formed: kept aside as `movedAside`, the seed written
        NoSeed,          // no readable branding file: nothing was touched
        Failed,          // the file could not be written: `detail` says why
    };
    Kind kind = NoSeed;
    QString movedAside;
    QString detail;
};

// Seeds `settingsFile` from the branding file `seedSource`: creates it when missing, merges into
// it when well-formed, otherwise moves it aside as "<file>.damaged-<time>" (never deleting it)
// and writes the seed. The user's file is read as a stream and not written at all when it holds
// the branding already. Every write is atomic. `now` names the damaged copy. With
// `engineLanguage`, the engine's interface language is merged as one more branding item.
SeedOutcome seedSettingsFile(const QString &settingsFile, const QString &seedSource, const QString &engineVersion,
                             const QDateTime &now, const QString &engineLanguage = QString());

} // namespace tavrin
