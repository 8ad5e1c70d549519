#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace Tavrin {

// The edition a document shell was built as; any other value stands for the suite as a whole.
enum AppKind : int {
    Launcher = 0,
    Write = 1,
    Sheets = 2,
    Present = 3,
};

// An edition's branding: names, colours, icon and the engine component it drives.
struct Brand
{
    QString key;
    QString applicationName; // the program's name for Qt: its settings and recent store go by it
    QString displayName;
    QColor primary;
    QColor primaryDark;
    QColor primaryLight;
    QString iconPath;
    QString engineSwitch;
    QString defaultExt;
};

// The brand table row for `kind`; a kind other than Write, Sheets and Present gives the suite's row
// (with no application name: no program is built as it).
Brand brandFor(AppKind kind);

// The brand's icon, or a null icon when the program does not carry that resource.
QIcon brandIcon(const Brand &brand);

// The style sheet of a brand's window parts: the suite's day look with the brand's three colours.
QString appStylesheet(const Brand &brand);

} // namespace Tavrin
