#include "recent_empty_state.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RecentEmptyState::RecentEmptyState(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("recentEmpty"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->addStretch(1);
    auto *row = new QHBoxLayout;
    column->addLayout(row);
    column->addStretch(1);

    m_label = new QLabel(text());
    m_label->setObjectName(QStringLiteral("recentEmptyText"));
    m_label->setWordWrap(true);
    row->addWidget(m_label, 1);

    m_open = new QPushButton(QStringLiteral("Open"));
    m_open->setObjectName(QStringLiteral("recentEmptyOpen"));
    m_open->setAccessibleName(QStringLiteral("Open a document"));
    m_new = new QPushButton(QStringLiteral("New"));
    m_new->setObjectName(QStringLiteral("recentEmptyNew"));
    m_new->setAccessibleName(QStringLiteral("New document"));
    for (QPushButton *button : {m_open, m_new}) {
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoDefault(true); // Enter and Return press it, as Space does
        row->addWidget(button);
    }
    connect(m_open, &QPushButton::clicked, this, &RecentEmptyState::openRequested);
    connect(m_new, &QPushButton::clicked, this, &RecentEmptyState::newRequested);
}

QString RecentEmptyState::text()
{
    return QStringLiteral("No recent documents yet. Open or create one to see it here.");
}
