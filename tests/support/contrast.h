#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QFont;
class QImage;
class QRect;
class QWidget;

namespace tavrin::test {

// WCAG 2.1 relative luminance of a colour, its alpha ignored: 0 for black, 1 for white.
double relativeLuminance(const QColor &colour);

// WCAG 2.1 contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

// One text as drawn, against the pixels behind it.
struct ContrastPair
{
    QString what;       // "window: control (state)"
    QColor text;
    QColor background;  // the pixel behind the text that contrasts least with it
    double ratio = 0;
    double needed = 4.5; // WCAG AA: 4.5:1, or 3:1 for large text
    bool passes() const { return ratio >= needed; }
};

// What AA asks of text in `font`'s size: 3:1 from 18 pt, or from 14 pt bold; else 4.5:1.
double neededContrast(const QFont &font);

// Compares a picture with text (`shown`) to the same picture without it (`blank`) inside `area`:
// the text colour is the changed pixel that stands out most from the blank picture there, and the
// background the blank pixel under the text that stands out least from that colour. An area where
// nothing changed gives no pair (ratio 0).
ContrastPair measureText(const QString &what, const QImage &shown, const QImage &blank, const QRect &area,
                         double needed);

// Every label, push button, list row and table row (with its state: selected or not, and greyed
// rows by their own colour) that `window` shows, measured against the window's real pixels.
QList<ContrastPair> measureWindowText(const QString &windowName, QWidget *window);

// One line per pair: ratio, what AA needs, the colours and what was measured; failures marked.
QString contrastReport(const QList<ContrastPair> &pairs);

} // namespace tavrin::test
