/*
 * Maps the three editions and the launcher to the settings paths of their recent stores, reads
 * those stores in a fixed order and checks each listed path on disk. It then folds the results
 * into table rows that are deduplicated and sorted newest first. recentSources produces the list
 * that readRecentDocuments consumes, and recentRows takes that output. The order of the sources
 * therefore decides which store wins a duplicate path, and the order in which missing files
 * appear. recentStoreFor uses the same edition table to choose where a document the launcher opens
 * is recorded.
 */
#include "recent_documents.h"

#include "home_action.h"
#include "launch_map.h"
#include "recent_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace tavrin {

namespace {

// Pairs an edition's application name, which selects its settings path, with the module id that
// opens the documents from that store.
struct EditionStore
{
    const char *applicationName;
    const char *moduleId;
};

// The stores are read in this order, so an earlier edition's entry wins a path that several stores
// hold.
const EditionStore kEditions[] = {
    {"Tavrin Write", "TavrinWrite.exe"},
    {"Tavrin Sheets", "TavrinSheets.exe"},
    {"Tavrin Present", "TavrinPresent.exe"},
};

// The launcher's own application name, whatever the running program is called (tests).
const char kLauncherName[] = "TAVRIN Meridel";

} // namespace

QList<RecentSource> recentSources()
{
    QList<RecentSource> sources;
    for (const EditionStore &edition : kEditions) {
        sources << RecentSource{Tavrin::RecentStore::settingsPathOf(QString::fromLatin1(edition.applicationName)),
                                QString::fromLatin1(edition.moduleId)};
    }
    // The launcher's store comes last and has an empty module id, so its entries keep an empty
    // module when moduleForDocument finds none for their path.
    sources << RecentSource{Tavrin::RecentStore::settingsPathOf(QString::fromLatin1(kLauncherName)), QString()};
    return sources;
}

QString recentStoreFor(const QString &moduleId)
{
    for (const EditionStore &edition : kEditions) {
        if (moduleId == QLatin1String(edition.moduleId))
            return Tavrin::RecentStore::settingsPathOf(QString::fromLatin1(edition.applicationName));
    }
    // Any id not in kEditions, including an empty one, falls back to the launcher's own store.
    return Tavrin::RecentStore::settingsPathOf(QString::fromLatin1(kLauncherName));
}

QList<RecentDocument> readRecentDocuments(const QList<RecentSource> &sources)
{
    QList<RecentDocument> documents;
    for (const RecentSource &source : sources) {
        for (const QString &path : Tavrin::RecentStore::load(source.file)) {
            const QFileInfo info(path);
            // isFile is false for directories as well as for absent paths, so an entry naming a
            // folder counts as missing.
            const bool exists = info.isFile();
            documents << RecentDocument{path, source.moduleId, exists, exists ? info.lastModified() : QDateTime()};
        }
    }
    return documents;
}

QList<RecentRow> recentRows(const QList<RecentDocument> &documents)
{
    QList<RecentRow> rows;
    QSet<QString> seen;
    for (const RecentDocument &document : documents) {
        // Duplicates are matched on the exact path string, so two spellings of one file (different
        // case or separators) each get a row.
        if (seen.contains(document.path))
            continue;
        seen.insert(document.path);
        const QFileInfo info(document.path);
        RecentRow row;
        row.path = document.path;
        row.name = info.fileName();
        row.type = info.suffix().toUpper();
        row.location = QDir::toNativeSeparators(info.absolutePath());
        row.missing = !document.exists;
        row.modified = row.missing ? QString() : recentDateText(document.modified);
        // -1 is below every time after the epoch, so the descending sort puts missing rows after
        // all the others.
        row.sortTime = row.missing ? -1 : document.modified.toMSecsSinceEpoch();
        // The module found from the path takes precedence over the store's module; the store's
        // module is used only when the path maps to none.
        row.moduleId = moduleForDocument(document.path);
        if (row.moduleId.isEmpty())
            row.moduleId = document.moduleId;
        rows << row;
    }
    // Stable: equal times and the missing files keep the stores' order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const RecentRow &a, const RecentRow &b) { return a.sortTime > b.sortTime; });

    return rows;
}

QString recentDateText(const QDateTime &time)
{
    return time.toString(QStringLiteral("MM/dd/yyyy h:mm AP"));
}

QString missingFileText(const QString &path)
{
    return QStringLiteral("File not found: %1").arg(QDir::toNativeSeparators(path));
}

} // namespace tavrin
