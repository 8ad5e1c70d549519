#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

class QPainter;
class QRectF;

// A module tile of the home grid: a rounded gradient card with a gloss band, a vector glyph, a
// bold title and a two-line description, all painted by the widget itself. Clicking it emits the
// inherited clicked() signal.
class TileButton : public QAbstractButton
{
    Q_OBJECT

public:
    TileButton(const QString &title, const QString &subtitle, const QString &glyph, const QColor &accent,
               const QColor &accentDark, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawGlyph(QPainter &p, const QRectF &g);

    QString m_title;
    QString m_subtitle;
    QString m_glyph;
    QColor m_accent;
    QColor m_accentDark;
};
