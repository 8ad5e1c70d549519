#pragma once

class HomeActionSet;
class QVBoxLayout;

namespace tavrin {

// The grid of module tiles, added to `column`; a tile triggers the action that starts its module.
// The first tile takes the focus.
void buildTileGrid(QVBoxLayout *column, const HomeActionSet &actions);

} // namespace tavrin
