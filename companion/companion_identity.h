#pragma once

#include <QString>

class QWidget;

namespace tavrin {

// What makes a companion program (export, print center, settings) one of the suite's: its
// application name, its window title and its icon resource.
struct CompanionIdentity
{
    QString applicationName; // also names its per-user folders: "TAVRIN Export"
    QString title;           // window title and about box heading
    QString iconPath;        // a resource of the program, e.g. ":/icons/tavrin-export.png"
    QString summary;         // one line for the about box
};

// Organization, domain, application name and version; the window icon and the suite's look when a
// GUI runs.
void applyCompanionIdentity(const CompanionIdentity &identity);

// The suite's style sheet, as the launcher's brand colours give it, for a companion's QApplication.
QString companionStylesheet();

// The about box text of a companion program. Pure.
QString companionAboutText(const CompanionIdentity &identity);

// Shows the about box over `parent`.
void showCompanionAbout(QWidget *parent, const CompanionIdentity &identity);

} // namespace tavrin
