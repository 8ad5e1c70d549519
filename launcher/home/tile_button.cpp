/*
 * Paints each home screen tile as a card, with no style or style sheet involved. The constructor
 * stores the title, subtitle, glyph key and two accent colours. paintEvent() then draws, in order:
 * the focus ring, the gradient card, its gloss and rims, a glyph picked by its key, and the
 * centred title and subtitle. focusInEvent() records whether focus came from the keyboard, which
 * decides if the ring shows. keyPressEvent() makes Return and Enter click the tile.
 */
#include "tile_button.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

const QColor kGlyphWhite(255, 255, 255, 240);
const QColor kGlossStart(255, 255, 255, 60);
const QColor kGlossEnd(255, 255, 255, 0);
const QColor kRim(255, 255, 255, 40);
const QColor kHoverRim(255, 180, 60, 220);
const QColor kTitle(255, 255, 255, 255);
const QColor kDescription(255, 255, 255); // opaque: a tint of the card under it would fail 4.5:1
const QColor kPencil(255, 220, 120, 255);
const QColor kRecordingDot(0xFF, 0x3B, 0x3B);
// The focus ring's two tones (about 20:1 apart): whatever colour lies next to the ring, tile or
// page, one of them differs from it by at least 3:1. The dark one is the home page's own colour.
const QColor kRingLight(0xFF, 0xFF, 0xFF);
const QColor kRingDark(0x05, 0x09, 0x0F);

// Fills with the painter's current brush. When a pen is also set, as in the pdf glyph, the
// triangle gets an outline too.
void fillTriangle(QPainter &p, QPointF a, QPointF b, QPointF c)
{
    const QPointF points[] = {a, b, c};
    p.drawPolygon(points, 3, Qt::OddEvenFill);
}

} // namespace

TileButton::TileButton(const QString &title, const QString &subtitle, const QString &glyph, const QColor &accent,
                       const QColor &accentDark, QWidget *parent)
    : QAbstractButton(parent)
    , m_title(title)
    , m_subtitle(subtitle)
    , m_glyph(glyph)
    , m_accent(accent)
    , m_accentDark(accentDark)
{
    setCursor(Qt::PointingHandCursor);
    setMinimumSize(252, 210);
    setAccessibleName(title);
    // Screen readers get the subtitle as one line: for example, "Write\nletters" becomes "Write
    // letters".
    setAccessibleDescription(QString(subtitle).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

QSize TileButton::sizeHint() const
{
    return {252, 210};
}

bool TileButton::showsFocusRing() const
{
    // A click gives focus with a mouse reason, which clears m_keyboardFocus, so a clicked tile
    // shows no ring.
    return hasFocus() && m_keyboardFocus;
}

void TileButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The key is still accepted when it repeats, so held-key repeats never reach
        // QAbstractButton. Space is left to the base class.
        if (!event->isAutoRepeat()) // a held key starts the module once
            click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void TileButton::focusInEvent(QFocusEvent *event)
{
    // A window or a popup handing focus back keeps the ring as it was before it left.
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        m_keyboardFocus = true;
        break;
    // These reasons leave m_keyboardFocus as it was. Every reason not listed clears it.
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        break;
    default:
        m_keyboardFocus = false;
        break;
    }
    QAbstractButton::focusInEvent(event);
}

void TileButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The ring is painted first, under the card. The card is inset 6 px, so only 2 px of the light
    // band and 4 px of the dark band stay visible around it.
    if (showsFocusRing())
        drawFocusRing(p);

    // For the 252×210 size hint, this gives a 240×198 card.
    const QRectF r = QRectF(rect()).adjusted(6, 6, -6, -6);
    QPainterPath card;
    card.addRoundedRect(r, 14, 14);

    // The light comes from the top leading corner: top left, or top right in a right-to-left layout.
    // The glyph and the words are centred, and the glyph is never mirrored.
    const QPointF lit = isRightToLeft() ? r.topRight() : r.topLeft();
    const QPointF shaded = isRightToLeft() ? r.bottomLeft() : r.bottomRight();
    QLinearGradient fill(lit, shaded);
    fill.setColorAt(0, m_accent);
    fill.setColorAt(1, m_accentDark);
    p.fillPath(card, fill);

    QPainterPath gloss;
    // The gloss covers the card's top 45%, inset 1 px, with a radius one less than the card's 14
    // so it sits inside the card. For a 198-high card it is 0.45 × 198 − 1 ≈ 88 px tall.
    gloss.addRoundedRect(QRectF(r.x() + 1, r.y() + 1, r.width() - 2, 0.45 * r.height() - 1), 13, 13);
    QLinearGradient shine(lit, r.center());
    shine.setColorAt(0, kGlossStart);
    shine.setColorAt(1, kGlossEnd);
    p.fillPath(gloss, shine);

    p.strokePath(card, QPen(kRim, 1.2));
    // The amber rim is stroked over the faint rim while the pointer is over the tile or the tile
    // is pressed.
    if (underMouse() || isDown())
        p.strokePath(card, QPen(kHoverRim, 2.0));

    // A 72×62 box centred on the card, 24 px below its top. On a 240-wide card starting at x = 6,
    // it starts at x = 6 + 120 − 36 = 90.
    drawGlyph(p, QRectF(r.x() + r.width() / 2 - 36, r.y() + 24, 72, 62));

    QFont titleFont = font();
    titleFont.setPointSizeF(11.5);
    titleFont.setWeight(QFont::Bold);
    p.setFont(titleFont);
    p.setPen(kTitle);
    p.drawText(QRectF(r.x() + 6, r.y() + 98, r.width() - 12, 28), Qt::AlignHCenter | Qt::AlignTop, m_title);

    QFont descriptionFont = font();
    descriptionFont.setPointSizeF(9.5);
    p.setFont(descriptionFont);
    p.setPen(kDescription);
    // The subtitle starts 4 px above the title band's end and wraps inside 60 px. On a 198-high
    // card it ends at 182, inside the card.
    p.drawText(QRectF(r.x() + 10, r.y() + 122, r.width() - 20, 60),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_subtitle);
}

// In the 6-pixel margin around the card, so the tile keeps its size: a light band on the outside,
// a dark one between it and the card.
void TileButton::drawFocusRing(QPainter &p)
{
    const QRectF outer(rect());
    QPainterPath light;
    light.addRoundedRect(outer, 20, 20);
    p.fillPath(light, kRingLight);
    QPainterPath dark;
    dark.addRoundedRect(outer.adjusted(2, 2, -2, -2), 18, 18);
    p.fillPath(dark, kRingDark);
}

void TileButton::drawGlyph(QPainter &p, const QRectF &g)
{
    // Pen, brush and font changes made for a glyph are undone before the title is drawn.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kGlyphWhite);

    const qreal X = g.x();
    const qreal Y = g.y();
    const qreal W = g.width();
    const qreal H = g.height();

    // The key must match exactly. An unknown key draws no glyph, but the card and text still
    // appear.
    if (m_glyph == QLatin1String("writer")) {
        const QRectF page(X + 16, Y + 2, W - 32, H - 4);
        p.drawRoundedRect(page, 4, 4);
        p.setBrush(m_accentDark.darker(130));
        // Four 4 px bars, 10 px apart, starting 10 px below the page top. On a 62-high box the
        // last bar ends 44 px down.
        for (int k = 0; k < 4; ++k)
            p.drawRect(QRectF(page.x() + 6, page.y() + 10 + 10 * k, page.width() - 12, 4));
    } else if (m_glyph == QLatin1String("sheet")) {
        const QRectF sheet(X + 10, Y + 2, W - 20, H - 4);
        p.drawRoundedRect(sheet, 4, 4);
        p.setPen(QPen(m_accentDark.darker(140), 1.5));
        // Each pass draws one vertical and one horizontal line at i quarters, so three of each
        // divide the sheet into a 4×4 grid, inset 4 px from the edges.
        for (int i = 1; i <= 3; ++i) {
            const qreal x = sheet.x() + sheet.width() * i / 4;
            const qreal y = sheet.y() + sheet.height() * i / 4;
            p.drawLine(QPointF(x, sheet.y() + 4), QPointF(x, sheet.y() + sheet.height() - 4));
            p.drawLine(QPointF(sheet.x() + 4, y), QPointF(sheet.x() + sheet.width() - 4, y));
        }
    } else if (m_glyph == QLatin1String("present")) {
        // The screen stops 14 px short of the box bottom. The 10 px stand below it ends at Y + 58,
        // inside the 62 px box.
        const QRectF screen(X + 6, Y + 2, W - 12, H - 16);
        p.drawRoundedRect(screen, 4, 4);
        const QPointF c = screen.center();
        p.setBrush(m_accentDark.darker(140));
        fillTriangle(p, {c.x() - 10, c.y() - 12}, {c.x() - 10, c.y() + 12}, {c.x() + 14, c.y()});
        p.setBrush(kGlyphWhite);
        p.drawRect(QRectF(c.x() - 2, screen.y() + screen.height(), 4, 10));
    } else if (m_glyph == QLatin1String("notes")) {
        const QRectF book(X + 14, Y, W - 24, H);
        p.drawRoundedRect(book, 4, 4);
        p.setBrush(m_accent.lighter(130));
        for (int k = 0; k < 4; ++k)
            p.drawEllipse(QPointF(book.x() - 4, book.y() + 10 + 12 * k), 5, 4);
        p.setBrush(m_accentDark.darker(130));
        for (int k = 0; k < 3; ++k)
            p.drawRect(QRectF(book.x() + 10, book.y() + 14 + 12 * k, book.width() - 20, 3));
        p.setBrush(kPencil);
        const qreal R = book.x() + book.width();
        const qreal D = book.y() + book.height();
        // The pencil reaches past the book's bottom-right corner, to R + 12 = X + W + 2. Painting
        // is not clipped to the glyph box.
        fillTriangle(p, {R - 4, D - 12}, {R + 12, D + 4}, {R - 10, D + 6});
    } else if (m_glyph == QLatin1String("mail")) {
        const QRectF envelope(X + 6, Y + 10, W - 12, H - 20);
        p.drawRoundedRect(envelope, 3, 3);
        p.setPen(QPen(m_accentDark.darker(150), 2.0));
        p.drawLine(envelope.topLeft(), envelope.center());
        p.drawLine(envelope.topRight(), envelope.center());
    } else if (m_glyph == QLatin1String("database")) {
        for (int k = 0; k < 3; ++k)
            p.drawEllipse(QRectF(X + 10, Y + 4 + 16 * k, W - 20, 20));
        p.setBrush(m_accentDark.darker(130));
        // The two bands fill the gaps between the three disks, which sit at Y + 4, Y + 20 and Y +
        // 36.
        p.drawRect(QRectF(X + 10, Y + 14, W - 20, 12));
        p.drawRect(QRectF(X + 10, Y + 30, W - 20, 12));
        p.setBrush(kGlyphWhite);
        // The disks are drawn again over the bands, so the dark shows only where a band sticks out
        // beside a disk's curved edge.
        for (int k = 0; k < 3; ++k)
            p.drawEllipse(QRectF(X + 10, Y + 4 + 16 * k, W - 20, 20));
    } else if (m_glyph == QLatin1String("publisher")) {
        const QRectF page(X + 10, Y + 2, W - 20, H - 4);
        p.drawRoundedRect(page, 3, 3);
        p.setBrush(m_accentDark.darker(140));
        p.drawRect(QRectF(page.x() + 6, page.y() + 6, page.width() - 12, 12));
        for (int k = 0; k < 4; ++k)
            p.drawRect(QRectF(page.x() + 6, page.y() + 24 + 8 * k, page.width() - 12, 3));
    } else if (m_glyph == QLatin1String("pdf")) {
        const QRectF page(X + 10, Y + 2, W - 20, H - 4);
        p.drawRoundedRect(page, 3, 3);
        // This pen draws the PDF text. It is not reset, so it also outlines the pencil triangle
        // below.
        p.setPen(QPen(m_accentDark.darker(140), 1));
        QFont label = p.font();
        label.setWeight(QFont::Bold);
        label.setPointSize(10);
        p.setFont(label);
        p.drawText(QRectF(page.x(), page.y() + 6, page.width(), page.height() - 6), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("PDF"));
        p.setBrush(kPencil);
        const qreal R = page.x() + page.width();
        const qreal D = page.y() + page.height();
        fillTriangle(p, {R - 10, D - 18}, {R + 10, D + 2}, {R - 14, D + 4});
    } else if (m_glyph == QLatin1String("dictation")) {
        // The radius equals half the 20 px width, so both ends of the microphone body are fully
        // round.
        p.drawRoundedRect(QRectF(X + W / 2 - 10, Y + 4, 20, 34), 10, 10);
        p.setPen(QPen(kGlyphWhite, 2.0));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock. From
        // 200° across 140° traces the cradle under the microphone.
        p.drawArc(QRectF(X + W / 2 - 18, Y + 18, 36, 34), 200 * 16, 140 * 16);
        p.drawLine(QPointF(X + W / 2, Y + 48), QPointF(X + W / 2, Y + 58));
    } else if (m_glyph == QLatin1String("record")) {
        const QRectF body(X + 4, Y + 10, W - 24, H - 20);
        p.drawRoundedRect(body, 4, 4);
        const qreal R = body.x() + body.width();
        const qreal D = body.y() + body.height();
        // The lens runs 16 px out from the body's right edge. The body is W − 24 wide, so the lens
        // ends at X + W − 4.
        const QPointF lens[] = {{R, body.y() + 6}, {R + 16, body.y() - 2}, {R + 16, D + 2}, {R, D - 6}};
        p.drawPolygon(lens, 4, Qt::OddEvenFill);
        p.setBrush(kRecordingDot);
        p.drawEllipse(QPointF(body.x() + 10, body.y() + 8), 3, 3);
    }

    p.restore();
}
