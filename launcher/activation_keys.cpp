#include "activation_keys.h"

#include <QAbstractItemView>
#include <QKeyEvent>

ActivationKeys::ActivationKeys(QAbstractItemView *view)
    : QObject(view)
{
    view->installEventFilter(this);
}

bool ActivationKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool activates = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
            || key->key() == Qt::Key_Space;
        if (activates && key->modifiers() == Qt::NoModifier) {
            emit pressed();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
