#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

class QPainter;
class QRectF;

// A module tile of the home grid: a rounded gradient card with a gloss band, a vector glyph, a
// bold title and a two-line description, all painted by the widget itself. Clicking it, or Enter,
// Return or Space while it has focus, emits the inherited clicked() signal. Assistive technology
// reads the title as its name and the description as its description.
class TileButton : public QAbstractButton
{
    Q_OBJECT

public:
    TileButton(const QString &title, const QString &subtitle, const QString &glyph, const QColor &accent,
               const QColor &accentDark, QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // Whether the focus ring shows: the tile has focus, and it came from the keyboard.
    bool showsFocusRing() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void drawGlyph(QPainter &p, const QRectF &g);
    void drawFocusRing(QPainter &p);

    QString m_title;
    QString m_subtitle;
    QString m_glyph;
    QColor m_accent;
    QColor m_accentDark;
    bool m_keyboardFocus = false;
};
