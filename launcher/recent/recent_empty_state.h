#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// What the recent files panel shows instead of an empty table: one plain sentence, with Open and
// New beside it so the next step is one click away.
class RecentEmptyState : public QWidget
{
    Q_OBJECT

public:
    explicit RecentEmptyState(QWidget *parent = nullptr);

    // "No recent documents yet. Open or create one to see it here."
    static QString text();

    QLabel *label() const { return m_label; }
    QPushButton *openButton() const { return m_open; }
    QPushButton *newButton() const { return m_new; }

signals:
    void openRequested();
    void newRequested();

private:
    QLabel *m_label = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_new = nullptr;
};
