#include "fallback_faces.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>

namespace tavrin {

namespace {

// The face Qt draws one character in, with this font.
QRawFont faceFor(const QFont &font, char32_t character)
{
    QTextLayout layout(QString::fromUcs4(&character, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.size() == 1 ? runs.first().rawFont() : QRawFont();
}

} // namespace

FallbackFaces fallbackFaces(const QFont &font, const QString &text)
{
    FallbackFaces found;
    found.family = QFontInfo(font).family();

    // Each character the font lacks, with the face the search found it in.
    QList<char32_t> characters;
    QStringList faceOf;
    QHash<QString, QRawFont> faces;
    const QList<uint> codePoints = text.toUcs4();
    for (const uint codePoint : codePoints) {
        const char32_t character = codePoint;
        if (QChar::isSpace(character) || characters.contains(character))
            continue;
        const QRawFont face = faceFor(font, character);
        if (!face.isValid())
            return {found.family, {}};
        if (face.familyName() == found.family)
            continue;
        characters << character;
        faceOf << face.familyName();
        faces.insert(face.familyName(), face);
    }

    // Qt tries the named faces in order, so a face may come before another only if it holds none of
    // the characters the search found in that other one. The search's own order satisfies this;
    // rebuild such an order from what the faces hold.
    QStringList remaining;
    for (const QString &face : std::as_const(faceOf)) {
        if (!remaining.contains(face))
            remaining << face;
    }
    while (!remaining.isEmpty()) {
        const auto next = std::find_if(remaining.cbegin(), remaining.cend(), [&](const QString &face) {
            for (qsizetype i = 0; i < characters.size(); ++i) {
                if (faceOf.at(i) != face && remaining.contains(faceOf.at(i))
                    && faces.value(face).supportsCharacter(characters.at(i)))
                    return false;
            }
            return true;
        });
        if (next == remaining.cend())
            return {found.family, {}};
        found.faces << *next;
        remaining.erase(next);
    }
    return found;
}

QFont withFallbackFaces(const FallbackFaces &found)
{
    QFont font;
    if (!found.faces.isEmpty())
        font.setFamilies(QStringList{found.family} + found.faces);
    return font;
}

} // namespace tavrin
