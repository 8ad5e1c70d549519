/*
 * Keeps a button in step with an action's enabled state and status tip, and turns its clicks into
 * triggers.
 */
#include "action_button.h"

#include <QAbstractButton>
#include <QAction>

namespace tavrin {

void plugAction(QAbstractButton *button, QAction *action)
{
    const auto follow = [button, action] {
        button->setEnabled(action->isEnabled());
        button->setStatusTip(action->statusTip());
    };
    // Applies the current state now, since changed fires only on later edits.
    follow();
    QObject::connect(action, &QAction::changed, button, follow);
    QObject::connect(button, &QAbstractButton::clicked, action, [action] { action->trigger(); });
}

} // namespace tavrin
