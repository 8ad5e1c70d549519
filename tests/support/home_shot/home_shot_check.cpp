#include "home_shot_check.h"

#include "module_tile.h"

#include <QImage>
#include <QRect>
#include <QSet>

#include <cmath>

namespace tavrin::test {

namespace {

// The fixed parts of the home layout (launcher/home/) that locate the tile grid.
constexpr int kHeaderHeight = 110;
constexpr int kSidebarWidth = 240;
constexpr int kRightColumnWidth = 340;
const QColor kHeaderMiddle(0x0A, 0x14, 0x24); // the header gradient's middle stop
const QColor kGoldRule(0xF5, 0xA6, 0x23);

// How far a colour may be from the expected one and still count: antialiasing, gradients
// between stops and 24-bit screens.
constexpr double kTolerance = 24.0;

double distance(const QColor &a, const QColor &b)
{
    const double dr = a.red() - b.red(), dg = a.green() - b.green(), db = a.blue() - b.blue();
    return std::sqrt(dr * dr + dg * dg + db * db);
}

// Distance from `c` to the straight run of colours between `from` and `to` (a tile's gradient).
double distanceToGradient(const QColor &c, const QColor &from, const QColor &to)
{
    const double vr = to.red() - from.red(), vg = to.green() - from.green(), vb = to.blue() - from.blue();
    const double wr = c.red() - from.red(), wg = c.green() - from.green(), wb = c.blue() - from.blue();
    const double length2 = vr * vr + vg * vg + vb * vb;
    const double t = length2 > 0 ? qBound(0.0, (wr * vr + wg * vg + wb * vb) / length2, 1.0) : 0.0;
    const QColor nearest = QColor::fromRgbF(float((from.red() + t * vr) / 255), float((from.green() + t * vg) / 255),
                                            float((from.blue() + t * vb) / 255));
    return distance(c, nearest);
}

struct Found
{
    QRect box;
    int count = 0;
};

// Where the pixels of one tile's gradient lie within `area`.
Found findGradient(const QImage &shot, const QRect &area, const QColor &from, const QColor &to)
{
    Found found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (distanceToGradient(QColor(shot.pixel(x, y)), from, to) <= kTolerance) {
                found.box |= QRect(x, y, 1, 1);
                ++found.count;
            }
        }
    }
    return found;
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1x%2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

QStringList homeShotFaults(const QImage &shot)
{
    if (shot.isNull())
        return {QStringLiteral("no picture")};
    // The window's minimum size: anything smaller is not the home window.
    if (shot.width() < 1280 || shot.height() < 820)
        return {QStringLiteral("the picture is %1x%2, smaller than the home window").arg(shot.width()).arg(shot.height())};

    QStringList faults;
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height() && colours.size() < 64; y += 7) {
        for (int x = 0; x < shot.width(); x += 7)
            colours.insert(shot.pixel(x, y));
    }
    if (colours.size() < 64)
        faults << QStringLiteral("the picture is nearly blank (%1 colours)").arg(colours.size());

    const QColor header(shot.pixel(shot.width() / 2, 8));
    if (distance(header, kHeaderMiddle) > kTolerance)
        faults << QStringLiteral("the header's middle is %1, not %2").arg(header.name(), kHeaderMiddle.name());
    const QColor rule(shot.pixel(shot.width() / 2, kHeaderHeight));
    if (distance(rule, kGoldRule) > kTolerance)
        faults << QStringLiteral("the rule under the header is %1, not %2").arg(rule.name(), kGoldRule.name());

    // The tile grid fills the centre column's top; a tile is at least its minimum size less the margin.
    const QRect centre(kSidebarWidth, kHeaderHeight + 2, shot.width() - kSidebarWidth - kRightColumnWidth,
                       shot.height() - kHeaderHeight - 2);
    const QList<ModuleTile> tiles = moduleTiles();
    QList<QRect> boxes;
    for (const ModuleTile &tile : tiles) {
        const Found found = findGradient(shot, centre, tile.accent, tile.accentDark);
        boxes << found.box;
        if (found.box.width() < 200 || found.box.height() < 90 || found.count * 3 < found.box.width() * found.box.height()) {
            faults << QStringLiteral("%1: its colours %2..%3 cover %4 pixels in %5, not a tile")
                          .arg(tile.title, tile.accent.name(), tile.accentDark.name())
                          .arg(found.count)
                          .arg(describe(found.box));
        }
    }
    if (!faults.isEmpty())
        return faults;

    // Grid order: two columns, filled row by row.
    const int middle = centre.left() + centre.width() / 2;
    for (int i = 0; i < tiles.size(); ++i) {
        const QRect box = boxes.at(i);
        const bool left = i % 2 == 0;
        if (left ? box.right() >= middle : box.left() <= middle)
            faults << QStringLiteral("%1 is not in the %2 column: %3").arg(tiles.at(i).title, left ? "left" : "right", describe(box));
        if (i >= 2 && box.top() <= boxes.at(i - 2).bottom())
            faults << QStringLiteral("%1 is not below %2").arg(tiles.at(i).title, tiles.at(i - 2).title);
        if (i % 2 == 1 && qAbs(box.top() - boxes.at(i - 1).top()) > 20)
            faults << QStringLiteral("%1 is not in the row of %2").arg(tiles.at(i).title, tiles.at(i - 1).title);
    }
    // Writer comes first, right of the sidebar and below the header.
    const QRect writer = boxes.value(0);
    if (writer.left() > centre.left() + 80 || writer.top() > centre.top() + 160)
        faults << QStringLiteral("%1 is not at the grid's top left: %2").arg(tiles.value(0).title, describe(writer));
    return faults;
}

} // namespace tavrin::test
