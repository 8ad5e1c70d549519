/*
 * Checks that the engine, started through the Write program, takes its menu language from the
 * suite's saved setting and not from the desktop locale. initTestCase needs the engine and its
 * Spanish texts, has the engine make an .odt document, saves Spanish as the programs' language and
 * starts an accessibility bus. The test then starts Write on that document with the locale
 * variables removed. It polls the bus until the document's window shows a menu bar, and compares
 * the name of the first menu. cleanupTestCase kills Write and stops every process whose command
 * line names the temporary home.
 */
#include "accessibility_bus.h"
#include "program_switches.h"
#include "engine_documents.h"
#include "event_timeout.h"
#include "suite_language.h"
#include "temp_home.h"
#include "test_files.h"
#include "x11_processes.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace tavrin;

// The engine speaks the suite's language: with Spanish chosen in the suite's settings on an English
// desktop, a document opened through Tavrin Write shows the engine's menus in Spanish.
class TestEngineLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Cleared so that no engine path set in the outer environment carries into the processes
        // started here.
        qunsetenv("TAVRIN_SOFFICE");
        m_engine = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        QVERIFY(!m_engine.isEmpty());
        // Debian's libreoffice-l10n-es: the engine's Spanish texts.
        QVERIFY2(engineSpeaks(m_engine, QStringLiteral("es")), "the engine has no Spanish language pack");
        QVERIFY(QDir().mkpath(m_home.filePath(QStringLiteral("Documents"))));
        // Made with its own profile folder inside the temporary home, apart from the profile whose
        // settings the failure message prints.
        m_document = makeEngineDocument(m_home.filePath(QStringLiteral("Documents")), QStringLiteral("Carta.odt"),
                                        QStringLiteral("odt"), QStringLiteral("TAVRIN-LANGUAGE"), m_engine,
                                        m_home.filePath(QStringLiteral("maker-profile")));
        QVERIFY(!m_document.isEmpty());
        // Saved before Write starts, so the setting is already in place when the engine reads its
        // language.
        QVERIFY(test::saveLanguageForPrograms(QStringLiteral("es")));
        // The bus runs first because Write gets its environment from the bus.
        QVERIFY2(m_bus.start(), qPrintable(m_bus.error()));
    }

    void cleanupTestCase()
    {
        // Write may still be running when a check failed part way, so it is killed and waited for
        // before the sweep of processes named by the home.
        m_edition.kill();
        m_edition.waitForFinished(test::kEventTimeoutMs);
        test::stopProcessesWithArgument(m_home.path(), 5000);
    }

    void engineMenusFollowTheSuite()
    {
        // Starting from the bus's environment is what makes the engine's windows show up on the
        // bus that the test queries.
        QProcessEnvironment environment = m_bus.environment();
        // An English desktop: the language comes from the suite's setting alone.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("SAL_USE_VCLPLUGIN"), QStringLiteral("gtk3"));
        m_edition.setProcessEnvironment(environment);
        // The engine's error output appears in the test log while its standard output stays
        // unread.
        m_edition.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_edition.start(QStringLiteral(TAVRIN_WRITE), {m_document});
        QVERIFY(m_edition.waitForStarted(test::kEventTimeoutMs));

        // The engine's document window, then the first menu of its menu bar.
        QString menuName;
        // Kept from the last poll so that a timeout can report which frames the bus did show.
        QStringList frames;
        const bool found = QTest::qWaitFor(
            [&] {
                frames = m_bus.frames();
                for (const test::AccessibleNode &application : m_bus.applications()) {
                    for (const test::AccessibleNode &window : m_bus.children(application)) {
                        // Only windows whose accessible name begins with the document's file name
                        // are searched.
                        if (!m_bus.name(window).startsWith(QStringLiteral("Carta.odt")))
                            continue;
                        // Searches at most 6 levels below the window for the menu bar.
                        const test::AccessibleNode menuBar = m_bus.findRole(window, QStringLiteral("menu bar"), 6);
                        const QList<test::AccessibleNode> menus = m_bus.children(menuBar);
                        if (!menus.isEmpty())
                            menuName = m_bus.name(menus.first());
                    }
                }
                return !menuName.isEmpty();
            },
            test::kEngineTimeoutMs);
        QVERIFY2(found, qPrintable(QStringLiteral("frames: ") + frames.join(QStringLiteral(", "))));
        // "Archivo" is the Spanish File menu. On a mismatch, the message prints the suite
        // profile's registry file, so the stored language can be checked.
        QVERIFY2(menuName == QStringLiteral("Archivo"),
                 qPrintable(QStringLiteral("first menu \"%1\"; the profile's settings:\n%2")
                                .arg(menuName, QString::fromUtf8(test::readTestFile(
                                                   qEnvironmentVariable("XDG_DATA_HOME")
                                                   + QStringLiteral("/Corvane Systems/TAVRIN Meridel/user-profile/user/"
                                                                    "registrymodifications.xcu"))))));
    }

private:
    test::TempHome m_home;
    QString m_engine;
    QString m_document;
    test::AccessibilityBus m_bus;
    QProcess m_edition;
};

QTEST_GUILESS_MAIN(TestEngineLanguage)
#include "tst_engine_language.moc"
