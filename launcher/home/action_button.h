#pragma once

class QAbstractButton;
class QAction;

namespace tavrin {

// Makes `button` offer `action`: a click triggers it, and the button follows its enabled state
// and status tip. The button keeps its own text, which suits the place it sits in.
void plugAction(QAbstractButton *button, QAction *action);

} // namespace tavrin
