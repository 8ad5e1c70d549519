#include "quick_actions.h"

#include "plain_label.h"
#include "action_button.h"
#include "home_action_set.h"
#include "section_title.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavrin {

void buildQuickActions(QVBoxLayout *column, const HomeActionSet &actions)
{
    struct QA
    {
        QString label;
        QString key;
    };
    column->addWidget(sectionTitle(QCoreApplication::translate("HomeScreen", "Quick Actions")));
    const QA quickActions[] = {
        //: Command that starts a new document
        {QCoreApplication::translate("HomeScreen", "New"), QStringLiteral("new")},
        //: Command that opens a document
        {QCoreApplication::translate("HomeScreen", "Open"), QStringLiteral("open")},
        //: Command that prints documents
        {QCoreApplication::translate("HomeScreen", "Print"), QStringLiteral("print")},
        //: Command that converts documents to another format
        {QCoreApplication::translate("HomeScreen", "Export"), QStringLiteral("export")},
    };
    auto *quickGrid = new QGridLayout;
    quickGrid->setSpacing(10);
    column->addLayout(quickGrid);
    int index = 0;
    for (const QA &action : quickActions) {
        auto *button = new QPushButton(action.label);
        quickGrid->addWidget(button, index / 2, index % 2);
        button->setAccessibleName(plainLabel(action.label));
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoDefault(true); // Enter and Return press it, as Space does
        button->setMinimumHeight(80);
        QAction *command = actions.command(action.key);
        // The same drawn pictograph as the command's, above the words' colour.
        button->setIcon(command->icon());
        button->setIconSize(QSize(22, 22));
        plugAction(button, command);
        ++index;
    }
}

} // namespace tavrin
