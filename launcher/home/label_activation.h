#pragma once

#include <QObject>

class QLabel;

// Makes a label act as a link-like control: it takes keyboard focus, and a click on it, Enter or
// Space while it has focus emit activated(). Owned by the label.
class LabelActivation : public QObject
{
    Q_OBJECT

public:
    explicit LabelActivation(QLabel *label);

signals:
    void activated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
