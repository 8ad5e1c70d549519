#pragma once

class QColor;

namespace tavrin::test {

// WCAG 2.1 relative luminance of a colour, its alpha ignored: 0 for black, 1 for white.
double relativeLuminance(const QColor &colour);

// WCAG 2.1 contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

} // namespace tavrin::test
