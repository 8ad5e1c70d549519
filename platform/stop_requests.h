#pragma once

#include <QObject>

// Requests from outside to stop a console program: SIGINT, SIGTERM and SIGHUP (Unix); Ctrl+C,
// Ctrl+Break and the console closing (Windows). They arrive as a Qt signal in the event loop of
// the thread that made the object, so that the program can end what it started and clean up.
namespace tavrin::platform {

class StopRequests : public QObject
{
    Q_OBJECT

public:
    // Watches from now on; one object at a time per process. The default handling comes back
    // when it is destroyed.
    explicit StopRequests(QObject *parent = nullptr);
    ~StopRequests() override;

    bool isWatching() const { return m_watching; }

signals:
    // The exit status a shell expects after that request: 128 + the signal's number (130 for an
    // interrupt, 143 for a termination, 129 for a hang-up; Windows maps its events to these).
    void requested(int exitStatus);

private:
    void deliver(int exitStatus);

    bool m_watching = false;
    void *m_notifier = nullptr; // Unix: the notifier on the signal pipe
};

} // namespace tavrin::platform
