#pragma once

#include <QString>

#include <functional>

class QObject;
class QVBoxLayout;

namespace tavrin {

// The grid of module tiles, added to `column`; a tile runs `launchTile` with its module
// identifier. The first tile takes the focus.
void buildTileGrid(QVBoxLayout *column, QObject *context, const std::function<void(const QString &exe)> &launchTile);

} // namespace tavrin
