/*
 * Turns a label into a focusable control with a pointing-hand cursor. The filter, owned by the
 * label, swallows a left-button release and a press of Return, Enter or Space, and emits
 * activated() for each. Every other event goes on to the label.
 */
#include "label_activation.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

LabelActivation::LabelActivation(QLabel *label)
    : QObject(label)
{
    label->setFocusPolicy(Qt::StrongFocus);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
}

bool LabelActivation::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched);
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit activated();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            emit activated();
            return true;
        }
    }
    return false;
}
