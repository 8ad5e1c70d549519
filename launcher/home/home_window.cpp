#include "home_window.h"

#include "document_drop.h"
#include "export_options.h"
#include "home_action.h"
#include "home_action_set.h"
#include "home_header.h"
#include "home_recent.h"
#include "home_sidebar.h"
#include "launch_log.h"
#include "launch_runner.h"
#include "look.h"
#include "look_palette.h"
#include "night_style.h"
#include "quick_actions.h"
#include "recent_panel.h"
#include "sweep_owner.h"
#include "template_list.h"
#include "tile_grid.h"
#include "window_fit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

using namespace tavrin;

namespace {
constexpr int kRightColumnWidth = 340;

// Beside the centre column: narrower towards the tiles than at the window's edge, which is the
// right edge, or the left one in a right-to-left layout.
QMargins rightColumnMargins(const QWidget *column)
{
    return column->isRightToLeft() ? QMargins(20, 20, 16, 20) : QMargins(16, 20, 20, 20);
}
} // namespace

HomeWindow::HomeWindow(QWidget *parent, Reveal reveal)
    : QMainWindow(parent)
    , m_runner(new LaunchRunner(this))
    , m_actions(new HomeActionSet(this))
{
    setWindowTitle(QStringLiteral("TAVRIN Meridel 1.0"));
    // Until the window manager's frame is known, a frame of the style's title bar and edges.
    const int edge = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const QSize frame(2 * edge, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * edge);
    const WindowFit fit = fitWindow(QSize(1680, 940), QSize(1280, 820), screen()->availableGeometry().size(), frame);
    resize(fit.size);
    setMinimumSize(fit.minimumSize);
    setAcceptDrops(true);
    setPalette(tavrin::look::palette(tavrin::look::Scheme::Night));
    // Every command is one action; the slots are what the actions call.
    connect(m_actions, &HomeActionSet::commandTriggered, this, &HomeWindow::onSidebarAction);
    connect(m_actions, &HomeActionSet::tileTriggered, this, &HomeWindow::onTileClicked);
    if (reveal == Reveal::WhileBuilding)
        show();
    buildUi();
    m_recent->refresh();
    if (reveal == Reveal::WhileBuilding) {
        // Widgets that join a shown window are shown, and their layouts set, by posted events:
        // delivered here, before the event loop can take the window system's first expose.
        QCoreApplication::sendPostedEvents();
    }
}

HomeWindow::~HomeWindow() = default;

void HomeWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange && m_right && m_columns
        && m_columns->direction() == QBoxLayout::LeftToRight) {
        m_right->layout()->setContentsMargins(rightColumnMargins(m_right));
    }
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    keepFrameOnScreen();
    // The editions change their lists while the home screen waits in the background; a slow or
    // hung folder must not hold the window, so the rows come when the files have answered.
    refreshRecentInBackground();
}

void HomeWindow::keepFrameOnScreen()
{
    // Once, when the window manager's frame is known: the frame, not only the window, fits.
    if (m_frameChecked || isMaximized() || isFullScreen())
        return;
    m_frameChecked = true;
    const FrameFit fit = fitFrame(frameGeometry(), geometry(), screen()->availableGeometry());
    if (!fit.moves)
        return;
    setMinimumSize(minimumSize().boundedTo(fit.windowSize));
    resize(fit.windowSize);
    move(fit.framePosition);
}

void HomeWindow::setLaunchSetup(const LaunchSetup &setup)
{
    m_runner->setSetup(setup);
}

const LaunchSetup &HomeWindow::launchSetup() const
{
    return m_runner->setup();
}

void HomeWindow::launch(const QString &exe, const QList<QString> &args)
{
    m_runner->launch(exe, args);
}

void HomeWindow::openDocumentFile(const QString &path)
{
    m_runner->openDocumentFile(path);
}

void HomeWindow::refreshRecent()
{
    m_recent->refresh();
}

void HomeWindow::refreshRecentInBackground()
{
    m_recent->refreshInBackground();
}

RecentDialog *HomeWindow::showRecentDialog()
{
    return m_recent->showDialog();
}

void HomeWindow::buildUi()
{
    // Built whole first, then drawn in the night style from the innermost widgets out (see the end),
    // so that each widget is polished and measured once.
    auto *central = new QWidget;
    central->setObjectName(QStringLiteral("central"));
    setCentralWidget(central);
    auto *root = new QVBoxLayout(central);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    buildHomeHeader(root);

    // The body scrolls when the window is smaller than the layout (small screens, large scaling);
    // it never gets shorter than at the window's designed minimum, and narrower only down to what
    // its columns need, so that a 1280-wide screen shows all three columns side by side.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("homeScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Not a tab stop of its own: Tab goes to the controls in it, and the area scrolls to show them.
    scroll->setFocusPolicy(Qt::NoFocus);
    root->addWidget(scroll, 1);
    auto *bodyWidget = new QWidget;
    bodyWidget->setObjectName(QStringLiteral("homeBody"));
    bodyWidget->setMinimumHeight(820 - 110 - 2);
    scroll->setWidget(bodyWidget);
    // The window's own background shows through the body: the window itself is painted, and its
    // first paint is what starts the engine ahead.
    scroll->viewport()->setAutoFillBackground(false);
    bodyWidget->setAutoFillBackground(false);
    auto *body = new QHBoxLayout(bodyWidget);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);

    m_sidebar = buildHomeSidebar(body, *m_actions);

    // The centre and right columns share one box: side by side when the body is wide enough,
    // the right column under the tiles when it is not, so the home screen never scrolls sideways.
    m_columns = new QBoxLayout(QBoxLayout::LeftToRight);
    m_columns->setContentsMargins(0, 0, 0, 0);
    m_columns->setSpacing(0);
    body->addLayout(m_columns, 1);
    scroll->viewport()->installEventFilter(this);

    // Centre column: the tile grid above the recent files panel.
    auto *centre = new QVBoxLayout;
    centre->setContentsMargins(36, 32, 36, 32);
    centre->setSpacing(24);
    m_columns->addLayout(centre, 1);
    buildTileGrid(centre, *m_actions);
    m_recent = new HomeRecent(this, buildRecentPanel(centre, *m_actions));
    connect(m_recent, &HomeRecent::openRequested, m_runner, &LaunchRunner::openRouted);
    connect(m_runner, &LaunchRunner::documentRecorded, m_recent, &HomeRecent::refresh);

    // Right column: quick actions, export options and the template list.
    auto *right = new QWidget;
    m_right = right;
    right->setFixedWidth(kRightColumnWidth);
    right->setObjectName(QStringLiteral("homeRight"));
    m_columns->addWidget(right);
    auto *rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(rightColumnMargins(right));
    rightColumn->setSpacing(14);
    buildQuickActions(rightColumn, *m_actions);
    buildExportOptions(rightColumn, *m_actions);
    m_templateCombo = buildTemplateList(rightColumn, this, [this](const QString &title) { m_runner->chooseTemplate(title); });
    rightColumn->addStretch();
    // Drawn by the night style, not a style sheet: the standard dialogs keep the program's style.
    look::applyNightStyle(central);

    // The engine's windows are rebranded by one suite program per display; the launcher takes its
    // turn with the others, for as long as the window lives.
    auto *sweeper = new SweepOwner(this);
    if (sweeper->inWaylandSession())
        writeLaunchLog(QStringLiteral("title sweep: Wayland session, engine windows are neither closed nor raised"));
    connect(sweeper, &SweepOwner::noWindowSystem, this, [] {
        writeLaunchLog(QStringLiteral("title sweep: no X11 display, engine window titles are left unchanged"));
    });
}

void HomeWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Whatever the files are: on the drop, the refused ones are named instead of silently ignored.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void HomeWindow::dropEvent(QDropEvent *event)
{
    const DropDecision decision = decideDrop(event->mimeData()->urls(), documentSuffixes());
    event->acceptProposedAction();
    // After the drop has ended: the program the files came from is not kept waiting by a box.
    QMetaObject::invokeMethod(
        this,
        [this, decision] {
            for (const QString &path : decision.accepted)
                openDocumentFile(path);
            if (!decision.refused.isEmpty())
                m_runner->showLaunchBox(refusedDropText(decision.refused, documentSuffixes()));
        },
        Qt::QueuedConnection);
}

void HomeWindow::reflowColumns(int viewportWidth)
{
    // Measured once, side by side and styled: what the three columns need without scrolling.
    if (m_wideBodyWidth == 0) {
        if (m_columns->direction() != QBoxLayout::LeftToRight)
            return;
        m_wideBodyWidth = m_columns->parentWidget()->minimumSizeHint().width();
    }
    const bool wide = viewportWidth >= m_wideBodyWidth;
    const QBoxLayout::Direction direction = wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_columns->direction() == direction)
        return;
    m_columns->setDirection(direction);
    if (wide) {
        m_right->setFixedWidth(kRightColumnWidth);
        m_right->layout()->setContentsMargins(rightColumnMargins(m_right));
    } else {
        // Under the tiles: as wide as the centre column, lined up with its margins.
        m_right->setMinimumWidth(0);
        m_right->setMaximumWidth(QWIDGETSIZE_MAX);
        m_right->layout()->setContentsMargins(36, 20, 36, 32);
    }
}

bool HomeWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && m_columns && watched == m_columns->parentWidget()->parentWidget()) {
        reflowColumns(static_cast<QResizeEvent *>(event)->size().width());
        return QMainWindow::eventFilter(watched, event);
    }
    if (watched != m_templateCombo)
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::Wheel) {
        // The body scrolls instead: a template never starts because the pointer passed over the list.
        if (auto *scroll = findChild<QScrollArea *>(QStringLiteral("homeScroll")))
            QCoreApplication::sendEvent(scroll->viewport(), event);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            m_templateCombo->showPopup();
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void HomeWindow::onTileClicked(const QString &exe)
{
    launch(exe, {});
}

void HomeWindow::onSidebarAction(const QString &action)
{
    const HomeAction todo = homeAction(action);
    switch (todo.kind) {
    case HomeAction::Kind::Nothing:
        return;
    case HomeAction::Kind::Quit:
        QCoreApplication::quit();
        return;
    case HomeAction::Kind::About:
        //: Title of the about box; %1 is the suite's name
        QMessageBox::about(this, tr("About %1").arg(QStringLiteral("TAVRIN Meridel")), aboutText());
        return;
    case HomeAction::Kind::Help:
        //: Title of the help box
        QMessageBox::information(this, tr("Help"), helpText(), QMessageBox::Ok, QMessageBox::NoButton);
        return;
    case HomeAction::Kind::OpenDocument:
        m_runner->openDocument();
        return;
    case HomeAction::Kind::RecentFiles:
        showRecentDialog();
        return;
    case HomeAction::Kind::Launch:
        launch(todo.moduleId, todo.arguments);
        return;
    }
}

void HomeWindow::onQuickAction(const QString &action)
{
    onSidebarAction(action);
}
