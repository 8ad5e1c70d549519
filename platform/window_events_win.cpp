#include "window_events.h"

#include "window_change_hook.h"

#include <memory>

// Windows: out-of-context WinEvent hooks report windows shown and renamed in any process; Qt's
// event loop pumps the messages that carry them. Wine delivers none of them across processes, so
// nothing here has been seen to work outside a real Windows: the sweep's timer stays at full pace.
namespace tavrin::platform {

class WindowEventsPrivate
{
public:
    std::unique_ptr<WindowChangeHook> hook;
};

WindowEvents::WindowEvents(QObject *parent)
    : QObject(parent)
    , d(new WindowEventsPrivate)
{
    d->hook = std::make_unique<WindowChangeHook>([this](WindowChangeHook::Change, void *) { emit windowsChanged(); });
    if (!d->hook->isInstalled())
        d->hook.reset();
}

WindowEvents::~WindowEvents()
{
    delete d;
}

bool WindowEvents::replacesTimer() const
{
    return false;
}

} // namespace tavrin::platform
