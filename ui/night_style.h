#pragma once

#include <QProxyStyle>

class QWidget;

namespace tavrin::look {

// The home window's controls in the night scheme, drawn by a style instead of a style sheet:
// rounded buttons, list rows and frames, the section titles' indent, the header's gradient.
// Fusion draws everything else. It reaches only the widgets it is put on (see applyNightStyle),
// never the standard dialogs the window opens.
class NightStyle : public QProxyStyle
{
    Q_OBJECT

public:
    NightStyle();

    void polish(QWidget *widget) override;
    void unpolish(QWidget *widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The one night style of the program.
NightStyle *nightStyle();

// Puts the night style on `root` and every widget in it, and on the widgets and popups (menus,
// lists) that join it later; windows of their own (dialogs, message boxes) keep the program's style.
void applyNightStyle(QWidget *root);

} // namespace tavrin::look
