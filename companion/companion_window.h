#pragma once

#include "companion_identity.h"

#include <functional>

class QBoxLayout;
class QMainWindow;
class QPushButton;
class QString;
class QWidget;

namespace tavrin {

// A button of a companion window: named for screen readers, and reached by Tab only, so the frame
// that marks keyboard focus never follows a click.
QPushButton *companionButton(const QString &text, const QString &accessibleName, QWidget *parent);

// The row under a document list: "Add Documents..." and a flat "Remove", added to `layout`.
struct DocumentButtons
{
    QPushButton *add = nullptr;
    QPushButton *remove = nullptr;
};
DocumentButtons addDocumentButtons(QBoxLayout *layout, QWidget *parent);

// The window's title and its menus: File (Add Documents... when `addDocuments` is given, and Quit)
// and Help (About).
void setUpCompanionWindow(QMainWindow *window, const CompanionIdentity &identity,
                          const std::function<void()> &addDocuments = {});

// The suite's look on the window's parts, focus frames included, and a size that fits the screen;
// once its central widget is set and its designed size given.
void styleCompanionWindow(QMainWindow *window);

} // namespace tavrin
