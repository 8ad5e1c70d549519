#pragma once

#include <QString>

#include <functional>

class QObject;
class QVBoxLayout;

namespace tavrin {

// "Quick Actions": its title and the grid of four buttons, added to `column`; a button runs `run`
// with its action key.
void buildQuickActions(QVBoxLayout *column, QObject *context, const std::function<void(const QString &key)> &run);

} // namespace tavrin
