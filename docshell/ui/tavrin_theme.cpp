/*
 * Maps each AppKind to a Brand holding three colors, an icon resource, an engine switch and a
 * default extension. One stylesheet template is filled with a brand's three colors to style the
 * whole window. Kinds other than the three editions get the launcher brand, whose switch and
 * extension are empty.
 */
#include "tavrin_theme.h"

#include <QFile>

namespace Tavrin {

namespace {

// %1 primary, %2 primaryDark, %3 primaryLight.
constexpr char kStylesheetTemplate[] =
    "\n"
    "        QMainWindow, QDialog { background: #F6F8FB; color: #1A2230; }\n"
    "        QMenuBar { background: %1; color: white; padding: 2px; }\n"
    "        QMenuBar::item { padding: 4px 10px; background: transparent; }\n"
    "        QMenuBar::item:selected { background: %2; border-radius: 4px; }\n"
    "        QMenu { background: white; color: #1A2230; border: 1px solid #D6DDE6; }\n"
    "        QMenu::item:selected { background: %3; color: white; }\n"
    "        QToolBar { background: #ECF1F7; border: none; padding: 4px; spacing: 4px; }\n"
    "        QToolButton { background: white; border: 1px solid #D6DDE6; border-radius: 6px;\n"
    "                       padding: 6px 10px; color: #1A2230; }\n"
    "        QToolButton:hover { background: %3; color: white; border-color: %1; }\n"
    "        QToolButton:pressed { background: %2; color: white; }\n"
    "        QStatusBar { background: %1; color: white; }\n"
    "        QPushButton { background: %1; color: white; border: none; border-radius: 8px;\n"
    "                       padding: 8px 16px; font-weight: 600; }\n"
    "        QPushButton:hover { background: %3; }\n"
    "        QPushButton:pressed { background: %2; }\n"
    "        QPushButton[flat=\"true\"] { background: white; color: %1; border: 1px solid %1; }\n"
    "        QListWidget { background: white; border: 1px solid #D6DDE6; border-radius: 8px; }\n"
    "        QLabel#AppTitle { font-size: 22px; font-weight: 700; color: %1; }\n"
    "        QLabel#AppTag   { font-size: 12px; color: #5A6A80; }\n"
    "        QTabWidget::pane { border: 1px solid #D6DDE6; background: white; }\n"
    "        QTabBar::tab { background: #ECF1F7; padding: 6px 14px; border-top-left-radius: 6px;\n"
    "                       border-top-right-radius: 6px; }\n"
    "        QTabBar::tab:selected { background: white; color: %1; font-weight: 600; }\n"
    "    ";

// Brand is built by position, so the argument order must follow the order of Brand's fields; a
// color string that cannot be parsed gives an invalid QColor rather than an error.
Brand makeBrand(const char *key, const QString &displayName, const char *primary, const char *primaryDark,
                const char *primaryLight, const char *iconPath, const char *engineSwitch, const char *defaultExt)
{
    return Brand{QString::fromLatin1(key),
                 displayName,
                 QColor::fromString(QLatin1String(primary)),
                 QColor::fromString(QLatin1String(primaryDark)),
                 QColor::fromString(QLatin1String(primaryLight)),
                 QString::fromLatin1(iconPath),
                 QString::fromLatin1(engineSwitch),
                 QString::fromLatin1(defaultExt)};
}

} // namespace

Brand brandFor(AppKind kind)
{
    // The default branch catches Launcher and any other value, so every kind yields a complete
    // Brand.
    switch (kind) {
    case Write:
        // The extension is given without a leading dot.
        return makeBrand("write", QStringLiteral("Tavrin Write™"), "#1E6FD9", "#13508F", "#4FA3FF",
                         ":/icons/tavrin-write.png", "--writer", "docx");
    case Sheets:
        return makeBrand("sheets", QStringLiteral("Tavrin Sheets™"), "#2BA24C", "#1C6E33", "#5FD57C",
                         ":/icons/tavrin-sheets.png", "--calc", "xlsx");
    case Present:
        return makeBrand("present", QStringLiteral("Tavrin Present™"), "#E05A1E", "#A33E0C", "#FF9B5F",
                         ":/icons/tavrin-present.png", "--impress", "pptx");
    default:
        return makeBrand("launcher", QStringLiteral("Tavrin Productivity Suite™"), "#2F3A4A", "#1C2330", "#4FA3FF",
                         ":/icons/tavrin-launcher.png", "", "");
    }
}

// The test is on the path itself, so a resource path that is not built into the program also gives
// the null icon.
QIcon brandIcon(const Brand &brand)
{
    // QIcon of a missing file is not null; the shell wants a plain null icon then.
    return QFile::exists(brand.iconPath) ? QIcon(brand.iconPath) : QIcon();
}

QString appStylesheet(const Brand &brand)
{
    // With several arguments, arg() replaces every occurrence of each marker, so the many %1
    // markers all become the primary color; name() gives each color as a "#rrggbb" string, which
    // the stylesheet accepts.
    return QString::fromUtf8(kStylesheetTemplate)
        .arg(brand.primary.name(), brand.primaryDark.name(), brand.primaryLight.name());
}

} // namespace Tavrin
