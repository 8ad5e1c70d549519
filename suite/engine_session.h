#pragma once

#include "engine_discovery.h"
#include "engine_profile.h"
#include "process_start.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The one door to the office engine: every program of the suite finds, starts and talks to the
// engine through an EngineSession, so that all of them agree on which engine, which switches and
// which profile. Nothing else builds an engine command line.
namespace tavrin {

// A visible start: a component window, a document, or a new document from a template.
struct VisibleStartRequest
{
    QString componentSwitch; // "--writer", "--calc", ...; empty: the engine's own choice
    QStringList documents;   // opened in that component, each handed on as an absolute path
    QString templatePath;    // not empty: a new untitled document from this template
};

// What a visible start will do, computed before anything is started.
struct EngineStartPlan
{
    QString failure;          // not empty: nothing can be started, and why, in the user's words
    QString failureLog;       // the same in English, for the launch log
    QString program;
    QStringList arguments;
    QString workingDirectory; // the engine's own folder
    QStringList logLines;     // what preparing the profile found worth a line in the launch log
};

// What became of a start.
struct EngineStartResult
{
    bool ok = false;
    QString message;               // not ok: why, in the user's words
    EngineStartPlan plan;
    platform::DetachedStart start; // the platform's report of the process creation
};

// Why a document must not reach the engine: in the user's words, and in English for the launch log.
struct DocumentProblem
{
    QString message;
    QString logText;
    bool isEmpty() const { return message.isEmpty(); }
};

// Where a conversion or a print job runs.
struct EngineRoute
{
    enum class Kind {
        // The suite's running instance: a client on the suite profile hands the job over and
        // returns once it is done.
        SuiteInstance,
        // A headless engine of the job's own on a throwaway profile: it can never meet, or hold
        // on to, the suite profile a visible start needs.
        PrivateProfile,
    };
    Kind kind = Kind::PrivateProfile;
    QString profileRoot;       // the profile the job's engine is pointed at
    long long instanceId = 0;  // SuiteInstance: the process id of the instance chosen
};

class EngineSession
{
    Q_DECLARE_TR_FUNCTIONS(EngineSession)

public:
    // Discovery over `sources`; the profile is the suite's, seeded from `applicationDir`'s branding.
    EngineSession(const Tavrin::EngineSources &sources, const QString &applicationDir);
    // The session of the running program: the installed sources and its own folder.
    static EngineSession installed();
    // A session on an engine a program has already found (empty: none).
    static EngineSession withEngine(const QString &enginePath, const QString &applicationDir);

    const Tavrin::EngineFinding &finding() const { return m_finding; }
    bool isAvailable() const { return !m_finding.path.isEmpty(); }
    QString enginePath() const { return m_finding.path; }
    const QString &applicationDir() const { return m_applicationDir; }
    EngineProfile profile() const;

    // The switches of every visible start: no splash, no first-start wizard, no restored windows.
    static QStringList visibleSwitches();
    // A visible start's arguments on `profileRoot` (empty: the engine's default profile). Pure.
    static QStringList visibleArguments(const VisibleStartRequest &request, const QString &profileRoot);

    // Prepares the suite profile (seeding it while no engine holds it) and computes the start.
    EngineStartPlan planVisibleStart(const VisibleStartRequest &request) const;
    // Plans and carries out a visible start, detached; a running suite instance takes it over.
    EngineStartResult startVisible(const VisibleStartRequest &request) const;

    // The start ahead on `profileRoot`: an instance with no window at all that later visible
    // starts on the same profile hand their requests to. Pure.
    static QStringList aheadArguments(const QString &profileRoot);
    // Prepares the suite profile and computes the start ahead; fails when the profile is unusable.
    EngineStartPlan planAheadStart() const;

    // The route for a job starting now: the suite instance when one runs, otherwise a private
    // profile at `privateProfileRoot`.
    EngineRoute jobRoute(const QString &privateProfileRoot) const;
    static EngineRoute privateRoute(const QString &privateProfileRoot);
    // Whether the instance a job was handed to has ended since the route was chosen: a job whose
    // run on it gave no result then runs again on a private profile, since its request may have
    // met no instance at all.
    static bool instanceEnded(const EngineRoute &used);

    // A job's arguments on `route`: the profile, the job's own switches, then the documents, each
    // as an absolute path. Headless only on a private profile. Pure.
    static QStringList jobArguments(const EngineRoute &route, const QStringList &jobSwitches,
                                    const QStringList &documents);
    // The job switches: a conversion into `outDir` with `filter`; printing on `printer`; printing
    // on the default printer. Pure.
    static QStringList conversionSwitches(const QString &filter, const QString &outDir);
    static QStringList printerSwitches(const QString &printer);
    static QStringList defaultPrinterSwitches();

    // Why `path` must not reach the engine, in the user's words ("<name> is damaged or not a Word
    // file."), or empty: its bytes are what its name promises. Checked before every engine run, so
    // that nothing is converted, opened or recorded from a damaged document.
    static QString documentProblem(const QString &path);
    // The same, and its English for the launch log, from one look at the document.
    static DocumentProblem checkDocument(const QString &path);

    // The user's words when no engine was found.
    static QString missingEngineText();
    // The same in English, for the launch log.
    static QString missingEngineLogText();

private:
    Tavrin::EngineFinding m_finding;
    QString m_applicationDir;
};

} // namespace tavrin
