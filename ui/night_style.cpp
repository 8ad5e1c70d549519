/*
 * A QProxyStyle over Qt's Fusion style that paints the suite's navy-and-gold scheme from the
 * palette's colours. polish picks out widgets by object name, by a "role" dynamic property or by
 * class, and sets their palette roles and hover attributes. It also installs an event filter that
 * carries the style to children that join later and redoes mirrored layouts when the direction
 * changes. The drawing overrides and the size and rectangle overrides share the same Box geometry,
 * so what a control measures, where its contents sit and what is painted agree. nightStyle hands
 * out one shared instance, and applyNightStyle sets it on a widget tree.
 */
#include "night_style.h"

#include "look_palette.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLinearGradient>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTableView>
#include <qdrawutil.h>

namespace tavrin::look {

namespace {

// The box of a control: border width, radius and padding (left, top, right, bottom).
struct Box
{
    // Drawn width of the border line, counted once on each side by contents and grow.
    int border = 0;
    // Corner radius used by drawBox; contents and grow ignore it.
    int radius = 0;
    QMargins padding;

    // Shrinks a rectangle by border plus padding on each side; grow does the inverse for sizes, so
    // sizeFromContents and the contents rectangles stay in step.
    QRect contents(const QRect &rect) const
    {
        return rect.adjusted(border + padding.left(), border + padding.top(), -border - padding.right(),
                             -border - padding.bottom());
    }
    QSize grow(const QSize &size) const
    {
        // Example: a border of 1 and padding 14, 10, 14, 10 grow a 100x30 size to 130x52.
        return size + QSize(2 * border + padding.left() + padding.right(), 2 * border + padding.top() + padding.bottom());
    }
};

bool hasRole(const QWidget *widget, const char *role)
{
    // Reads the "role" dynamic property as a string; a null widget or a missing property never
    // matches.
    return widget && widget->property("role").toString() == QLatin1String(role);
}

bool named(const QWidget *widget, const char *name)
{
    return widget && widget->objectName() == QLatin1String(name);
}

bool isSidebar(const QWidget *widget)
{
    // Any QListWidget is treated as the sidebar.
    return qobject_cast<const QListWidget *>(widget) != nullptr;
}

bool isComboList(const QWidget *widget)
{
    // Recognised by class name through inherits(): the popup list view of a QComboBox.
    return widget && widget->inherits("QComboBoxListView");
}

// The area a rounded box's fill covers: out to the middle of its border, so that the fill meets
// the border's anti-aliased edge.
QPainterPath roundedFill(const QRect &rect, int border, int radius)
{
    const QRectF r(rect);
    const qreal half = border / 2.0;
    // Diameter of each corner arc, shrunk by one border width because the path runs half a border
    // inside on both sides; border 1 and radius 10 give 19.
    const qreal d = 2 * radius - border;
    const qreal top = r.top() + half;
    const qreal right = r.right() - half;
    const qreal bottom = r.bottom() - half;
    const qreal left = r.left() + half;
    QPainterPath path;
    // Traced clockwise from the top edge; each arcTo sweeps -90 degrees, turning the path round
    // one corner.
    path.moveTo(r.left() + radius, top);
    path.lineTo(r.right() - radius, top);
    path.arcTo(right - 2 * radius + border, top, d, d, 90, -90);
    path.lineTo(right, r.bottom() - radius);
    path.arcTo(right - 2 * radius + border, bottom - 2 * radius + border, d, d, 0, -90);
    path.lineTo(r.left() + radius, bottom);
    path.arcTo(left, r.bottom() - 2 * radius + half, d, d, 270, -90);
    path.lineTo(left, r.top() + radius);
    path.arcTo(left, top, d, d, 180, -90);
    path.closeSubpath();
    return path;
}

// A border of one width and colour with round corners: the straight edges as bands between the
// corners, each corner as two half arcs (one with each edge), bottom edge first.
void drawBorder(QPainter *p, const QRect &rect, int width, int radius, const QColor &colour,
                Qt::PenStyle style = Qt::SolidLine)
{
    // A zero or negative width draws nothing, which is how drawBox leaves borderless boxes, such
    // as the unfocused sidebar row, unframed.
    if (width <= 0)
        return;
    // A box too small for two full corners on either axis is drawn square instead.
    if (2 * radius > rect.width() || 2 * radius > rect.height())
        radius = 0;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QRectF br(rect);
    const qreal w = width;
    const qreal pw2 = w / 2;
    // Arc diameter for a stroke centred half a width inside the box: width 1 and radius 10 give
    // 19, with each arc's bounding box offset by half a width.
    const qreal d = 2 * radius - w;
    // The corner arcs follow the edges' style: solid, or dotted for any dashed border.
    QPen arcPen(colour, w, style == Qt::SolidLine ? Qt::SolidLine : Qt::DotLine, Qt::SquareCap);
    auto edge = [&](qreal x1, qreal y1, qreal x2, qreal y2, bool horizontal) {
        // Solid edges are filled rectangles a width thick, meeting the square-capped arcs; other
        // styles stroke one line along the band, dotted through its pixels at width 1, otherwise
        // dashed along its middle and inset by half a width at each end.
        if (style == Qt::SolidLine) {
            p->setPen(Qt::NoPen);
            p->setBrush(colour);
            p->drawRect(QRectF(x1, y1, x2 - x1, y2 - y1));
        } else {
            p->setPen(QPen(colour, w, w == 1 ? Qt::DotLine : Qt::DashLine, Qt::FlatCap));
            p->setBrush(Qt::NoBrush);
            if (w == 1)
                p->drawLine(QLineF(x1, y1, x2 - 1, y2 - 1));
            else if (horizontal)
                p->drawLine(QLineF(x1 + w / 2, (y1 + y2) / 2, x2 - w / 2, (y1 + y2) / 2));
            else
                p->drawLine(QLineF((x1 + x2) / 2, y1 + w / 2, (x1 + x2) / 2, y2 - w / 2));
        }
    };
    auto arc = [&](const QRectF &r, int start, int span) {
        // With radius 0 the edges already reach the corners, so no arcs are drawn.
        if (radius <= 0)
            return;
        p->setPen(arcPen);
        p->setBrush(Qt::NoBrush);
        // QPainter angles are in sixteenths of a degree, counter-clockwise from three o'clock.
        p->drawArc(r, start * 16, span * 16);
    };
    const qreal r = radius;
    // Bottom.
    {
        // Example: rect 0,0,100,40 with width 1 and radius 10 gives a band from x 10 to 90 at y 39
        // to 40, then the bottom-facing 45-degree halves of both bottom corners.
        const qreal x1 = br.x() + r, y1 = br.y() + br.height() - w, x2 = br.x() + br.width() - r, y2 = br.y() + br.height();
        edge(x1, y1, x2, y2, true);
        arc(QRectF(x1 - r + pw2, y2 - 2 * r + pw2, d, d), -90, -45);
        arc(QRectF(x2 - r + pw2, y2 - 2 * r + pw2, d, d), -90, 45);
    }
    // Right.
    {
        const qreal x1 = br.x() + br.width() - w, y1 = br.y() + r, x2 = br.x() + br.width(), y2 = br.y() + br.height() - r;
        edge(x1, y1, x2, y2, false);
        arc(QRectF(x2 - 2 * r + pw2, y1 - r + pw2, d, d), 45, -45);
        arc(QRectF(x2 - 2 * r + pw2, y2 - r + pw2, d, d), 315, 45);
    }
    // Left.
    {
        const qreal x1 = br.x(), y1 = br.y() + r, x2 = br.x() + w, y2 = br.y() + br.height() - r;
        edge(x1, y1, x2, y2, false);
        arc(QRectF(x1 + pw2, y1 - r + pw2, d, d), 135, 45);
        arc(QRectF(x1 + pw2, y2 - r + pw2, d, d), 180, 45);
    }
    // Top.
    {
        const qreal x1 = br.x() + r, y1 = br.y(), x2 = br.x() + br.width() - r, y2 = br.y() + w;
        edge(x1, y1, x2, y2, true);
        arc(QRectF(x1 - r + pw2, y1 + pw2, d, d), 135, -45);
        arc(QRectF(x2 - r + pw2, y1 + pw2, d, d), 45, 45);
    }
    p->restore();
}

// A rounded box: the fill inside, then the border.
void drawBox(QPainter *p, const QRect &rect, const Box &box, const QBrush &fill, const QColor &line,
             Qt::PenStyle style = Qt::SolidLine)
{
    // A default QBrush has NoBrush style, so passing one draws only the border; the sidebar row
    // relies on this for a focus ring with no fill.
    if (fill.style() != Qt::NoBrush) {
        // With a border, the fill stops at the border's centre line (roundedFill); with a radius
        // but no border, or a box too small for its corners, it fills the whole rounded rectangle;
        // with no radius, a plain rectangle.
        if (box.radius > 0 && box.border > 0 && 2 * box.radius <= rect.width() && 2 * box.radius <= rect.height())
        {
            p->save();
            p->setRenderHint(QPainter::Antialiasing);
            p->fillPath(roundedFill(rect, box.border, box.radius), fill);
            p->restore();
        }
        else if (box.radius > 0) {
            p->save();
            p->setRenderHint(QPainter::Antialiasing);
            QPainterPath path;
            path.addRoundedRect(QRectF(rect), box.radius, box.radius);
            p->fillPath(path, fill);
            p->restore();
        } else {
            p->fillRect(rect, fill);
        }
    }
    // The border goes on after the fill so it covers the fill's edge.
    drawBorder(p, rect, box.border, box.radius, line, style);
}

bool focused(const QStyleOption *option)
{
    return option->state & QStyle::State_HasFocus;
}

Box buttonBox(const QStyleOption *option, const QWidget *widget)
{
    const bool focus = option && focused(option);
    // Focus thickens the border from 1 to 2 and takes 1 off each padding, so border plus padding
    // stays 15 across and 11 down and the label does not move when focus arrives;
    // sizeFromContents, which passes no option, gets the same totals.
    Box box{focus ? 2 : 1, 10, focus ? QMargins(13, 9, 13, 9) : QMargins(14, 10, 14, 10)};
    // Export options keep 17 on the leading side, focused or not.
    if (hasRole(widget, "exportOption"))
        box.padding.setLeft(focus ? 15 : 16); // on the leading side: see SE_PushButtonContents
    return box;
}

Box comboBox(const QStyleOption *option)
{
    const bool focus = option && focused(option);
    // The same rule as buttons: border plus padding stays 11 across and 9 down either way, with a
    // radius of 8.
    return Box{focus ? 2 : 1, 8, focus ? QMargins(9, 7, 9, 7) : QMargins(10, 8, 10, 8)};
}

Box sidebarItemBox(const QStyleOption *option)
{
    const bool focus = option && focused(option);
    // Unfocused rows have no border at all; focus adds a 2-wide ring and takes 2 from the padding,
    // keeping 14 across and 10 down.
    return Box{focus ? 2 : 0, 8, focus ? QMargins(12, 8, 12, 8) : QMargins(14, 10, 14, 10)};
}

// Padding only: combo entries, menu items and header cells draw no border of their own.
const Box kComboItemBox{0, 0, QMargins(10, 0, 10, 0)};
const Box kMenuItemBox{0, 0, QMargins(12, 6, 24, 6)};
const Box kHeaderBox{0, 0, QMargins(8, 8, 8, 8)};

// A gradient from the widget's leading edge to its trailing one: left to right, or right to left
// in a right-to-left layout.
QLinearGradient across(const QWidget *widget, std::initializer_list<std::pair<qreal, QColor>> stops)
{
    const bool mirrored = widget->isRightToLeft();
    // In ObjectBoundingMode 0 and 1 are the left and right edges of whatever is filled, so the
    // gradient fits any width; a mirrored widget swaps the ends.
    QLinearGradient gradient(mirrored ? 1 : 0, 0, mirrored ? 0 : 1, 0);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    for (const auto &[at, colourAt] : stops)
        gradient.setColorAt(at, colourAt);
    return gradient;
}

// A button's icon and words centred together, the icon on the leading side: the right one in a
// right-to-left layout. Qt's common style puts the words there at the far left, away from the icon,
// so this draws them as it does in a left-to-right layout, mirrored.
void drawMirroredIconLabel(const QStyle *style, QPainter *painter, const QStyleOptionButton *button,
                           const QWidget *widget)
{
    int flags = Qt::AlignVCenter | Qt::TextShowMnemonic;
    // Shortcut underlines are hidden whenever the style hint says so, as for other labels.
    if (!style->styleHint(QStyle::SH_UnderlineShortcut, button, widget))
        flags |= Qt::TextHideMnemonic;
    // The icon's mode follows the button: Disabled when not enabled, Active when enabled and
    // focused, Normal otherwise; a checked button picks the On state.
    QIcon::Mode mode = (button->state & QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled;
    if (mode == QIcon::Normal && (button->state & QStyle::State_HasFocus))
        mode = QIcon::Active;
    const QIcon::State state = (button->state & QStyle::State_On) ? QIcon::On : QIcon::Off;
    const QPixmap pixmap = button->icon.pixmap(button->iconSize, painter->device()->devicePixelRatio(), mode, state);
    // Logical size of the pixmap, which is made at the device's pixel ratio.
    const int pixmapWidth = qRound(pixmap.width() / pixmap.devicePixelRatio());
    const int pixmapHeight = qRound(pixmap.height() / pixmap.devicePixelRatio());
    constexpr int spacing = 4; // as the common style, and the size QPushButton asks for
    const int textWidth = button->fontMetrics.boundingRect(button->rect, flags, button->text).width();
    QRect textRect = button->rect;
    // Icon, spacing and words are centred as one group, icon first, in left-to-right terms.
    // Example: a rect at x 0, 200 wide, a 16-wide icon and 60-wide words put the icon at x 60 to
    // 75; visualRect mirrors it to 124 to 139, and the words get a rect ending at 120.
    QRect iconRect(textRect.x() + (textRect.width() - pixmapWidth - spacing - textWidth) / 2,
                   textRect.y() + (textRect.height() - pixmapHeight) / 2, pixmapWidth, pixmapHeight);
    iconRect = QStyle::visualRect(button->direction, textRect, iconRect);
    textRect.setRight(iconRect.left() - spacing);
    // Checked or pressed buttons shift icon and words together by the style's button shift
    // metrics.
    if (button->state & (QStyle::State_On | QStyle::State_Sunken)) {
        const QPoint shift(style->pixelMetric(QStyle::PM_ButtonShiftHorizontal, button, widget),
                           style->pixelMetric(QStyle::PM_ButtonShiftVertical, button, widget));
        iconRect.translate(shift);
        textRect.translate(shift);
    }
    painter->drawPixmap(iconRect, pixmap);
    // Leading: the words end at the icon.
    style->drawItemText(painter, textRect, flags | Qt::AlignLeading, button->palette,
                        button->state & QStyle::State_Enabled, button->text, QPalette::ButtonText);
}

void setRole(QWidget *widget, QPalette::ColorRole role, const QBrush &brush)
{
    // Sets the brush in all three colour groups, so the widget looks the same when disabled.
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::Active, role, brush);
    palette.setBrush(QPalette::Inactive, role, brush);
    palette.setBrush(QPalette::Disabled, role, brush);
    widget->setPalette(palette);
}

void setEnabledRole(QWidget *widget, QPalette::ColorRole role, const QBrush &brush)
{
    // Leaves the Disabled group alone, so disabled text keeps whatever colour it already had.
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::Active, role, brush);
    palette.setBrush(QPalette::Inactive, role, brush);
    widget->setPalette(palette);
}

} // namespace

// Fusion is created by name and handed to QProxyStyle, which takes ownership of it; every element
// not handled below falls through to it.
NightStyle::NightStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void NightStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    // Every polished widget is filtered, so the filter sees direction changes and new children
    // anywhere in a styled tree.
    widget->installEventFilter(this);
    // Names are tested first, then roles, then classes, and the first match wins, so a named or
    // role-bearing widget gets none of the class-based treatment.
    if (named(widget, "homeHeader")) {
        setRole(widget, QPalette::Window,
                across(widget, {{0, colour(Colour::HeaderStart)},
                                {0.5, colour(Colour::HeaderMiddle)},
                                {1, colour(Colour::HeaderEnd)}}));
    } else if (named(widget, "homeGoldRule")) {
        // Auto-fill makes the widget paint its Window brush, here the gradient, behind its
        // contents.
        widget->setAutoFillBackground(true);
        setRole(widget, QPalette::Window,
                across(widget, {{0, colour(Colour::GoldDeep)}, {0.3, colour(Colour::Gold)}, {0.7, colour(Colour::Gold)},
                                {1, colour(Colour::GoldDeep)}}));
    } else if (named(widget, "homeRight")) {
        widget->setAutoFillBackground(true);
        setRole(widget, QPalette::Window, colour(Colour::NightSide));
    } else if (named(widget, "homeTagline")) {
        setRole(widget, QPalette::WindowText, colour(Colour::GoldTagline));
    } else if (hasRole(widget, "section")) {
        // Set in from the column's edge by its frame (see SE_ShapedFrameContents).
        setRole(widget, QPalette::WindowText, colour(Colour::GoldText));
    } else if (named(widget, "viewAllRecent")) {
        setRole(widget, QPalette::WindowText, colour(Colour::Gold));
    } else if (hasRole(widget, "muted")) {
        setEnabledRole(widget, QPalette::WindowText, colour(Colour::NightMuted));
    } else if (qobject_cast<QPushButton *>(widget) || qobject_cast<QComboBox *>(widget)) {
        // Hover makes Qt set State_MouseOver, which the bevel turns into a gold border.
        widget->setAttribute(Qt::WA_Hover);
    } else if (isComboList(widget)) {
        auto *view = static_cast<QAbstractItemView *>(widget);
        view->setFrameShape(QFrame::NoFrame);
        setRole(view, QPalette::Base, colour(Colour::NightRaised));
        setEnabledRole(view, QPalette::Text, colour(Colour::NightText));
        setRole(view, QPalette::Highlight, colour(Colour::Gold));
        setRole(view, QPalette::HighlightedText, colour(Colour::Night));
        view->setAttribute(Qt::WA_Hover);
    } else if (isSidebar(widget)) {
        auto *list = static_cast<QListWidget *>(widget);
        list->setFrameShape(QFrame::NoFrame);
        list->setAttribute(Qt::WA_Hover);
        list->viewport()->setAttribute(Qt::WA_Hover); // the row under the pointer lights up
        setRole(list, QPalette::Base, colour(Colour::NightSide));
        setEnabledRole(list, QPalette::Text, colour(Colour::NightText));
        QFont font = list->font();
        font.setPixelSize(14);
        list->setFont(font);
    } else if (auto *table = qobject_cast<QTableView *>(widget)) {
        // On the panel's colour; the viewport leaves the rounded corners to the frame.
        const QColor panel = colour(Colour::NightPanel);
        setRole(table, QPalette::Base, panel);
        setEnabledRole(table, QPalette::Text, colour(Colour::NightTableText));
        table->viewport()->setAutoFillBackground(false);
    } else if (qobject_cast<QMenu *>(widget)) {
        setRole(widget, QPalette::Window, colour(Colour::NightRaised));
        setEnabledRole(widget, QPalette::WindowText, colour(Colour::NightText));
    }
}

void NightStyle::unpolish(QWidget *widget)
{
    // The filter goes before Fusion unpolishes, the reverse of polish's order.
    widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

bool NightStyle::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (named(widget, "homeHeader") || named(widget, "homeGoldRule"))
            polish(widget); // the gradients run from the other edge
        if (hasRole(widget, "section")) {
            // The frame measures its indent again, now on the other side.
            QEvent styleChange(QEvent::StyleChange);
            QCoreApplication::sendEvent(widget, &styleChange);
        }
    }
    // A widget that joins a styled one later (the recent table, a row menu) takes the style too,
    // with everything in it; a window of its own (a dialog) keeps the program's style.
    if (event->type() == QEvent::ChildPolished) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(child);
            const Qt::WindowType type = widget->windowType();
            // A child already on this style is skipped, so the same subtree is not restyled again.
            if (widget->style() != this && (!widget->isWindow() || type == Qt::Popup || type == Qt::ToolTip))
                applyNightStyle(widget);
        }
    }
    // Every event goes on to the base style's filter, whose result is returned.
    return QProxyStyle::eventFilter(watched, event);
}

void NightStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    switch (element) {
    case PE_FrameFocusRect:
        // The buttons and the template list show focus in their own frames; the sidebar's row
        // shows Fusion's mark around its words inside its ring.
        if (qobject_cast<const QPushButton *>(widget) || qobject_cast<const QComboBox *>(widget) || isComboList(widget))
            return;
        break;
    case PE_PanelItemViewItem:
        if (isSidebar(widget)) {
            const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option);
            QColor fill;
            // Hover wins over selection; a row that is neither, and unfocused, has no fill and no
            // border, so nothing is drawn.
            if (option->state & State_MouseOver)
                fill = colour(Colour::NightHover);
            else if (option->state & State_Selected)
                fill = colour(Colour::NightSelected);
            const Box box = sidebarItemBox(option);
            // Focus alone draws just the ring, because the fill brush is then empty.
            if (item && (fill.isValid() || box.border))
                drawBox(painter, option->rect, box, fill.isValid() ? QBrush(fill) : QBrush(),
                        colour(Colour::FocusRing));
            // The sidebar row never falls through to Fusion, even when nothing is drawn.
            return;
        }
        if (isComboList(widget)) {
            // Selected and hovered entries share one gold fill; polish gives highlighted text the
            // night colour to go over it.
            if (option->state & (State_Selected | State_MouseOver))
                painter->fillRect(option->rect, colour(Colour::Gold));
            return;
        }
        break;
    case PE_PanelMenu:
    case PE_FrameMenu:
        if (qobject_cast<const QMenu *>(widget)) {
            // PE_PanelMenu fills and frames; PE_FrameMenu only frames, with the 1-wide line that
            // PM_MenuPanelWidth reserves.
            if (element == PE_PanelMenu)
                painter->fillRect(option->rect, colour(Colour::NightRaised));
            drawBorder(painter, option->rect, 1, 0, colour(Colour::NightLine));
            return;
        }
        break;
    case PE_PanelTipLabel:
        // Tooltips are drawn this way whatever widget asks.
        painter->fillRect(option->rect, colour(Colour::NightRaised));
        drawBorder(painter, option->rect, 1, 0, colour(Colour::NightLine));
        return;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void NightStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    switch (element) {
    case CE_PushButton:
        // QCommonStyle's push button, rather than Fusion's, draws the bevel and label as separate
        // elements, which reach the two cases below.
        QCommonStyle::drawControl(element, option, painter, widget);
        return;
    case CE_PushButtonBevel: {
        const bool enabled = option->state & State_Enabled;
        QColor line = colour(Colour::NightLine);
        // Border colour by precedence: focus ring, then gold under the pointer when enabled, then
        // the plain line. Disabled buttons get the disabled fill and a dashed border, which
        // drawBorder draws dotted at width 1.
        if (focused(option))
            line = colour(Colour::FocusRing);
        else if (enabled && (option->state & State_MouseOver))
            line = colour(Colour::Gold);
        drawBox(painter, option->rect, buttonBox(option, widget),
                colour(enabled ? Colour::NightRaised : Colour::NightDisabledFill), line,
                enabled ? Qt::SolidLine : Qt::DashLine);
        return;
    }
    case CE_PushButtonLabel:
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            // Export options draw only their words, from the leading edge of the rect
            // SE_PushButtonContents gives them.
            if (hasRole(widget, "exportOption")) {
                drawItemText(painter, button->rect, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextShowMnemonic,
                             button->palette, button->state & State_Enabled, button->text, QPalette::ButtonText);
                return;
            }
            // Only right-to-left buttons with both an icon and words, and no menu, take the
            // mirrored path.
            if (button->direction == Qt::RightToLeft && !button->icon.isNull() && !button->text.isEmpty()
                && !(button->features & QStyleOptionButton::HasMenu)) {
                drawMirroredIconLabel(this, painter, button, widget);
                return;
            }
            QCommonStyle::drawControl(element, option, painter, widget);
            return;
        }
        break;
    case CE_ItemViewItem:
        if (isSidebar(widget) || isComboList(widget)) {
            // A copy, so palette changes reach only this item's drawing.
            QStyleOptionViewItem item(*qstyleoption_cast<const QStyleOptionViewItem *>(option));
            if (isSidebar(widget) && (item.state & State_Selected)) {
                // The row's own fill is the highlight: Fusion's focus mark takes its tint from it.
                item.palette.setColor(QPalette::Highlight, colour((item.state & State_MouseOver) ? Colour::NightHover
                                                                                                  : Colour::NightSelected));
                item.palette.setColor(QPalette::HighlightedText, Qt::white);
            }
            QCommonStyle::drawControl(element, &item, painter, widget);
            return;
        }
        break;
    case CE_ShapedFrame:
        if (named(widget, "recentPanel")) {
            // The recent panel is a filled box with a 1-wide border and radius 10; its contents
            // sit 1 inside it (SE_ShapedFrameContents), matching PM_DefaultFrameWidth.
            drawBox(painter, option->rect, Box{1, 10, {}}, colour(Colour::NightPanel), colour(Colour::NightPanelLine));
            return;
        }
        if (named(widget, "viewAllRecent")) {
            // The link shows only a gold focus frame and no panel of its own.
            if (widget->hasFocus())
                drawBorder(painter, option->rect, 1, 4, colour(Colour::Gold));
            return;
        }
        if (qobject_cast<const QTableView *>(widget)) {
            // Tables get a border only, over the Base colour set in polish; it turns to the focus
            // ring while the table has focus.
            drawBorder(painter, option->rect, 1, 10,
                       colour(widget->hasFocus() ? Colour::FocusRing : Colour::NightPanelLine));
            return;
        }
        break;
    case CE_ComboBoxLabel:
        if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
            // Only the current text is drawn, in the edit field's rect, which already leaves room
            // for the arrow and is mirrored for right-to-left.
            const QRect edit = subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget);
            drawItemText(painter, edit, Qt::AlignLeading | Qt::AlignVCenter, combo->palette, combo->state & State_Enabled,
                         combo->currentText, QPalette::ButtonText);
            return;
        }
        break;
    case CE_HeaderSection:
        // The bottom row of each section is a 1-wide grid line; CT_HeaderSection adds that row to
        // the height and CE_HeaderLabel keeps its text above it.
        painter->fillRect(option->rect, colour(Colour::NightHeaderCell));
        painter->fillRect(QRect(option->rect.left(), option->rect.bottom(), option->rect.width(), 1),
                          colour(Colour::NightGrid));
        return;
    case CE_HeaderLabel:
        if (const auto *header = qstyleoption_cast<const QStyleOptionHeader *>(option)) {
            QStyleOptionHeader copy(*header);
            // The label rect drops the grid line, then 8 of padding on each side.
            copy.rect = kHeaderBox.contents(header->rect.adjusted(0, 0, 0, -1));
            copy.palette.setColor(QPalette::ButtonText, colour(Colour::NightHeaderText));
            copy.palette.setColor(QPalette::WindowText, colour(Colour::NightHeaderText));
            QCommonStyle::drawControl(element, &copy, painter, widget);
            return;
        }
        break;
    case CE_MenuItem:
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            if (item->menuItemType == QStyleOptionMenuItem::Separator) {
                painter->fillRect(QRect(item->rect.left() + 8, item->rect.top() + 4, item->rect.width() - 16, 1),
                                  colour(Colour::NightLine));
                return;
            }
            const bool enabled = item->state & State_Enabled;
            // Disabled items never show as selected.
            const bool selected = enabled && (item->state & State_Selected);
            if (selected)
                painter->fillRect(item->rect, colour(Colour::Gold));
            const QColor text = !enabled ? colour(Colour::NightDisabledText)
                                         : selected ? colour(Colour::Night) : colour(Colour::NightText);
            painter->save();
            painter->setPen(text);
            // The padding is 12 leading and 24 trailing; visualRect swaps the sides for a
            // right-to-left menu.
            const QRect textRect = visualRect(item->direction, item->rect, kMenuItemBox.contents(item->rect));
            QString label = item->text;
            const int tab = label.indexOf(QLatin1Char('\t'));
            // Text after a tab, where QMenu keeps the shortcut, is dropped, so only the label is
            // drawn.
            if (tab >= 0)
                label.truncate(tab);
            int flags = Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
            if (!styleHint(SH_UnderlineShortcut, item, widget, nullptr))
                flags |= Qt::TextHideMnemonic;
            painter->setFont(item->font);
            painter->drawText(textRect, flags, label);
            painter->restore();
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void NightStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (control == CC_ComboBox) {
        if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
            // The same focus rule as buttons: a 2-wide focus ring in place of the 1-wide line.
            drawBox(painter, combo->rect, comboBox(option), colour(Colour::NightRaised),
                    colour(focused(option) ? Colour::FocusRing : Colour::NightLine));
            // The drop-down button: a plain raised box at the right of the padding, Fusion's arrow in it.
            QRect button = subControlRect(control, combo, SC_ComboBoxArrow, widget);
            // Pressed counts only while the arrow is the active sub-control, so pressing elsewhere
            // on the box does not sink the button.
            const bool sunken = combo->activeSubControls == SC_ComboBoxArrow && (combo->state & State_Sunken);
            // Its shades from the box's own colour: lighter above and left, darker below and right.
            const QColor raised = colour(Colour::NightRaised);
            if (sunken) {
                painter->save();
                // Sunken: a flat fill with a darker outline, its rect cut by one because a 1-pixel
                // pen rectangle covers one pixel past its width and height.
                painter->setPen(raised.darker(150));
                painter->setBrush(raised);
                painter->drawRect(button.adjusted(0, 0, -1, -1));
                painter->restore();
            } else {
                QPalette shade(combo->palette);
                // qDrawWinButton takes its bevel lines from these four roles and fills the inside
                // with the raised colour.
                shade.setColor(QPalette::Button, raised.lighter(115));
                shade.setColor(QPalette::Light, raised);
                shade.setColor(QPalette::Dark, raised.darker(150));
                shade.setColor(QPalette::Shadow, raised.darker(300));
                const QBrush fill(raised);
                qDrawWinButton(painter, button, shade, false, &fill);
            }
            QStyleOption arrow(*option);
            // The arrow sits 3 inside the button, with only enabled, focus and sunken state passed
            // on to Fusion's arrow.
            arrow.rect = button.adjusted(3, 3, -3, -3);
            arrow.state = combo->state & (State_Enabled | State_HasFocus);
            if (sunken)
                arrow.state |= State_Sunken;
            QProxyStyle::drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QSize NightStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                   const QWidget *widget) const
{
    switch (type) {
    case CT_PushButton:
        // No option here, so the unfocused box is used; its totals equal the focused one's.
        return buttonBox(nullptr, widget).grow(size);
    case CT_ComboBox:
        // Plus the scroll-bar extent and 4 across for the arrow button.
        return comboBox(nullptr).grow(size) + QSize(pixelMetric(PM_ScrollBarExtent, option, widget) + 4, 0);
    case CT_ItemViewItem:
        if (isSidebar(widget))
            return sidebarItemBox(nullptr).grow(QCommonStyle::sizeFromContents(type, option, size, widget));
        if (isComboList(widget)) {
            const QSize inner = kComboItemBox.grow(QCommonStyle::sizeFromContents(type, option, size, widget));
            // Every combo entry is at least 30 high.
            return inner.expandedTo(QSize(0, 30));
        }
        break;
    case CT_HeaderSection:
        // Plus the 1-wide grid line drawn under each section.
        return kHeaderBox.grow(QCommonStyle::sizeFromContents(type, option, size, widget)) + QSize(0, 1);
    case CT_MenuItem:
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            if (item->menuItemType == QStyleOptionMenuItem::Separator)
                return QSize(size.width(), 9);
            return kMenuItemBox.grow(size);
        }
        break;
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

QRect NightStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    switch (element) {
    case SE_ShapedFrameContents:
        // The frames' widths: a label's text then keeps its indent, as with any framed label. The
        // indent is on the leading side: the right one in a right-to-left layout.
        if (hasRole(widget, "section"))
            return visualRect(option->direction, option->rect, option->rect.adjusted(3 + 8, 0, 0, 0));
        if (named(widget, "viewAllRecent") || named(widget, "recentPanel") || qobject_cast<const QTableView *>(widget))
            return option->rect.adjusted(1, 1, -1, -1);
        break;
    case SE_PushButtonContents:
        // Mirrored, so the wider export-option padding stays on the leading side.
        return visualRect(option->direction, option->rect, buttonBox(option, widget).contents(option->rect));
    case SE_ItemViewItemText:
    case SE_ItemViewItemDecoration:
    case SE_ItemViewItemCheckIndicator:
    case SE_ItemViewItemFocusRect:
        if (isSidebar(widget) || isComboList(widget)) {
            if (const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option)) {
                QStyleOptionViewItem copy(*item);
                if (isSidebar(widget))
                    copy.rect = sidebarItemBox(option).contents(item->rect);
                else if (item->state & (State_Selected | State_MouseOver))
                    copy.rect = kComboItemBox.contents(item->rect); // only the highlighted entry moves in
                else
                    return QCommonStyle::subElementRect(element, option, widget);
                return QCommonStyle::subElementRect(element, &copy, widget);
            }
        }
        break;
    default:
        break;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect NightStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                                 const QWidget *widget) const
{
    if (control == CC_ComboBox) {
        const Box box = comboBox(option);
        // Arrow width is the scroll-bar extent plus 2. Example: with an extent of 16, a box at x
        // 0, 200 wide, with border 1, puts the arrow at x 181 to 198 inside the border and the
        // edit field from 11 to 170.
        const int arrow = pixelMetric(PM_ScrollBarExtent, option, widget) + 2;
        const QRect inner = option->rect.adjusted(box.border, box.border, -box.border, -box.border);
        // Laid out left to right, the arrow at the trailing edge: the left one when mirrored.
        switch (subControl) {
        case SC_ComboBoxEditField:
            return visualRect(option->direction, option->rect, box.contents(option->rect).adjusted(0, 0, -arrow, 0));
        case SC_ComboBoxArrow:
            return visualRect(option->direction, option->rect,
                              QRect(inner.right() - arrow + 1, inner.top(), arrow, inner.height()));
        case SC_ComboBoxFrame:
            // The frame and the popup both take the whole box.
            return option->rect;
        case SC_ComboBoxListBoxPopup:
            return option->rect;
        default:
            break;
        }
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

int NightStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_DefaultFrameWidth:
        // Tables and the recent panel reserve the 1-wide line drawn in CE_ShapedFrame.
        if (qobject_cast<const QTableView *>(widget) || named(widget, "recentPanel"))
            return 1;
        // The combo popup and its container get no frame; the list draws its own raised fill.
        if (isComboList(widget) || (widget && widget->inherits("QComboBoxPrivateContainer")))
            return 0;
        break;
    case PM_MenuPanelWidth:
        // Matches the 1-wide border drawn for menus in drawPrimitive.
        return 1;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        return 4;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int NightStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returnData) const
{
    switch (hint) {
    case SH_ComboBox_Popup:
        return 0; // a plain list under the box, as tall as its entries
    default:
        break;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

NightStyle *nightStyle()
{
    // A guarded pointer: it turns null if the style is ever deleted, and the next call makes a new
    // one.
    static QPointer<NightStyle> style;
    if (!style) {
        style = new NightStyle;
        // Parented to the application object, so it is deleted with it rather than by any widget
        // using it.
        style->setParent(qApp);
    }
    return style;
}

void applyNightStyle(QWidget *root)
{
    NightStyle *style = nightStyle();
    // Innermost first, the root last: a container told of its new style measures what it holds
    // (a scroll area sizes its widget), and by then everything in it has the style it will be
    // shown with, instead of being polished by the old style and measured once for nothing.
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (auto it = widgets.crbegin(); it != widgets.crend(); ++it) {
        QWidget *widget = *it;
        // Top-level windows inside the tree, other than popups and tooltips, keep their style, the
        // same rule the event filter applies.
        if (widget->isWindow() && widget->windowType() != Qt::Popup && widget->windowType() != Qt::ToolTip)
            continue;
        widget->setStyle(style);
    }
    // The root is styled even when it is a window.
    root->setStyle(style);
}

} // namespace tavrin::look
