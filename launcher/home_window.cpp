/*
 * Sizes the home window to the available screen, then sends each launch request down one of three
 * paths: an engine identifier to launchEngine, the PDF identifier to launchPdf, and anything else
 * to launchModule. Activation events drive two things: a one-time refit of the window manager's
 * frame and a refresh of the recent list. launchEngine finds an engine, prepares the per-suite
 * profile and starts the engine detached. Every decision along the way is appended to the launch
 * log.
 */
#include "home_window.h"

#include "engine_command.h"
#include "engine_profile.h"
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
    // Width is two edges and height is the title bar plus two edges; with an edge of 4 and a title
    // bar of 30, the estimated frame is 8×38.
    const QSize frame(2 * edge, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * edge);
    // The preferred size is 1680×940 and the minimum is 1280×820; both are fitted against the
    // screen's available area less the estimated frame, and both results are applied.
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
    // The base handler runs first, so Qt's own handling of every change event is kept.
    QMainWindow::changeEvent(event);
    // Losing activation, and any other kind of change, returns here; only gaining activation goes
    // on.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    keepFrameOnScreen();
    // The editions change their lists while the home screen waits in the background.
    refreshRecent();
}

void HomeWindow::keepFrameOnScreen()
{
    // Once, when the window manager's frame is known: the frame, not only the window, fits.
    if (m_frameChecked || isMaximized() || isFullScreen())
        return;
    // The flag is set before fitting so later activations skip the check. A maximized or
    // full-screen window returns above without setting it, so the check waits until the window is
    // normal.
    m_frameChecked = true;
    const FrameFit fit = fitFrame(frameGeometry(), geometry(), screen()->availableGeometry());
    if (!fit.moves)
        return;
    // The minimum is lowered first; otherwise resize would be clamped to the minimum set in the
    // constructor and the frame would still overflow.
    setMinimumSize(minimumSize().boundedTo(fit.windowSize));
    resize(fit.windowSize);
    // On a top-level window, move positions the frame, which is why fitFrame's frame position is
    // used.
    move(fit.framePosition);
}

void HomeWindow::launch(const QString &exe, const QList<QString> &args)
{
    writeLaunchLog(QStringLiteral("launch exe=") + exe + QStringLiteral(" args=") + args.join(QLatin1Char(',')));

    // Engine identifiers are checked first; an empty switch means the identifier is not an engine
    // one.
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
    // With no acceptable engine, only the box is shown and nothing is started or logged.
    const QString engine = firstAcceptableEngine(m_launchSetup.engineCandidates);
    if (engine.isEmpty()) {
        QMessageBox::information(this, QStringLiteral("TAVRIN Meridel"),
                                 QStringLiteral("The TAVRIN office engine (LibreOffice 24.2.7) is not installed on "
                                                "this machine. Re-run the TAVRIN Meridel installer."),
                                 QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }

    const EngineProfile profile = suiteEngineProfile(m_launchSetup.applicationDir);
    const ProfilePreparation preparation = prepareEngineProfile(profile, engine);
    for (const QString &line : preparationLogLines(profile, preparation))
        writeLaunchLog(line);
    // A profile the engine could not use would greet the user with a blank fatal error: the
    // engine's own default profile is better than that.
    const QString profileRoot = preparation.usable ? profile.root : QString();
    // A non-empty template path takes precedence, and `args` are then ignored.
    const QStringList arguments = templatePath.isEmpty()
        ? engineArguments(componentSwitch, profileRoot, args)
        : templateEngineArguments(componentSwitch, profileRoot, templatePath);

    platform::allowAnyProcessToTakeForeground();
    writeLaunchLog(QStringLiteral("about to startDetached soffice=") + engine + QStringLiteral(" args=")
                   + arguments.join(QLatin1Char('|')));
    // The engine is started from its own folder.
    const QString workingDirectory = QFileInfo(engine).absolutePath();
    platform::allowAnyProcessToTakeForeground();
    const platform::DetachedStart started = platform::startDetached(engine, arguments, workingDirectory);
    // The outcome is logged whether or not the start succeeded; this path shows no box on failure.
    writeLaunchLog(QStringLiteral("cmd/start/B launch ok=%1 err=%2 cwd=%3 cmd=%4")
                       .arg(started.ok ? QStringLiteral("true") : QStringLiteral("false"))
                       .arg(started.error)
                       .arg(workingDirectory, started.commandLine));
}
