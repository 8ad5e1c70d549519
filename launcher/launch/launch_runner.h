#pragma once

#include "launch_setup.h"

#include <QList>
#include <QObject>
#include <QString>

class QWidget;

namespace tavrin {
struct ModuleStart;
namespace platform {
struct ProgramEnd;
}
}
namespace Tavrin {
class RecentStoreWriter;
}

// Carries out the home screen's starts: engine components, the PDF module, companion programs,
// documents and templates, writing each decision to the launch log. Its boxes and dialogs open
// over the window it belongs to.
class LaunchRunner : public QObject
{
    Q_OBJECT

public:
    explicit LaunchRunner(QWidget *window);

    void setSetup(const tavrin::LaunchSetup &setup) { m_setup = setup; }
    const tavrin::LaunchSetup &setup() const { return m_setup; }

    // Starts the module named by `exe` (an identifier such as "TavrinWrite.exe") detached.
    void launch(const QString &exe, const QList<QString> &args);
    // Opens a document by its suffix and adds it to the recent store of the edition it belongs to
    // (a PDF: the launcher's own).
    void openDocumentFile(const QString &path);
    // The same for a document whose module is known already.
    void openRouted(const QString &path, const QString &moduleId);
    // The open dialog, then openDocumentFile.
    void openDocument();
    // The entry of "Create From Template" with that title.
    void chooseTemplate(const QString &title);
    // Text, in the user's language, in the "TAVRIN Meridel" box; nothing of it goes to the log.
    void showLaunchBox(const QString &text);

signals:
    // A document was added to a recent store.
    void documentRecorded();

private:
    // With `templatePath`, a new untitled document from that template instead of `args`.
    void launchEngine(const QString &componentSwitch, const QList<QString> &args,
                      const QString &templatePath = QString());
    void launchPdf();
    void launchModule(const QString &exe, const QList<QString> &args);
    void startModule(const tavrin::ModuleStart &start);
    void reportViewerEnd(const tavrin::platform::ProgramEnd &end, const QString &document);

    QWidget *m_window = nullptr;
    tavrin::LaunchSetup m_setup;
    Tavrin::RecentStoreWriter *m_recentWriter = nullptr;
};
