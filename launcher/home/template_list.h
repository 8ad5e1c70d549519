#pragma once

#include <QString>

#include <functional>

class QComboBox;
class QObject;
class QVBoxLayout;

namespace tavrin {

// "Create From Template": its title and the template list, added to `column`. A choice the user
// makes runs `choose` with the entry's title; `keyFilter` watches the list's wheel and arrow keys.
QComboBox *buildTemplateList(QVBoxLayout *column, QObject *keyFilter,
                             const std::function<void(const QString &title)> &choose);

} // namespace tavrin
