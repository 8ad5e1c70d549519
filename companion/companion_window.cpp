#include "companion_window.h"

#include "look.h"
#include "window_fit.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace tavrin {

QPushButton *companionButton(const QString &text, const QString &accessibleName, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setAccessibleName(accessibleName);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

DocumentButtons addDocumentButtons(QBoxLayout *layout, QWidget *parent)
{
    DocumentButtons buttons;
    auto *row = new QHBoxLayout;
    buttons.add = companionButton(QStringLiteral("Add Documents..."), QStringLiteral("Add documents"), parent);
    buttons.remove = companionButton(QStringLiteral("Remove"), QStringLiteral("Remove selected documents"), parent);
    buttons.remove->setProperty("flat", true);
    row->addWidget(buttons.add);
    row->addWidget(buttons.remove);
    row->addStretch(1);
    layout->addLayout(row);
    return buttons;
}

void setUpCompanionWindow(QMainWindow *window, const CompanionIdentity &identity,
                          const std::function<void()> &addDocuments)
{
    window->setWindowTitle(identity.title);

    QMenu *fileMenu = window->menuBar()->addMenu(QStringLiteral("&File"));
    if (addDocuments) {
        fileMenu->addAction(QStringLiteral("&Add Documents..."), QKeySequence::Open, window, addDocuments);
        fileMenu->addSeparator();
    }
    fileMenu->addAction(QStringLiteral("&Quit"), QKeySequence::Quit, window, &QWidget::close);
    QMenu *helpMenu = window->menuBar()->addMenu(QStringLiteral("&Help"));
    helpMenu->addAction(QStringLiteral("&About %1").arg(identity.title), window,
                        [window, identity] { showCompanionAbout(window, identity); });
}

void styleCompanionWindow(QMainWindow *window)
{
    // Not on the window itself: a sheet there would reach the file dialogs and question boxes.
    window->setPalette(look::palette(look::Scheme::Day));
    look::styleWindowParts(window, companionStylesheet());
    // On a small or magnified screen the designed size gives way: the frame stays on the screen.
    const int edge = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const QSize frame(2 * edge, window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * edge);
    window->resize(fitWindow(window->size(), QSize(0, 0), window->screen()->availableGeometry().size(), frame).size);
}

} // namespace tavrin
