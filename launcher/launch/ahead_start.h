#pragma once

class QObject;
class QWidget;

namespace tavrin {

class EngineAhead;

// The launcher's engine started ahead: made for `home`, started once the home window has painted
// its first frame (nothing competes with that frame), its decisions written to the launch log.
EngineAhead *engineAheadAfterFirstPaint(QWidget *home);

// The sign-in start: the engine started ahead with no window of the launcher's own. Returns the
// exit status.
int startEngineAheadAlone();

} // namespace tavrin
