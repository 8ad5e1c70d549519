/*
 * Drives a launcher process from outside with xdotool: start runs the program, polls for its
 * visible window by exact title, reads that window's size and lays out a hidden HomeWindow at the
 * same size to learn each tile's centre. clickTile raises the window and clicks one of those
 * centres, so it needs a successful start first. stop, which the destructor also calls, ends the
 * process.
 */
#include "real_launcher.h"

#include "home_window.h"
#include "launcher_app.h"
#include "tile_button.h"
#include "x11_processes.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace tavrin::test {

QString runCommand(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    // On timeout the process is killed and reaped before the QProcess is destroyed, and the caller
    // gets an empty string, the same as from a command that printed nothing.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

RealLauncher::~RealLauncher()
{
    stop();
}

bool RealLauncher::start(const QString &program, int timeoutMs)
{
    m_process.setProgram(program);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    if (!m_process.waitForStarted())
        return false;

    QDeadlineTimer deadline(timeoutMs);
    // Polls every 100 ms; when several windows match, only the first id printed is kept.
    while (m_windowId.isEmpty() && !deadline.hasExpired()) {
        m_windowId = runCommand(QStringLiteral("xdotool"),
                                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                 QStringLiteral("^TAVRIN Meridel 1\\.0$")})
                         .section(QLatin1Char('\n'), 0, 0);
        if (m_windowId.isEmpty())
            QThread::msleep(100);
    }
    if (m_windowId.isEmpty())
        return false;

    QSize size;
    const QStringList geometry = runCommand(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"),
                                                                         QStringLiteral("--shell"), m_windowId})
                                     .split(QLatin1Char('\n'));
    for (const QString &line : geometry) {
        // Lines look like WIDTH=1024: mid(6) skips the six-character key, mid(7) does the same for
        // HEIGHT=. A missing line leaves that side at -1, so the size stays invalid and start
        // returns false.
        if (line.startsWith(QLatin1String("WIDTH=")))
            size.setWidth(line.mid(6).toInt());
        if (line.startsWith(QLatin1String("HEIGHT=")))
            size.setHeight(line.mid(7).toInt());
    }

    // Where the tiles sit inside the home window: the same screen, built here at the launcher's
    // window size without being shown on the display.
    applyLauncherIdentity(*qApp);
    HomeWindow model;
    model.setAttribute(Qt::WA_DontShowOnScreen);
    model.resize(size);
    model.show();
    QApplication::processEvents();
    const QList<TileButton *> tiles = model.findChildren<TileButton *>();
    for (TileButton *tile : tiles)
        m_tileCentres << tile->mapTo(&model, tile->rect().center());
    return !m_tileCentres.isEmpty() && size.isValid();
}

void RealLauncher::clickTile(int index)
{
    // The engine's windows open over the launcher: bring the home window back to the front.
    const QPoint centre = m_tileCentres.value(index);
    QDeadlineTimer deadline(10000);
    do {
        runCommand(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_windowId});
        // Both ids go through a number so the same window compares equal despite differences in
        // formatting; after 10 s without a match the click happens anyway.
        if (QString::number(runCommand(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).toULongLong())
            == QString::number(m_windowId.toULongLong()))
            break;
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    // The point comes from value(), which gives (0,0) for an index outside the tiles read in
    // start.
    runCommand(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), m_windowId,
                                           QString::number(centre.x()), QString::number(centre.y()),
                                           QStringLiteral("click"), QStringLiteral("1")});
}

void RealLauncher::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        stopProcesses({m_process.processId()});
        m_process.waitForFinished(5000);
    }
}

} // namespace tavrin::test
