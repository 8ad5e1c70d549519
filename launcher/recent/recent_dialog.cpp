/*
 * Builds the "Recent Files" dialog: a filter field over a RecentTable, with a row of buttons
 * below. The table holds the rows. Each button re-emits one of the table's own request signals, so
 * one listener on the table serves both the dialog and the table's row menu. The buttons' enabled
 * state is recomputed from the table whenever its selection or rows change.
 */
#include "recent_dialog.h"

#include "recent_table.h"
#include "window_fit.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QPushButton *actionButton(const QString &text, const QString &accessibleName)
{
    // StrongFocus lets Tab and a click both reach the button.
    auto *button = new QPushButton(text);
    button->setAccessibleName(accessibleName);
    button->setAutoDefault(false); // Enter belongs to the table: it opens the selected file
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

RecentDialog::RecentDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Recent Files"));
    //: Accessible name of the dialog that lists every recent file
    setAccessibleName(tr("All recent files"));
    // As designed where there is room; on a small or magnified screen, no larger than the screen.
    const int edge = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    // The frame is the title bar plus a border on each side, so fitWindow can keep the whole
    // window, not just its contents, within the available screen.
    const QSize frame(2 * edge, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * edge);
    resize(tavrin::fitWindow(QSize(900, 520), QSize(0, 0), screen()->availableGeometry().size(), frame).size);

    auto *column = new QVBoxLayout(this);
    auto *filterRow = new QHBoxLayout;
    column->addLayout(filterRow);
    //: Label of the field that narrows the list of recent files
    auto *filterLabel = new QLabel(tr("&Filter:"));
    filterRow->addWidget(filterLabel);
    m_filter = new QLineEdit;
    filterRow->addWidget(m_filter, 1);
    filterLabel->setBuddy(m_filter);
    m_filter->setAccessibleName(tr("Filter recent files"));
    m_filter->setPlaceholderText(tr("Type part of a name or folder"));
    m_filter->setClearButtonEnabled(true);

    m_table = new RecentTable;
    column->addWidget(m_table, 1);
    // Widens the date column to fit the widest date text in the table's polished font.
    m_table->fitDateColumn();

    auto *buttons = new QHBoxLayout;
    column->addLayout(buttons);
    //: Button that opens the selected recent file
    m_open = actionButton(tr("&Open"), tr("Open the selected file"));
    m_removeMissing = actionButton(tr("Remove &Missing Files"), tr("Remove missing files from the list"));
    m_clear = actionButton(tr("&Clear List\u2026"), tr("Clear the recent files list"));
    //: Button that closes the dialog
    auto *close = actionButton(tr("Close"), tr("Close recent files"));
    buttons->addWidget(m_open);
    buttons->addWidget(m_removeMissing);
    buttons->addWidget(m_clear);
    buttons->addStretch();
    buttons->addWidget(close);

    connect(m_filter, &QLineEdit::textChanged, m_table, &RecentTable::setFilterText);
    // Down from the filter goes straight into the list.
    connect(m_filter, &QLineEdit::returnPressed, this, [this] {
        // Lands on the first row the filter leaves shown; when none is shown, focus stays in the
        // field.
        for (int row = 0; row < m_table->rowCount(); ++row) {
            if (!m_table->isRowHidden(row)) {
                m_table->setCurrentCell(row, 0);
                m_table->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    });
    connect(m_open, &QPushButton::clicked, this, [this] {
        // rowAt gives null for current row -1, so Open does nothing without a selection.
        const tavrin::RecentRow *row = m_table->rowAt(m_table->currentRow());
        if (row)
            emit m_table->openRequested(*row);
    });
    // Signal to signal: whoever carries out the table's menu commands carries these out too.
    connect(m_removeMissing, &QPushButton::clicked, m_table, &RecentTable::removeMissingRequested);
    connect(m_clear, &QPushButton::clicked, m_table, &RecentTable::clearRequested);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &RecentDialog::updateButtons);
    connect(m_table, &RecentTable::rowsChanged, this, &RecentDialog::updateButtons);
    // Buttons start disabled until the table is given rows.
    updateButtons();
    m_filter->setFocus();
}

void RecentDialog::updateButtons()
{
    // Counts every row, including rows the filter hides, so Remove Missing and Clear act on the
    // whole list.
    bool anyMissing = false;
    for (const tavrin::RecentRow &row : m_table->rows())
        anyMissing = anyMissing || row.missing;
    m_open->setEnabled(m_table->rowAt(m_table->currentRow()) != nullptr);
    m_removeMissing->setEnabled(anyMissing);
    m_clear->setEnabled(!m_table->rows().isEmpty());
}
