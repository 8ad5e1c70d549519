#include "plain_label.h"

namespace tavrin {

// Trims the leading characters that are not letters or digits, then the trailing ones, except that
// a closing parenthesis is kept. Whitespace is then collapsed.
QString plainLabel(const QString &label)
{
    qsizetype first = 0;
    while (first < label.size() && !label.at(first).isLetterOrNumber())
        ++first;
    qsizetype last = label.size() - 1;
    // For example, "&Open (PDF)..." gives "Open (PDF)".
    while (last >= first && !label.at(last).isLetterOrNumber() && label.at(last) != QLatin1Char(')'))
        --last;
    return label.mid(first, last - first + 1).simplified();
}

} // namespace tavrin
