#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace tavrin {

// A copy of the widget's own font with the given size and, when asked, bold.
void setFontSize(QWidget *widget, int pointSize, bool bold);

// The gold-marked title over a section of the home screen's right column.
QLabel *sectionTitle(const QString &text);

} // namespace tavrin
