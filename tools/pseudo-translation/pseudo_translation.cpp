// tavrin-pseudo-translation SOURCE.ts PSEUDO.ts
//
// Writes a translation in which every text is its English source made about 40 % longer, its
// letters accented and the whole between "⟦" and "⟧". Placeholders (%1, %n, %L1), accelerators
// (&), line breaks and rich-text tags are kept, so the texts work as the real ones do. A window in
// this language shows at once a text that skipped translation (no markers) or that a control cuts.
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QChar openMark(0x27E6);
const QChar closeMark(0x27E7);

// Letters listed in the table get an accented look-alike; every other character, digits and
// punctuation included, comes back unchanged.
QChar accented(QChar c)
{
    static const QHash<QChar, QChar> letters = {
        {u'a', QChar(0x00E1)}, {u'e', QChar(0x00E9)}, {u'i', QChar(0x00ED)}, {u'o', QChar(0x00F6)},
        {u'u', QChar(0x00FC)}, {u'c', QChar(0x00E7)}, {u'n', QChar(0x00F1)}, {u'y', QChar(0x00FD)},
        {u's', QChar(0x0161)}, {u'z', QChar(0x017E)}, {u'A', QChar(0x00C5)}, {u'E', QChar(0x00C9)},
        {u'I', QChar(0x00CE)}, {u'O', QChar(0x00D6)}, {u'U', QChar(0x00DC)}, {u'C', QChar(0x00C7)},
        {u'N', QChar(0x00D1)}, {u'Y', QChar(0x00DD)}, {u'S', QChar(0x0160)}, {u'Z', QChar(0x017D)},
    };
    return letters.value(c, c);
}

// The length of a placeholder starting at `i`: "%1", "%12", "%n", "%L1", "%%"; 0 when none.
int placeholderLength(const QString &text, int i)
{
    if (text.at(i) != u'%' || i + 1 >= text.size())
        return 0;
    int j = i + 1;
    // "%%" and "%n" are always two characters long; handling them here keeps the 'n' of "%n" from
    // being accented.
    if (text.at(j) == u'%' || text.at(j) == u'n')
        return 2;
    if (text.at(j) == u'L')
        ++j;
    const int digits = j;
    while (j < text.size() && text.at(j).isDigit())
        ++j;
    // At least one digit is required: "%L12" gives j = i + 4 and a length of 4, while "%L" or "%x"
    // has no digit and gives 0.
    return j > digits ? j - i : 0;
}

QString pseudoText(const QString &source)
{
    QString body;
    int letters = 0;
    for (int i = 0; i < source.size();) {
        const QChar c = source.at(i);
        if (const int placeholder = placeholderLength(source, i)) {
            body += source.mid(i, placeholder);
            i += placeholder;
        } else if (c == u'<') {
            // A rich-text tag passes whole.
            const int end = source.indexOf(u'>', i);
            // An unclosed '<' takes the rest of the text with it, unaccented.
            const int stop = end < 0 ? source.size() : end + 1;
            body += source.mid(i, stop - i);
            i = stop;
        } else if (c == u'&' && i + 1 < source.size()) {
            const int semicolon = source.indexOf(u';', i);
            // An entity has one to seven characters from the lowercase-letter, digit and '#' set,
            // followed by ';'. For example, "&amp;" has its ';' 4 ahead and is copied as five
            // characters, while "&File" is taken as an accelerator.
            const bool entity = semicolon > i + 1 && semicolon - i <= 8
                && source.mid(i + 1, semicolon - i - 1).toStdU16String().find_first_not_of(
                       u"abcdefghijklmnopqrstuvwxyz#0123456789") == std::u16string::npos;
            const int length = entity ? semicolon - i + 1 : 2;
            body += c;
            // An accelerator keeps its '&' and accents only the character after it, so the key
            // stays marked; either way the pair counts as one letter.
            body += entity ? source.mid(i + 1, length - 1) : QString(accented(source.at(i + 1)));
            ++letters;
            i += length;
        } else {
            body += accented(c);
            if (c.isLetterOrNumber())
                ++letters;
            ++i;
        }
    }
    // About 40 % longer, the markers counted.
    const int padding = qMax(0, (letters * 2 + 4) / 5 - 2);
    const QString longer = body + QString(padding, QChar(0x00B7));
    if (source.startsWith(u'<')) {
        // Rich text must still start with its tag to be taken as rich text.
        const int firstTagEnd = longer.indexOf(u'>');
        const int lastTagStart = longer.lastIndexOf(u'<');
        // For "<b>Bold</b>", the markers go just after "<b>" and just before "</b>", and any
        // padding stays after "</b>". A text with a single tag, such as "<br>", fails this test
        // and is wrapped whole.
        if (firstTagEnd >= 0 && lastTagStart > firstTagEnd)
            return longer.left(firstTagEnd + 1) + openMark + longer.mid(firstTagEnd + 1, lastTagStart - firstTagEnd - 1)
                + closeMark + longer.mid(lastTagStart);
    }
    return openMark + longer + closeMark;
}

// Only Qt's layout-direction entry gets a fixed value instead of a pseudo text.
QString translationFor(const QString &context, const QString &source)
{
    // The layout direction is a setting, not a text: the pseudo-language reads left to right.
    if (context == QLatin1String("QGuiApplication") && source == QLatin1String("QT_LAYOUT_DIRECTION"))
        return QStringLiteral("LTR");
    return pseudoText(source);
}

// Copies the translation source, giving each message a finished pseudo translation.
bool writePseudo(QXmlStreamReader &in, QXmlStreamWriter &out)
{
    // `context` stays a null string until the first <context> opens and is never null after that;
    // the <name> test below relies on that difference.
    QString context;
    QString source;
    bool numerus = false;
    bool inTranslation = false;
    while (!in.atEnd()) {
        in.readNext();
        // While inside a source <translation>, its tokens are dropped up to its end tag, since a
        // new element has already been written.
        if (inTranslation) {
            if (in.isEndElement() && in.name() == QLatin1String("translation"))
                inTranslation = false;
            continue;
        }
        switch (in.tokenType()) {
        case QXmlStreamReader::StartDocument:
            out.writeStartDocument();
            break;
        case QXmlStreamReader::DTD:
            out.writeDTD(in.text().toString());
            break;
        case QXmlStreamReader::StartElement: {
            const QString name = in.name().toString();
            // The source translation's attributes are not copied, so the new one carries no type
            // such as unfinished.
            if (name == QLatin1String("translation")) {
                const QString text = translationFor(context, source);
                out.writeStartElement(name);
                if (numerus) {
                    // English's two forms: one and other.
                    out.writeTextElement(QStringLiteral("numerusform"), text);
                    out.writeTextElement(QStringLiteral("numerusform"), text);
                } else {
                    out.writeCharacters(text);
                }
                out.writeEndElement();
                inTranslation = true;
                break;
            }
            out.writeStartElement(name);
            QXmlStreamAttributes attributes = in.attributes();
            // Both language attributes are replaced by en_US, whatever they were, and added at the
            // end of the list.
            if (name == QLatin1String("TS")) {
                QXmlStreamAttributes kept;
                for (const QXmlStreamAttribute &attribute : attributes) {
                    if (attribute.name() != QLatin1String("language") && attribute.name() != QLatin1String("sourcelanguage"))
                        kept.append(attribute);
                }
                kept.append(QStringLiteral("language"), QStringLiteral("en_US"));
                kept.append(QStringLiteral("sourcelanguage"), QStringLiteral("en_US"));
                attributes = kept;
            }
            if (name == QLatin1String("message"))
                numerus = attributes.value(QLatin1String("numerus")) == QLatin1String("yes");
            out.writeAttributes(attributes);
            // readElementText() consumes the end tag, so the end element has to be written here;
            // the EndElement case never sees it.
            if (name == QLatin1String("source")) {
                source = in.readElementText();
                out.writeCharacters(source);
                out.writeEndElement();
            } else if (name == QLatin1String("name") && !context.isNull()) {
                context = in.readElementText();
                out.writeCharacters(context);
                out.writeEndElement();
            }
            if (name == QLatin1String("context"))
                context = QStringLiteral("");
            break;
        }
        case QXmlStreamReader::EndElement:
            out.writeEndElement();
            break;
        // Whitespace-only text is dropped because auto-formatting writes its own indentation.
        case QXmlStreamReader::Characters:
            if (!in.isWhitespace())
                out.writeCharacters(in.text().toString());
            break;
        case QXmlStreamReader::EndDocument:
            out.writeEndDocument();
            break;
        // Comments, processing instructions and other token kinds are not copied.
        default:
            break;
        }
    }
    return !in.hasError();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QTextStream err(stderr);
    if (arguments.size() != 3) {
        err << "usage: tavrin-pseudo-translation SOURCE.ts PSEUDO.ts\n";
        return 2;
    }
    QFile source(arguments.at(1));
    if (!source.open(QIODevice::ReadOnly)) {
        err << "tavrin-pseudo-translation: cannot read " << arguments.at(1) << "\n";
        return 1;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit().
    QSaveFile target(arguments.at(2));
    if (!target.open(QIODevice::WriteOnly)) {
        err << "tavrin-pseudo-translation: cannot write " << arguments.at(2) << "\n";
        return 1;
    }
    QXmlStreamReader in(&source);
    QXmlStreamWriter out(&target);
    out.setAutoFormatting(true);
    if (!writePseudo(in, out)) {
        err << "tavrin-pseudo-translation: " << arguments.at(1) << ": " << in.errorString() << "\n";
        // Cancelling leaves any earlier PSEUDO.ts as it was, rather than a half-written one.
        target.cancelWriting();
        return 1;
    }
    return target.commit() ? 0 : 1;
}
