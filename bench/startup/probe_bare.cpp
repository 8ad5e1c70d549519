// A bare Qt main window of the home window's size: the yardstick for the launcher's start-up.
//   bench-probe-bare [--one-line]    with --one-line, the window shows one line of text in the
//                                    launcher's font, the least any window with words pays.
//   bench-probe-bare --texts FILE    the window paints the texts saved from the home window (see
//                                    home_texts.h) in their fonts, and nothing else.
#include "first_paint.h"
#include "home_texts.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>

namespace {

// Paints each text in its font, in columns, with no widget, style or layout of its own.
class TextSheet : public QWidget
{
public:
    explicit TextSheet(QList<HomeText> texts)
        : m_texts(std::move(texts))
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(Qt::white);
        painter.fillRect(rect(), QColor(0x05, 0x09, 0x0F));
        const int columnWidth = 400;
        QPoint at(8, 8);
        for (const HomeText &text : std::as_const(m_texts)) {
            painter.setFont(text.font);
            const QRect area(at, QSize(columnWidth - 16, height()));
            const QRect drawn = painter.boundingRect(area, Qt::AlignLeft | Qt::AlignTop, text.text);
            if (drawn.bottom() > height() && at.y() > 8) {
                at = QPoint(at.x() + columnWidth, 8);
                painter.drawText(QRect(at, area.size()), Qt::AlignLeft | Qt::AlignTop, text.text);
                at.ry() += drawn.height() + 4;
                continue;
            }
            painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, text.text);
            at.ry() += drawn.height() + 4;
        }
    }

private:
    QList<HomeText> m_texts;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1680, 940);
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype texts = arguments.indexOf(QStringLiteral("--texts"));
    if (texts > 0) {
        window.setCentralWidget(new TextSheet(readHomeTexts(arguments.value(texts + 1))));
    } else if (arguments.contains(QStringLiteral("--one-line"))) {
        QFont font = QApplication::font();
        font.setFamily(QStringLiteral("Segoe UI"));
        font.setPointSizeF(10.0);
        app.setFont(font);
        window.setCentralWidget(new QLabel(QStringLiteral("Office Productivity Suite")));
    }
    reportFirstPaint(&window);
    window.show();
    return app.exec();
}
