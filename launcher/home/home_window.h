#pragma once

#include "launch_setup.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>

namespace tavrin {
struct ModuleStart;
struct RecentRow;
}

class QComboBox;
class QListWidget;
class RecentDialog;
class RecentTable;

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
    void buildUi();
    // With `templatePath`, a new untitled document from that template instead of `args`.
    void launchEngine(const QString &componentSwitch, const QList<QString> &args,
                      const QString &templatePath = QString());
    void launchPdf();
    void launchModule(const QString &exe, const QList<QString> &args);
    void startModule(const tavrin::ModuleStart &start);
    void showLaunchBox(const QString &text);
    void openDocument();
    void openRouted(const QString &path, const QString &moduleId);
    void connectRecentTable(RecentTable *table);
    void openRecent(const tavrin::RecentRow &row);
    void removeRecent(const QString &path);
    void removeMissingRecent();
    void clearRecent();
    void chooseTemplate(const QString &title);
    void addShortcuts();
    void keepFrameOnScreen();

    QListWidget *m_sidebar = nullptr;
    RecentTable *m_recentTable = nullptr;
    QPointer<RecentDialog> m_recentDialog;
    bool m_recentCheckRunning = false;
    bool m_recentCheckAgain = false; // asked for while one ran: its stores may be older than the ask
    QComboBox *m_templateCombo = nullptr;
    bool m_frameChecked = false;
    tavrin::LaunchSetup m_launchSetup;
};
