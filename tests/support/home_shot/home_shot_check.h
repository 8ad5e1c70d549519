#pragma once

#include <QStringList>

class QImage;

namespace tavrin::test {

// What is wrong with a picture of the home window, one line per fault; empty when it shows the
// home window as the layout draws it: the header's colour across the top, the gold rule under it,
// and each module tile's accent colours in its own cell of the two-column grid, Writer first.
QStringList homeShotFaults(const QImage &shot);

} // namespace tavrin::test
