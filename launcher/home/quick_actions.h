#pragma once

class HomeActionSet;
class QVBoxLayout;

namespace tavrin {

// "Quick Actions": its title and the grid of four buttons, added to `column`; a button triggers its
// command's action.
void buildQuickActions(QVBoxLayout *column, const HomeActionSet &actions);

} // namespace tavrin
