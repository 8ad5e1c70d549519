/*
 * Turns an edition kind into its Brand record and derives the edition's icon and style sheet from
 * that record. brandFor() picks each edition's names, palette colours, icon resource, engine
 * switch and default extension, and makeBrand() converts them into the record's types. brandIcon()
 * and appStylesheet() only read a Brand, so they work for any record brandFor() returns.
 */
#include "brand.h"

#include "suite_identity.h"

#include "look.h"
#include "look_palette.h"

#include <QFile>

namespace Tavrin {

namespace {

using tavrin::look::Colour;

// The arguments follow the member order of Brand, which the brace initialiser depends on; the char
// strings are read as Latin-1.
Brand makeBrand(const char *key, const QString &applicationName, const QString &displayName, Colour primary, Colour primaryDark, Colour primaryLight,
                const char *iconPath, const char *engineSwitch, const char *defaultExt)
{
    return Brand{QString::fromLatin1(key),
                 applicationName,
                 displayName,
                 tavrin::look::colour(primary),
                 tavrin::look::colour(primaryDark),
                 tavrin::look::colour(primaryLight),
                 QString::fromLatin1(iconPath),
                 QString::fromLatin1(engineSwitch),
                 QString::fromLatin1(defaultExt)};
}

} // namespace

Brand brandFor(AppKind kind)
{
    switch (kind) {
    case Write:
        return makeBrand("write", tavrin::writeEdition().applicationName, QStringLiteral("Tavrin Write™"), Colour::Write, Colour::WriteDark, Colour::WriteLight,
                         ":/icons/tavrin-write.png", "--writer", "docx");
    case Sheets:
        return makeBrand("sheets", tavrin::sheetsEdition().applicationName, QStringLiteral("Tavrin Sheets™"), Colour::Sheets, Colour::SheetsDark, Colour::SheetsLight,
                         ":/icons/tavrin-sheets.png", "--calc", "xlsx");
    case Present:
        return makeBrand("present", tavrin::presentEdition().applicationName, QStringLiteral("Tavrin Present™"), Colour::Present, Colour::PresentDark, Colour::PresentLight,
                         ":/icons/tavrin-present.png", "--impress", "pptx");
    // Launcher and any other value land here, with no application name and an empty engine switch
    // and extension.
    default:
        return makeBrand("launcher", QString(), QStringLiteral("Tavrin Productivity Suite™"), Colour::Slate, Colour::SlateDark, Colour::Sky,
                         ":/icons/tavrin-launcher.png", "", "");
    }
}

QIcon brandIcon(const Brand &brand)
{
    // QIcon of a missing file is not null; the shell wants a plain null icon then.
    return QFile::exists(brand.iconPath) ? QIcon(brand.iconPath) : QIcon();
}

QString appStylesheet(const Brand &brand)
{
    // The brand's three colours go to daySheet as the accent, the pressed colour and the colour
    // under the pointer, in that order.
    return tavrin::look::daySheet(brand.primary, brand.primaryDark, brand.primaryLight);
}

} // namespace Tavrin
