#pragma once

#include <QMainWindow>

class QLabel;
class QAction;

namespace tavrin {

// TAVRIN Settings: which engine the suite uses and where it was found, the data folder and the
// launch log, resetting the engine profile and clearing the editions' recent lists.
class SettingsWindow : public QMainWindow
{
    Q_OBJECT

public:
    // `applicationDir`: the folder of the suite's programs (its branding seeds the profile).
    explicit SettingsWindow(const QString &applicationDir, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fitToSettings();
    void refresh();
    void resetProfile();
    void clearRecentLists();

    QString m_applicationDir;
    QLabel *m_enginePath = nullptr;
    QLabel *m_engineSource = nullptr;
    QLabel *m_dataFolder = nullptr;
    QLabel *m_status = nullptr;
    QAction *m_openLog = nullptr;
    QAction *m_clearRecent = nullptr;
    bool m_fitted = false;
};

} // namespace tavrin
