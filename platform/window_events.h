#pragma once

#include <QObject>

// Tells the title sweep when the desktop's windows changed in a way it cares about: a top-level
// window appeared or a window's title changed. Where the window system offers no such events the
// source watches nothing, and the sweep relies on its timer alone.
namespace tavrin::platform {

class WindowEventsPrivate;

class WindowEvents : public QObject
{
    Q_OBJECT

public:
    explicit WindowEvents(QObject *parent = nullptr);
    ~WindowEvents() override;

    // Whether events arrive; false without a reachable window system.
    bool isWatching() const;

signals:
    // A window appeared or was retitled; several changes close together may come as one signal.
    void windowsChanged();

private:
    WindowEventsPrivate *d;
};

} // namespace tavrin::platform
