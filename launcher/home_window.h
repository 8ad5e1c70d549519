#pragma once

#include "launch_plan.h"

#include <QList>
#include <QMainWindow>
#include <QString>

namespace tavrin {
struct ModuleStart;
}

class QComboBox;
class QListWidget;
class QTableWidget;

class HomeWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit HomeWindow(QWidget *parent = nullptr);
    ~HomeWindow() override;

    // Starts the module named by `exe` (an identifier such as "TavrinWrite.exe") detached,
    // writing each decision to the launch log.
    void launch(const QString &exe, const QList<QString> &args);

    // Where launch() looks for programs; the shipped build keeps LaunchSetup::standard().
    void setLaunchSetup(const tavrin::LaunchSetup &setup) { m_launchSetup = setup; }
    const tavrin::LaunchSetup &launchSetup() const { return m_launchSetup; }

private slots:
    void onTileClicked(const QString &exe);
    void onSidebarAction(const QString &action);
    void onQuickAction(const QString &action);

private:
    void buildUi();
    void launchEngine(const QString &componentSwitch, const QList<QString> &args);
    void launchPdf();
    void launchModule(const QString &exe, const QList<QString> &args);
    void startModule(const tavrin::ModuleStart &start);
    void showLaunchBox(const QString &text);
    void openDocument();

    QListWidget *m_sidebar = nullptr;
    QTableWidget *m_recentTable = nullptr;
    QComboBox *m_templateCombo = nullptr;
    tavrin::LaunchSetup m_launchSetup;
};
