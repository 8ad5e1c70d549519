#include "template_list.h"

#include "home_template.h"
#include "section_title.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace tavrin {

QComboBox *buildTemplateList(QVBoxLayout *column, QObject *keyFilter,
                             const std::function<void(const QString &title)> &choose)
{
    QLabel *templateTitle = sectionTitle(QCoreApplication::translate("HomeScreen", "Create From Template"));
    column->addWidget(templateTitle);
    auto *combo = new QComboBox;
    column->addWidget(combo);
    templateTitle->setBuddy(combo); // a screen reader reads the title as the list's label
    combo->setFocusPolicy(Qt::TabFocus);
    // The styled delegate draws the list's rows by the style sheet: the current row is highlighted
    // (arrows and pointer alike) and every row gets its full height, the last one included.
    combo->setItemDelegate(new QStyledItemDelegate(combo));
    //: Accessible name of the open list of templates
    combo->view()->setAccessibleName(QCoreApplication::translate("HomeScreen", "Templates"));
    combo->addItem(templatePrompt());
    // Shown in the user's language; chosen by the English title, which the start and the log know.
    QStringList titles;
    for (const HomeTemplate &entry : homeTemplates()) {
        combo->addItem(entry.label);
        titles << entry.title;
    }
    //: Accessible name of the template list
    combo->setAccessibleName(QCoreApplication::translate("HomeScreen", "Create from template"));
    // Arrow keys and the wheel open the list rather than start a template on their way past.
    combo->installEventFilter(keyFilter);
    // A choice the user made (not one set by code) starts the template; the list then asks again.
    QObject::connect(combo, &QComboBox::activated, keyFilter, [combo, choose, titles](int index) {
        // Entry 0 is the prompt; the templates follow in list order.
        const QString title = titles.value(index - 1);
        combo->setCurrentIndex(0);
        if (!title.isEmpty())
            choose(title);
    });
    combo->setMaxVisibleItems(combo->count());
    return combo;
}

} // namespace tavrin
