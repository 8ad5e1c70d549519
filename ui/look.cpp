/*
 * Builds the suite's look from the named palette colours. palette() maps a scheme onto QPalette
 * roles, and applyLook() installs it program-wide with the Fusion style. The sheet functions
 * return style sheets whose {name} placeholders fill() swaps for palette colours before any %1 to
 * %3 accent is inserted with arg(). styleWindowParts() then puts one such sheet on a main window's
 * parts.
 */
#include "look.h"

#include "look_palette.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyleFactory>
#include <QToolBar>

namespace tavrin::look {

namespace {

// Replaces every "{name}" in `sheet` by the palette colour of that name.
QString fill(QString sheet)
{
    // Each table entry replaces its own placeholder, such as "{paper white}"; a placeholder with
    // no entry of that name stays in the sheet as written.
    for (const NamedColour &entry : paletteTable())
        sheet.replace(QLatin1Char('{') + QLatin1String(entry.name) + QLatin1Char('}'), hex(entry.id));
    return sheet;
}

} // namespace

QPalette palette(Scheme scheme)
{
    const bool night = scheme == Scheme::Night;
    // Every role below picks between a night and a day palette colour, so both schemes cover the
    // same roles.
    auto pick = [night](Colour nightColour, Colour dayColour) { return colour(night ? nightColour : dayColour); };
    const QColor window = pick(Colour::Night, Colour::Paper);
    const QColor text = pick(Colour::NightText, Colour::Ink);
    const QColor base = pick(Colour::NightPanel, Colour::PaperWhite);
    const QColor raised = pick(Colour::NightRaised, Colour::PaperBar);
    const QColor line = pick(Colour::NightLine, Colour::PaperLine);
    const QColor muted = pick(Colour::NightMuted, Colour::InkMuted);
    const QColor highlight = pick(Colour::Gold, Colour::Slate);
    const QColor highlightedText = pick(Colour::Night, Colour::PaperWhite);
    const QColor disabledText = pick(Colour::NightDisabledText, Colour::PaperDisabledText);

    // Argument order is window text, button, light, dark, mid, text, bright text, base, window:
    // light is the raised colour 20 % lighter, dark and mid both take the line colour, and bright
    // text is replaced further down.
    QPalette palette(text, raised, raised.lighter(120), line, line, text, text, base, window);
    // setColor without a group writes all groups, so these calls come before the Disabled ones,
    // which they would otherwise overwrite.
    palette.setColor(QPalette::AlternateBase, raised);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlightedText);
    palette.setColor(QPalette::ToolTipBase, raised);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, muted);
    palette.setColor(QPalette::Link, pick(Colour::Gold, Colour::Slate));
    palette.setColor(QPalette::BrightText, pick(Colour::GoldText, Colour::PaperWhite));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Button, pick(Colour::NightDisabledFill, Colour::PaperDisabledFill));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, line);
    return palette;
}

void applyLook(QApplication &app, Scheme scheme)
{
    // When Fusion cannot be created, the current style stays.
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    app.setPalette(palette(scheme));
    // An empty program-wide sheet clears any earlier one.
    app.setStyleSheet(QString());
}

void styleWindowParts(QMainWindow *window, const QString &sheet)
{
    if (QWidget *central = window->centralWidget())
        central->setStyleSheet(sheet);
    // menuBar() and statusBar() create the bar when the window has none, so both exist after this
    // call.
    window->menuBar()->setStyleSheet(sheet);
    window->statusBar()->setStyleSheet(sheet);
    // Only direct children get the sheet: tool bars added to the window itself, not tool bars
    // nested inside other widgets.
    for (QToolBar *bar : window->findChildren<QToolBar *>(Qt::FindDirectChildrenOnly))
        bar->setStyleSheet(sheet);
}

QString daySheet(const QColor &accent, const QColor &accentDark, const QColor &accentLight)
{
    QString sheet = fill(QStringLiteral(R"(
QMenuBar { background: {header middle}; color: {night text}; padding: 2px; border-bottom: 2px solid {gold}; }
QMenuBar::item { padding: 4px 10px; background: transparent; color: {night text}; }
QMenuBar::item:selected { background: {gold}; color: {night}; border-radius: 4px; }
QMenu { background: {paper white}; color: {ink}; border: 1px solid {paper line}; padding: 4px; }
QMenu::item { padding: 5px 24px 5px 12px; }
QMenu::item:selected { background: %2; color: white; }
QMenu::item:disabled { color: {paper disabled text}; }
QMenu::separator { height: 1px; background: {paper line}; margin: 4px 8px; }
QToolBar { background: {paper bar}; border: none; border-bottom: 4px solid %1; padding: 4px; spacing: 4px; }
QToolButton { background: {paper white}; border: 1px solid {paper line}; border-radius: 6px;
              padding: 6px 10px; color: {ink}; }
QToolButton:hover { background: %3; color: white; border-color: %1; }
QToolButton:pressed { background: %2; color: white; }
QToolButton:disabled { background: {paper disabled fill}; color: {paper disabled text}; }
QStatusBar { background: {header middle}; color: {night text}; }
QStatusBar QLabel { color: {night text}; }
QPushButton { background: %1; color: white; border: none; border-radius: 8px;
              padding: 8px 16px; font-weight: 600; }
QPushButton:hover { background: %3; }
QPushButton:pressed { background: %2; }
QPushButton[flat="true"] { background: {paper white}; color: %1; border: 1px solid %1; }
QPushButton:disabled, QPushButton[flat="true"]:disabled {
    background: {paper disabled fill}; color: {paper disabled text}; border: 1px dashed {paper disabled text}; }
QListWidget { background: {paper white}; color: {ink}; border: 1px solid {paper line}; border-radius: 8px; }
QLabel#AppTitle { font-size: 22px; font-weight: 700; color: %1; }
QLabel#AppTag { font-size: 12px; color: {ink muted}; }
QTabWidget::pane { border: 1px solid {paper line}; background: {paper white}; }
QTabBar::tab { background: {paper bar}; padding: 6px 14px; border-top-left-radius: 6px; border-top-right-radius: 6px; }
QTabBar::tab:selected { background: {paper white}; color: %1; font-weight: 600; }
)"));
    // arg() fills %1, %2 and %3 in one pass with the colours' #rrggbb names, after fill() has
    // already replaced the {name} placeholders.
    return sheet.arg(accent.name(), accentDark.name(), accentLight.name());
}

QString dayFocusSheet()
{
    // The 2 px border takes 2 px from the padding. A plain button's none + 8/16 px becomes 2 +
    // 6/14, and a flat one's 1 + 8/16 becomes 2 + 7/15, so the outer size stays the same.
    return fill(QStringLiteral("QPushButton:focus { border: 2px solid {ink}; padding: 6px 14px; outline: none; }"
                               "QPushButton[flat=\"true\"]:focus { padding: 7px 15px; }"
                               "QListWidget:focus { border-color: {ink}; }"));
}

QString sectionHeadingSheet()
{
    // These are bare declarations with no selector, meant for one widget's own setStyleSheet; no
    // palette placeholder is used.
    return QStringLiteral("font-weight:600; margin-top:8px;");
}

QString statusBarButtonSheet(const QColor &accent)
{
    // The border is always 2 px and matches the background until focus turns it ink, so focus
    // changes no size.
    return fill(QStringLiteral("QPushButton { background: {paper white}; color: %1; border: 2px solid {paper white};"
                               " border-radius: 6px; padding: 2px 10px; }"
                               "QPushButton:focus { border: 2px solid {ink}; }"))
        .arg(accent.name());
}

QString focusableValueSheet()
{
    // The 1 px transparent border reserves the frame's room, so focus only changes its colour.
    return fill(QStringLiteral("QLabel { border: 1px solid transparent; border-radius: 3px; padding: 1px; }"
                               "QLabel:focus { border-color: {ink}; }"));
}

} // namespace tavrin::look
