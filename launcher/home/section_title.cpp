/*
 * Font helpers for the home screen. sectionTitle() makes a label that carries the "section" role
 * property, with a 13-point bold copy of its own font applied through setFontSize().
 */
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
    auto *label = new QLabel(text);
    label->setProperty("role", QStringLiteral("section")); // styled by the home screen's one sheet
    setFontSize(label, 13, true);
    return label;
}

} // namespace tavrin
