#include "export_options.h"

#include "action_button.h"
#include "home_action_set.h"
#include "section_title.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavrin {

void buildExportOptions(QVBoxLayout *column, const HomeActionSet &actions)
{
    struct QA
    {
        QString label;
        QString key;
    };
    column->addWidget(sectionTitle(QCoreApplication::translate("HomeScreen", "Export Options")));
    const QA exportOptions[] = {
        {QCoreApplication::translate("HomeScreen", "Export to PDF"), QStringLiteral("export_pdf")},
        {QCoreApplication::translate("HomeScreen", "Export to DOCX"), QStringLiteral("export_docx")},
    };
    for (const QA &option : exportOptions) {
        auto *button = new QPushButton(option.label);
        column->addWidget(button);
        // The chevron sits at the button's right edge, whatever its width, not after a run of spaces.
        auto *chevron = new QLabel(QStringLiteral("\u203A"));
        chevron->setObjectName(QStringLiteral("chevron"));
        chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
        chevron->setAccessibleName(QString());
        auto *chevronRow = new QHBoxLayout(button);
        chevronRow->setContentsMargins(0, 0, 16, 0);
        chevronRow->addStretch();
        chevronRow->addWidget(chevron);
        button->setAccessibleName(option.label);
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoDefault(true);
        button->setMinimumHeight(52);
        button->setProperty("role", QStringLiteral("exportOption"));
        plugAction(button, actions.command(option.key));
    }
}

} // namespace tavrin
