#include "section_title.h"

#include "look_palette.h"

#include <QFont>
#include <QLabel>

namespace tavrin {

void setFontSize(QWidget *widget, int pointSize, bool bold)
{
    QFont font = widget->font();
    font.setPointSize(pointSize);
    if (bold)
        font.setWeight(QFont::Bold);
    widget->setFont(font);
}

QLabel *sectionTitle(const QString &text)
{
    using look::Colour;
    using look::hex;
    auto *label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; border-left: 3px solid %2; padding-left: 8px; }")
                             .arg(hex(Colour::GoldText), hex(Colour::Gold)));
    setFontSize(label, 13, true);
    return label;
}

} // namespace tavrin
