// A bare Qt main window of the home window's size: the yardstick for the launcher's start-up.
#include "first_paint.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1680, 940);
    reportFirstPaint(&window);
    window.show();
    return app.exec();
}
