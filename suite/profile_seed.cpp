#include "profile_seed.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace tavrin {

namespace {

const QString kRegistryNs = QStringLiteral("http://openoffice.org/2001/registry");
const QString kVersionPath = QStringLiteral("/org.openoffice.Setup/Product");
const QString kVersionProp = QStringLiteral("ooSetupLastVersion");

// One piece of the file, kept with its prefixes as written so that it is written back as it was.
struct Token
{
    QXmlStreamReader::TokenType type = QXmlStreamReader::NoToken;
    QString qualifiedName;                   // elements
    QList<QPair<QString, QString>> attributes; // qualified name, value; namespace declarations included
    QString text;                            // characters, comments
    bool cdata = false;
};

struct Item
{
    QString identity; // empty for anything that is not an item: never replaced
    QList<Token> tokens;
};

struct Registry
{
    Token root;
    QList<Item> items;
    QString error;
};

Token startToken(const QXmlStreamReader &xml)
{
    Token token;
    token.type = QXmlStreamReader::StartElement;
    token.qualifiedName = xml.qualifiedName().toString();
    for (const QXmlStreamNamespaceDeclaration &ns : xml.namespaceDeclarations()) {
        const QString name = ns.prefix().isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + ns.prefix().toString();
        token.attributes.append({name, ns.namespaceUri().toString()});
    }
    for (const QXmlStreamAttribute &attribute : xml.attributes())
        token.attributes.append({attribute.qualifiedName().toString(), attribute.value().toString()});
    return token;
}

// An item is the same item when its path and the names down to its first property agree:
// "/org.openoffice.Setup/Product" + "prop:ooSetupLastVersion".
QString identityOf(const QString &path, const QList<Token> &tokens, const QList<QString> &names)
{
    QString identity = path;
    for (int i = 1; i < tokens.size(); ++i) {
        const Token &token = tokens.at(i);
        if (token.type == QXmlStreamReader::EndElement)
            break;
        if (token.type != QXmlStreamReader::StartElement || names.at(i).isEmpty())
            continue;
        identity += QLatin1Char('|') + names.at(i);
    }
    return identity;
}

Registry parseRegistry(const QByteArray &text)
{
    Registry registry;
    QXmlStreamReader xml(text);
    int depth = 0;
    Item current;
    QList<QString> names; // per token of the current item: "prop:Name" / "node:Name" for elements
    QString path;
    while (!xml.atEnd()) {
        const auto type = xml.readNext();
        if (type == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 1) {
                if (xml.name() != QLatin1String("items") || xml.namespaceUri() != kRegistryNs) {
                    registry.error = QStringLiteral("not a settings file");
                    return registry;
                }
                registry.root = startToken(xml);
                continue;
            }
            if (depth == 2) {
                current = Item();
                names.clear();
                path = xml.name() == QLatin1String("item") && xml.namespaceUri().isEmpty()
                           ? xml.attributes().value(kRegistryNs, QLatin1String("path")).toString()
                           : QString();
            }
            current.tokens.append(startToken(xml));
            const QString element = xml.name().toString();
            const QString name = xml.attributes().value(kRegistryNs, QLatin1String("name")).toString();
            names.append(element == QLatin1String("prop") || element == QLatin1String("node")
                             ? element + QLatin1Char(':') + name
                             : QString());
        } else if (type == QXmlStreamReader::EndElement) {
            --depth;
            if (depth == 0)
                continue;
            Token token;
            token.type = type;
            current.tokens.append(token);
            names.append(QString());
            if (depth == 1) {
                if (!path.isEmpty())
                    current.identity = identityOf(path, current.tokens, names);
                registry.items.append(current);
            }
        } else if (type == QXmlStreamReader::Characters || type == QXmlStreamReader::Comment) {
            if (depth < 2)
                continue; // the layout between items is ours to write
            Token token;
            token.type = type;
            token.text = xml.text().toString();
            token.cdata = xml.isCDATA();
            current.tokens.append(token);
            names.append(QString());
        }
    }
    if (xml.hasError())
        registry.error = xml.errorString();
    else if (registry.root.type != QXmlStreamReader::StartElement)
        registry.error = QStringLiteral("no settings in the file");
    return registry;
}

// The branding's last-version value set to the installed engine's version.
void pinLastVersion(QList<Item> &items, const QString &engineVersion)
{
    if (engineVersion.isEmpty())
        return;
    const QString identity = kVersionPath + QStringLiteral("|prop:") + kVersionProp;
    for (Item &item : items) {
        if (item.identity != identity)
            continue;
        for (int i = 0; i < item.tokens.size(); ++i) {
            if (item.tokens.at(i).type != QXmlStreamReader::StartElement
                || item.tokens.at(i).qualifiedName != QLatin1String("value"))
                continue;
            int end = i + 1;
            while (end < item.tokens.size() && item.tokens.at(end).type != QXmlStreamReader::EndElement)
                ++end;
            item.tokens.erase(item.tokens.begin() + i + 1, item.tokens.begin() + end);
            Token version;
            version.type = QXmlStreamReader::Characters;
            version.text = engineVersion;
            item.tokens.insert(i + 1, version);
            break;
        }
    }
}

void writeToken(QXmlStreamWriter &writer, const Token &token)
{
    switch (token.type) {
    case QXmlStreamReader::StartElement:
        // Qualified names as read: the prefixes and declarations stay exactly as they were.
        writer.writeStartElement(token.qualifiedName);
        for (const auto &attribute : token.attributes)
            writer.writeAttribute(attribute.first, attribute.second);
        break;
    case QXmlStreamReader::EndElement:
        writer.writeEndElement();
        break;
    case QXmlStreamReader::Characters:
        if (token.cdata)
            writer.writeCDATA(token.text);
        else
            writer.writeCharacters(token.text);
        break;
    case QXmlStreamReader::Comment:
        writer.writeComment(token.text);
        break;
    default:
        break;
    }
}

QByteArray writeRegistry(const Token &root, const QList<Item> &items)
{
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.writeStartDocument();
    writer.writeCharacters(QStringLiteral("\n"));
    writeToken(writer, root);
    writer.writeCharacters(QStringLiteral("\n"));
    for (const Item &item : items) {
        for (const Token &token : item.tokens)
            writeToken(writer, token);
        writer.writeCharacters(QStringLiteral("\n"));
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return out;
}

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

RegistryMerge mergeRegistryItems(const QByteArray &current, const QByteArray &branding, const QString &engineVersion)
{
    Registry seed = parseRegistry(branding);
    if (!seed.error.isEmpty())
        return {false, {}, QStringLiteral("branding: ") + seed.error};
    pinLastVersion(seed.items, engineVersion);
    const Registry user = parseRegistry(current);
    if (!user.error.isEmpty())
        return {false, {}, user.error};

    QList<Item> merged;
    QSet<QString> placed;
    for (const Item &item : user.items) {
        const Item *replacement = nullptr;
        if (!item.identity.isEmpty()) {
            for (const Item &candidate : seed.items) {
                if (candidate.identity == item.identity)
                    replacement = &candidate;
            }
        }
        if (!replacement) {
            merged.append(item);
        } else if (!placed.contains(item.identity)) {
            merged.append(*replacement);
            placed.insert(item.identity);
        } // a second copy of a branding item would only contradict the first
    }
    for (const Item &item : seed.items) {
        if (!placed.contains(item.identity)) {
            merged.append(item);
            placed.insert(item.identity);
        }
    }
    return {true, writeRegistry(user.root, merged), {}};
}

RegistryMerge seedRegistry(const QByteArray &branding, const QString &engineVersion)
{
    Registry seed = parseRegistry(branding);
    if (!seed.error.isEmpty())
        return {false, {}, QStringLiteral("branding: ") + seed.error};
    pinLastVersion(seed.items, engineVersion);
    return {true, writeRegistry(seed.root, seed.items), {}};
}

SeedOutcome seedSettingsFile(const QString &settingsFile, const QString &seedSource, const QString &engineVersion,
                             const QDateTime &now)
{
    SeedOutcome outcome;
    QFile source(seedSource);
    if (!source.open(QIODevice::ReadOnly)) {
        outcome.detail = source.errorString();
        return outcome;
    }
    const QByteArray branding = source.readAll();
    const RegistryMerge fresh = seedRegistry(branding, engineVersion);
    if (!fresh.ok) {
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
    const QByteArray current = existing.readAll();
    existing.close();

    const RegistryMerge merged = mergeRegistryItems(current, branding, engineVersion);
    if (merged.ok) {
        if (merged.xml == current) {
            outcome.kind = SeedOutcome::Unchanged;
            return outcome;
        }
        outcome.kind = SeedOutcome::Merged;
        outcome.detail = writeAtomically(settingsFile, merged.xml);
        if (!outcome.detail.isEmpty())
            outcome.kind = SeedOutcome::Failed;
        return outcome;
    }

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
