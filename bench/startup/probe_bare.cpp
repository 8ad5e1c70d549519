// A bare Qt main window of the home window's size: the yardstick for the launcher's start-up.
//   bench-probe-bare [--one-line]   with --one-line, the window shows one line of text in the
//                                   launcher's font, the least any window with words pays.
#include "first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1680, 940);
    if (QCoreApplication::arguments().contains(QStringLiteral("--one-line"))) {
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
