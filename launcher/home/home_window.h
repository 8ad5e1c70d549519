#pragma once

#include "launch_setup.h"

#include <QList>
#include <QMainWindow>
#include <QString>

class HomeActionSet;
class HomeRecent;
class QBoxLayout;
class LaunchRunner;
class QComboBox;
class QListWidget;
class RecentDialog;

class HomeWindow : public QMainWindow
{
    Q_OBJECT

public:
    // When the window asks the window system to show it. After it is built: a window made for a
    // test or a look at its parts. While it is built (the launcher's own window): mapping a new
    // window takes the window system and its window manager a few milliseconds, which then pass
    // while the home screen is made and laid out. Either way nothing is painted before the event
    // loop runs, so the first paint shows the finished window.
    enum class Reveal { AfterBuilding, WhileBuilding };

    explicit HomeWindow(QWidget *parent = nullptr, Reveal reveal = Reveal::AfterBuilding);
    ~HomeWindow() override;

    // Starts the module named by `exe` (an identifier such as "TavrinWrite.exe") detached,
    // writing each decision to the launch log.
    void launch(const QString &exe, const QList<QString> &args);

    // Where launch() looks for programs; the shipped build keeps LaunchSetup::standard().
    void setLaunchSetup(const tavrin::LaunchSetup &setup);
    const tavrin::LaunchSetup &launchSetup() const;

    // Opens a document by its suffix, as the open dialog does, and adds it to the recent store of
    // the edition it belongs to (a PDF: the launcher's own).
    void openDocumentFile(const QString &path);
    // Reads the recent stores again and shows what they hold.
    void refreshRecent();
    // The same without waiting: the rows shown stay until the stores and files have answered.
    void refreshRecentInBackground();
    // The "View All Recent Files" dialog, opened or brought to the front.
    RecentDialog *showRecentDialog();

protected:
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onTileClicked(const QString &exe);
    void onSidebarAction(const QString &action);
    void onQuickAction(const QString &action);

private:
    // The home screen, one builder per section, built once by the constructor.
    void buildUi();
    void keepFrameOnScreen();
    // Puts the right column beside the tiles or under them, by the width the body has.
    void reflowColumns(int viewportWidth);

    LaunchRunner *m_runner = nullptr;
    HomeActionSet *m_actions = nullptr;
    HomeRecent *m_recent = nullptr;
    QListWidget *m_sidebar = nullptr;
    QComboBox *m_templateCombo = nullptr;
    QBoxLayout *m_columns = nullptr;
    QWidget *m_right = nullptr;
    int m_wideBodyWidth = 0;
    bool m_frameChecked = false;
};
