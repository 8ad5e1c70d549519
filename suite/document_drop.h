#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// What a window of the suite does with files dropped on it, decided before anything opens.
namespace tavrin {

struct DropDecision
{
    QStringList accepted; // local files with one of the window's suffixes, in drop order
    QStringList refused;  // the names of everything else, as the user knows them
};

// Splits the dropped `urls` by the lower-case `suffixes` the window opens.
DropDecision decideDrop(const QList<QUrl> &urls, const QStringList &suffixes);

// The one short message for what was refused ("" when nothing was); names each file.
QString refusedDropText(const QStringList &refused, const QStringList &suffixes);

} // namespace tavrin
