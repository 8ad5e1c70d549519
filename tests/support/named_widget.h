#pragma once

#include <QString>
#include <QWidget>

namespace tavrin::test {

// The first child of `window` of type T whose accessible name is `accessibleName`, or null: tests
// find controls as a screen reader names them.
template<typename T>
T *named(QWidget *window, const QString &accessibleName)
{
    for (T *widget : window->findChildren<T *>()) {
        if (widget->accessibleName() == accessibleName)
            return widget;
    }
    return nullptr;
}

} // namespace tavrin::test
