#pragma once

class HomeActionSet;
class QFont;
class QHBoxLayout;
class QListWidget;

namespace tavrin {

// The home screen's sidebar, added to `body`: an entry triggers its command's action when clicked
// or activated from the keyboard. `windowFont` is the font the fallback faces are looked up in.
QListWidget *buildHomeSidebar(QHBoxLayout *body, const HomeActionSet &actions);

} // namespace tavrin
