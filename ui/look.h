#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QApplication;
class QMainWindow;

// The suite's look, built from the one palette: a QPalette per scheme for everything the toolkit
// draws itself (menus, popups, standard dialogs), style sheets for the day windows' parts, and the
// night style (night_style.h) for the home window's.
namespace tavrin::look {

enum class Scheme {
    Night, // navy and gold: the home window
    Day,   // the editions and the companions
};

// The scheme as a QPalette, disabled colours included.
QPalette palette(Scheme scheme);

// The Fusion style with the scheme's palette for the whole program, and no program-wide style
// sheet: the standard dialogs keep the toolkit's own controls, sizes and default-button mark.
void applyLook(QApplication &app, Scheme scheme);

// Sets `sheet` on the window's own parts (central widget, menu bar, tool bars, status bar), never
// on the window itself, so it cannot reach the dialogs the window opens. Call it once the central
// widget is in place.
void styleWindowParts(QMainWindow *window, const QString &sheet);

// The day windows' style sheet: the suite's navy and gold frame the window (menu bar, status
// bar), the body is paper, and the window's own `accent` is an accent only: the strip under the
// tool bar, the title and the main buttons; `accentDark` pressed, `accentLight` under the pointer.
QString daySheet(const QColor &accent, const QColor &accentDark, const QColor &accentLight);

// The frame that marks the control with keyboard focus in the day windows; it takes the place of
// padding, so nothing moves.
QString dayFocusSheet();

// A heading above a list in a day window.
QString sectionHeadingSheet();

// A light button on a status bar of the accent colour `accent`.
QString statusBarButtonSheet(const QColor &accent);

// A read-only value that takes the keyboard focus to be copied: a frame shows when it has it.
QString focusableValueSheet();

} // namespace tavrin::look
