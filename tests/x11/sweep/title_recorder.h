#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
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
    // A window as it was when it was first mapped: what the user saw in its first frame.
    struct FirstMap
    {
        quint32 window = 0;
        QString title;        // its _NET_WM_NAME then (empty: none yet)
        QByteArray className; // the class part of its WM_CLASS, read as the map was reported
    };

    TitleRecorder();
    ~TitleRecorder() override;

    bool isValid() const { return m_valid; }
    // Whether a window that carried this title has been on the screen at some time.
    bool wasShown(const QString &title) const;
    // Whether a window that carried this title is on the screen now.
    bool isShown(const QString &title) const;
    // Every window that has been mapped, in the order of its first map.
    QList<FirstMap> firstMaps() const;

protected:
    void run() override;

private:
    struct Window
    {
        QSet<QString> titles;
        bool mapped = false;
        bool everMapped = false;
        QString title; // the latest one
    };

    // Whether a window that carried this title is in the given state.
    bool anyTitled(const QString &title, bool Window::*state) const;

    mutable QMutex m_mutex;
    QHash<quint32, Window> m_windows;
    QList<FirstMap> m_firstMaps;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_valid{false};
    QSemaphore m_watching;
};

} // namespace tavrin::test
