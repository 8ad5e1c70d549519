#include "settings_window.h"

#include "companion_identity.h"
#include "companion_window.h"
#include "engine_ahead_switches.h"
#include "engine_session.h"
#include "look.h"
#include "question_box.h"
#include "settings_actions.h"
#include "settings_app.h"
#include "suite_folders.h"

#include <QAction>
#include <QClipboard>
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
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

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
    auto *copy = new QAction(QStringLiteral("Copy"), label);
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

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *title = new QLabel(QStringLiteral("Suite settings"), central);
    title->setObjectName(QStringLiteral("AppTitle"));
    layout->addWidget(title);

    auto *engineBox = new QGroupBox(QStringLiteral("Office engine"), central);
    auto *engineForm = new QFormLayout(engineBox);
    m_enginePath = valueLabel(QStringLiteral("Engine program"), engineBox);
    m_engineSource = valueLabel(QStringLiteral("Where the engine was found"), engineBox);
    engineForm->addRow(QStringLiteral("Program:"), m_enginePath);
    engineForm->addRow(QStringLiteral("Found by:"), m_engineSource);
    QAction *reset = companionAction(this, "settingsResetProfile", QStringLiteral("&Reset Engine Profile..."),
                                     QStringLiteral("Set the suite's engine profile back to how it was installed"));
    engineForm->addRow(QString(), actionButton(reset, QStringLiteral("&Reset Engine Profile..."),
                                               QStringLiteral("Reset engine profile"), engineBox));
    auto *aheadSwitches = new EngineAheadSwitches(applicationDir, engineBox);
    engineForm->addRow(QStringLiteral("Start-up:"), aheadSwitches);
    layout->addWidget(engineBox);

    auto *dataBox = new QGroupBox(QStringLiteral("Data"), central);
    auto *dataForm = new QFormLayout(dataBox);
    m_dataFolder = valueLabel(QStringLiteral("Data folder"), dataBox);
    dataForm->addRow(QStringLiteral("Data folder:"), m_dataFolder);
    auto *openButtons = new QHBoxLayout;
    QAction *openFolder = companionAction(this, "settingsOpenDataFolder", QStringLiteral("Open &Data Folder"),
                                          QStringLiteral("Show the suite's data folder in the file manager"));
    m_openLog = companionAction(this, "settingsOpenLaunchLog", QStringLiteral("Open &Launch Log"),
                                QStringLiteral("Open the log of what the home window started"));
    openButtons->addWidget(
        actionButton(openFolder, QStringLiteral("Open &Data Folder"), QStringLiteral("Open data folder"), dataBox));
    openButtons->addWidget(
        actionButton(m_openLog, QStringLiteral("Open &Launch Log"), QStringLiteral("Open launch log"), dataBox));
    openButtons->addStretch(1);
    dataForm->addRow(QString(), openButtons);
    m_clearRecent = companionAction(this, "settingsClearRecent", QStringLiteral("&Clear Recent Documents..."),
                                           QStringLiteral("Empty the recent documents lists of the three editions"));
    dataForm->addRow(QString(), actionButton(m_clearRecent, QStringLiteral("&Clear Recent Documents..."),
                                             QStringLiteral("Clear recent documents of Write, Sheets and Present"),
                                             dataBox));
    layout->addWidget(dataBox);

    m_status = new QLabel(central);
    m_status->setAccessibleName(QStringLiteral("Settings status"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    layout->addStretch(1);
    setCentralWidget(central);
    styleCompanionWindow(this);

    connect(openFolder, &QAction::triggered, this, [this] {
        QDir().mkpath(suiteDataFolder());
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(suiteDataFolder())))
            m_status->setText(QStringLiteral("The data folder could not be opened: %1").arg(suiteDataFolder()));
    });
    connect(m_openLog, &QAction::triggered, this, [this] {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(launchLogPath())))
            m_status->setText(QStringLiteral("The launch log could not be opened: %1").arg(launchLogPath()));
    });
    connect(reset, &QAction::triggered, this, &SettingsWindow::resetProfile);
    connect(aheadSwitches, &EngineAheadSwitches::problem, m_status, &QLabel::setText);
    connect(m_clearRecent, &QAction::triggered, this, &SettingsWindow::clearRecentLists);
    refresh();
}

void SettingsWindow::refresh()
{
    // Exactly what every program's engine session finds, and from which source.
    const Tavrin::EngineFinding engine = EngineSession::installed().finding();
    m_enginePath->setText(engine.path.isEmpty() ? QStringLiteral("Not found") : QDir::toNativeSeparators(engine.path));
    m_engineSource->setText(engine.foundBy);
    m_dataFolder->setText(QDir::toNativeSeparators(suiteDataFolder()));
    const bool logExists = QFileInfo::exists(launchLogPath());
    m_openLog->setEnabled(logExists);
    m_openLog->setToolTip(logExists ? QString() : QStringLiteral("The launcher has not written a launch log yet."));
}

void SettingsWindow::resetProfile()
{
    const auto answer = look::askYesNo(
        this, QStringLiteral("Reset Engine Profile"),
        QStringLiteral("Reset the engine profile? Your engine settings start afresh at the next start of a "
                       "document; the old profile is kept aside, not deleted."),
        look::Risk::Destructive);
    if (answer != QMessageBox::Yes)
        return;
    const ProfileReset reset = resetSuiteEngineProfile(m_applicationDir);
    m_status->setText(reset.message);
    QMessageBox::information(this, QStringLiteral("Reset Engine Profile"), reset.message);
}

void SettingsWindow::clearRecentLists()
{
    const auto answer = look::askYesNo(
        this, QStringLiteral("Clear Recent Documents"),
        QStringLiteral("Clear the lists of recent documents of Tavrin Write, Tavrin Sheets and Tavrin Present? "
                       "The documents themselves are not touched."),
        look::Risk::Destructive);
    if (answer != QMessageBox::Yes)
        return;
    // An edition holding its list makes the clear wait for it: that wait happens on a worker, so
    // the window stays responsive, and the command is off until the answer is in.
    m_clearRecent->setEnabled(false);
    m_status->setText(QStringLiteral("Clearing the recent document lists\u2026"));
    auto *watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_clearRecent->setEnabled(true);
        m_status->setText(watcher->result()
                              ? QStringLiteral("The recent document lists were cleared.")
                              : QStringLiteral("A recent document list could not be cleared; an edition may be busy "
                                               "with it. Try again."));
    });
    watcher->setFuture(QtConcurrent::run(clearEditionRecentLists));
}

} // namespace tavrin
