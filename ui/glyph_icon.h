#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace tavrin::look {

// An icon drawn by our own code when it is first shown, at whatever size is asked: `glyph` (a
// pictograph or a few letters) in `ink`, over a rounded square of `fill` when `fill` is valid.
// Nothing is drawn, and no font is looked up, until a control shows it.
QIcon glyphIcon(const QString &glyph, const QColor &ink, const QColor &fill = QColor());

} // namespace tavrin::look
