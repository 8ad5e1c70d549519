#pragma once

#include <QObject>

class QAbstractItemView;

// Enter, Return and Space pressed in a list, reported as one signal, so that the keyboard can
// carry out the list's current entry as a click does. Lives as long as the list it watches.
class ActivationKeys : public QObject
{
    Q_OBJECT

public:
    explicit ActivationKeys(QAbstractItemView *view);

signals:
    void pressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
