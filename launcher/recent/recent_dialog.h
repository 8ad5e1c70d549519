#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class RecentTable;

// "View All Recent Files": every recent entry, a filter field and the list's actions. The home
// window fills the table and carries out what it asks.
class RecentDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RecentDialog(QWidget *parent = nullptr);

    RecentTable *table() const { return m_table; }
    QLineEdit *filterField() const { return m_filter; }

private:
    void updateButtons();

    QLineEdit *m_filter = nullptr;
    RecentTable *m_table = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_removeMissing = nullptr;
    QPushButton *m_clear = nullptr;
};
