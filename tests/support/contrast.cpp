/*
 * Measures the contrast of the text a window shows, using the WCAG relative luminance and contrast
 * ratio. For each visible label, button, list row, table cell, menu title and status message,
 * measure grabs the window, blanks that one text, grabs again and restores it. measureText then
 * compares the two images inside the text's area to find the text colour and the nearest
 * background colour under it. The results are collected as ContrastPair values, and contrastReport
 * prints them one per line with a verdict. Each clear and restore changes live widgets, so the
 * window has to be shown and left alone during a run.
 */
#include "contrast.h"

#include <QAbstractButton>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QListWidget>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tavrin::test {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The window as drawn, at the device pixel ratio of its screen.
QImage shot(QWidget *window)
{
    // RGB32 makes every pixel an opaque 32-bit value, so pixels from the two grabs compare like
    // with like.
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Maps `area` from `widget` coordinates into the window, then scales it to grab pixels. For
// example, with the widget at (100,50) in the window, a 10×20 area at (5,5) and a ratio of 2
// becomes 20×40 at (210,110).
QRect onShot(QWidget *window, QWidget *widget, const QRect &area, qreal ratio)
{
    const QRect inWindow(widget->mapTo(window, area.topLeft()), area.size());
    return QRect((inWindow.topLeft() * ratio), inWindow.size() * ratio);
}

// Measures what `clear` takes away (and `restore` puts back) inside `area` of `widget`.
void measure(QList<ContrastPair> &pairs, QWidget *window, QWidget *widget, const QRect &area, const QString &what,
             double needed, const std::function<void()> &clear, const std::function<void()> &restore)
{
    // The shown grab is taken before clear and the blank grab after it. restore runs at once, so
    // the next measurement sees the window as it was.
    const QImage shown = shot(window);
    clear();
    const QImage blank = shot(window);
    restore();
    const ContrastPair pair =
        measureText(what, shown, blank, onShot(window, widget, area, window->devicePixelRatioF()), needed);
    // A ratio of 0 means no pixel in the area changed, for example when the text is drawn outside
    // it, and such a text is left out.
    if (pair.ratio > 0)
        pairs << pair;
}

// Names a widget for the report: its accessible name if it has one, otherwise up to 40 characters
// of a label's or button's text, otherwise its class name.
QString describe(const QWidget *widget)
{
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text().simplified().left(40);
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text().simplified().left(40);
    return QString::fromLatin1(widget->metaObject()->className());
}

} // namespace

// Weights the linearised channels by how sensitive the eye is to each. The result runs from 0 for
// black to 1 for white.
double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The 0.05 terms keep black from dividing by zero. The ratio runs from 1 for equal colours to
    // 21 for black on white (1.05 / 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double neededContrast(const QFont &font)
{
    // A font sized in pixels has no point size, so pixels are converted at 0.75 points each; 24 px
    // gives 18 pt, which counts as large text.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    // Large text is at least 18 pt, or at least 14 pt and bold, and needs 3:1. Anything smaller
    // needs 4.5:1.
    const bool large = points >= 18.0 || (points >= 14.0 && font.weight() >= QFont::Bold);
    return large ? 3.0 : 4.5;
}

ContrastPair measureText(const QString &what, const QImage &shown, const QImage &blank, const QRect &area,
                         double needed)
{
    ContrastPair pair;
    pair.what = what;
    pair.needed = needed;
    // Only pixels inside both images are read, so an area that runs past the window's edge is
    // clipped rather than read out of range.
    const QRect inside = area.intersected(shown.rect()).intersected(blank.rect());
    // The text's own colour: the drawn pixel furthest from what lies under it.
    double strongest = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // A pixel that is the same in both grabs belongs to what stayed when the text was
            // blanked, not to the text.
            if (shown.pixel(x, y) == blank.pixel(x, y))
                continue;
            const double ratio = contrastRatio(QColor(shown.pixel(x, y)), QColor(blank.pixel(x, y)));
            if (ratio > strongest) {
                strongest = ratio;
                pair.text = QColor(shown.pixel(x, y));
            }
        }
    }
    // If no pixel changed, the pair keeps ratio 0, and measure drops it.
    if (strongest == 0)
        return pair;
    // The background: of the pixels the text covers, the one closest to the text's colour.
    pair.ratio = 21.0;
    // The search starts at 21, the highest ratio possible, and keeps the lowest ratio between the
    // text colour and any blank pixel under the text. Anti-aliased edges and uneven backgrounds
    // therefore yield the worst case found.
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (shown.pixel(x, y) == blank.pixel(x, y))
                continue;
            const double ratio = contrastRatio(pair.text, QColor(blank.pixel(x, y)));
            if (ratio < pair.ratio) {
                pair.ratio = ratio;
                pair.background = QColor(blank.pixel(x, y));
            }
        }
    }
    return pair;
}

QList<ContrastPair> measureWindowText(const QString &windowName, QWidget *window)
{
    QList<ContrastPair> pairs;
    const QString prefix = windowName + QStringLiteral(": ");
    // Labels showing a pixmap are skipped. Each other label is blanked to a single space and then
    // given its text back.
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QString text = label->text();
        measure(pairs, window, label, label->contentsRect(), prefix + describe(label) + QStringLiteral(" (label)"),
                neededContrast(label->font()), [label] { label->setText(QStringLiteral(" ")); },
                [label, text] { label->setText(text); });
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        // Buttons inheriting TileButton are not measured here.
        if (!button->isVisibleTo(window) || button->text().isEmpty() || button->inherits("TileButton"))
            continue;
        const QString text = button->text();
        const QIcon icon = button->icon();
        const QString state = button->isEnabled() ? QStringLiteral("button") : QStringLiteral("disabled button");
        // A disabled control's text is exempt from AA; it is listed, not judged. The icon goes with
        // the text, so that the blank button shows its face where the text was, not the icon moved
        // into the text's place; what the icon draws is measured with the text.
        measure(pairs, window, button, button->rect(), prefix + describe(button) + QStringLiteral(" (%1)").arg(state),
                button->isEnabled() ? neededContrast(button->font()) : 0.0,
                [button] {
                    button->setText(QStringLiteral(" "));
                    button->setIcon(QIcon());
                },
                [button, text, icon] {
                    button->setText(text);
                    button->setIcon(icon);
                });
    }
    for (QListWidget *list : window->findChildren<QListWidget *>()) {
        if (!list->isVisibleTo(window))
            continue;
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem *item = list->item(row);
            // Empty, hidden and disabled rows are skipped. The row's rectangle is in viewport
            // coordinates, so the viewport is passed as the widget.
            if (item->text().isEmpty() || list->isRowHidden(row) || !(item->flags() & Qt::ItemIsEnabled))
                continue;
            const QString text = item->text();
            const QRect area = list->visualItemRect(item);
            const QString state = item->isSelected() ? QStringLiteral("selected row") : QStringLiteral("row");
            measure(pairs, window, list->viewport(), area,
                    prefix + describe(list) + QStringLiteral(" \u201C%1\u201D (%2)").arg(text.simplified(), state),
                    neededContrast(list->font()), [item] { item->setText(QStringLiteral(" ")); },
                    [item, text] { item->setText(text); });
        }
    }
    for (QTableWidget *table : window->findChildren<QTableWidget *>()) {
        if (!table->isVisibleTo(window))
            continue;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->isRowHidden(row))
                continue;
            for (int column = 0; column < table->columnCount(); ++column) {
                QTableWidgetItem *item = table->item(row, column);
                if (!item || item->text().isEmpty())
                    continue;
                const QString text = item->text();
                QString state = item->isSelected() ? QStringLiteral("selected row") : QStringLiteral("row");
                // A cell with its own foreground brush is tagged "greyed" in the report but judged
                // against the same threshold as any other.
                if (item->foreground().style() != Qt::NoBrush)
                    state += QStringLiteral(", greyed");
                measure(pairs, window, table->viewport(), table->visualItemRect(item),
                        prefix + describe(table) + QStringLiteral(" \u201C%1\u201D (%2)").arg(text, state),
                        neededContrast(table->font()), [item] { item->setText(QStringLiteral(" ")); },
                        [item, text] { item->setText(text); });
            }
        }
    }
    // A main window's menu titles and status message, on the bars that frame the window.
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        // Titles are measured only when the menu widget is a visible QMenuBar; otherwise `titles`
        // stays empty.
        QMenuBar *bar = main->menuWidget() ? qobject_cast<QMenuBar *>(main->menuWidget()) : nullptr;
        const QList<QAction *> titles = bar && bar->isVisible() ? bar->actions() : QList<QAction *>();
        for (int i = 0; i < titles.size(); ++i) {
            if (titles.at(i)->text().isEmpty() || !titles.at(i)->isVisible())
                continue;
            // Hiding this title and those after it leaves the titles before it where they were.
            const QList<QAction *> fromHere = titles.mid(i);
            // With File, Edit and View, measuring Edit hides Edit and View, so File stays where it
            // was while the bar's own face shows where Edit was drawn.
            measure(pairs, window, bar, bar->actionGeometry(titles.at(i)),
                    prefix + QStringLiteral("menu bar \u201C%1\u201D (menu title)").arg(titles.at(i)->text().remove(QLatin1Char('&'))),
                    neededContrast(bar->font()),
                    [fromHere] {
                        for (QAction *title : fromHere)
                            title->setVisible(false);
                    },
                    [fromHere] {
                        for (QAction *title : fromHere)
                            title->setVisible(true);
                    });
        }
        // Only a status bar that is a direct child of the window is measured. Its message is
        // cleared for the blank grab and shown again with no timeout.
        QStatusBar *status = main->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
        if (status && status->isVisible() && !status->currentMessage().isEmpty()) {
            const QString message = status->currentMessage();
            measure(pairs, window, status, status->rect(),
                    prefix + QStringLiteral("status bar \u201C%1\u201D (status message)").arg(message.left(40)),
                    neededContrast(status->font()), [status] { status->clearMessage(); },
                    [status, message] { status->showMessage(message); });
        }
    }
    return pairs;
}

QString contrastReport(const QList<ContrastPair> &pairs)
{
    QStringList lines;
    for (const ContrastPair &pair : pairs) {
        // needed is 0 only for disabled buttons, which are reported as exempt. Every other pair is
        // marked ok or FAILS by passes().
        const QString verdict = pair.needed == 0 ? QStringLiteral("exempt") : pair.passes() ? QStringLiteral("ok")
                                                                                             : QStringLiteral("FAILS");
        // Fixed widths line the columns up: the ratio takes five characters with two decimals, and
        // the verdict is padded on the right to six. A line reads like " 4.48:1 (needs 4.5:1)
        // FAILS   #777777 on #ffffff  Main: OK (button)".
        lines << QStringLiteral("%1:1 (needs %2:1) %3  %4 on %5  %6")
                     .arg(pair.ratio, 5, 'f', 2)
                     .arg(pair.needed, 0, 'f', 1)
                     .arg(verdict, -6)
                     .arg(pair.text.name(), pair.background.name(), pair.what);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace tavrin::test
