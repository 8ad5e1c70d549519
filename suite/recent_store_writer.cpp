#include "recent_store_writer.h"

#include "recent_store.h"

#include <QDeadlineTimer>
#include <QFutureWatcher>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <limits>

namespace Tavrin {

RecentStoreWriter::RecentStoreWriter(QObject *parent)
    : QObject(parent)
{
}

// The pool finishes what it was given when the program ends: a push handed over still lands.
RecentStoreWriter::~RecentStoreWriter() = default;

void RecentStoreWriter::setRetryTiming(int attemptWaitMs, int giveUpMs)
{
    m_attemptWaitMs = attemptWaitMs;
    m_giveUpMs = giveUpMs;
}

void RecentStoreWriter::push(const QString &file, const QString &path)
{
    // One try without waiting: the common case lands here and now.
    if (RecentStore::push(file, path, 0))
        return;
    ++m_pending;
    emit deferred(path);
    // The worker reports each failed try as progress and its result (the tries it took, or 0
    // when it gave up) through a watcher that lives here, on this object's thread.
    auto *watcher = new QFutureWatcher<int>(this);
    connect(watcher, &QFutureWatcher<int>::progressValueChanged, this,
            [this, path](int attempt) {
                if (attempt > 0)
                    emit attemptFailed(path, attempt);
            });
    connect(watcher, &QFutureWatcher<int>::finished, this, [this, watcher, path] {
        --m_pending;
        const int attempts = watcher->future().resultCount() > 0 ? watcher->result() : 0;
        watcher->deleteLater();
        if (attempts > 0) {
            emit landed(path, attempts);
        } else {
            //: Why a document is missing from the recent documents list; %1 is the document.
            emit failed(path,
                        tr("another program kept the list of recent documents locked, so %1 is not in it").arg(path));
        }
    });
    const int attemptWaitMs = m_attemptWaitMs;
    const int giveUpMs = m_giveUpMs;
    watcher->setFuture(QtConcurrent::run([file, path, attemptWaitMs, giveUpMs](QPromise<int> &promise) {
        promise.setProgressRange(0, std::numeric_limits<int>::max());
        const QDeadlineTimer deadline(giveUpMs);
        for (int attempt = 1;; ++attempt) {
            if (RecentStore::push(file, path, attemptWaitMs)) {
                promise.addResult(attempt);
                return;
            }
            if (deadline.hasExpired()) {
                promise.addResult(0);
                return;
            }
            promise.setProgressValue(attempt);
        }
    }));
}

} // namespace Tavrin
