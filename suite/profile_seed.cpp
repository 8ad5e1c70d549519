#include "profile_seed.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace tavrin {

namespace {

const QString kRegistryNs = QStringLiteral("http://openoffice.org/2001/registry");
const QString kVersionPath = QStringLiteral("/org.openoffice.Setup/Product");
const QString kVersionProp = QStringLiteral("ooSetupLastVersion");

// One piece of a property as read: enough to write it again under other prefixes, and to tell
// whether two properties say the same.
struct Token
{
    QXmlStreamReader::TokenType type = QXmlStreamReader::NoToken;
    QString namespaceUri;
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
};

// One property of the branding: where it lives (the item's path and the nodes down to it) and
// the property itself, with the nodes around it for when it is added as an item of its own.
struct BrandingProp
{
    QString identity;       // the setting's full path: the item's path, the nodes, the name
    QString path;
    QList<Token> nodes;     // the start tokens of the enclosing nodes, outermost first
    QList<Token> tokens;    // the <prop> element, start to end
    int item = 0;           // which branding item it came from, to add it grouped as it was
};

struct Branding
{
    QList<BrandingProp> props;
    QString error;
};

Token tokenOf(const QXmlStreamReader &xml)
{
    Token token;
    token.type = xml.tokenType();
    if (token.type == QXmlStreamReader::StartElement) {
        token.namespaceUri = xml.namespaceUri().toString();
        token.name = xml.name().toString();
        token.attributes = xml.attributes();
    } else if (token.type == QXmlStreamReader::Characters || token.type == QXmlStreamReader::Comment) {
        token.text = xml.text().toString();
    }
    return token;
}

// What a property says, whatever its prefixes, quotes or escapes: compared to skip a rewrite.
QString meaningOf(const QList<Token> &tokens)
{
    QString meaning;
    for (const Token &token : tokens) {
        switch (token.type) {
        case QXmlStreamReader::StartElement: {
            meaning += QLatin1Char('<') + token.namespaceUri + QLatin1Char('|') + token.name;
            QStringList attributes;
            for (const QXmlStreamAttribute &attribute : token.attributes)
                attributes << attribute.namespaceUri().toString() + QLatin1Char('|') + attribute.name().toString()
                                  + QLatin1Char('=') + attribute.value().toString();
            attributes.sort();
            meaning += QLatin1Char(' ') + attributes.join(QLatin1Char(' ')) + QLatin1Char('>');
            break;
        }
        case QXmlStreamReader::EndElement:
            meaning += QStringLiteral("</>");
            break;
        case QXmlStreamReader::Characters:
            meaning += token.text;
            break;
        default:
            break;
        }
    }
    return meaning;
}

QString nameOf(const QXmlStreamReader &xml)
{
    return xml.attributes().value(kRegistryNs, QLatin1String("name")).toString();
}

bool isRegistryRoot(const QXmlStreamReader &xml)
{
    return xml.name() == QLatin1String("items") && xml.namespaceUri() == kRegistryNs;
}

bool isItem(const QXmlStreamReader &xml)
{
    return xml.name() == QLatin1String("item") && xml.namespaceUri().isEmpty();
}

Branding readBranding(const QByteArray &text, const QString &engineVersion)
{
    Branding branding;
    QXmlStreamReader xml(text);
    int depth = 0;
    int item = -1;
    QString path;
    QList<Token> nodes;
    QList<Token> prop;
    int propDepth = 0;
    bool sawRoot = false;
    while (!xml.atEnd()) {
        const auto type = xml.readNext();
        if (type == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 1 && !isRegistryRoot(xml)) {
                branding.error = QStringLiteral("not a settings file");
                return branding;
            }
            sawRoot = true;
            if (depth == 2) {
                ++item;
                path = isItem(xml) ? xml.attributes().value(kRegistryNs, QLatin1String("path")).toString() : QString();
                nodes.clear();
                continue;
            }
            if (depth < 3 || path.isEmpty())
                continue;
            if (!prop.isEmpty() || (xml.name() == QLatin1String("prop") && xml.namespaceUri().isEmpty())) {
                if (prop.isEmpty())
                    propDepth = depth;
                prop << tokenOf(xml);
            } else if (xml.name() == QLatin1String("node")) {
                nodes << tokenOf(xml);
            }
        } else if (type == QXmlStreamReader::EndElement) {
            if (!prop.isEmpty()) {
                prop << tokenOf(xml);
                if (depth == propDepth) {
                    BrandingProp entry;
                    entry.path = path;
                    entry.identity = path;
                    for (const Token &node : std::as_const(nodes))
                        entry.identity += QLatin1Char('/') + node.attributes.value(kRegistryNs, QLatin1String("name")).toString();
                    entry.identity += QLatin1Char('/') + prop.first().attributes.value(kRegistryNs, QLatin1String("name")).toString();
                    entry.nodes = nodes;
                    entry.tokens = prop;
                    entry.item = item;
                    branding.props << entry;
                    prop.clear();
                }
            } else if (depth >= 3 && !nodes.isEmpty() && xml.name() == QLatin1String("node")) {
                nodes.removeLast();
            }
            --depth;
        } else if (!prop.isEmpty() && (type == QXmlStreamReader::Characters || type == QXmlStreamReader::Comment)) {
            prop << tokenOf(xml);
        }
    }
    if (xml.hasError())
        branding.error = xml.errorString();
    else if (!sawRoot)
        branding.error = QStringLiteral("no settings in the file");
    if (!engineVersion.isEmpty()) {
        for (BrandingProp &entry : branding.props) {
            if (entry.identity != kVersionPath + QLatin1Char('/') + kVersionProp)
                continue;
            // The last version the engine greets by is the installed one, not the branding's.
            QList<Token> pinned;
            int valueDepth = -1;
            int level = 0;
            for (const Token &token : std::as_const(entry.tokens)) {
                if (token.type == QXmlStreamReader::StartElement) {
                    ++level;
                    pinned << token;
                    if (valueDepth < 0 && token.name == QLatin1String("value")) {
                        valueDepth = level;
                        Token version;
                        version.type = QXmlStreamReader::Characters;
                        version.text = engineVersion;
                        pinned << version;
                    }
                    continue;
                }
                if (token.type == QXmlStreamReader::EndElement) {
                    if (level == valueDepth)
                        valueDepth = -2;
                    --level;
                    pinned << token;
                    continue;
                }
                if (valueDepth < 0 || level < valueDepth)
                    pinned << token;
            }
            entry.tokens = pinned;
        }
    }
    return branding;
}

// Prefixes in scope at a point of the user's file: namespace URI -> prefix.
using Bindings = QHash<QString, QString>;

// Writes branding tokens as text that fits where it goes: the registry namespace and the others
// under the prefixes the file already binds there; a missing binding is declared on the element.
class FragmentWriter
{
public:
    explicit FragmentWriter(const Bindings &bindings)
        : m_bindings(bindings)
        , m_writer(&m_out)
    {
    }

    void start(const Token &token)
    {
        m_writer.writeStartElement(token.name); // registry elements are in no namespace
        for (const QXmlStreamAttribute &attribute : token.attributes) {
            const QString uri = attribute.namespaceUri().toString();
            if (uri.isEmpty()) {
                m_writer.writeAttribute(attribute.name().toString(), attribute.value().toString());
                continue;
            }
            QString prefix = m_bindings.value(uri);
            if (prefix.isEmpty()) {
                prefix = freePrefix(uri == kRegistryNs ? QStringLiteral("oor") : QStringLiteral("ns"));
                m_writer.writeNamespace(uri, prefix);
                m_bindings.insert(uri, prefix);
                m_declared << uri;
            }
            m_writer.writeAttribute(prefix + QLatin1Char(':') + attribute.name().toString(), attribute.value().toString());
        }
        m_declaredPerLevel << m_declared;
        m_declared.clear();
    }
    void end()
    {
        m_writer.writeEndElement();
        for (const QString &uri : m_declaredPerLevel.takeLast())
            m_bindings.remove(uri);
    }
    void write(const Token &token)
    {
        if (token.type == QXmlStreamReader::StartElement)
            start(token);
        else if (token.type == QXmlStreamReader::EndElement)
            end();
        else if (token.type == QXmlStreamReader::Characters)
            m_writer.writeCharacters(token.text);
        else if (token.type == QXmlStreamReader::Comment)
            m_writer.writeComment(token.text);
    }
    void writeText(const QString &text) { m_writer.writeCharacters(text); }
    QByteArray text() const { return m_out; }

private:
    QString freePrefix(const QString &wanted) const
    {
        const QList<QString> taken = m_bindings.values();
        QString prefix = wanted;
        for (int n = 1; taken.contains(prefix) || prefix == QLatin1String("xml"); ++n)
            prefix = wanted + QString::number(n);
        return prefix;
    }

    Bindings m_bindings;
    QByteArray m_out;
    QXmlStreamWriter m_writer;
    QStringList m_declared;
    QList<QStringList> m_declaredPerLevel;
};

// One change to the user's file: the characters [from, to) become `text`.
struct Edit
{
    qint64 from = 0;
    qint64 to = 0;
    QByteArray text;
};

struct EditPlan
{
    QList<Edit> edits;
    QString error;
};

// Reads the user's file once, as a stream, and notes what must change: each branding property
// found is replaced alone where it stands (when it says something else), a second copy is
// dropped, and the properties not found are added as items before the end of the file.
EditPlan planEdits(QIODevice &current, const Branding &branding)
{
    EditPlan plan;
    QHash<QString, int> wanted; // identity -> index into branding.props
    for (int i = 0; i < branding.props.size(); ++i)
        wanted.insert(branding.props.at(i).identity, i);
    QSet<QString> placed;

    QXmlStreamReader xml(&current);
    QList<Bindings> scopes{Bindings{{QStringLiteral("http://www.w3.org/XML/1998/namespace"), QStringLiteral("xml")}}};
    int depth = 0;
    qint64 before = 0; // where the token just read began
    QString path;
    QStringList nodes;
    // The item being read: where it began and how many of its children survive.
    qint64 itemFrom = 0;
    int itemChildren = 0;
    int itemDropped = 0;
    QList<Edit> itemEdits;
    // The property being read.
    QList<Token> prop;
    qint64 propFrom = 0;
    int propDepth = 0;
    bool sawRoot = false;
    bool pendingItemDrop = false;
    while (!xml.atEnd()) {
        const auto type = xml.readNext();
        // Plain text is reported once the "<" after it is read: that character belongs to the next token.
        const bool lookedAhead = type == QXmlStreamReader::Characters && !xml.isCDATA() && depth > 0;
        const qint64 after = xml.characterOffset() - (lookedAhead ? 1 : 0);
        if (pendingItemDrop) {
            // An item left empty goes with the blank that follows it, as if it never was.
            if (type == QXmlStreamReader::Characters && xml.isWhitespace() && !xml.isCDATA())
                plan.edits.last().to = after;
            pendingItemDrop = false;
        }
        if (type == QXmlStreamReader::StartElement) {
            ++depth;
            Bindings scope = scopes.last();
            for (const QXmlStreamNamespaceDeclaration &ns : xml.namespaceDeclarations())
                scope.insert(ns.namespaceUri().toString(), ns.prefix().toString());
            scopes << scope;
            if (depth == 1) {
                if (!isRegistryRoot(xml)) {
                    plan.error = QStringLiteral("not a settings file");
                    return plan;
                }
                sawRoot = true;
            } else if (depth == 2) {
                path = isItem(xml) ? xml.attributes().value(kRegistryNs, QLatin1String("path")).toString() : QString();
                nodes.clear();
                itemFrom = before;
                itemChildren = 0;
                itemDropped = 0;
                itemEdits.clear();
            } else if (!path.isEmpty()) {
                if (depth == 3)
                    ++itemChildren;
                if (!prop.isEmpty()) {
                    prop << tokenOf(xml);
                } else if (xml.name() == QLatin1String("prop") && xml.namespaceUri().isEmpty()) {
                    prop << tokenOf(xml);
                    propFrom = before;
                    propDepth = depth;
                } else if (xml.name() == QLatin1String("node")) {
                    nodes << nameOf(xml);
                }
            }
        } else if (type == QXmlStreamReader::EndElement) {
            if (!prop.isEmpty()) {
                prop << tokenOf(xml);
                if (depth == propDepth) {
                    QString identity = path;
                    for (const QString &node : std::as_const(nodes))
                        identity += QLatin1Char('/') + node;
                    identity += QLatin1Char('/') + prop.first().attributes.value(kRegistryNs, QLatin1String("name")).toString();
                    if (const auto found = wanted.constFind(identity); found != wanted.cend()) {
                        const BrandingProp &mine = branding.props.at(*found);
                        if (placed.contains(identity)) {
                            // A second copy of a branding property would only contradict the first.
                            itemEdits << Edit{propFrom, after, {}};
                            if (propDepth == 3)
                                ++itemDropped;
                        } else {
                            placed.insert(identity);
                            if (meaningOf(prop) != meaningOf(mine.tokens)) {
                                FragmentWriter fragment(scopes.last());
                                for (const Token &token : mine.tokens)
                                    fragment.write(token);
                                itemEdits << Edit{propFrom, after, fragment.text()};
                            }
                        }
                    }
                    prop.clear();
                }
            } else if (depth >= 3 && !path.isEmpty() && xml.name() == QLatin1String("node") && !nodes.isEmpty()) {
                nodes.removeLast();
            }
            if (depth == 2) {
                if (itemChildren > 0 && itemDropped == itemChildren) {
                    plan.edits << Edit{itemFrom, after, {}};
                    pendingItemDrop = true;
                } else {
                    plan.edits << itemEdits;
                }
                path.clear();
            }
            if (depth == 1) {
                // The properties not found go in before the root's end, grouped as in the branding.
                FragmentWriter fragment(scopes.last());
                int openItem = -1;
                for (const BrandingProp &entry : branding.props) {
                    if (placed.contains(entry.identity))
                        continue;
                    placed.insert(entry.identity);
                    if (openItem != entry.item) {
                        if (openItem >= 0) {
                            fragment.end();
                            fragment.writeText(QStringLiteral("\n"));
                        }
                        Token item;
                        item.type = QXmlStreamReader::StartElement;
                        item.name = QStringLiteral("item");
                        item.attributes.append(kRegistryNs, QStringLiteral("path"), entry.path);
                        fragment.start(item);
                        openItem = entry.item;
                    }
                    for (const Token &node : entry.nodes)
                        fragment.start(node);
                    for (const Token &token : entry.tokens)
                        fragment.write(token);
                    for (qsizetype i = 0; i < entry.nodes.size(); ++i)
                        fragment.end();
                }
                if (openItem >= 0) {
                    fragment.end();
                    fragment.writeText(QStringLiteral("\n"));
                    plan.edits << Edit{before, before, fragment.text()};
                }
            }
            scopes.removeLast();
            --depth;
        } else if (!prop.isEmpty() && (type == QXmlStreamReader::Characters || type == QXmlStreamReader::Comment)) {
            prop << tokenOf(xml);
        }
        before = after;
    }
    if (xml.hasError())
        plan.error = xml.errorString();
    else if (!sawRoot)
        plan.error = QStringLiteral("no settings in the file");
    return plan;
}

// Copies `in` to `out` with the edits made; everything else byte for byte as it was. The reader
// counts in UTF-16 units of the UTF-8 text, so the byte positions are found by counting along.
QString applyEdits(QIODevice &in, QIODevice &out, const QList<Edit> &edits)
{
    qint64 units = 0;
    QByteArray pending; // read but not yet copied or skipped
    qsizetype at = 0;
    bool bomChecked = false;
    const auto fill = [&]() {
        if (at < pending.size())
            return true;
        pending = in.read(1 << 16);
        at = 0;
        if (!bomChecked) {
            bomChecked = true;
            if (pending.startsWith("\xEF\xBB\xBF")) {
                if (out.write(pending.left(3)) != 3)
                    return false;
                at = 3; // the reader does not count the mark
            }
        }
        return at < pending.size();
    };
    // Copies (or skips) characters until `target` units have passed.
    const auto advance = [&](qint64 target, bool copy) -> bool {
        while (units < target) {
            if (!fill())
                return false;
            const qsizetype start = at;
            while (at < pending.size() && units < target) {
                const auto byte = static_cast<unsigned char>(pending.at(at));
                if ((byte & 0xC0) != 0x80)
                    units += byte >= 0xF0 ? 2 : 1;
                ++at;
                // A character's remaining bytes go with it.
                while (at < pending.size() && (static_cast<unsigned char>(pending.at(at)) & 0xC0) == 0x80)
                    ++at;
            }
            if (copy && out.write(pending.constData() + start, at - start) != at - start)
                return false;
        }
        // Continuation bytes of the last character may begin the next block.
        while (fill() && (static_cast<unsigned char>(pending.at(at)) & 0xC0) == 0x80) {
            if (copy && out.write(pending.constData() + at, 1) != 1)
                return false;
            ++at;
        }
        return true;
    };
    for (const Edit &edit : edits) {
        if (!advance(edit.from, true))
            return out.errorString().isEmpty() ? QStringLiteral("the settings file changed while it was read")
                                               : out.errorString();
        if (out.write(edit.text) != edit.text.size())
            return out.errorString();
        if (!advance(edit.to, false))
            return QStringLiteral("the settings file changed while it was read");
    }
    for (;;) {
        if (!fill())
            break;
        if (out.write(pending.constData() + at, pending.size() - at) != pending.size() - at)
            return out.errorString();
        at = pending.size();
    }
    return {};
}

QList<Edit> ordered(QList<Edit> edits)
{
    std::stable_sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.from < b.from; });
    return edits;
}

} // namespace

RegistryMerge mergeRegistryItems(const QByteArray &current, const QByteArray &branding, const QString &engineVersion)
{
    const Branding seed = readBranding(branding, engineVersion);
    if (!seed.error.isEmpty())
        return {false, {}, QStringLiteral("branding: ") + seed.error};
    QBuffer reading;
    reading.setData(current);
    reading.open(QIODevice::ReadOnly);
    const EditPlan plan = planEdits(reading, seed);
    if (!plan.error.isEmpty())
        return {false, {}, plan.error};
    if (plan.edits.isEmpty())
        return {true, current, {}};
    QBuffer copying;
    copying.setData(current);
    copying.open(QIODevice::ReadOnly);
    QByteArray merged;
    QBuffer out(&merged);
    out.open(QIODevice::WriteOnly);
    if (const QString failure = applyEdits(copying, out, ordered(plan.edits)); !failure.isEmpty())
        return {false, {}, failure};
    return {true, merged, {}};
}

RegistryMerge seedRegistry(const QByteArray &branding, const QString &engineVersion)
{
    // The branding file itself is the seed, with the installed engine's version pinned in it.
    return mergeRegistryItems(branding, branding, engineVersion);
}

namespace {

QString writeAtomically(const QString &file, const QByteArray &content)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    if (out.write(content) != content.size())
        return out.errorString();
    if (!out.commit())
        return out.errorString();
    return {};
}

} // namespace

QByteArray brandingWithLanguage(const QByteArray &branding, const QString &engineLanguage)
{
    const qsizetype close = branding.lastIndexOf("</");
    if (engineLanguage.isEmpty() || close < 0)
        return branding;
    // The root's own prefix for the registry names ("oor" in "</oor:items>").
    const QByteArray rootName = branding.mid(close + 2, branding.indexOf('>', close) - close - 2).trimmed();
    const qsizetype colon = rootName.indexOf(':');
    const QByteArray prefix = colon < 0 ? QByteArray() : rootName.left(colon + 1);
    QByteArray value = engineLanguage.toUtf8();
    value.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
    const QByteArray item = "<item " + prefix + "path=\"/org.openoffice.Office.Linguistic/General\"><prop " + prefix
        + "name=\"UILocale\" " + prefix + "op=\"fuse\"><value>" + value + "</value></prop></item>\n";
    QByteArray result = branding;
    result.insert(close, item);
    return result;
}

SeedOutcome seedSettingsFile(const QString &settingsFile, const QString &seedSource, const QString &engineVersion,
                             const QDateTime &now, const QString &engineLanguage)
{
    SeedOutcome outcome;
    QFile source(seedSource);
    if (!source.open(QIODevice::ReadOnly)) {
        outcome.detail = source.errorString();
        return outcome;
    }
    const QByteArray brandingText = brandingWithLanguage(source.readAll(), engineLanguage);
    const Branding branding = readBranding(brandingText, engineVersion);
    const RegistryMerge fresh = seedRegistry(brandingText, engineVersion);
    if (!fresh.ok || !branding.error.isEmpty()) {
        outcome.detail = fresh.error;
        return outcome;
    }

    QFile existing(settingsFile);
    if (!existing.exists()) {
        outcome.kind = SeedOutcome::Created;
        outcome.detail = writeAtomically(settingsFile, fresh.xml);
        if (!outcome.detail.isEmpty())
            outcome.kind = SeedOutcome::Failed;
        return outcome;
    }
    if (!existing.open(QIODevice::ReadOnly)) {
        outcome.kind = SeedOutcome::Failed;
        outcome.detail = existing.errorString();
        return outcome;
    }
    // Read as a stream, twice at most: the user's file may be large, and is only written when
    // something in it must change.
    const EditPlan plan = planEdits(existing, branding);
    if (plan.error.isEmpty()) {
        if (plan.edits.isEmpty()) {
            outcome.kind = SeedOutcome::Unchanged;
            return outcome;
        }
        outcome.kind = SeedOutcome::Merged;
        QSaveFile out(settingsFile);
        if (!existing.seek(0) || !out.open(QIODevice::WriteOnly))
            outcome.detail = out.errorString();
        else if (const QString failure = applyEdits(existing, out, ordered(plan.edits)); !failure.isEmpty())
            outcome.detail = failure;
        // The file being read is let go before the new one replaces it: Windows replaces no file
        // that is open.
        else if (existing.close(); !out.commit())
            outcome.detail = out.errorString();
        if (!outcome.detail.isEmpty())
            outcome.kind = SeedOutcome::Failed;
        return outcome;
    }
    existing.close();

    // Kept for the user, never deleted: it may hold settings worth recovering by hand.
    QString aside = settingsFile + QStringLiteral(".damaged-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = settingsFile + QStringLiteral(".damaged-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"))
                + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(settingsFile, aside)) {
        outcome.kind = SeedOutcome::Failed;
        outcome.detail = QStringLiteral("the damaged settings file could not be moved aside");
        return outcome;
    }
    outcome.kind = SeedOutcome::ReplacedDamaged;
    outcome.movedAside = aside;
    outcome.detail = writeAtomically(settingsFile, fresh.xml);
    if (!outcome.detail.isEmpty())
        outcome.kind = SeedOutcome::Failed;
    return outcome;
}

} // namespace tavrin
