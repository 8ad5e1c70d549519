/*
 * Lays out the module tiles two to a row in a grid that takes the column's spare height (stretch
 * 1), and connects each tile through plugAction to the action the set holds for that tile's exe.
 */
#include "tile_grid.h"

#include "action_button.h"
#include "home_action_set.h"
#include "module_tile.h"
#include "tile_button.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace tavrin {

void buildTileGrid(QVBoxLayout *column, const HomeActionSet &actions)
{
    auto *tileGrid = new QGridLayout;
    tileGrid->setSpacing(32);
    column->addLayout(tileGrid, 1);
    const QList<ModuleTile> tiles = moduleTiles();
    for (int i = 0; i < tiles.size(); ++i) {
        const ModuleTile &tile = tiles.at(i);
        auto *button = new TileButton(tile.title, tile.subtitle, tile.glyph, tile.accent, tile.accentDark);
        // Tile i goes to row i / 2, column i % 2; the fifth tile (i = 4) lands at row 2, column 0.
        tileGrid->addWidget(button, i / 2, i % 2);
        if (i == 0)
            button->setFocus(); // the window opens with the focus on the first tile, without its ring
        plugAction(button, actions.tile(tile.exe));
    }
}

} // namespace tavrin
