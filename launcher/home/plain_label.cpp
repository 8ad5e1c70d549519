#include "plain_label.h"

namespace tavrin {

namespace {

// Letters and decimal digits; circled or other pictographic numbers are pictographs here.
bool isWordCharacter(QChar c)
{
    return c.isLetter() || c.isDigit();
}

} // namespace

QString plainLabel(const QString &label)
{
    qsizetype first = 0;
    while (first < label.size() && !isWordCharacter(label.at(first)))
        ++first;
    qsizetype last = label.size() - 1;
    while (last >= first && !isWordCharacter(label.at(last)) && label.at(last) != QLatin1Char(')'))
        --last;
    return label.mid(first, last - first + 1).simplified();
}

} // namespace tavrin
