#pragma once

#include <array>

// How the two drawings size their texts, whatever face is installed and however the drawing is
// scaled. Both drawings give sizes in their own logical units and are scaled separately in x and
// y, by sx and sy pixels per unit.

// A face's design proportions, per em.
struct FaceProportions
{
    double ascent;
    double descent;
    // The classic average character width: the lower-case letters and the space weighted by how
    // often they occur in English text. Arial and its metric-compatible substitutes give
    // 904/2048 em; the newer all-glyph average would be far wider.
    double averageWidth;
};

struct ClassicWeight
{
    char character;
    int weight; // per thousand
};

inline constexpr std::array<ClassicWeight, 27> kClassicAverageWeights { {
    { 'a', 64 },
    { 'b', 14 },
    { 'c', 27 },
    { 'd', 35 },
    { 'e', 100 },
    { 'f', 20 },
    { 'g', 14 },
    { 'h', 42 },
    { 'i', 63 },
    { 'j', 3 },
    { 'k', 6 },
    { 'l', 35 },
    { 'm', 20 },
    { 'n', 56 },
    { 'o', 56 },
    { 'p', 17 },
    { 'q', 4 },
    { 'r', 49 },
    { 's', 56 },
    { 't', 71 },
    { 'u', 31 },
    { 'v', 10 },
    { 'w', 18 },
    { 'x', 3 },
    { 'y', 18 },
    { 'z', 2 },
    { ' ', 166 },
} };

// The classic average of a face whose advance widths advanceOf(char) gives, in the same unit.
template <class AdvanceOf> double classicAverageWidth(AdvanceOf advanceOf)
{
    double sum = 0;
    for (const ClassicWeight& w : kClassicAverageWeights)
        sum += w.weight * static_cast<double>(advanceOf(w.character));
    return sum / 1000.0;
}

// A text's em in pixels, the factor by which its glyphs are widened (below 1: condensed), and
// where its baseline lies relative to its anchor, in pixels.
struct TextSize
{
    double em;
    double horizontalScale;
    double baselineBelowTop;
    double baselineAboveBottom;
};

// The circuit's texts: a cell height and an average character width in logical units.
constexpr TextSize cellTextSize(
    const FaceProportions& face, double cellHeight, double averageWidth, double sx, double sy)
{
    const double em = cellHeight * sy / (face.ascent + face.descent);
    return { em, averageWidth * sx / (face.averageWidth * em), face.ascent * em,
        face.descent * em };
}

// What the introduction was set in: "Times New Roman" bold, whose metric-compatible substitute
// Liberation Serif Bold has the same classic average, 874.5/2048 em.
inline constexpr double kTimesNewRomanBoldAverage = 874.5 / 2048;

// The introduction's texts: a character height (the em) in logical units, in the proportions of
// intendedAverage (per em) scaled with the drawing. A face of other proportions is condensed or
// widened to them, so that every line keeps the length the drawing gives it.
constexpr TextSize characterTextSize(const FaceProportions& face, double intendedAverage,
    double characterHeight, double sx, double sy)
{
    const double em = characterHeight * sy;
    return { em, sx / sy * intendedAverage / face.averageWidth, face.ascent * em,
        face.descent * em };
}
