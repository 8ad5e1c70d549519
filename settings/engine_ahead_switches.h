#pragma once

#include <QWidget>

class QCheckBox;

namespace tavrin {

// The two switches of the engine started ahead: "Start the engine ahead", and "Also start it when
// I sign in", which installs or removes the desktop's sign-in entry for the launcher's engine start.
class EngineAheadSwitches : public QWidget
{
    Q_OBJECT

public:
    // `applicationDir`: where the launcher program is, which the sign-in entry starts.
    explicit EngineAheadSwitches(const QString &applicationDir, QWidget *parent = nullptr);

    // The name of the sign-in entry ("tavrin-meridel-engine"), the program and arguments it starts.
    static QString signInEntryName();
    QString launcherProgram() const;
    static QStringList signInArguments();

signals:
    // A sentence for the user about what a switch did, when it went wrong.
    void problem(const QString &text);

private:
    void setStartAhead(bool on);
    void setStartAtSignIn(bool on);

    QString m_applicationDir;
    QCheckBox *m_ahead;
    QCheckBox *m_signIn;
};

} // namespace tavrin
