#include "window_events.h"

// Windows: the sweep's timer finds new and retitled windows; no event source yet.
namespace tavrin::platform {

class WindowEventsPrivate
{
};

WindowEvents::WindowEvents(QObject *parent)
    : QObject(parent)
    , d(nullptr)
{
}

WindowEvents::~WindowEvents() = default;

bool WindowEvents::isWatching() const
{
    return false;
}

} // namespace tavrin::platform
