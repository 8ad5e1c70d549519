#include "home_window.h"

#include "engine_session.h"
#include "foreground.h"
#include "launch_log.h"
#include "look.h"
#include "module_start.h"
#include "process_start.h"
#include "window_fit.h"

#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

using namespace tavrin;

HomeWindow::HomeWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_launchSetup(LaunchSetup::standard())
{
    setWindowTitle(QStringLiteral("TAVRIN Meridel 1.0"));
    // Until the window manager's frame is known, a frame of the style's title bar and edges.
    const int edge = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const QSize frame(2 * edge, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * edge);
    const WindowFit fit = fitWindow(QSize(1680, 940), QSize(1280, 820), screen()->availableGeometry().size(), frame);
    resize(fit.size);
    setMinimumSize(fit.minimumSize);
    setAcceptDrops(true);
    setPalette(tavrin::look::palette(tavrin::look::Scheme::Night));
    buildUi();
    addShortcuts();
    refreshRecent();
}

HomeWindow::~HomeWindow() = default;

void HomeWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    keepFrameOnScreen();
    // The editions change their lists while the home screen waits in the background; a slow or
    // hung folder must not hold the window, so the rows come when the files have answered.
    refreshRecentInBackground();
}

void HomeWindow::keepFrameOnScreen()
{
    // Once, when the window manager's frame is known: the frame, not only the window, fits.
    if (m_frameChecked || isMaximized() || isFullScreen())
        return;
    m_frameChecked = true;
    const FrameFit fit = fitFrame(frameGeometry(), geometry(), screen()->availableGeometry());
    if (!fit.moves)
        return;
    setMinimumSize(minimumSize().boundedTo(fit.windowSize));
    resize(fit.windowSize);
    move(fit.framePosition);
}

void HomeWindow::launch(const QString &exe, const QList<QString> &args)
{
    writeLaunchLog(QStringLiteral("launch exe=") + exe + QStringLiteral(" args=") + args.join(QLatin1Char(',')));

    const QString componentSwitch = engineSwitchFor(exe);
    if (!componentSwitch.isEmpty()) {
        launchEngine(componentSwitch, args);
        return;
    }
    if (exe == pdfModuleId()) {
        launchPdf(); // asks for the file itself, whatever the caller passed
        return;
    }
    launchModule(exe, args);
}

void HomeWindow::launchEngine(const QString &componentSwitch, const QList<QString> &args, const QString &templatePath)
{
    const EngineSession session(m_launchSetup.engineSources, m_launchSetup.applicationDir);
    if (!session.isAvailable()) {
        QMessageBox::information(this, QStringLiteral("TAVRIN Meridel"),
                                 QStringLiteral("The TAVRIN office engine (LibreOffice 24.2.7) is not installed on "
                                                "this machine. Re-run the TAVRIN Meridel installer."),
                                 QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }

    const EngineStartPlan plan = session.planVisibleStart({componentSwitch, args, templatePath});
    for (const QString &line : plan.logLines)
        writeLaunchLog(line);
    platform::allowAnyProcessToTakeForeground();
    writeLaunchLog(QStringLiteral("about to startDetached soffice=") + plan.program + QStringLiteral(" args=")
                   + plan.arguments.join(QLatin1Char('|')));
    platform::allowAnyProcessToTakeForeground();
    const platform::DetachedStart started = platform::startDetached(plan.program, plan.arguments, plan.workingDirectory);
    writeLaunchLog(QStringLiteral("cmd/start/B launch ok=%1 err=%2 cwd=%3 cmd=%4")
                       .arg(started.ok ? QStringLiteral("true") : QStringLiteral("false"))
                       .arg(started.error)
                       .arg(plan.workingDirectory, started.commandLine));
    if (!started.ok)
        showLaunchBox(QStringLiteral("The office engine could not be started (system error %1). Re-run the TAVRIN "
                                     "Meridel installer to repair it.")
                          .arg(started.error));
}
