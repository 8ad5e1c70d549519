#pragma once

#include "companion_identity.h"

#include <QKeySequence>

#include <functional>

class QAction;
class QBoxLayout;
class QMainWindow;
class QPushButton;
class QString;
class QWidget;

namespace tavrin {

// A button of a companion window: named for screen readers, and reached by Tab only, so the frame
// that marks keyboard focus never follows a click.
QPushButton *companionButton(const QString &text, const QString &accessibleName, QWidget *parent);

// A command of a companion window, made once: named `name`, with its status tip and, where Qt has
// one, its standard key; the menu and the buttons that offer it all carry this action.
QAction *companionAction(QWidget *window, const char *name, const QString &text, const QString &statusTip,
                         QKeySequence::StandardKey key = QKeySequence::UnknownKey);

// A companion button that carries out `action`: a press triggers it, and it is enabled while the
// action is.
QPushButton *actionButton(QAction *action, const QString &text, const QString &accessibleName, QWidget *parent);

// The window's commands that setUpCompanionWindow() makes.
struct CompanionActions
{
    QAction *addDocuments = nullptr; // only when the window takes documents
    QAction *quit = nullptr;
    QAction *about = nullptr;
};

// The row under a document list: "Add Documents..." (carrying `add`) and a flat "Remove", added
// to `layout`; the commands of the two buttons.
struct DocumentButtons
{
    QAction *add = nullptr;
    QAction *remove = nullptr;
};
DocumentButtons addDocumentButtons(QBoxLayout *layout, QWidget *parent, QAction *add);

// The window's title, its commands and its menus: File (Add Documents... when `addDocuments` is
// given, and Quit) and Help (About).
CompanionActions setUpCompanionWindow(QMainWindow *window, const CompanionIdentity &identity,
                                      const std::function<void()> &addDocuments = {});

// The suite's look on the window's parts, focus frames included, and a size that fits the screen;
// once its central widget is set and its designed size given.
void styleCompanionWindow(QMainWindow *window);

} // namespace tavrin
