/*
 * Checks the suite's Linux packaging files. Each menu entry and each engine-window entry must pass
 * desktop-file-validate and carry the expected Exec, Name, Icon and MIME keys. Each also needs
 * translations for the four added languages, and the metainfo file must pass appstreamcli. The
 * helpers read the files themselves: run starts an external checker and returns its merged output,
 * and desktopEntry collects the keys of the [Desktop Entry] group. metainfoTexts and textsIn pull
 * element texts out of the metainfo XML by language. The slots are data-driven with one row per
 * file or language, so a failing row names the file or language at fault.
 */
#include <QDir>
#include <QProcess>
#include <QFile>
#include <QMap>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// TAVRIN_SOURCE_DIR must expand to a string literal, since it is joined to the suffix by
// adjacent-literal concatenation; the tests read the packaging files from that folder, not from an
// installed copy.
const QString linuxFolder = QStringLiteral(TAVRIN_SOURCE_DIR "/packaging/linux");

// Result of one checker run; the defaults, -1 and empty output, are also what a run that never
// started or timed out returns, so such a run fails every exitCode == 0 check.
struct Run
{
    int exitCode = -1;
    QString output;
};

// Runs the program synchronously with standard output and standard error merged into one channel,
// so warnings printed on either end up in output and can serve as the failure message; a program
// that cannot start or does not finish within 30000 ms yields the default Run.
Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {};
    // exitCode() only means something after a normal exit, so a crash is mapped to -1 and can
    // never pass as 0; the output read so far is kept either way.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

// Keys of the [Desktop Entry] group, read as the freedesktop format defines them (';' is a list
// separator there, not a comment as in Qt's INI reader).
QMap<QString, QString> desktopEntry(const QString &path)
{
    QMap<QString, QString> keys;
    QFile file(path);
    // A missing or unreadable file gives an empty map, which callers catch through failing value
    // comparisons or, in translatedEntries, an explicit isEmpty check.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inEntry = false;
    // Text mode turns CRLF into '\n' on reading, so splitting on '\n' leaves no trailing '\r' on
    // values.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Every group header resets the state, so keys under later groups such as desktop actions
        // are ignored and only lines under [Desktop Entry] are collected.
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.contains(QLatin1Char('=')))
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return keys;
}

// Read by metainfoTexts; metainfoValidates builds the same path again on its own, so a rename must
// touch both.
const QString metainfoPath = linuxFolder + QStringLiteral("/systems.corvane.TavrinMeridel.metainfo.xml");

// The entries the menus show, and the engine windows' entries kept out of them.
const QStringList visibleEntries{QStringLiteral("systems.corvane.TavrinMeridel.desktop"),
                                 QStringLiteral("systems.corvane.TavrinWrite.desktop"),
                                 QStringLiteral("systems.corvane.TavrinSheets.desktop"),
                                 QStringLiteral("systems.corvane.TavrinPresent.desktop")};
// Named after the window classes that engineWindowEntries checks row by row, so this list and
// those rows must change together.
const QStringList engineWindowEntryFiles{QStringLiteral("tavrin-writer.desktop"), QStringLiteral("tavrin-calc.desktop"),
                                         QStringLiteral("tavrin-impress.desktop"),
                                         QStringLiteral("tavrin-startcenter.desktop")};

// The texts of the metainfo's elements of one name with their xml:lang ("" for the English
// source), in document order; a reading error comes as the language "error".
QList<QPair<QString, QString>> metainfoTexts(const QString &element)
{
    QList<QPair<QString, QString>> texts;
    QFile file(metainfoPath);
    // An unopenable file comes back as a single "error" entry, so callers requiring no error texts
    // fail with the reason as the compared value.
    if (!file.open(QIODevice::ReadOnly))
        return {{QStringLiteral("error"), file.errorString()}};
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // IncludeChildElements also takes the text of nested markup, and simplified() collapses
        // the XML's line breaks and indentation, so a text compares as one line regardless of how
        // the file is wrapped.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == element) {
            const QString language = xml.attributes().value(QLatin1String("xml:lang")).toString();
            texts.append({language, xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified()});
        }
    }
    // A parse error makes atEnd() true and ends the loop; texts read before it are kept and the
    // error is appended after them.
    if (xml.hasError())
        texts.append({QStringLiteral("error"), xml.errorString()});
    return texts;
}

// Matches the language exactly and keeps document order; QString() equals the empty string stored
// for elements without xml:lang, so it selects the English source texts.
QStringList textsIn(const QList<QPair<QString, QString>> &texts, const QString &language)
{
    QStringList found;
    for (const auto &text : texts) {
        if (text.first == language)
            found.append(text.second);
    }
    return found;
}

} // namespace

class TestDesktopEntries : public QObject
{
    Q_OBJECT

private slots:
    // One row per menu-visible entry: the file, its exact Exec value and the MIME types that must
    // be declared; an empty list means the entry must declare no MimeType at all.
    void entriesValidate_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QStringList>("mimeTypes");
        QTest::newRow("launcher") << QStringLiteral("systems.corvane.TavrinMeridel.desktop")
                                  << QStringLiteral("tavrin-meridel") << QStringList();
        QTest::newRow("write") << QStringLiteral("systems.corvane.TavrinWrite.desktop")
                               << QStringLiteral("tavrin-write %f")
                               << QStringList{QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document"),
                                              QStringLiteral("application/vnd.oasis.opendocument.text")};
        QTest::newRow("sheets") << QStringLiteral("systems.corvane.TavrinSheets.desktop")
                                << QStringLiteral("tavrin-sheets %f")
                                << QStringList{QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"),
                                               QStringLiteral("text/csv")};
        QTest::newRow("present") << QStringLiteral("systems.corvane.TavrinPresent.desktop")
                                 << QStringLiteral("tavrin-present %f")
                                 << QStringList{QStringLiteral("application/vnd.openxmlformats-officedocument.presentationml.presentation"),
                                                QStringLiteral("application/vnd.oasis.opendocument.presentation")};
    }
    void entriesValidate()
    {
        QFETCH(QString, file);
        QFETCH(QString, exec);
        QFETCH(QStringList, mimeTypes);
        const QString path = linuxFolder + QLatin1Char('/') + file;
        const Run validation = run(QStringLiteral("desktop-file-validate"), {path});
        // The checker must exit 0 and print nothing, so a mere warning also fails the row, with
        // the checker's text as the message.
        QVERIFY2(validation.exitCode == 0 && validation.output.trimmed().isEmpty(), qPrintable(validation.output));

        const QMap<QString, QString> entry = desktopEntry(path);
        QCOMPARE(entry.value(QStringLiteral("Exec")), exec);
        // Office must be the first listed category.
        QVERIFY(entry.value(QStringLiteral("Categories")).startsWith(QStringLiteral("Office;")));
        const QString declared = entry.value(QStringLiteral("MimeType"));
        // Each type is matched with its trailing ';', so application/vnd.oasis.opendocument.text
        // does not pass on a longer type that merely starts with it, such as one ending in
        // -template; other types may be declared alongside.
        for (const QString &type : mimeTypes)
            QVERIFY2(declared.contains(type + QLatin1Char(';')), qPrintable(type));
        // Ties the launcher's empty list to an absent or empty MimeType and forbids an empty one
        // for the three document programs.
        QCOMPARE(declared.isEmpty(), mimeTypes.isEmpty());
    }

    // The engine's windows on the suite's profile are classed "tavrin-<component>": each class has
    // an entry of that name, kept out of the menus, with the suite's name and icon.
    void engineWindowEntries_data()
    {
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("exec");
        QTest::newRow("writer") << QStringLiteral("tavrin-writer") << QStringLiteral("Tavrin Writer")
                                << QStringLiteral("systems.corvane.TavrinWrite") << QStringLiteral("tavrin-write %f");
        QTest::newRow("calc") << QStringLiteral("tavrin-calc") << QStringLiteral("Tavrin Calc")
                              << QStringLiteral("systems.corvane.TavrinSheets") << QStringLiteral("tavrin-sheets %f");
        QTest::newRow("impress") << QStringLiteral("tavrin-impress") << QStringLiteral("Tavrin Impress")
                                 << QStringLiteral("systems.corvane.TavrinPresent") << QStringLiteral("tavrin-present %f");
        QTest::newRow("start centre") << QStringLiteral("tavrin-startcenter") << QStringLiteral("Tavrin Start Center")
                                      << QStringLiteral("systems.corvane.TavrinMeridel") << QStringLiteral("tavrin-meridel");
    }
    // The icon check keeps only the part after the icon name's last dot and requires the visible
    // entry file of that name, with the same prefix, to exist in the packaging folder; an icon
    // ending in .TavrinWrite therefore needs the matching TavrinWrite desktop file.
    void engineWindowEntries()
    {
        QFETCH(QString, windowClass);
        QFETCH(QString, name);
        QFETCH(QString, icon);
        QFETCH(QString, exec);
        const QString path = linuxFolder + QLatin1Char('/') + windowClass + QStringLiteral(".desktop");
        const Run validation = run(QStringLiteral("desktop-file-validate"), {path});
        QVERIFY2(validation.exitCode == 0 && validation.output.trimmed().isEmpty(), qPrintable(validation.output));

        const QMap<QString, QString> entry = desktopEntry(path);
        QCOMPARE(entry.value(QStringLiteral("StartupWMClass")), windowClass);
        QCOMPARE(entry.value(QStringLiteral("Name")), name);
        QCOMPARE(entry.value(QStringLiteral("Icon")), icon);
        QCOMPARE(entry.value(QStringLiteral("Exec")), exec);
        QCOMPARE(entry.value(QStringLiteral("NoDisplay")), QStringLiteral("true"));
        QVERIFY(!entry.contains(QStringLiteral("MimeType"))); // never offered as a document's program
        // The icon is one the suite installs.
        QVERIFY2(QFile::exists(linuxFolder + QStringLiteral("/systems.corvane.") + icon.section(QLatin1Char('.'), -1)
                               + QStringLiteral(".desktop")),
                 qPrintable(icon));
    }

    // The suite speaks Spanish, German, French and Arabic besides English: the menus and the
    // software centre show its entries in the desktop's language. Brand names stay as they are;
    // the kind of program, the comment and the search words are translated.
    void translatedEntries_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Spanish") << QStringLiteral("es");
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("French") << QStringLiteral("fr");
        QTest::newRow("Arabic") << QStringLiteral("ar");
    }
    void translatedEntries()
    {
        QFETCH(QString, language);
        // For the German row, localized("Comment") gives Comment[de], the key form desktopEntry
        // stores verbatim.
        const auto localized = [&language](const char *key) -> QString {
            return QString::fromLatin1(key) + QLatin1Char('[') + language + QLatin1Char(']');
        };
        for (const QString &file : visibleEntries) {
            const QMap<QString, QString> entry = desktopEntry(linuxFolder + QLatin1Char('/') + file);
            // Checked first because an empty map would let the next comparison pass on two absent
            // values.
            QVERIFY2(!entry.isEmpty(), qPrintable(file));
            // The brand, in every language.
            QCOMPARE(entry.value(localized("Name")), entry.value(QStringLiteral("Name")));
            // Each of these must be present, not blank, and different from the English value, so
            // copying the English text into the translated key fails.
            for (const char *key : {"GenericName", "Comment", "Keywords"}) {
                const QString text = entry.value(localized(key));
                QVERIFY2(!text.trimmed().isEmpty(), qPrintable(file + QLatin1Char(' ') + localized(key)));
                QVERIFY2(text != entry.value(QString::fromLatin1(key)),
                         qPrintable(file + QLatin1Char(' ') + localized(key)));
            }
            // Keywords is a ';'-terminated list in the desktop format, so the translated list must
            // end with ';' as well.
            QVERIFY2(entry.value(localized("Keywords")).endsWith(QLatin1Char(';')), qPrintable(file));
        }
        // The engine windows' entries name the window in the taskbar and the window switcher.
        for (const QString &file : engineWindowEntryFiles) {
            // For these entries only a non-blank translated Name is required, while the translated
            // Comment must also differ from the English one.
            const QMap<QString, QString> entry = desktopEntry(linuxFolder + QLatin1Char('/') + file);
            QVERIFY2(!entry.value(localized("Name")).trimmed().isEmpty(), qPrintable(file));
            const QString comment = entry.value(localized("Comment"));
            QVERIFY2(!comment.trimmed().isEmpty() && comment != entry.value(QStringLiteral("Comment")), qPrintable(file));
        }

        // The software centre: a translated summary, and each paragraph of the description in
        // the language too; the name is the brand, which has no translation of its own.
        const QList<QPair<QString, QString>> summaries = metainfoTexts(QStringLiteral("summary"));
        // No reading error is allowed, exactly one English summary must exist, and exactly one
        // non-empty summary in this language must differ from it.
        QCOMPARE(textsIn(summaries, QStringLiteral("error")), QStringList());
        QCOMPARE(textsIn(summaries, QString()).size(), 1);
        const QStringList summary = textsIn(summaries, language);
        QCOMPARE(summary.size(), 1);
        QVERIFY(!summary.first().isEmpty());
        QVERIFY(summary.first() != textsIn(summaries, QString()).first());
        // Paragraphs are matched by count only: every English p element needs a counterpart in
        // this language, but which translates which is not checked.
        const QList<QPair<QString, QString>> paragraphs = metainfoTexts(QStringLiteral("p"));
        QVERIFY(!textsIn(paragraphs, QString()).isEmpty());
        QCOMPARE(textsIn(paragraphs, language).size(), textsIn(paragraphs, QString()).size());
        // The name element must have no variant in this language.
        QCOMPARE(textsIn(metainfoTexts(QStringLiteral("name")), language), QStringList());
    }

    void metainfoValidates()
    {
        // --no-net keeps appstreamcli from checking URLs over the network; only the exit code is
        // tested, so printed warnings alone do not fail this check, unlike the desktop checks.
        const Run validation = run(QStringLiteral("appstreamcli"),
                                   {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                    linuxFolder + QStringLiteral("/systems.corvane.TavrinMeridel.metainfo.xml")});
        QVERIFY2(validation.exitCode == 0, qPrintable(validation.output));
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, since only files and processes are
// involved.
QTEST_GUILESS_MAIN(TestDesktopEntries)
#include "tst_desktop_entries.moc"
