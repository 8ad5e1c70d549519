#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace tavrin::look {

// What a Yes/No question risks: a destructive one (it clears, replaces or resets something) has
// No as its default, so Enter alone never does the damage.
enum class Risk {
    Safe,
    Destructive,
};

// A Yes/No question box with its default button set (and so marked) by `risk`; Escape answers No.
// Returns QMessageBox::Yes or QMessageBox::No.
QMessageBox::StandardButton askYesNo(QWidget *parent, const QString &title, const QString &text, Risk risk);

} // namespace tavrin::look
