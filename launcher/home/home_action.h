#pragma once

#include "pictograph.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

// What an action key of the home screen (sidebar, quick actions, export options) does, as a value
// that HomeWindow::onSidebarAction carries out.
namespace tavrin {

struct HomeAction
{
    enum class Kind {
        Nothing,      // an unknown key, or one that only selects something on the screen
        Quit,         // end the event loop
        About,        // the about box
        Help,         // the help box
        OpenDocument, // the open dialog, then the module that matches the chosen file's suffix
        RecentFiles,  // the dialog with every recent document
        Launch,       // HomeWindow::launch(moduleId, arguments)
    };

    Kind kind = Kind::Nothing;
    QString moduleId;
    QStringList arguments;
};

// Keys compare exactly and case-sensitively.
HomeAction homeAction(const QString &key);

// A command of the home screen, made once as a QAction and offered by the sidebar, the quick
// actions, the export options and the keyboard.
struct HomeCommand
{
    QString key;        // what homeAction() carries out
    QString objectName; // the action's name, by which it is found
    QString text;       // plain words, in the user's language
    look::Pictograph pictograph; // drawn on its icon
    QString statusTip;  // in the user's language
    // The window-wide shortcut; only the ones the help box names, so the keyboard stays as it was.
    QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey;
};

// Every command, each key once, its words translated when this is called.
QList<HomeCommand> homeCommands();

// The module that opens a document chosen in the open dialog, by the text after the last dot of
// its name in lower case; an empty string when the suffix is not one the suite opens.
QString moduleForDocument(const QString &path);

// The lower-case suffixes moduleForDocument routes: what the open dialog offers and the home
// window accepts when documents are dropped on it.
QStringList documentSuffixes();

// The texts of the about and help boxes, in the user's language.
QString aboutText();
QString helpText();

} // namespace tavrin
