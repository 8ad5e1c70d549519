// The launcher's start-up sequence (application, identity and font, home window, event loop),
// ending at the home window's first paint.
#include "first_paint.h"
#include "home_window.h"
#include "launcher_app.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tavrin::applyLauncherIdentity(app);
    HomeWindow window;
    reportFirstPaint(&window);
    window.show();
    return app.exec();
}
