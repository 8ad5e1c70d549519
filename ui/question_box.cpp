#include "question_box.h"

#include <QAbstractButton>

namespace tavrin::look {

QMessageBox::StandardButton askYesNo(QWidget *parent, const QString &title, const QString &text, Risk risk)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    const auto byDefault = risk == Risk::Destructive ? QMessageBox::No : QMessageBox::Yes;
    box.setDefaultButton(byDefault);
    box.setEscapeButton(QMessageBox::No);
    // The default button starts with the focus too, so its mark and Enter agree.
    box.button(byDefault)->setFocus();
    return box.exec() == QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::No;
}

} // namespace tavrin::look
