/*
 * Builds the parts that every companion program's main window shares: buttons, actions, the File
 * and Help menus, the row of document buttons and the window's look and size. setUpCompanionWindow
 * returns the menu actions. Its addDocuments action can be passed to addDocumentButtons, so the
 * menu item and the button share one action and one enabled state. styleCompanionWindow is best
 * called once the window has its designed size, because it fits that size to the screen.
 */
#include "companion_window.h"

#include "look.h"
#include "window_fit.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace tavrin {

// The texts of this file and of companion_identity.cpp are translated under one heading,
// "CompanionWindow": the parts every companion program shares.

QPushButton *companionButton(const QString &text, const QString &accessibleName, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setAccessibleName(accessibleName);
    // With Tab-only focus a mouse click never moves focus to the button, so the focus frame
    // appears only when the keyboard is used.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QAction *companionAction(QWidget *window, const char *name, const QString &text, const QString &statusTip,
                         QKeySequence::StandardKey key)
{
    auto *action = new QAction(text, window);
    // The fixed name, such as "fileQuit", lets findChild locate the action whatever language its
    // text is in.
    action->setObjectName(QLatin1String(name));
    action->setStatusTip(statusTip);
    // UnknownKey, the default, leaves the action with no shortcut; the Remove action is made this
    // way.
    if (key != QKeySequence::UnknownKey)
        action->setShortcut(key);
    return action;
}

QPushButton *actionButton(QAction *action, const QString &text, const QString &accessibleName, QWidget *parent)
{
    QPushButton *button = companionButton(text, accessibleName, parent);
    // The button copies the action's state now and follows enabledChanged afterwards. Clicking
    // calls trigger, so the button runs the same slots as the menu item. `action` must not be
    // null.
    button->setEnabled(action->isEnabled());
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::enabledChanged, button, &QPushButton::setEnabled);
    return button;
}

DocumentButtons addDocumentButtons(QBoxLayout *layout, QWidget *parent, QAction *add)
{
    DocumentButtons commands;
    // `add` is used as given and read by actionButton, so it must be a live action.
    commands.add = add;
    commands.remove =
        companionAction(parent, "fileRemoveDocuments", QCoreApplication::translate("CompanionWindow", "&Remove"),
                        QCoreApplication::translate("CompanionWindow", "Take the selected documents off the list"));
    auto *row = new QHBoxLayout;
    row->addWidget(actionButton(add, QCoreApplication::translate("CompanionWindow", "Add Documents..."),
                                QCoreApplication::translate("CompanionWindow", "Add documents"), parent));
    //: Button under the document list that takes the selected documents off it
    const QString removeText = QCoreApplication::translate("CompanionWindow", "Remove");
    // The button's text has no mnemonic, unlike the action's "&Remove"; the accessible name spells
    // out what is removed.
    const QString removeName = QCoreApplication::translate("CompanionWindow", "Remove selected documents");
    QPushButton *remove = actionButton(commands.remove, removeText, removeName, parent);
    // This sets QPushButton's flat property, so the button is drawn without a raised bevel.
    remove->setProperty("flat", true);
    row->addWidget(remove);
    // The stretch keeps both buttons at the left of the row.
    row->addStretch(1);
    layout->addLayout(row);
    return commands;
}

CompanionActions setUpCompanionWindow(QMainWindow *window, const CompanionIdentity &identity,
                                      const std::function<void()> &addDocuments)
{
    window->setWindowTitle(identity.title);
    CompanionActions commands;

    QMenu *fileMenu = window->menuBar()->addMenu(QCoreApplication::translate("CompanionWindow", "&File"));
    // An empty function leaves out both the Add Documents item and the separator after it.
    if (addDocuments) {
        commands.addDocuments = companionAction(
            window, "fileAddDocuments", QCoreApplication::translate("CompanionWindow", "&Add Documents..."),
            QCoreApplication::translate("CompanionWindow", "Choose documents to add to the list"), QKeySequence::Open);
        QObject::connect(commands.addDocuments, &QAction::triggered, window, addDocuments);
        fileMenu->addAction(commands.addDocuments);
        fileMenu->addSeparator();
    }
    commands.quit =
        companionAction(window, "fileQuit", QCoreApplication::translate("CompanionWindow", "&Quit"),
                        QCoreApplication::translate("CompanionWindow", "Close this window"), QKeySequence::Quit);
    // Quit goes through QWidget::close, so the window's usual close handling runs, as with the
    // title bar's close button.
    QObject::connect(commands.quit, &QAction::triggered, window, &QWidget::close);
    fileMenu->addAction(commands.quit);
    QMenu *helpMenu = window->menuBar()->addMenu(QCoreApplication::translate("CompanionWindow", "&Help"));
    //: %1 is the program's name, e.g. TAVRIN Print Center
    commands.about = companionAction(window, "helpAbout",
                                     QCoreApplication::translate("CompanionWindow", "&About %1").arg(identity.title),
                                     QCoreApplication::translate("CompanionWindow", "Show the program's version"));
    // The identity is captured by copy, so the about box still works after the caller's identity
    // is gone.
    QObject::connect(commands.about, &QAction::triggered, window,
                     [window, identity] { showCompanionAbout(window, identity); });
    helpMenu->addAction(commands.about);
    return commands;
}

void styleCompanionWindow(QMainWindow *window)
{
    // Not on the window itself: a sheet there would reach the file dialogs and question boxes.
    window->setPalette(look::palette(look::Scheme::Day));
    look::styleWindowParts(window, companionStylesheet());
    // On a small or magnified screen the designed size gives way: the frame stays on the screen.
    const int edge = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    // For example, a frame width of 4 and a title bar of 22 give a frame of 8 by 30, which is
    // passed to fitWindow with no minimum size.
    const QSize frame(2 * edge, window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * edge);
    window->resize(fitWindow(window->size(), QSize(0, 0), window->screen()->availableGeometry().size(), frame).size);
}

} // namespace tavrin
