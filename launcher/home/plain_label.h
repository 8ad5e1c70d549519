#pragma once

#include <QString>

namespace tavrin {

// The words of a label as assistive technology should read them, without the pictographs, arrows
// and padding the screen shows around them: from the first letter or digit to the last letter,
// digit or closing bracket, every run of white space made one space ("\u29D7  Recent Files" gives
// "Recent Files", "+\nNew" gives "New").
QString plainLabel(const QString &label);

} // namespace tavrin
