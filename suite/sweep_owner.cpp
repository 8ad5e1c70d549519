#include "sweep_owner.h"

#include "title_sweep.h"
#include "top_windows.h"
#include "window_events.h"

#include <QDir>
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
    // Kept to the characters a file name can always hold (a plain loop: no regular expression
    // engine is loaded for this at start-up).
    for (QChar &c : display) {
        const char16_t u = c.unicode();
        const bool safe = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.'
                          || u == '_' || u == '-';
        if (!safe)
            c = QLatin1Char('_');
    }
#endif
    return folder + QStringLiteral("/tavrin-sweep-") + display + QStringLiteral(".lock");
}

SweepOwner::SweepOwner(QObject *parent, int intervalMs, int safetyIntervalMs)
    : QObject(parent)
    , m_lock(lockPath())
    , m_timer(new QTimer(this))
    , m_closeFollowUp(new QTimer(this))
    , m_safetyIntervalMs(safetyIntervalMs)
    , m_waylandSession(platform::isWaylandSession())
{
    m_closeFollowUp->setSingleShot(true);
    connect(m_closeFollowUp, &QTimer::timeout, this, [this] { sweep(); });
    // The lock is held for the life of the sweeper: only a dead holder makes it stale, never age.
    m_lock.setStaleLockTime(0);
    connect(m_timer, &QTimer::timeout, this, [this] { tick(); });
    m_timer->setInterval(intervalMs);
    if (!m_waylandSession)
        m_timer->start();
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
        startSweeping();
    }
    sweep();
}

void SweepOwner::startSweeping()
{
    // A dialog asked to close is asked again at the usual pace until it has gone, as a window that
    // ignores one request (or comes back) sends no event of its own.
    m_closeFollowUp->setInterval(m_timer->interval());
    auto *events = new platform::WindowEvents(this);
    // Several events of one burst make one pass, run once the event loop is free again.
    connect(events, &platform::WindowEvents::windowsChanged, this, [this] {
        if (m_passPending)
            return;
        m_passPending = true;
        QTimer::singleShot(0, this, [this] {
            m_passPending = false;
            sweep();
        });
    });
    if (events->replacesTimer())
        m_timer->setInterval(m_safetyIntervalMs);
    emit sweepingStarted();
}

void SweepOwner::sweep()
{
    const SweepPass pass = rewriteOfficeTitles();
    if (pass.askedToClose)
        m_closeFollowUp->start();
    if (!pass.reached && !m_noWindowSystemNoted) {
        m_noWindowSystemNoted = true;
        emit noWindowSystem();
    }
    emit passDone();
}

} // namespace tavrin
