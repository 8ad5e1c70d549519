#pragma once

#include <QObject>
#include <QString>

namespace Tavrin {

// Records opened documents in a recent store without ever blocking the GUI thread and without
// ever losing one silently: a push lands at once when the store is free; when another program
// holds it, a worker thread retries until it lands, and says so when it has to give up.
class RecentStoreWriter : public QObject
{
    Q_OBJECT

public:
    explicit RecentStoreWriter(QObject *parent = nullptr);
    ~RecentStoreWriter() override;

    // How long one try of the worker waits for the lock, and when it gives up altogether.
    void setRetryTiming(int attemptWaitMs, int giveUpMs);

    // Puts `path` at the front of the store at `file`.
    void push(const QString &file, const QString &path);

    // Pushes handed to the worker and not landed or given up yet.
    int pending() const { return m_pending; }

    static constexpr int kAttemptWaitMs = 2000;
    static constexpr int kGiveUpMs = 120000;

signals:
    // The store was busy: the push goes on in the background.
    void deferred(const QString &path);
    // A deferred push landed after `attempts` tries.
    void landed(const QString &path, int attempts);
    // A try of the worker found the store still busy.
    void attemptFailed(const QString &path, int attempt);
    // The push could not be recorded; `reason` is for the user.
    void failed(const QString &path, const QString &reason);

private:
    int m_attemptWaitMs = kAttemptWaitMs;
    int m_giveUpMs = kGiveUpMs;
    int m_pending = 0;
};

} // namespace Tavrin
