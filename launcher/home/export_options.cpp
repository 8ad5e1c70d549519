#include "export_options.h"

#include "action_button.h"
#include "home_action_set.h"
#include "section_title.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tavrin {

namespace {

// An export option's chevron, pointing onwards: to the right, or to the left in a right-to-left
// layout. Chosen here rather than by the text engine: a label lays a lone chevron out left to
// right whatever the layout's direction, since it holds no letter of either direction.
class Chevron : public QLabel
{
public:
    Chevron() { pointOnwards(); }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LayoutDirectionChange)
            pointOnwards();
        QLabel::changeEvent(event);
    }

private:
    void pointOnwards() { setText(isRightToLeft() ? QStringLiteral("\u2039") : QStringLiteral("\u203A")); }
};

} // namespace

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
        // The chevron sits at the button's trailing edge, whatever its width, not after a run of
        // spaces: the right edge, or the left one in a right-to-left layout, where the row is mirrored,
        // its space too.
        auto *chevron = new Chevron;
        chevron->setObjectName(QStringLiteral("chevron"));
        chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
        chevron->setAccessibleName(QString());
        auto *chevronRow = new QHBoxLayout(button);
        chevronRow->setContentsMargins(0, 0, 0, 0);
        chevronRow->addStretch();
        chevronRow->addWidget(chevron);
        chevronRow->addSpacing(16);
        button->setAccessibleName(option.label);
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoDefault(true);
        button->setMinimumHeight(52);
        button->setProperty("role", QStringLiteral("exportOption"));
        plugAction(button, actions.command(option.key));
    }
}

} // namespace tavrin
