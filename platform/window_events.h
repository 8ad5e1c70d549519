#pragma once

#include <QObject>

// Tells the title sweep when the desktop's windows changed in a way it cares about: a top-level
// window appeared or a window's title changed. Where these events are not known to arrive for every
// change, the sweep keeps its timer at full pace as well.
namespace tavrin::platform {

class WindowEventsPrivate;

class WindowEvents : public QObject
{
    Q_OBJECT

public:
    explicit WindowEvents(QObject *parent = nullptr);
    ~WindowEvents() override;

    // Whether the events tell of every change, so that a timer is only a safety net: X11 with a
    // reachable display. Windows keeps its timer: its hooks are not proven on every system.
    bool replacesTimer() const;

signals:
    // A window appeared or was retitled; several changes close together may come as one signal.
    void windowsChanged();

private:
    WindowEventsPrivate *d;
};

} // namespace tavrin::platform
