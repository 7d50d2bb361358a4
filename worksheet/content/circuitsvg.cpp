/*
 * Builds the SVG picture as one string, from the circuit's layout and the exercise's captions.
 * Layout coordinates are logical units and pass through x() and y(), which scale them to twips;
 * label places and the picture's area are in twips already and go straight to number(). circuitSvg
 * frames the result: background first, then shapes(), texts() and the labels of pictureLabels(),
 * because SVG paints in document order and later elements cover earlier ones. Each group sets the
 * strokes or fonts its elements inherit, so the helpers' output depends on the group around it.
 */
#include "worksheet/content/circuitsvg.h"

#include "logic/decimaldigits.h"
#include "scene/circuitlayouts.h"
#include "scene/controltable.h"
#include "scene/textmetrics.h"
#include "worksheet/content/circuitarea.h"
#include "worksheet/content/picturelabels.h"
#include "worksheet/content/textmarkup.h"

#include <string_view>

namespace {

using namespace circuit;

// Arial's design proportions: ascent, descent and classic average width per em. The picture
// names the face and cannot measure it, so its texts are sized for these.
constexpr FaceProportions kArial { 1854.0 / 2048, 434.0 / 2048, 904.0 / 2048 };

// With a decimal point whatever the process's C locale.
std::string number(double value, int decimals = 1)
{
    return decimal::Fixed(value, decimals);
}

std::string x(Point p)
{
    return number(p.x * kTwipsPerUnitX);
}
std::string y(Point p)
{
    return number(p.y * kTwipsPerUnitY);
}

// The element carries no stroke of its own: outside the group that shapes() opens it would not be
// visible.
std::string line(Point a, Point b)
{
    return "<line x1=\"" + x(a) + "\" y1=\"" + y(a) + "\" x2=\"" + x(b) + "\" y2=\"" + y(b)
        + "\"/>\n";
}

// By hand rather than with printf, which would bring all of stdio into the web edition's module.
std::string hex(Rgb colour)
{
    // Each component gives two digits, high half first: 192 is 12 * 16 + 0 and becomes "C0".
    // Components must lie in 0 to 255, since a larger one would index past the sixteen digits.
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text = "#";
    for (const int part : { colour.red(), colour.green(), colour.blue() }) {
        text += kDigits[static_cast<std::size_t>(part >> 4)];
        text += kDigits[static_cast<std::size_t>(part & 15)];
    }
    return text;
}

// The head is filled by its own attribute, which overrides the group's fill of none; its outline
// still takes the group's stroke.
std::string arrow(const Arrow& a)
{
    return line(a.start, a.tip) + "<polygon fill=\"#000000\" points=\"" + x(a.tip) + "," + y(a.tip)
        + " " + x(a.base1) + "," + y(a.base1) + " " + x(a.base2) + "," + y(a.base2) + "\"/>\n";
}

// The circuit's lines, boxes, sources and arrows, as the window draws them from its layout.
std::string shapes(const Layout& drawing)
{
    std::string out = "<g stroke=\"#000000\" stroke-width=\"" + number(kTwipsPerPixel)
        + "\" fill=\"none\" stroke-linecap=\"square\">\n";
    for (const PlacedResistor& placed : drawing.resistors) {
        const Resistor& r = placed.shape;
        // Width and height are differences, so they are scaled directly; x() and y() take only
        // whole points.
        out += "<rect x=\"" + x({ r.left, r.top }) + "\" y=\"" + y({ r.left, r.top })
            + "\" width=\"" + number((r.right - r.left) * kTwipsPerUnitX) + "\" height=\""
            + number((r.bottom - r.top) * kTwipsPerUnitY) + "\"/>\n";
        out += line(r.lead1[0], r.lead1[1]) + line(r.lead2[0], r.lead2[1]);
    }
    for (const PlacedSource& placed : drawing.sources) {
        const Source& s = placed.shape;
        // An ellipse, because the x and y scales are separate and a circle in logical units need
        // not stay round in twips.
        out += "<ellipse cx=\"" + x(s.centre) + "\" cy=\"" + y(s.centre) + "\" rx=\""
            + number(kSourceRadius * kTwipsPerUnitX) + "\" ry=\""
            + number(kSourceRadius * kTwipsPerUnitY) + "\"/>\n";
        out += line(s.symbol[0], s.symbol[1]);
    }
    for (const Wire& w : drawing.wires) {
        out += "<polyline points=\"";
        for (int i = 0; i < w.count; ++i)
            out += (i ? " " : "") + x(w.points[i]) + "," + y(w.points[i]);
        out += "\"/>\n";
    }
    for (const Arrow& a : drawing.currents)
        out += arrow(a);
    for (const PlacedSource& s : drawing.sources)
        out += arrow(s.arrow);
    return out + "</g>\n";
}

// The circuit's own texts, sized by the window's rule for them: cell height and average
// character width, condensed as the drawing's two scales make them.
std::string texts(const Layout& drawing, Language language)
{
    std::string out = "<g font-family=\"Arial, 'Liberation Sans', sans-serif\">\n";
    for (const Text& t : drawing.texts) {
        const TextSize size
            = cellTextSize(kArial, t.cellHeight, t.averageWidth, kTwipsPerUnitX, kTwipsPerUnitY);
        // The anchor is the bottom left of the text's cell, while SVG places text by its baseline,
        // so the baseline is raised from the cell's bottom.
        const double baseline = t.anchor.y * kTwipsPerUnitY - size.baselineAboveBottom;
        // The move comes before the scaling, so the text is condensed about its own start and the
        // anchor stays in place. The factor gets four decimals, as one would be too coarse for a
        // ratio.
        out += "<text transform=\"translate(" + x(t.anchor) + " " + number(baseline) + ") scale("
            + number(size.horizontalScale, 4) + " 1)\" font-size=\"" + number(size.em)
            + "\" fill=\"" + hex(t.colour) + "\"" + (t.bold ? " font-weight=\"bold\"" : "") + ">"
            + escapedMarkup(textFor(t.text, language)) + "</text>\n";
    }
    return out + "</g>\n";
}

// Serves names as well as values. A place gives the top of its label, so the baseline lies one
// ascent lower: with an em of 200 and a top at 1500, at about 1681.
std::string valueLabel(const PictureLabel& label)
{
    const ControlRow& row = controlRow(label.id);
    const TwipsRect& r = label.place;
    const double em = labelPixelSize(*row.style) * kTwipsPerPixel;
    return "<text x=\"" + number(r.left) + "\" y=\"" + number(r.top + kArial.ascent * em)
        + "\" font-size=\"" + number(em) + "\" fill=\"" + hex(row.style->text) + "\">"
        + escapedMarkup(label.caption) + "</text>\n";
}

} // namespace

std::string circuitSvg(const ExerciseSolution& exercise, Language language)
{
    const Layout& drawing = layoutOf(exercise.key.circuit);
    const TwipsRect area = circuitArea(exercise.key.circuit);
    // The viewBox is the circuit's area itself, so everything inside keeps Form1's coordinates
    // without being shifted. The displayed size is the area in whole pixels, the integer division
    // dropping any rest, times 1.5.
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\""
        + number(area.left) + " " + number(area.top) + " " + number(area.width) + " "
        + number(area.height) + "\" width=\"" + number(area.width / kTwipsPerPixel * 1.5)
        + "\" height=\"" + number(area.height / kTwipsPerPixel * 1.5) + "\">\n";
    out += "<rect x=\"" + number(area.left) + "\" y=\"" + number(area.top) + "\" width=\""
        + number(area.width) + "\" height=\"" + number(area.height) + "\" fill=\""
        + hex(kBackground) + "\"/>\n";
    out += shapes(drawing) + texts(drawing, language);
    out += "<g font-family=\"'MS Sans Serif', 'Liberation Sans', Arial, sans-serif\">\n";
    for (const PictureLabel& label : pictureLabels(exercise, language))
        out += valueLabel(label);
    return out + "</g>\n</svg>\n";
}
