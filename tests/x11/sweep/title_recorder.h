#pragma once

#include <QHash>
#include <QMutex>
#include <QSemaphore>
#include <QSet>
#include <QString>
#include <QThread>

#include <atomic>

namespace tavrin::test {

// Follows every newly created top-level window, however briefly it lives: a thread of its own
// reads each _NET_WM_NAME as soon as the X server reports it, and notes when the window is mapped,
// unmapped and destroyed. What it reports has reached the server in that order, so a window that
// is titled before it is mapped is not mistaken for one that was shown and closed again.
class TitleRecorder : public QThread
{
public:
    TitleRecorder();
    ~TitleRecorder() override;

    bool isValid() const { return m_valid; }
    // Whether a window that carried this title has been on the screen at some time.
    bool wasShown(const QString &title) const;
    // Whether a window that carried this title is on the screen now.
    bool isShown(const QString &title) const;

protected:
    void run() override;

private:
    struct Window
    {
        QSet<QString> titles;
        bool mapped = false;
        bool everMapped = false;
    };

    // Whether a window that carried this title is in the given state.
    bool anyTitled(const QString &title, bool Window::*state) const;

    mutable QMutex m_mutex;
    QHash<quint32, Window> m_windows;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_valid{false};
    QSemaphore m_watching;
};

} // namespace tavrin::test
