#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace tavrin {

// The faces that draw the characters of a text its font lacks (pictographs, arrows).
//
// Qt finds such a character by trying the system's fallback fonts one after another, and it repeats
// that search for every size and weight of the font. Where a few hundred fonts are installed, each
// search costs milliseconds. fallbackFaces() lets Qt search once, in one font, and reads off where
// each character was found. A font that names those faces after its own family goes straight to
// them in any size and draws the same glyphs.
struct FallbackFaces
{
    QString family;    // the family the font itself resolved to
    QStringList faces; // empty when the text needs no other face, or no order finds every glyph again
};

// The faces for exactly the characters of text; a widget given withFallbackFaces() should show no
// other characters its font lacks, since those would be looked for in these faces first.
FallbackFaces fallbackFaces(const QFont &font, const QString &text);

// A font that sets only its families (the font's family, then the faces), so that size and weight
// still come from the widget and its style sheet. With no faces, a font that sets nothing.
QFont withFallbackFaces(const FallbackFaces &found);

} // namespace tavrin
