#pragma once

#include <QFont>
#include <QList>
#include <QString>

// One text the home window shows, in the font it is drawn in. The start-up benchmark saves them
// from the real window, and the bare window draws the same texts in the same fonts: the least any
// window showing those words pays for its fonts, shaping and glyphs.
struct HomeText
{
    QFont font;
    QString text;
};

// One text a line: the font's description, a tab, its families separated by ";", a tab, and the
// text with its line breaks as "\n".
bool writeHomeTexts(const QString &path, const QList<HomeText> &texts);
QList<HomeText> readHomeTexts(const QString &path);
