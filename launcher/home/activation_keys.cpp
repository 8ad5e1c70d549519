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
        // The keypad's Enter comes with the keypad modifier; a held key starts its action once.
        if (activates && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (!key->isAutoRepeat())
                emit pressed();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
