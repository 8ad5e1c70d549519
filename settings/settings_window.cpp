#include "settings_window.h"

#include "companion_identity.h"
#include "companion_window.h"
#include "engine_ahead_switches.h"
#include "engine_session.h"
#include "language_choice.h"
#include "look.h"
#include "question_box.h"
#include "settings_actions.h"
#include "settings_app.h"
#include "suite_folders.h"
#include "window_fit.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace tavrin {

namespace {

QLabel *valueLabel(const QString &accessibleName, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAccessibleName(accessibleName);
    // Selectable with the mouse, never a text cursor: the value cannot be edited. Tab still reaches
    // it for screen readers, a frame shows the focus, and Ctrl+C copies it whole.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setWordWrap(true);
    label->setStyleSheet(look::focusableValueSheet());
    //: Command that copies a shown value (a path) to the clipboard
    auto *copy = new QAction(QCoreApplication::translate("tavrin::SettingsWindow", "Copy"), label);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    label->addAction(copy);
    QObject::connect(copy, &QAction::triggered, label, [label] {
        QGuiApplication::clipboard()->setText(label->hasSelectedText() ? label->selectedText() : label->text());
    });
    return label;
}

} // namespace

SettingsWindow::SettingsWindow(const QString &applicationDir, QWidget *parent)
    : QMainWindow(parent)
    , m_applicationDir(applicationDir)
{
    setUpCompanionWindow(this, settingsIdentity());
    resize(640, 420);

    // The settings scroll where the screen is shorter than they are (a small or magnified screen,
    // a language whose notes wrap into more lines); Tab scrolls each control it reaches into view.
    auto *body = new QScrollArea(this);
    body->setFrameShape(QFrame::NoFrame);
    body->setWidgetResizable(true);
    body->setFocusPolicy(Qt::NoFocus);
    auto *central = new QWidget(body);
    auto *layout = new QVBoxLayout(central);
    auto *title = new QLabel(tr("Suite settings"), central);
    title->setObjectName(QStringLiteral("AppTitle"));
    layout->addWidget(title);

    auto *engineBox = new QGroupBox(tr("Office engine"), central);
    auto *engineForm = new QFormLayout(engineBox);
    m_enginePath = valueLabel(tr("Engine program"), engineBox);
    m_engineSource = valueLabel(tr("Where the engine was found"), engineBox);
    //: The engine's program file
    engineForm->addRow(tr("Program:"), m_enginePath);
    //: How the engine was found, e.g. "the TAVRIN_SOFFICE environment variable"
    engineForm->addRow(tr("Found by:"), m_engineSource);
    QAction *reset = companionAction(this, "settingsResetProfile", tr("&Reset Engine Profile..."),
                                     tr("Set the suite's engine profile back to how it was installed"));
    engineForm->addRow(QString(),
                       actionButton(reset, tr("&Reset Engine Profile..."), tr("Reset engine profile"), engineBox));
    auto *aheadSwitches = new EngineAheadSwitches(applicationDir, engineBox);
    //: When the engine starts
    engineForm->addRow(tr("Start-up:"), aheadSwitches);
    layout->addWidget(engineBox);

    auto *languageBox = new QGroupBox(tr("Language"), central);
    auto *languageForm = new QFormLayout(languageBox);
    auto *language = new LanguageChoice(applicationDir, EngineSession::installed().enginePath(), languageBox);
    //: Label of the choice of the suite's language
    languageForm->addRow(tr("Lan&guage:"), language);
    if (auto *label = qobject_cast<QLabel *>(languageForm->labelForField(language)))
        label->setBuddy(language->box());
    layout->addWidget(languageBox);

    //: Heading of the suite's own data: its folder, launch log and recent lists
    auto *dataBox = new QGroupBox(tr("Data"), central);
    auto *dataForm = new QFormLayout(dataBox);
    m_dataFolder = valueLabel(tr("Data folder"), dataBox);
    dataForm->addRow(tr("Data folder:"), m_dataFolder);
    auto *openButtons = new QHBoxLayout;
    QAction *openFolder = companionAction(this, "settingsOpenDataFolder", tr("Open &Data Folder"),
                                          tr("Show the suite's data folder in the file manager"));
    m_openLog = companionAction(this, "settingsOpenLaunchLog", tr("Open &Launch Log"),
                                tr("Open the log of what the home window started"));
    openButtons->addWidget(actionButton(openFolder, tr("Open &Data Folder"), tr("Open data folder"), dataBox));
    openButtons->addWidget(actionButton(m_openLog, tr("Open &Launch Log"), tr("Open launch log"), dataBox));
    openButtons->addStretch(1);
    dataForm->addRow(QString(), openButtons);
    m_clearRecent = companionAction(this, "settingsClearRecent", tr("&Clear Recent Documents..."),
                                    tr("Empty the recent documents lists of the three editions"));
    //: The screen readers' name of the button; Write, Sheets and Present are the editions' names
    const QString clearRecentName = tr("Clear recent documents of Write, Sheets and Present");
    dataForm->addRow(QString(),
                     actionButton(m_clearRecent, tr("&Clear Recent Documents..."), clearRecentName, dataBox));
    layout->addWidget(dataBox);

    m_status = new QLabel(central);
    m_status->setAccessibleName(tr("Settings status"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    layout->addStretch(1);
    body->setWidget(central);
    setCentralWidget(body);
    styleCompanionWindow(this);

    connect(openFolder, &QAction::triggered, this, [this] {
        QDir().mkpath(suiteDataFolder());
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(suiteDataFolder())))
            m_status->setText(tr("The data folder could not be opened: %1").arg(suiteDataFolder()));
    });
    connect(m_openLog, &QAction::triggered, this, [this] {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(launchLogPath())))
            m_status->setText(tr("The launch log could not be opened: %1").arg(launchLogPath()));
    });
    connect(reset, &QAction::triggered, this, &SettingsWindow::resetProfile);
    connect(aheadSwitches, &EngineAheadSwitches::problem, m_status, &QLabel::setText);
    connect(language, &LanguageChoice::problem, m_status, &QLabel::setText);
    connect(m_clearRecent, &QAction::triggered, this, &SettingsWindow::clearRecentLists);
    refresh();
}

void SettingsWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Once, before the window is mapped: the settings are measured as drawn, style sheet and all.
    if (!std::exchange(m_fitted, true))
        fitToSettings();
}

void SettingsWindow::fitToSettings()
{
    // Never so narrow that the settings scroll sideways; as tall as they are at the window's width
    // (a window's layout counts a wrapped text as one line), as far as the screen has room.
    auto *body = static_cast<QScrollArea *>(centralWidget());
    const QWidget *settings = body->widget();
    body->setMinimumWidth(settings->minimumSizeHint().width() + body->verticalScrollBar()->sizeHint().width());
    const int around = height() - body->height();
    const QSize wanted(width(), std::max(height(), around + settings->heightForWidth(body->width())));
    const int edge = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const QSize frame(2 * edge, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * edge);
    resize(fitWindow(wanted, QSize(0, 0), screen()->availableGeometry().size(), frame).size);
}

void SettingsWindow::refresh()
{
    // Exactly what every program's engine session finds, and from which source.
    const Tavrin::EngineFinding engine = EngineSession::installed().finding();
    //: In place of the engine program's path when no engine was found
    m_enginePath->setText(engine.path.isEmpty() ? tr("Not found") : QDir::toNativeSeparators(engine.path));
    m_engineSource->setText(engine.foundBy);
    m_dataFolder->setText(QDir::toNativeSeparators(suiteDataFolder()));
    const bool logExists = QFileInfo::exists(launchLogPath());
    m_openLog->setEnabled(logExists);
    m_openLog->setToolTip(logExists ? QString() : tr("The launcher has not written a launch log yet."));
}

void SettingsWindow::resetProfile()
{
    const auto answer = look::askYesNo(
        this, tr("Reset Engine Profile"),
        tr("Reset the engine profile? Your engine settings start afresh at the next start of a document; the old "
           "profile is kept aside, not deleted."),
        look::Risk::Destructive);
    if (answer != QMessageBox::Yes)
        return;
    const ProfileReset reset = resetSuiteEngineProfile(m_applicationDir);
    m_status->setText(reset.message);
    QMessageBox::information(this, tr("Reset Engine Profile"), reset.message);
}

void SettingsWindow::clearRecentLists()
{
    const auto answer = look::askYesNo(
        this, tr("Clear Recent Documents"),
        //: %1, %2 and %3 are the editions' names
        tr("Clear the lists of recent documents of %1, %2 and %3? The documents themselves are not touched.")
            .arg(QStringLiteral("Tavrin Write"), QStringLiteral("Tavrin Sheets"), QStringLiteral("Tavrin Present")),
        look::Risk::Destructive);
    if (answer != QMessageBox::Yes)
        return;
    // An edition holding its list makes the clear wait for it: that wait happens on a worker, so
    // the window stays responsive, and the command is off until the answer is in.
    m_clearRecent->setEnabled(false);
    m_status->setText(tr("Clearing the recent document lists\u2026"));
    auto *watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_clearRecent->setEnabled(true);
        m_status->setText(watcher->result()
                              ? tr("The recent document lists were cleared.")
                              : tr("A recent document list could not be cleared; an edition may be busy with it. "
                                   "Try again."));
    });
    watcher->setFuture(QtConcurrent::run(clearEditionRecentLists));
}

} // namespace tavrin
