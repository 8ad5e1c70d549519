#include "engine_command.h"
#include "engine_profile.h"
#include "event_timeout.h"
#include "temp_home.h"
#include "x11_probe.h"
#include "x11_processes.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

using namespace tavrin;

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One line as compared: lower case letters only, so that OCR's spacing and punctuation do not matter.
QString letters(const QString &line)
{
    QString kept;
    for (const QChar ch : line) {
        if (ch.isLetter())
            kept += ch.toLower();
    }
    return kept;
}

// What the engine shows that no setting of its configuration changes, each kept to the one line
// it makes: the logo images of the start centre and the about box (pictures in the installation,
// read by OCR as "LibreOffice" with the logo's mark before it), and the about box's copyright,
// derivation notice and edition name in its version line.
const QList<QRegularExpression> &unchangeable()
{
    static const QList<QRegularExpression> lines{
        QRegularExpression(QStringLiteral("^.{0,3}libreoffice(community)?$")),
        QRegularExpression(QStringLiteral("^copyright.*libreofficecontributors$")),
        QRegularExpression(QStringLiteral("^tavrinisderivedfromlibreofficewhichwasbasedonopenofficeorg$")),
        QRegularExpression(QStringLiteral("^version.*libreofficecommunity$")),
    };
    return lines;
}

} // namespace

// The engine on the suite's profile, as the suite seeds it, read from the screen by OCR: no
// "LibreOffice" in the start centre, a document window, its Help menu, the about box, the options
// dialog or the template dialog, beyond what the configuration cannot change.
class TestEngineBrandingOcr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(m_probe.isValid());
        QVERIFY(m_probe.windowManagerRunning());
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("tesseract")).isEmpty());
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty());
        m_engine = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        QVERIFY(!m_engine.isEmpty());

        // The suite's own preparation of its profile, with the branding the build installs.
        const EngineProfile profile = suiteEngineProfile(QStringLiteral(TAVRIN_APPLICATION_DIR));
        const ProfilePreparation preparation = prepareEngineProfile(profile, m_engine);
        QVERIFY2(preparation.usable, qPrintable(preparation.problem));
        QCOMPARE(preparation.seed.kind, SeedOutcome::Created);
        m_profileArgument = profileArgument(profile.root);
        m_profileUrl = m_profileArgument.section(QLatin1Char('='), 1);
    }

    void cleanupTestCase() { test::stopProcessesWithArgument(m_profileUrl, 5000); }

    void startCentre()
    {
        startEngine({});
        const quint32 window = waitForClass("tavrin-startcenter");
        QVERIFY(window);
        QCOMPARE(m_probe.netWmName(window), QStringLiteral("Tavrin"));
        checkScreen(QStringLiteral("welcometotavrin"));
    }

    void documentWindow()
    {
        startEngine({QStringLiteral("--writer")});
        m_writer = waitForClass("tavrin-writer");
        QVERIFY(m_writer);
        QCOMPARE(m_probe.netWmName(m_writer), QStringLiteral("Untitled 1 - Tavrin Writer"));
        checkScreen(QStringLiteral("defaultpagestyle")); // the status bar: the window is drawn
    }

    // Each view is opened by real keys on the document window (GTK takes no synthetic events): a
    // step's keys are pressed once the previous step's text can be read; Escape closes it again.
    void views_data()
    {
        QTest::addColumn<QStringList>("steps"); // keys, then letters of a line that shows they took effect
        QTest::newRow("help menu") << QStringList{QStringLiteral("alt+h"), QStringLiteral("abouttavrin")};
        QTest::newRow("about box") << QStringList{QStringLiteral("alt+h"), QStringLiteral("abouttavrin"),
                                                  QStringLiteral("End Return"), QStringLiteral("credits")};
        QTest::newRow("options") << QStringList{QStringLiteral("alt+F12"), QStringLiteral("personalization")};
        QTest::newRow("template dialog") << QStringList{QStringLiteral("ctrl+shift+n"), QStringLiteral("allcategories")};
    }
    void views()
    {
        QFETCH(QStringList, steps);
        QVERIFY(m_writer);
        QVERIFY(steps.size() % 2 == 0);
        for (int i = 0; i + 2 < steps.size(); i += 2) {
            pressKeys(steps.at(i), i == 0);
            QVERIFY2(readsLine(readScreen(steps.at(i + 1)), steps.at(i + 1)), qPrintable(steps.at(i + 1)));
        }
        pressKeys(steps.at(steps.size() - 2), steps.size() == 2);
        checkScreen(steps.last());
        pressKeys(QStringLiteral("Escape"), false);
        // Closed once the document window has the focus again and the view's text is gone.
        QTRY_COMPARE_WITH_TIMEOUT(m_probe.activeWindow(), m_writer, test::kEventTimeoutMs);
        QVERIFY(QTest::qWaitFor([&] { return !readsLine(ocr(), steps.last()); }, test::kEngineTimeoutMs));
    }

private:
    void startEngine(const QStringList &arguments)
    {
        QVERIFY(QProcess::startDetached(m_engine, QStringList{m_profileArgument, QStringLiteral("--nologo"),
                                                              QStringLiteral("--norestore")}
                                                      + arguments));
    }

    quint32 waitForClass(const QByteArray &windowClass)
    {
        quint32 found = 0;
        const bool shown = QTest::qWaitFor(
            [&] {
                for (const quint32 id : m_probe.clientList()) {
                    if (m_probe.wmClass(id) == windowClass && !m_probe.netWmName(id).isEmpty())
                        found = id;
                }
                return found != 0;
            },
            test::kEngineTimeoutMs);
        return shown ? found : 0;
    }

    // Real key presses through XTEST, on the document window when `activate`.
    void pressKeys(const QString &keys, bool activate)
    {
        if (activate) {
            QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                                                   QString::number(m_writer)}),
                     0);
        }
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                   QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("200")}
                                       + keys.split(QLatin1Char(' '))),
                 0);
    }

    // The screen's text as OCR reads it; the engine's dark and light surfaces both read well
    // once inverted.
    QStringList ocr()
    {
        const QString picture = m_home.filePath(QStringLiteral("screen.png"));
        QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        screen.invertPixels();
        if (!screen.save(picture))
            return {};
        return run(QStringLiteral("tesseract"), {picture, QStringLiteral("stdout")}).split(QLatin1Char('\n'));
    }

    static bool readsLine(const QStringList &lines, const QString &wanted)
    {
        for (const QString &line : lines) {
            if (letters(line).contains(wanted))
                return true;
        }
        return false;
    }

    // The screen's text, once it holds a line that contains `shownBy`.
    QStringList readScreen(const QString &shownBy)
    {
        QStringList lines;
        if (!QTest::qWaitFor([&] { return readsLine(lines = ocr(), shownBy); }, test::kEngineTimeoutMs))
            qWarning("the screen never read \"%s\"", qPrintable(shownBy));
        return lines;
    }

    void checkScreen(const QString &shownBy)
    {
        const QStringList lines = readScreen(shownBy);
        const bool shown = readsLine(lines, shownBy);
        QStringList engineNamed;
        for (const QString &line : lines) {
            const QString text = letters(line);
            if (!text.contains(QStringLiteral("libreoffice")))
                continue;
            bool known = false;
            for (const QRegularExpression &pattern : unchangeable())
                known = known || pattern.match(text).hasMatch();
            if (!known)
                engineNamed << line;
        }
        QVERIFY2(shown, qPrintable(QStringLiteral("never read \"%1\" in: %2").arg(shownBy, lines.join(QLatin1Char('|')))));
        QVERIFY2(engineNamed.isEmpty(), qPrintable(engineNamed.join(QLatin1Char('|'))));
    }

    test::TempHome m_home;
    test::X11Probe m_probe;
    QString m_engine;
    QString m_profileArgument;
    QString m_profileUrl;
    quint32 m_writer = 0;
};

QTEST_MAIN(TestEngineBrandingOcr)
#include "tst_engine_branding_ocr.moc"
