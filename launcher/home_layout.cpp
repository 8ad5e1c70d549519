#include "home_window.h"

#include "activation_keys.h"
#include "home_templates.h"
#include "label_activation.h"
#include "launch_map.h"
#include "plain_label.h"
#include "recent_empty_state.h"
#include "recent_table.h"
#include "tile_button.h"
#include "launch_log.h"
#include "look.h"
#include "look_palette.h"
#include "pictograph.h"
#include "sweep_owner.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

using tavrin::look::Colour;
using tavrin::look::hex;

// A copy of the widget's own font with the given size and, when asked, bold.
void setFontSize(QWidget *widget, int pointSize, bool bold)
{
    QFont font = widget->font();
    font.setPointSize(pointSize);
    if (bold)
        font.setWeight(QFont::Bold);
    widget->setFont(font);
}

QLabel *sectionTitle(const QString &text)
{
    auto *label = new QLabel(text);
    label->setProperty("role", QStringLiteral("section"));
    setFontSize(label, 13, true);
    return label;
}

} // namespace

// The home screen, built once by the constructor.
void HomeWindow::buildUi()
{
    using tavrin::look::Pictograph;
    struct SItem
    {
        QString label;
        QString key;
        Pictograph pictograph = Pictograph::Home; // none on a separator
    };
    struct QA
    {
        QString label;
        QString key;
        Pictograph pictograph = Pictograph::Home;
    };
    const QColor pictographColour = colour(Colour::NightText);

    // Built from the outside in: each widget joins the styled tree once, when it is added to
    // its layout, instead of being restyled every time a finished subtree moves into a new parent.
    auto *central = new QWidget;
    central->setObjectName(QStringLiteral("central"));
    // One sheet for the whole screen: a sheet of a widget's own is parsed and matched apart for
    // that widget and everything in it.
    const QString homeRules = QStringLiteral(
        "#homeHeader { background: qlineargradient(x1:0,y1:0,x2:1,y2:0, stop:0 %1, stop:0.5 %2, stop:1 %3); }\n"
        "QLabel#homeTagline { color: %4; }\n"
        "QFrame#homeGoldRule { background: qlineargradient(x1:0,y1:0,x2:1,y2:0, stop:0 %5, stop:0.3 %6, "
        "stop:0.7 %6, stop:1 %5); }\n"
        "QLabel[role=\"section\"] { color: %7; border-left: 3px solid %6; padding-left: 8px; }\n"
        "#recentPanel { background: %8; border: 1px solid %9; border-radius: 10px; }\n"
        "QLabel#viewAllRecent { color: %6; border: 1px solid transparent; border-radius: 4px; }\n"
        "QLabel#viewAllRecent:focus { border-color: %6; }\n"
        "QTableWidget:focus { border-color: %10; }\n"
        "#homeRight { background: %11; }\n"
        "QPushButton[role=\"exportOption\"] { text-align: left; padding-left: 16px; }\n"
        "QPushButton[role=\"exportOption\"]:focus { padding-left: 15px; }\n")
        .arg(hex(Colour::HeaderStart), hex(Colour::HeaderMiddle), hex(Colour::HeaderEnd), hex(Colour::GoldTagline),
             hex(Colour::GoldDeep), hex(Colour::Gold), hex(Colour::GoldText), hex(Colour::NightPanel),
             hex(Colour::NightPanelLine))
        .arg(hex(Colour::FocusRing), hex(Colour::NightSide));
    central->setStyleSheet(tavrin::look::nightSheet() + homeRules);
    setCentralWidget(central);
    auto *root = new QVBoxLayout(central);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Header: logo on the left, the suite's name and tagline on the right.
    auto *header = new QWidget;
    header->setFixedHeight(110);
    header->setAutoFillBackground(true);
    header->setObjectName(QStringLiteral("homeHeader"));
    root->addWidget(header);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(24, 10, 24, 10);
    headerRow->setSpacing(18);

    auto *logo = new QLabel;
    headerRow->addWidget(logo);
    // The logo at the header's height, scaled at build time. Read as PNG directly: letting the
    // reader guess the format would load every image plugin.
    QImageReader logoReader(QStringLiteral(":/logo-header-96.png"), "png");
    logoReader.setAutoDetectImageFormat(false);
    const QImage logoImage = logoReader.read();
    if (!logoImage.isNull())
        logo->setPixmap(QPixmap::fromImage(logoImage));
    logo->setFixedHeight(96);
    logo->setAccessibleName(QStringLiteral("TAVRIN Meridel logo"));
    headerRow->addStretch();

    auto *titleColumn = new QVBoxLayout;
    titleColumn->setSpacing(2);
    headerRow->addLayout(titleColumn);
    auto *suiteTitle = new QLabel(QStringLiteral("Office Productivity Suite"));
    titleColumn->addWidget(suiteTitle);
    setFontSize(suiteTitle, 16, true);
    auto *tagline = new QLabel(QStringLiteral("Create  \u2022  Edit  \u2022  Dictate  \u2022  Record  \u2022  Fill & Sign  "
                                              "\u2022  Print  \u2022  Export"));
    titleColumn->addWidget(tagline);
    tagline->setObjectName(QStringLiteral("homeTagline"));
    tagline->setAccessibleName(QStringLiteral("Create, Edit, Dictate, Record, Fill & Sign, Print, Export"));
    setFontSize(tagline, 10, false);

    auto *goldRule = new QFrame;
    goldRule->setFixedHeight(2);
    goldRule->setObjectName(QStringLiteral("homeGoldRule"));
    root->addWidget(goldRule);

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
    auto *body = new QHBoxLayout(bodyWidget);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);

    // Sidebar.
    const SItem sidebarItems[] = {
        {QStringLiteral("Home"), QStringLiteral("home"), Pictograph::Home},
        {QStringLiteral("New"), QStringLiteral("new"), Pictograph::New},
        {QStringLiteral("Open"), QStringLiteral("open"), Pictograph::Open},
        {QStringLiteral("Recent Files"), QStringLiteral("recent"), Pictograph::Recent},
        {QString(), QStringLiteral("sep")},
        {QStringLiteral("Print"), QStringLiteral("print"), Pictograph::Print},
        {QStringLiteral("Export to PDF"), QStringLiteral("export_pdf"), Pictograph::Export},
        {QStringLiteral("Export to DOCX"), QStringLiteral("export_docx"), Pictograph::Export},
        {QString(), QStringLiteral("sep")},
        {QStringLiteral("Settings"), QStringLiteral("settings"), Pictograph::Settings},
        {QStringLiteral("Help"), QStringLiteral("help"), Pictograph::Help},
        {QStringLiteral("About TAVRIN"), QStringLiteral("about"), Pictograph::About},
        {QString(), QStringLiteral("sep")},
        {QStringLiteral("Exit"), QStringLiteral("exit"), Pictograph::Exit},
    };
    m_sidebar = new QListWidget;
    body->addWidget(m_sidebar);
    m_sidebar->setFixedWidth(240);
    m_sidebar->setAccessibleName(QStringLiteral("Navigation"));
    // A click on a list or table gives it the focus, so Enter then acts on the clicked entry; the
    // buttons and the template list take it from Tab only, and a click on them shows no frame.
    m_sidebar->setFocusPolicy(Qt::StrongFocus);
    for (const SItem &entry : sidebarItems) {
        auto *item = new QListWidgetItem(entry.label, m_sidebar);
        item->setData(Qt::UserRole, entry.key);
        item->setData(Qt::AccessibleTextRole, tavrin::plainLabel(entry.label));
        if (entry.key == QLatin1String("sep")) {
            item->setFlags(Qt::NoItemFlags);
            item->setSizeHint(QSize(0, 10));
        } else {
            item->setIcon(tavrin::look::pictographIcon(entry.pictograph, pictographColour, Qt::white));
        }
    }
    // The pictographs at the text's size: drawn, so no font is searched for them.
    m_sidebar->setIconSize(QSize(16, 16));
    m_sidebar->setCurrentRow(0);
    auto runEntry = [this](QListWidgetItem *item) {
        const QString key = item ? item->data(Qt::UserRole).toString() : QString();
        if (key.isEmpty() || key == QLatin1String("sep"))
            return;
        onSidebarAction(key);
    };
    connect(m_sidebar, &QListWidget::itemClicked, this, runEntry);
    connect(new ActivationKeys(m_sidebar), &ActivationKeys::pressed, this,
            [this, runEntry] { runEntry(m_sidebar->currentItem()); });

    // Centre column: the tile grid above the recent files panel.
    auto *centre = new QVBoxLayout;
    centre->setContentsMargins(36, 32, 36, 32);
    centre->setSpacing(24);
    body->addLayout(centre, 1);

    auto *tileGrid = new QGridLayout;
    tileGrid->setSpacing(32);
    centre->addLayout(tileGrid, 1);
    const QList<tavrin::ModuleTile> tiles = tavrin::moduleTiles();
    for (int i = 0; i < tiles.size(); ++i) {
        const tavrin::ModuleTile &tile = tiles.at(i);
        auto *button = new TileButton(tile.title, tile.subtitle, tile.glyph, tile.accent, tile.accentDark);
        tileGrid->addWidget(button, i / 2, i % 2);
        if (i == 0)
            button->setFocus(); // the window opens with the focus on the first tile, without its ring
        const QString exe = tile.exe;
        connect(button, &TileButton::clicked, this, [this, exe] { launch(exe, {}); });
    }

    auto *recentPanel = new QFrame;
    // By name: a rule without a selector would reach the row menu and the labels inside.
    recentPanel->setObjectName(QStringLiteral("recentPanel"));
    centre->addWidget(recentPanel);
    auto *recentColumn = new QVBoxLayout(recentPanel);
    recentColumn->setContentsMargins(16, 12, 16, 12);
    auto *recentHeading = new QHBoxLayout;
    recentColumn->addLayout(recentHeading);
    auto *recentTitle = new QLabel(QStringLiteral("Recent Files"));
    recentHeading->addWidget(recentTitle);
    setFontSize(recentTitle, 12, true);
    recentHeading->addStretch();
    auto *viewAll = new QLabel(QStringLiteral("View All Recent Files  \u203A"));
    recentHeading->addWidget(viewAll);
    // The transparent border keeps the label's place; it turns amber while the label has focus.
    viewAll->setObjectName(QStringLiteral("viewAllRecent"));
    viewAll->setAccessibleName(QStringLiteral("View all recent files"));
    connect(new LabelActivation(viewAll), &LabelActivation::activated, this, [this] { showRecentDialog(); });

    // Filled from the recent stores by refreshRecent().
    m_recentTable = new RecentTable;
    recentColumn->addWidget(m_recentTable);
    m_recentTable->setFocusPolicy(Qt::StrongFocus);
    m_recentTable->setFixedHeight(190);
    // The dates are short; show them whole instead of elided at the default section width.
    m_recentTable->fitDateColumn();
    connectRecentTable(m_recentTable);
    // In the table's place while the list is empty, at the same height, so nothing below moves.
    auto *recentEmpty = new RecentEmptyState;
    recentColumn->addWidget(recentEmpty);
    recentEmpty->setFixedHeight(190);
    connect(recentEmpty, &RecentEmptyState::openRequested, this, [this] { onSidebarAction(QStringLiteral("open")); });
    connect(recentEmpty, &RecentEmptyState::newRequested, this, [this] { onSidebarAction(QStringLiteral("new")); });
    auto showEmptyState = [this, recentEmpty] {
        const bool empty = m_recentTable->rows().isEmpty();
        m_recentTable->setVisible(!empty);
        recentEmpty->setVisible(empty);
    };
    connect(m_recentTable, &RecentTable::rowsChanged, this, showEmptyState);
    showEmptyState();

    // Right column: quick actions, export options and the template list.
    auto *right = new QWidget;
    right->setFixedWidth(340);
    right->setObjectName(QStringLiteral("homeRight"));
    body->addWidget(right);
    auto *rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(16, 20, 20, 20);
    rightColumn->setSpacing(14);

    rightColumn->addWidget(sectionTitle(QStringLiteral("Quick Actions")));
    const QA quickActions[] = {
        {QStringLiteral("New"), QStringLiteral("new"), Pictograph::New},
        {QStringLiteral("Open"), QStringLiteral("open"), Pictograph::Open},
        {QStringLiteral("Print"), QStringLiteral("print"), Pictograph::Print},
        {QStringLiteral("Export"), QStringLiteral("export"), Pictograph::Export},
    };
    auto *quickGrid = new QGridLayout;
    quickGrid->setSpacing(10);
    rightColumn->addLayout(quickGrid);
    int index = 0;
    for (const QA &action : quickActions) {
        auto *button = new QPushButton(action.label);
        button->setIcon(tavrin::look::pictographIcon(action.pictograph, pictographColour, pictographColour));
        button->setIconSize(QSize(22, 22));
        quickGrid->addWidget(button, index / 2, index % 2);
        button->setAccessibleName(tavrin::plainLabel(action.label));
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoDefault(true); // Enter and Return press it, as Space does
        button->setMinimumHeight(80);
        const QString key = action.key;
        connect(button, &QPushButton::clicked, this, [this, key] { onSidebarAction(key); });
        ++index;
    }

    rightColumn->addWidget(sectionTitle(QStringLiteral("Export Options")));
    const QA exportOptions[] = {
        {QStringLiteral("Export to PDF"), QStringLiteral("export_pdf")},
        {QStringLiteral("Export to DOCX"), QStringLiteral("export_docx")},
    };
    for (const QA &option : exportOptions) {
        auto *button = new QPushButton(option.label);
        rightColumn->addWidget(button);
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
        const QString key = option.key;
        connect(button, &QPushButton::clicked, this, [this, key] { onSidebarAction(key); });
    }

    QLabel *templateTitle = sectionTitle(QStringLiteral("Create From Template"));
    rightColumn->addWidget(templateTitle);
    m_templateCombo = new QComboBox;
    rightColumn->addWidget(m_templateCombo);
    templateTitle->setBuddy(m_templateCombo); // a screen reader reads the title as the list's label
    m_templateCombo->setFocusPolicy(Qt::TabFocus);
    // The styled delegate draws the list's rows by the style sheet: the current row is highlighted
    // (arrows and pointer alike) and every row gets its full height, the last one included.
    m_templateCombo->setItemDelegate(new QStyledItemDelegate(m_templateCombo));
    m_templateCombo->view()->setAccessibleName(QStringLiteral("Templates"));
    m_templateCombo->addItem(tavrin::templatePrompt());
    for (const tavrin::HomeTemplate &entry : tavrin::homeTemplates())
        m_templateCombo->addItem(entry.title);
    m_templateCombo->setAccessibleName(QStringLiteral("Create from template"));
    // Arrow keys and the wheel open the list rather than start a template on their way past.
    m_templateCombo->installEventFilter(this);
    // A choice the user made (not one set by code) starts the template; the list then asks again.
    connect(m_templateCombo, &QComboBox::activated, this, [this](int index) {
        const QString title = m_templateCombo->itemText(index);
        m_templateCombo->setCurrentIndex(0);
        chooseTemplate(title);
    });
    m_templateCombo->setMaxVisibleItems(m_templateCombo->count());
    rightColumn->addStretch();

    // The engine's windows are rebranded by one suite program per display; the launcher takes its
    // turn with the others, for as long as the window lives.
    auto *sweeper = new tavrin::SweepOwner(this);
    if (sweeper->inWaylandSession())
        tavrin::writeLaunchLog(QStringLiteral("title sweep: Wayland session, engine windows are neither closed nor raised"));
    connect(sweeper, &tavrin::SweepOwner::noWindowSystem, this, [] {
        tavrin::writeLaunchLog(QStringLiteral("title sweep: no X11 display, engine window titles are left unchanged"));
    });
}
