/*
 * Builds every engine command line the suite uses and decides where each run goes. A session holds
 * the engine finding and the application folder. planVisibleStart and planAheadStart first refuse
 * when no engine was found, then prepare the suite profile and turn the request into a program,
 * its arguments and a working folder; startVisible carries out a visible plan detached. Jobs pick
 * a route with jobRoute, which looks for an instance on the suite profile and otherwise falls back
 * to a private profile, and jobArguments then words the job for that route. Each refusal comes in
 * the user's language and in English for the launch log.
 */
#include "engine_session.h"

#include "document_kind.h"
#include "engine_command.h"
#include "engine_process.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tavrin {

// Discovery runs once, here. Every later plan reuses this finding, and isAvailable only tests
// whether its path is empty.
EngineSession::EngineSession(const Tavrin::EngineSources &sources, const QString &applicationDir)
    : m_finding(Tavrin::findEngineExplained(sources))
    , m_applicationDir(applicationDir)
{
}

EngineSession EngineSession::installed()
{
    const QString applicationDir = QCoreApplication::applicationDirPath();
    return EngineSession(Tavrin::installedEngineSources(applicationDir), applicationDir);
}

EngineSession EngineSession::withEngine(const QString &enginePath, const QString &applicationDir)
{
    // Discovery runs over empty sources, and the finding is replaced only when
    // acceptableEnginePath takes the given path. jobRoute needs only the application folder, so a
    // session with no engine still serves it.
    EngineSession session({}, applicationDir);
    if (acceptableEnginePath(enginePath)) {
        //: How the engine was found, shown after "Found by:".
        session.m_finding = {enginePath, tr("the program that started this one"),
                             Tavrin::EngineFinding::Source::StandardLocation};
    }
    return session;
}

EngineProfile EngineSession::profile() const
{
    // Recomputed from the application folder on every call, not cached.
    return suiteEngineProfile(m_applicationDir);
}

QStringList EngineSession::visibleSwitches()
{
    // No "--nosplash": the engine has no such switch and refuses to start when it sees one;
    // "--nologo" already keeps the splash away.
    return {QStringLiteral("--nologo"), QStringLiteral("--nofirststartwizard"), QStringLiteral("--norestore")};
}

// The order is component switch, shared switches, profile, documents, then "-n" with the template.
// Example: "--writer" with /a.odt on root /p gives --writer --nologo --nofirststartwizard
// --norestore, then the profile argument for /p, then the document argument for /a.odt.
QStringList EngineSession::visibleArguments(const VisibleStartRequest &request, const QString &profileRoot)
{
    QStringList arguments;
    if (!request.componentSwitch.isEmpty())
        arguments << request.componentSwitch;
    arguments << visibleSwitches();
    // An empty root adds no profile argument, so the engine falls back to its default profile.
    if (!profileRoot.isEmpty())
        arguments << profileArgument(profileRoot);
    for (const QString &document : request.documents)
        arguments << documentArgument(document);
    if (!request.templatePath.isEmpty())
        arguments << QStringLiteral("-n") << documentArgument(request.templatePath);
    return arguments;
}

EngineStartPlan EngineSession::planVisibleStart(const VisibleStartRequest &request) const
{
    EngineStartPlan plan;
    if (!isAvailable()) {
        plan.failure = missingEngineText();
        plan.failureLog = missingEngineLogText();
        return plan;
    }
    // The first document with a problem stops the plan before the profile is touched or anything
    // is logged.
    for (const QString &document : request.documents) {
        // A missing document is the engine's to report; one whose bytes are not what its name
        // promises must never reach it.
        if (!QFileInfo(document).isFile())
            continue;
        const DocumentProblem problem = checkDocument(document);
        if (!problem.isEmpty()) {
            plan.failure = problem.message;
            plan.failureLog = problem.logText;
            return plan;
        }
    }
    const EngineProfile suiteProfile = profile();
    const ProfilePreparation preparation = prepareEngineProfile(suiteProfile, m_finding.path);
    plan.logLines = preparationLogLines(suiteProfile, preparation);
    // A profile the engine could not use would greet the user with a blank fatal error: the
    // engine's own default profile is better than that.
    plan.program = m_finding.path;
    // An unusable preparation passes an empty root, which leaves out the profile argument.
    plan.arguments = visibleArguments(request, preparation.usable ? suiteProfile.root : QString());
    plan.workingDirectory = QFileInfo(m_finding.path).absolutePath();
    return plan;
}

EngineStartResult EngineSession::startVisible(const VisibleStartRequest &request) const
{
    EngineStartResult result;
    result.plan = planVisibleStart(request);
    // A planning failure means nothing was started, and its user-facing text becomes the result's
    // message.
    if (!result.plan.failure.isEmpty()) {
        result.message = result.plan.failure;
        return result;
    }
    // The platform's report is kept whole, so the caller still has the system error number when
    // the start fails.
    result.start = platform::startDetached(result.plan.program, result.plan.arguments, result.plan.workingDirectory);
    result.ok = result.start.ok;
    if (!result.ok) {
        //: %1 is the system's error number.
        result.message = tr("The office engine could not be started (system error %1).").arg(result.start.error);
    }
    return result;
}

// Example: root /p gives --nodefault --nologo --nofirststartwizard --norestore, then the profile
// argument for /p.
QStringList EngineSession::aheadArguments(const QString &profileRoot)
{
    // "--nodefault" opens no window; "--invisible" or "--headless" would also hide every
    // window a later request asks that instance for.
    return QStringList{QStringLiteral("--nodefault")} << visibleSwitches() << profileArgument(profileRoot);
}

EngineStartPlan EngineSession::planAheadStart() const
{
    EngineStartPlan plan;
    if (!isAvailable()) {
        plan.failure = missingEngineText();
        plan.failureLog = missingEngineLogText();
        return plan;
    }
    const EngineProfile suiteProfile = profile();
    const ProfilePreparation preparation = prepareEngineProfile(suiteProfile, m_finding.path);
    plan.logLines = preparationLogLines(suiteProfile, preparation);
    // Unlike planVisibleStart, there is no fallback to the default profile here: a start ahead
    // only helps on the suite profile, where later visible starts look for it.
    if (!preparation.usable) {
        //: %1 says why, as a clause ("its folder ... cannot be written").
        static const char *const unusable = QT_TRANSLATE_NOOP("EngineSession", "The suite profile cannot be used: %1");
        plan.failure = tr(unusable).arg(preparation.problemText);
        plan.failureLog = QString::fromUtf8(unusable).arg(preparation.problem);
        return plan;
    }
    plan.program = m_finding.path;
    plan.arguments = aheadArguments(suiteProfile.root);
    plan.workingDirectory = QFileInfo(m_finding.path).absolutePath();
    return plan;
}

EngineRoute EngineSession::jobRoute(const QString &privateProfileRoot) const
{
    const EngineProfile suiteProfile = profile();
    // A result of 0 means no instance on the suite profile. Any other value is a process id, kept
    // in the route so that instanceEnded can check the same process later.
    const long long instance = platform::engineOnProfile(profileArgument(suiteProfile.root), suiteProfile.lockFile);
    if (instance == 0)
        return privateRoute(privateProfileRoot);
    return {EngineRoute::Kind::SuiteInstance, suiteProfile.root, instance};
}

EngineRoute EngineSession::privateRoute(const QString &privateProfileRoot)
{
    return {EngineRoute::Kind::PrivateProfile, privateProfileRoot, 0};
}

bool EngineSession::instanceEnded(const EngineRoute &used)
{
    // A private route is never reported as ended. Only a handed-over job depends on a process it
    // did not start.
    return used.kind == EngineRoute::Kind::SuiteInstance && !platform::processRunning(used.instanceId);
}

QStringList EngineSession::jobArguments(const EngineRoute &route, const QStringList &jobSwitches,
                                        const QStringList &documents)
{
    // The profile argument comes first on both routes. Example, private route: the profile
    // argument, --headless --norestore --nologo --convert-to pdf --outdir /o, then the document
    // argument.
    QStringList arguments{profileArgument(route.profileRoot)};
    // Never headless on the suite profile: an instance started so would take every later
    // visible request and show none of them.
    if (route.kind == EngineRoute::Kind::PrivateProfile)
        arguments << QStringLiteral("--headless");
    arguments << QStringLiteral("--norestore") << QStringLiteral("--nologo") << jobSwitches;
    for (const QString &document : documents)
        arguments << documentArgument(document);
    return arguments;
}

QStringList EngineSession::conversionSwitches(const QString &filter, const QString &outDir)
{
    return {QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"), outDir};
}

QStringList EngineSession::printerSwitches(const QString &printer)
{
    return {QStringLiteral("--pt"), printer};
}

QStringList EngineSession::defaultPrinterSwitches()
{
    return {QStringLiteral("-p")};
}

QString EngineSession::documentProblem(const QString &path)
{
    return checkDocument(path).message;
}

DocumentProblem EngineSession::checkDocument(const QString &path)
{
    // One kind check yields both sentences, so the user's message and the log text always describe
    // the same finding.
    const DocumentKindCheck check = checkDocumentKind(path);
    const QString name = QFileInfo(path).fileName();
    return {documentKindSentence(check, name), documentKindSentence(check, name, Wording::Log)};
}

namespace {

// Marked for translation but kept untranslated, so missingEngineText and missingEngineLogText
// share one wording.
const char *const kMissingEngine = QT_TRANSLATE_NOOP("EngineSession",
                                                     "The office engine is not installed where the suite looks for "
                                                     "it. Reinstall the suite to repair it.");

} // namespace

QString EngineSession::missingEngineText()
{
    return tr(kMissingEngine);
}

QString EngineSession::missingEngineLogText()
{
    return QString::fromUtf8(kMissingEngine);
}

} // namespace tavrin
