// screen-grab [--window TITLE] [--pid PID] [--timeout SECONDS] FILE.png
//   Without --window: saves the whole X screen as a PNG.
//   With --window: waits until a shown top-level window has exactly TITLE and has painted, then
//   saves that window alone. --pid gives up as soon as that process has ended.
#include "top_windows.h"

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

// The first shown top-level window titled `title`, as the title sweep lists the desktop.
std::optional<tavrin::platform::WindowHandle> findWindow(const QString &title)
{
    std::optional<tavrin::platform::WindowHandle> found;
    const std::u16string wanted = title.toStdU16String();
    tavrin::platform::sweepTopWindows([&found, &wanted](const tavrin::platform::TopWindow &window) {
        if (!found && window.visible && window.title == wanted)
            found = window.handle;
        return tavrin::platform::WindowAction{};
    });
    return found;
}

bool hasSeveralColours(const QImage &image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

int fail(const char *message)
{
    std::fprintf(stderr, "screenshot: %s\n", message);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The PNG to write."));
    const QCommandLineOption windowOption(QStringLiteral("window"), QStringLiteral("Grab the window with this title."),
                                          QStringLiteral("title"));
    const QCommandLineOption pidOption(QStringLiteral("pid"), QStringLiteral("Stop waiting once this process ends."),
                                       QStringLiteral("pid"));
    const QCommandLineOption timeoutOption(QStringLiteral("timeout"), QStringLiteral("Seconds to wait for the window."),
                                           QStringLiteral("seconds"), QStringLiteral("30"));
    parser.addOptions({windowOption, pidOption, timeoutOption});
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: screen-grab [--window TITLE] [--pid PID] [--timeout SECONDS] FILE.png\n");
        return 2;
    }
    const QString file = parser.positionalArguments().constFirst();
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return fail("no screen");

    if (!parser.isSet(windowOption))
        return screen->grabWindow(0).save(file, "PNG") ? 0 : fail("the picture could not be saved");

    const QString title = parser.value(windowOption);
    const QString watchedProcess = parser.isSet(pidOption) ? QStringLiteral("/proc/") + parser.value(pidOption) : QString();
    const QDeadlineTimer deadline(qint64(parser.value(timeoutOption).toDouble() * 1000));

    // A window is taken once it has content and two grabs in a row agree: it has painted and settled.
    int result = -1;
    QImage previous;
    QTimer poll;
    poll.setInterval(100);
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (deadline.hasExpired() || (!watchedProcess.isEmpty() && !QFileInfo::exists(watchedProcess))) {
            result = fail("the home window did not appear");
            app.quit();
            return;
        }
        const std::optional<tavrin::platform::WindowHandle> window = findWindow(title);
        if (!window) {
            previous = QImage();
            return;
        }
        const QImage shot = screen->grabWindow(WId(*window)).toImage();
        if (!shot.isNull() && shot == previous && hasSeveralColours(shot)) {
            result = shot.save(file, "PNG") ? 0 : fail("the picture could not be saved");
            app.quit();
            return;
        }
        previous = shot;
    });
    poll.start();
    app.exec();
    return result;
}
