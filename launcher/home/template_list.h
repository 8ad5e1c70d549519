#pragma once

#include <QString>

#include <functional>

class QComboBox;
class QObject;
class QVBoxLayout;

namespace tavrin {

// "Create From Template": its title and the template list, added to `column`. A template the user
// chooses runs `choose` with the entry's English title (HomeTemplate::title), whatever language the
// list is shown in; `keyFilter` watches the list's wheel and arrow keys.
QComboBox *buildTemplateList(QVBoxLayout *column, QObject *keyFilter,
                             const std::function<void(const QString &title)> &choose);

} // namespace tavrin
