#include "sweep_owner.h"

#include "title_sweep.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

namespace tavrin {

QString SweepOwner::lockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
#ifdef Q_OS_WIN
    const QString display = QStringLiteral("desktop"); // the runtime folder is already the user's session's
#else
    QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        display = QStringLiteral("none");
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    display.replace(unsafe, QStringLiteral("_"));
#endif
    return folder + QStringLiteral("/tavrin-sweep-") + display + QStringLiteral(".lock");
}

SweepOwner::SweepOwner(QObject *parent, int intervalMs)
    : QObject(parent)
    , m_lock(lockPath())
    , m_timer(new QTimer(this))
{
    // The lock is held for the life of the sweeper: only a dead holder makes it stale, never age.
    m_lock.setStaleLockTime(0);
    connect(m_timer, &QTimer::timeout, this, [this] { tick(); });
    m_timer->start(intervalMs);
}

SweepOwner::~SweepOwner()
{
    if (m_sweeping)
        m_lock.unlock();
}

void SweepOwner::tick()
{
    if (!m_sweeping) {
        m_sweeping = m_lock.tryLock(0);
        if (!m_sweeping)
            return;
        emit sweepingStarted();
    }
    if (!rewriteOfficeTitles() && !m_noWindowSystemNoted) {
        m_noWindowSystemNoted = true;
        emit noWindowSystem();
    }
    emit passDone();
}

} // namespace tavrin
