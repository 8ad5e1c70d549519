// Paints the suite's icons into the folder given as the only argument.
#include "ico_file.h"
#include "icon_art.h"
#include "brand.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

using namespace tavrin::artwork;

namespace {

// QSaveFile replaces the target only on commit, so a failed or short write leaves any earlier file
// untouched; the error is reported on stderr.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "tavrin-artwork: cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // argc is checked after the application object is built, because QGuiApplication removes the
    // Qt options it consumes from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavrin-artwork <output folder>\n");
        // Exit codes: 2 for wrong usage, 1 when a folder or file could not be created, and 0 when
        // every file was written.
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "tavrin-artwork: cannot create %s\n", argv[1]);
        return 1;
    }

    // Each edition's icon takes its display name and colours from its brand, and the brand's dark
    // primary becomes the colour of the name.
    const struct { const char *file; Tavrin::AppKind kind; Glyph glyph; } icons[] = {
        {"tavrin-write", Tavrin::Write, Glyph::TextPage},
        {"tavrin-sheets", Tavrin::Sheets, Glyph::GridBars},
        {"tavrin-present", Tavrin::Present, Glyph::EaselPie},
        {"tavrin-launcher", Tavrin::Launcher, Glyph::Tiles},
    };
    // The companion programs wear the suite's colours under their own names.
    const Tavrin::Brand suite = Tavrin::brandFor(Tavrin::Launcher);
    const struct { const char *file; const char *name; Glyph glyph; } companions[] = {
        {"tavrin-export", "TAVRIN Export", Glyph::PageOut},
        {"tavrin-print", "Print Center", Glyph::Printer},
        {"tavrin-settings", "Settings", Glyph::Gear},
    };
    QList<std::pair<QString, IconArt>> arts;
    for (const auto &icon : icons) {
        const Tavrin::Brand brand = Tavrin::brandFor(icon.kind);
        arts.append({QLatin1String(icon.file), IconArt{brand.displayName, brand.primary, brand.primaryDark, icon.glyph}});
    }
    for (const auto &icon : companions)
        arts.append({QLatin1String(icon.file),
                     IconArt{QLatin1String(icon.name), suite.primary, suite.primaryDark, icon.glyph}});
    bool ok = true;
    // For each icon, the full 256-pixel picture with its name is saved as a PNG. Six smaller
    // square-only sizes each become a hicolor theme PNG and a DIB entry in the .ico.
    for (const auto &[file, art] : std::as_const(arts)) {
        const QByteArray png = pngBytes(paintIcon(art, 256));
        QList<IcoImage> group;
        for (int size : {16, 24, 32, 48, 64, 128}) {
            const QImage small = paintSquareIcon(art, size);
            group << IcoImage{small, QByteArray(), size};
            // The same pictures for the desktop's icon theme.
            const QString themeFolder = QStringLiteral("%1/hicolor/%2x%2").arg(folder).arg(size);
            // Writing `step && ok` runs every step even after a failure, so one bad file does not
            // stop the rest, and ok ends false if any step failed.
            ok = QDir().mkpath(themeFolder) && ok;
            ok = writeFile(themeFolder + QLatin1Char('/') + file + QStringLiteral(".png"),
                           pngBytes(small))
                 && ok;
        }
        // The 256-pixel image is added last and as PNG data, which icoFileBytes stores unchanged
        // instead of building a DIB.
        group << IcoImage{QImage(), png, 256};
        const QString base = folder + QLatin1Char('/') + file;
        ok = writeFile(base + QStringLiteral(".png"), png) && ok;
        ok = writeFile(base + QStringLiteral(".ico"), icoFileBytes(group)) && ok;
    }
    return ok ? 0 : 1;
}
