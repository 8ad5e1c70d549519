#include "recent_documents.h"

#include "home_action.h"
#include "module_tile.h"
#include "recent_store.h"
#include "suite_identity.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QSet>
#include <QThreadPool>
#include <QWaitCondition>

#include <memory>

#include <algorithm>

namespace tavrin {

namespace {

// Workers of their own: a file on a hung mount holds one of these, never a thread others need.
// Never destroyed, so that the program's exit does not wait for a hung look.
QThreadPool *checkPool()
{
    static QThreadPool *pool = [] {
        auto *created = new QThreadPool;
        created->setMaxThreadCount(16);
        created->setExpiryTimeout(5000);
        return created;
    }();
    return pool;
}

// The files a worker is still looking at, across calls.
QMutex &inFlightMutex()
{
    static QMutex mutex;
    return mutex;
}

QSet<QString> &inFlight()
{
    static QSet<QString> paths;
    return paths;
}

} // namespace

QList<RecentSource> recentSources()
{
    QList<RecentSource> sources;
    const QStringList stores = Tavrin::RecentStore::editionStores();
    const QList<SuiteEdition> editions = suiteEditions();
    for (qsizetype i = 0; i < editions.size(); ++i)
        sources << RecentSource{stores.at(i), editions.at(i).moduleId};
    sources << RecentSource{Tavrin::RecentStore::launcherStore(), QString()};
    return sources;
}

QString recentStoreFor(const QString &moduleId)
{
    const QStringList stores = Tavrin::RecentStore::editionStores();
    const QList<SuiteEdition> editions = suiteEditions();
    for (qsizetype i = 0; i < editions.size(); ++i) {
        if (moduleId == editions.at(i).moduleId)
            return stores.at(i);
    }
    return Tavrin::RecentStore::launcherStore();
}

RecentFileAnswer probeRecentFile(const QString &path)
{
    const QFileInfo info(path);
    const bool exists = info.isFile();
    return {exists, exists ? info.lastModified() : QDateTime()};
}

QString notReachableText()
{
    //: Shown in the Date Modified column when a recent file's folder did not answer in time
    return QCoreApplication::translate("RecentTable", "not reachable");
}

QList<RecentDocument> readRecentDocuments(const QList<RecentSource> &sources, int timeLimitMs,
                                          const RecentFileProbe &probe)
{
    QList<RecentDocument> documents;
    for (const RecentSource &source : sources) {
        for (const QString &path : Tavrin::RecentStore::load(source.file))
            documents << RecentDocument{path, source.moduleId, false, QDateTime(), false};
    }

    // Shared with the workers, which may outlive this call when a file never answers.
    struct Round
    {
        QMutex mutex;
        QWaitCondition answered;
        QHash<QString, RecentFileAnswer> answers;
        int outstanding = 0;
    };
    const auto round = std::make_shared<Round>();
    QSet<QString> asked;
    for (const RecentDocument &document : std::as_const(documents)) {
        if (asked.contains(document.path))
            continue;
        asked.insert(document.path);
        {
            const QMutexLocker busy(&inFlightMutex());
            if (inFlight().contains(document.path))
                continue; // still hanging since an earlier look: not reachable now either
            inFlight().insert(document.path);
        }
        {
            const QMutexLocker locker(&round->mutex);
            ++round->outstanding;
        }
        const QString path = document.path;
        checkPool()->start([round, path, probe] {
            const RecentFileAnswer answer = probe(path);
            {
                const QMutexLocker busy(&inFlightMutex());
                inFlight().remove(path);
            }
            const QMutexLocker locker(&round->mutex);
            round->answers.insert(path, answer);
            --round->outstanding;
            round->answered.wakeAll();
        });
    }
    QHash<QString, RecentFileAnswer> answers;
    {
        QMutexLocker locker(&round->mutex);
        const QDeadlineTimer deadline(timeLimitMs);
        while (round->outstanding > 0 && round->answered.wait(&round->mutex, deadline)) {
        }
        answers = round->answers;
    }
    for (RecentDocument &document : documents) {
        const auto found = answers.constFind(document.path);
        document.reachable = found != answers.cend();
        if (document.reachable) {
            document.exists = found->exists;
            document.modified = found->modified;
        }
    }
    return documents;
}

QList<RecentRow> recentRows(const QList<RecentDocument> &documents)
{
    QList<RecentRow> rows;
    QSet<QString> seen;
    for (const RecentDocument &document : documents) {
        if (seen.contains(document.path))
            continue;
        seen.insert(document.path);
        const QFileInfo info(document.path);
        RecentRow row;
        row.path = document.path;
        row.name = info.fileName();
        row.type = info.suffix().toUpper();
        row.location = QDir::toNativeSeparators(info.absolutePath());
        row.unreachable = !document.reachable;
        row.missing = document.reachable && !document.exists;
        row.modified = row.unreachable ? notReachableText() : row.missing ? QString() : recentDateText(document.modified);
        row.sortTime = row.missing || row.unreachable ? -1 : document.modified.toMSecsSinceEpoch();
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
    const QLocale locale;
    // English keeps the list's own month-first form with a four-digit year; every other language
    // writes the date and time its own way.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return locale.toString(time, QStringLiteral("MM/dd/yyyy h:mm AP"));
    return locale.toString(time, QLocale::ShortFormat);
}

QString missingFileText(const QString &path)
{
    //: Tool tip of a recent file that is gone; %1 is its path
    return QCoreApplication::translate("RecentTable", "File not found: %1").arg(QDir::toNativeSeparators(path));
}

} // namespace tavrin
