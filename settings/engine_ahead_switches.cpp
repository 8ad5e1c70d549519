#include "engine_ahead_switches.h"

#include "autostart.h"
#include "engine_ahead_settings.h"

#include <QCheckBox>
#include <QDir>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tavrin {

EngineAheadSwitches::EngineAheadSwitches(const QString &applicationDir, QWidget *parent)
    : QWidget(parent)
    , m_applicationDir(applicationDir)
    , m_ahead(new QCheckBox(tr("Start the engine &ahead"), this))
    , m_signIn(new QCheckBox(tr("Also start it when I &sign in"), this))
{
    m_ahead->setObjectName(QStringLiteral("startEngineAhead"));
    m_ahead->setAccessibleName(tr("Start the engine ahead"));
    m_ahead->setToolTip(tr("When the home window has opened, the office engine starts without a window, so that the "
                           "first document opens at once."));
    m_signIn->setObjectName(QStringLiteral("startEngineAtSignIn"));
    m_signIn->setAccessibleName(tr("Also start the engine when I sign in"));

    const EngineAheadSettings settings = EngineAheadSettings::load();
    m_ahead->setChecked(settings.startAhead);
    // What the desktop will really do, whatever the settings file last said.
    m_signIn->setChecked(platform::signInStartInstalled(signInEntryName()));
    m_signIn->setEnabled(settings.startAhead || m_signIn->isChecked());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_ahead);
    layout->addWidget(m_signIn);

    connect(m_ahead, &QCheckBox::toggled, this, &EngineAheadSwitches::setStartAhead);
    connect(m_signIn, &QCheckBox::toggled, this, &EngineAheadSwitches::setStartAtSignIn);
}

QString EngineAheadSwitches::signInEntryName()
{
    return QStringLiteral("tavrin-meridel-engine");
}

QString EngineAheadSwitches::launcherProgram() const
{
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(QDir(m_applicationDir).filePath(QStringLiteral("tavrin-meridel.exe")));
#else
    return QDir(m_applicationDir).filePath(QStringLiteral("tavrin-meridel"));
#endif
}

QStringList EngineAheadSwitches::signInArguments()
{
    return {QStringLiteral("--start-engine")};
}

void EngineAheadSwitches::setStartAhead(bool on)
{
    EngineAheadSettings settings = EngineAheadSettings::load();
    settings.startAhead = on;
    if (!settings.save()) {
        //: %1 is the path of the settings file
        emit problem(tr("The setting could not be saved in %1.")
                         .arg(QDir::toNativeSeparators(EngineAheadSettings::filePath())));
    }
    // Starting it at sign-in is a kind of starting it ahead: off together.
    if (!on && m_signIn->isChecked())
        m_signIn->setChecked(false);
    m_signIn->setEnabled(on);
}

void EngineAheadSwitches::setStartAtSignIn(bool on)
{
    //: The name the desktop's list of programs started at sign-in shows; %1 is the product's name
    const QString title = tr("%1 engine").arg(QStringLiteral("TAVRIN Meridel"));
    if (!platform::setSignInStart(signInEntryName(), title, launcherProgram(), signInArguments(), on)) {
        const QString location = platform::signInStartLocation(signInEntryName());
        if (on) {
            //: %1 is the file or registry value that starts the engine at sign-in
            emit problem(tr("The engine could not be set to start at sign-in (%1).").arg(location));
        } else {
            //: %1 is the file or registry value that starts the engine at sign-in
            emit problem(tr("The sign-in start could not be removed (%1).").arg(location));
        }
        const QSignalBlocker blocker(m_signIn);
        m_signIn->setChecked(platform::signInStartInstalled(signInEntryName()));
        return;
    }
    EngineAheadSettings settings = EngineAheadSettings::load();
    settings.startAtSignIn = on;
    settings.save();
}

} // namespace tavrin
