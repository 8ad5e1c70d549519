#pragma once

#include <QString>

#include <functional>

class QFont;
class QHBoxLayout;
class QListWidget;
class QObject;

namespace tavrin {

// The home screen's sidebar, added to `body`: its entries run `run` with their key when clicked or
// activated from the keyboard. `windowFont` is the font the fallback faces are looked up in.
QListWidget *buildHomeSidebar(QHBoxLayout *body, const QFont &windowFont, QObject *context,
                              const std::function<void(const QString &key)> &run);

} // namespace tavrin
