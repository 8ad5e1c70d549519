/*
 * Checks every translation source in the suite's translations folder, and the layout-direction
 * entry of four languages. readTranslationFile streams one XML file into Message records. It
 * tracks the current context name and starts a fresh message at each message tag. The free helpers
 * pull out sorted placeholders, count accelerators and detect count markers. translationFiles runs
 * each message through those helpers and collects every fault before failing once, while
 * layoutDirection opens a file by language code and looks up one special message.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message of a translation source as a translator left it.
struct Message
{
    QString context;
    QString source;
    // Set from the message's numerus="yes" attribute; it decides whether translations holds one
    // text or one entry per numerusform.
    bool numerus = false;
    // True when the translation's type attribute is unfinished, vanished or obsolete.
    bool unfinished = false;
    QStringList translations; // one, or one per plural form
};

// Result of reading one file; error stays empty unless the file could not be opened or the XML
// reader failed, and then language and messages may be partial or empty.
struct TranslationFile
{
    QString language;
    QList<Message> messages;
    QString error;
};

// Walks the elements in document order, so a context's name must come before its messages; each
// message is appended only when its closing tag is reached, after its source and translation
// children have filled it in.
TranslationFile readTranslationFile(const QString &path)
{
    TranslationFile file;
    QFile device(path);
    if (!device.open(QIODevice::ReadOnly)) {
        file.error = device.errorString();
        return file;
    }
    QXmlStreamReader xml(&device);
    // context carries over from message to message until the next name element; message is reused
    // and reset at each message start.
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        // Checked before the start-element filter below, which would otherwise pass over the
        // closing tag that finishes a message.
        if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            file.messages.append(message);
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            file.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{};
            message.context = context;
            // numerus must be known before the translation element is read, because it chooses
            // between one text and a list of forms.
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Vanished and obsolete entries are counted as unfinished, so the test reports them
            // the same way.
            message.unfinished = type == QLatin1String("unfinished") || type == QLatin1String("vanished")
                || type == QLatin1String("obsolete");
            if (message.numerus) {
                // readNextStartElement stops at the translation's end tag; children other than
                // numerusform are skipped whole so the reader stays at the right nesting level.
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("numerusform"))
                        message.translations.append(xml.readElementText());
                    else
                        xml.skipCurrentElement();
                }
            } else {
                message.translations.append(xml.readElementText());
            }
        } else if (name != QLatin1String("context") && name != QLatin1String("TS")) {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        file.error = xml.errorString();
    return file;
}

// The placeholders of a text, sorted: "%1", "%L2", "%n", "%Ln".
QStringList placeholders(const QString &text)
{
    // Matches % with an optional L and then one or two digits, or an optional L and n; "%1 of %L2
    // (%n)" yields %1, %L2 and %n, and a run such as %123 yields only %12.
    static const QRegularExpression pattern(QStringLiteral("%(L?[0-9]{1,2}|L?n)"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.append(it.next().captured(0));
    // Sorted so that a translation may reorder its placeholders: "%2 %1" and "%1 %2" give the same
    // list.
    found.sort();
    return found;
}

// How many accelerators a text marks ("&&" is a plain ampersand).
int accelerators(const QString &text)
{
    // "Save && &Quit" counts 1: the "&&" pair is stepped over as one plain ampersand, and "&Q"
    // marks an accelerator; an ampersand at the end or before a space counts nothing.
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (i + 1 < text.size() && text.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        if (i + 1 < text.size() && !text.at(i + 1).isSpace())
            ++count;
    }
    return count;
}

// Whether a plural text shows its number: "%n", or "%Ln" in the language's digits.
bool saysTheCount(const QString &text)
{
    // "%Ln" does not contain "%n" as a substring, so both are searched.
    return text.contains(QLatin1String("%n")) || text.contains(QLatin1String("%Ln"));
}

QString where(const Message &message)
{
    // Names a message in fault lines by context and source, e.g. Main / "Open".
    return QStringLiteral("%1 / \"%2\"").arg(message.context, message.source);
}

} // namespace

// Every translation source of the suite as a translator must leave it: finished, every placeholder
// of the English text kept (so that no number or name goes missing), plural forms for every count
// the language has, and an accelerator wherever the English text has one.
class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    // One row per file matching the name pattern in the folder given at build time, sorted by
    // name; fewer than five files fails, with the found names in the message.
    void translationFiles_data()
    {
        QTest::addColumn<QString>("path");
        const QDir folder(QStringLiteral(TAVRIN_TRANSLATIONS_SOURCE));
        const QStringList files = folder.entryList({QStringLiteral("tavrin_*.ts")}, QDir::Files, QDir::Name);
        QVERIFY2(files.size() >= 5, qPrintable(files.join(QLatin1Char(' '))));
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }
    void translationFiles()
    {
        QFETCH(QString, path);
        const TranslationFile file = readTranslationFile(path);
        QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
        QVERIFY(!file.language.isEmpty());
        QVERIFY(!file.messages.isEmpty());
        // Files whose language code begins with "en" may hold only plural messages; any other
        // message in them is a fault.
        const bool english = file.language.startsWith(QLatin1String("en"));
        QStringList faults;
        for (const Message &message : file.messages) {
            // A fault that makes the later checks meaningless ends this message's checks with
            // continue.
            if (english && !message.numerus) {
                faults << QStringLiteral("%1: English keeps only plural forms").arg(where(message));
                continue;
            }
            if (message.unfinished) {
                faults << QStringLiteral("%1: unfinished").arg(where(message));
                continue;
            }
            if (message.translations.isEmpty())
                faults << QStringLiteral("%1: no translation").arg(where(message));
            // The English source of a plural message must itself show the count.
            if (message.numerus && !saysTheCount(message.source))
                faults << QStringLiteral("%1: a plural text without %n").arg(where(message));
            for (const QString &translation : message.translations) {
                if (translation.trimmed().isEmpty()) {
                    faults << QStringLiteral("%1: empty translation").arg(where(message));
                    continue;
                }
                // A plural form may leave out %n where the language says the number in words ("one").
                QStringList wanted = placeholders(message.source);
                QStringList got = placeholders(translation);
                // For plural messages the count markers leave both lists, so only the other
                // placeholders must match exactly.
                if (message.numerus) {
                    for (const QString &count : {QStringLiteral("%n"), QStringLiteral("%Ln")}) {
                        wanted.removeAll(count);
                        got.removeAll(count);
                    }
                }
                // The lists are sorted, so reordering passes, but a dropped, added or duplicated
                // placeholder fails.
                if (got != wanted)
                    faults << QStringLiteral("%1: placeholders %2 in \"%3\"")
                                  .arg(where(message), got.join(QLatin1Char(',')), translation);
                if (accelerators(message.source) != accelerators(translation))
                    faults << QStringLiteral("%1: accelerator lost or added in \"%2\"").arg(where(message), translation);
            }
            // Besides the per-form checks, at least one plural form must show the count.
            if (message.numerus && !message.translations.isEmpty()) {
                bool anyCount = false;
                for (const QString &translation : message.translations)
                    anyCount = anyCount || saysTheCount(translation);
                if (!anyCount)
                    faults << QStringLiteral("%1: no plural form says the number").arg(where(message));
            }
        }
        // Each fault is printed on its own line, so one run shows all of them before the single
        // failing check.
        for (const QString &fault : faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, each in a line above").arg(faults.size())));
    }

    // The layout direction is a setting in each file: Arabic reads right to left, the others left to right.
    void layoutDirection_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("direction");
        QTest::newRow("es") << "es" << "LTR";
        QTest::newRow("de") << "de" << "LTR";
        QTest::newRow("fr") << "fr" << "LTR";
        QTest::newRow("ar") << "ar" << "RTL";
    }
    void layoutDirection()
    {
        QFETCH(QString, language);
        QFETCH(QString, direction);
        const TranslationFile file = readTranslationFile(
            QDir(QStringLiteral(TAVRIN_TRANSLATIONS_SOURCE)).filePath(QStringLiteral("tavrin_%1.ts").arg(language)));
        QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
        bool found = false;
        for (const Message &message : file.messages) {
            // Qt picks an application's layout direction from the translation of this special
            // source text in this context.
            if (message.context == QLatin1String("QGuiApplication") && message.source == QLatin1String("QT_LAYOUT_DIRECTION")) {
                found = true;
                // value(0) gives an empty string when there is no translation, so a missing entry
                // fails the comparison instead of reading out of range.
                QCOMPARE(message.translations.value(0), direction);
            }
        }
        QVERIFY(found);
    }
};

// The file checks need no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(TestTranslationFiles)

#include "tst_translation_files.moc"
