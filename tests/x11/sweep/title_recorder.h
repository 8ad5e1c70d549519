#pragma once

#include <QMutex>
#include <QSemaphore>
#include <QSet>
#include <QString>
#include <QThread>

#include <atomic>

namespace tavrin::test {

// Remembers every _NET_WM_NAME that any newly created top-level window carries, however briefly
// the window lives: a thread of its own reads each title as soon as the X server reports it.
class TitleRecorder : public QThread
{
public:
    TitleRecorder();
    ~TitleRecorder() override;

    bool isValid() const { return m_valid; }
    QSet<QString> titlesSeen() const;

protected:
    void run() override;

private:
    mutable QMutex m_mutex;
    QSet<QString> m_titles;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_valid{false};
    QSemaphore m_watching;
};

} // namespace tavrin::test
