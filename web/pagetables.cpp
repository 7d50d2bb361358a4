// ueberlagerungssatz-pagetables: writes what the web page draws, as one JSON file, from the very
// tables the desktop window is built from: the controls with their places, styles and initial
// states, the circuit and the introduction with their texts sized for the faces the page embeds,
// and for each face the characters the program can show in it. Runs at build time. Qt serves
// only to read the fonts' metrics and to write JSON.
//
// The file's shape; lengths in pixels of the window at its original size unless said otherwise,
// colours as "#rrggbb", texts UTF-8 with a carriage return as the only line break. Every text is
// in texts, once per language; the rest holds none and is there once:
//   languages: the languages the page speaks and how it chooses one: { all [{ code,
//     decimalSeparator, ownName }] in the order of their numbers for the module, default (where
//     nothing names a language), fallback (for a language the page does not speak), choiceTitle
//     (the language switch's legend, in every language at once) }
//   client: { width, height }
//   panel: the self-check panel's { width, heightBelow, gap, narrowestOwnSize }
//   controls: one object per control, from the top of the stacking order down:
//     slot (the number the module names it by), name ("clr(2)"), index (-1 for none),
//     kind ("panel", "label", "stepButton" or "line"), enabled, visible (the initial state),
//     rect { left, top, width, height } or, for a line, line { x1, y1, x2, y2 } and colour,
//     and for labels and step buttons style { text, disabledText, pixelSize, bold, centred,
//     border, borderColour, background (absent: see-through) }
//   captionFit: the rule for one-line captions: { substituteStretch, narrowestStretch,
//     stretchStep (per cent), smallestPixelSize, lineHeightPerPixelSize }
//   answerFit: the rule for answer fields (scene/answerfit.h): { mostCharacters, signGap,
//     signWidth, focusRingWidth, focusRingOffset, cursorWidth, smallestPixelSize, reaches
//     { "cli1(0)": { left, width }, ... } } (each result cell's reach along its row)
//   deviceLines: the rule for lines on the device: { allowance, narrowestLine }
//   circuit: in its own logical units: { width, height, background, lineColour, sourceRadius,
//     resistors [{ corners [4 points], lead1 [2], lead2 [2] }], sources [{ centre, symbol [2] }],
//     wires [[points]], arrows [{ start, tip, base1, base2 }],
//     texts [{ anchor, face, size, colour }] (circuit 1's), moreTexts (as texts: those of the
//     other circuits that circuit 1 has not), drawings (circuit N at N - 1: { steps (its step
//     buttons before "Gesamt": 2 or 3), texts [indices into texts followed by moreTexts] }, and
//     after circuit 1 also resistors, sources, wires
//     and arrows as circuit 1's above and places [[slot, left, top, width, height] or, for a
//     line, [slot, x1, y1, x2, y2]] in pixels, where its components' controls and its step
//     rows and buttons stand; circuit 1's stand where the controls say), placedSlots (the
//     controls whose place depends on the circuit: a circuit whose places do not name one lacks
//     it, a component or a step) }
//     where a point is { x, y, pixel [x, y] } (pixel: where lines through it start at the
//     original size) and a size { em, horizontalScale, baselineBelowTop, baselineAboveBottom }
//     at one pixel per logical unit
//   introduction: in its own logical units: { width, height, background,
//     bar { left, top, right, bottom, colour }, face } (its lines, which each language breaks
//     and places as it must, are in texts)
//   faces: { sans, sansBold, serifBold }: each face's { family, weight } on the page
//   characters: { sans, sansBold, serifBold }: every character each face must hold, in every
//     language
//   resultTable: { rows [{ cells [slots] }] }
//   lecturer: { mostExercises }, the most exercises a sheet or quiz holds
//   sheet: the worksheet's print view, whose pages the module writes: the measures of its pages
//     in millimetres, as the desktop's PDF places them ({ width, margin, exerciseHeight, ... })
//   texts: by language code, the texts of one language, in the places the objects above would
//     hold them, so that laying a language's texts over the rest gives whole tables:
//     title: the window's title
//     controls [{ caption (initial), accessibleName, description }] (for screen readers; ""
//       for none), in the order of controls
//     circuit { texts [{ text }], moreTexts [{ text }], menu (the circuit switch's title), names
//       [circuit N's short name at N - 1] }
//     introduction { lines [{ top, x, text, role, size, colour }], title, plainText
//       (paragraphs and list items on lines of their own), twoSteps { lines, plainText } (the
//       same on a circuit of two steps, whose sentence on the buttons names no third) }, where
//       role is "title", "paragraph", "listNumber" or "continued" and a size is as in the
//       circuit's texts
//     resultTable { columns [the column headings], rows [{ heading }] }
//     messages: { ignoredDraws, ignoredCircuit, failed }: the page's console messages, with
//       {hash}, {capacity}, {count} and {error} to fill in; { needsScript, missingFeature,
//       startFailed, drawsUsedUp, turnDevice, scriptsRefused, webAssemblyRefused,
//       trustedTypesRequired }: what the page shows about itself, with {feature} and {hash} to fill
//       in
//     practice: the self-check mode's own words on the page: { legend, demonstration, practice,
//       discard { title, question, confirm, cancel } (asked before unchecked input is lost),
//       check, reveal, hint, hints (the accessible name of the rungs shown), feedbackHeading,
//       solutionHeading, marks { right, wrong, unreadable, missing }, signs { right, wrong,
//       unreadable, missing } } (marks for screen readers, signs beside the field)
//     lecturer: the texts of the tools beside the window (codes, worksheets, the Moodle export),
//       by name, with {Problem} and {Code} to fill in

#include "logic/circuits.h"
#include "logic/exercise.h"
#include "logic/randomsource.h"
#include "logic/recordingsurface.h"
#include "scene/answerfit.h"
#include "scene/captionfit.h"
#include "scene/circuitlayouts.h"
#include "scene/circuitshapes.h"
#include "scene/controlstate.h"
#include "scene/controltable.h"
#include "scene/devicepixels.h"
#include "scene/introductiontext.h"
#include "scene/steprows.h"
#include "scene/textmetrics.h"
#include "scene/texts.h"
#include "worksheet/content/sheetchoice.h"
#include "worksheet/content/sheetlayout.h"
#include "worksheet/content/tableheadings.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <variant>
#include <vector>

namespace {

constexpr int kUsageError = 2;

constexpr const char* kUsage
    = "Usage: ueberlagerungssatz-pagetables SANS SANS-BOLD SERIF-BOLD OUTPUT\n"
      "Writes the web page's tables as JSON to OUTPUT; SANS, SANS-BOLD and SERIF-BOLD are the\n"
      "TrueType files of the faces the page embeds (Liberation Sans regular and bold, Liberation\n"
      "Serif bold).\n";

// The three faces the page embeds: labels and circuit texts in the sans-serif face, the
// introduction in the bold serif one; by their names in the tables, with the family and weight
// the page knows each by.
enum class Face { Sans, SansBold, SerifBold };

const std::map<Face, const char*> kFaceKeys {
    { Face::Sans, "sans" },
    { Face::SansBold, "sansBold" },
    { Face::SerifBold, "serifBold" },
};

QJsonObject facesObject()
{
    const auto face = [](const char* family, const char* weight) {
        return QJsonObject { { "family", family }, { "weight", weight } };
    };
    return QJsonObject { { kFaceKeys.at(Face::Sans), face("page-sans", "400") },
        { kFaceKeys.at(Face::SansBold), face("page-sans", "700") },
        { kFaceKeys.at(Face::SerifBold), face("page-serif", "700") } };
}

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString shownText(TextId id, Language language)
{
    return utf8(textFor(id, language));
}

QString shownText(std::optional<TextId> id, Language language)
{
    return id ? shownText(*id, language) : QString();
}

// How the page chooses its language, by the rule the desktop applies to the environment
// (language.h), and what it shows of each.
QJsonObject languagesObject()
{
    QJsonArray all;
    for (const LanguageName& name : kLanguages) {
        all.append(QJsonObject { { "code", utf8(name.code) },
            { "decimalSeparator", utf8(name.decimalSeparator) },
            { "ownName", utf8(name.ownName) } });
    }
    return { { "all", all }, { "default", utf8(languageName(kDefaultLanguage).code) },
        { "fallback", utf8(languageName(kFallbackLanguage).code) },
        { "choiceTitle", utf8(kLanguageChoiceTitle) } };
}

QString colour(Rgb rgb)
{
    return QStringLiteral("#%1").arg(rgb.value, 6, 16, QLatin1Char('0'));
}

// A point of the circuit, with the pixel of the original layout that lines through it start on.
QJsonObject point(circuit::Point p)
{
    const circuit::Point pixel = circuit::layoutPixel(p);
    return { { "x", p.x }, { "y", p.y }, { "pixel", QJsonArray { pixel.x, pixel.y } } };
}

QJsonArray points(const circuit::Point* first, int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(point(first[i]));
    return list;
}

double pixels(int twips)
{
    return static_cast<double>(twips) / kTwipsPerPixel;
}

QString kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Panel:
        return QStringLiteral("panel");
    case ControlKind::Label:
        return QStringLiteral("label");
    case ControlKind::StepButton:
        return QStringLiteral("stepButton");
    case ControlKind::Line:
        return QStringLiteral("line");
    }
    return {};
}

QJsonObject styleObject(const LabelStyle& style)
{
    QJsonObject object {
        { "text", colour(style.text) },
        { "disabledText", colour(kDisabledText) },
        { "pixelSize", labelPixelSize(style) },
        { "bold", style.bold },
        { "centred", style.alignment == TextAlignment::Centre },
        { "border", style.border },
        { "borderColour", colour(kWindowText) },
    };
    if (style.background)
        object.insert("background", colour(*style.background));
    return object;
}

QJsonObject controlObject(const ControlRow& row)
{
    QJsonObject object {
        { "slot", static_cast<int>(*controlSlot(row.id)) },
        { "name", QString::fromStdString(controlIdText(row.id)) },
        { "index", row.id.index },
        { "kind", kindName(row.kind) },
        { "enabled", row.initial.enabled },
        { "visible", row.initial.visible },
    };
    if (row.kind == ControlKind::Line) {
        const TwipsLine& l = row.line();
        object.insert("line",
            QJsonObject { { "x1", pixels(l.x1) }, { "y1", pixels(l.y1) }, { "x2", pixels(l.x2) },
                { "y2", pixels(l.y2) } });
        object.insert("colour", colour(kWindowText));
    } else {
        const TwipsRect& r = row.rect();
        object.insert("rect",
            QJsonObject { { "left", pixels(r.left) }, { "top", pixels(r.top) },
                { "width", pixels(r.width) }, { "height", pixels(r.height) } });
    }
    if (row.style)
        object.insert("style", styleObject(*row.style));
    return object;
}

QJsonObject controlTexts(const ControlRow& row, Language language)
{
    return { { "caption", shownText(row.initial.caption, language) },
        { "accessibleName", shownText(row.reading.name, language) },
        { "description", shownText(row.reading.description, language) } };
}

// A text's size at one pixel per logical unit in x and y; it scales with the drawing, the em and
// the baseline's distance with y, the horizontal scale with x / y.
QJsonObject sizeObject(const TextSize& size)
{
    return { { "em", size.em }, { "horizontalScale", size.horizontalScale },
        { "baselineBelowTop", size.baselineBelowTop },
        { "baselineAboveBottom", size.baselineAboveBottom } };
}

bool sameText(const circuit::Text& a, const circuit::Text& b)
{
    return a.text == b.text && a.anchor.x == b.anchor.x && a.anchor.y == b.anchor.y
        && a.cellHeight == b.cellHeight && a.averageWidth == b.averageWidth && a.bold == b.bold
        && a.colour.value == b.colour.value;
}

// Every text any circuit draws, each once: circuit 1's in their order, then those of the other
// circuits that circuit 1 has not.
const std::vector<circuit::Text>& circuitTextList()
{
    static const std::vector<circuit::Text> list = [] {
        std::vector<circuit::Text> all(circuit::kTexts.begin(), circuit::kTexts.end());
        const auto add = [&](const circuit::Text& t) {
            if (std::ranges::none_of(all, [&](const circuit::Text& u) { return sameText(t, u); }))
                all.push_back(t);
        };
        for (const circuit::Layout& layout : circuit::kLayouts) {
            std::ranges::for_each(layout.texts, add);
            std::ranges::for_each(circuit::headingTexts(layout), add);
        }
        return all;
    }();
    return list;
}

int circuitTextIndex(const circuit::Text& t)
{
    const auto& all = circuitTextList();
    return static_cast<int>(std::ranges::find_if(all, [&](const circuit::Text& u) {
        return sameText(t, u);
    }) - all.begin());
}

QJsonObject resistorObject(const circuit::Resistor& r)
{
    const circuit::Point corners[]
        = { { r.left, r.top }, { r.right, r.top }, { r.right, r.bottom }, { r.left, r.bottom } };
    return { { "corners", points(corners, 4) }, { "lead1", points(r.lead1, 2) },
        { "lead2", points(r.lead2, 2) } };
}

QJsonObject sourceObject(const circuit::Source& s)
{
    return { { "centre", point(s.centre) }, { "symbol", points(s.symbol, 2) } };
}

QJsonObject arrowObject(const circuit::Arrow& a)
{
    return { { "start", point(a.start) }, { "tip", point(a.tip) }, { "base1", point(a.base1) },
        { "base2", point(a.base2) } };
}

QJsonArray placeArray(int slot, const std::variant<TwipsRect, TwipsLine>& place)
{
    if (const auto* l = std::get_if<TwipsLine>(&place))
        return { slot, pixels(l->x1), pixels(l->y1), pixels(l->x2), pixels(l->y2) };
    const TwipsRect& r = std::get<TwipsRect>(place);
    return { slot, pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height) };
}

// Where a circuit's texts, the headings among them, stand in the list of every circuit's.
QJsonArray textIndices(const circuit::Layout& layout)
{
    QJsonArray texts;
    for (const circuit::Text& t : layout.texts)
        texts.append(circuitTextIndex(t));
    for (const circuit::Text& t : circuit::headingTexts(layout))
        texts.append(circuitTextIndex(t));
    return texts;
}

// The controls whose place depends on the circuit: those by a component, and the step rows and
// buttons that close up on a circuit of two sources.
bool placedByCircuit(ControlId id)
{
    return circuit::isComponentControl(id.name) || circuit::isThirdStepControl(id)
        || std::ranges::any_of(circuit::kTwoStepPlaces,
            [&](const circuit::ClosedUpPlace& moved) { return moved.id == id; });
}

// A circuit's drawing other than circuit 1's, and the places of its components' controls.
QJsonObject drawingObject(const circuit::Layout& layout)
{
    using namespace circuit;
    QJsonArray resistors;
    for (const PlacedResistor& r : layout.resistors)
        resistors.append(resistorObject(r.shape));
    QJsonArray sources;
    QJsonArray arrows;
    for (const Arrow& a : layout.currents)
        arrows.append(arrowObject(a));
    for (const PlacedSource& s : layout.sources) {
        sources.append(sourceObject(s.shape));
        arrows.append(arrowObject(s.arrow));
    }
    QJsonArray wires;
    for (const Wire& w : layout.wires)
        wires.append(points(w.points, w.count));
    QJsonArray places;
    for (const ControlRow& row : kControlTable) {
        if (!placedByCircuit(row.id))
            continue;
        if (const auto place = controlPlace(layout, row))
            places.append(placeArray(static_cast<int>(*controlSlot(row.id)), *place));
    }
    return { { "resistors", resistors }, { "sources", sources }, { "wires", wires },
        { "arrows", arrows }, { "texts", textIndices(layout) }, { "places", places } };
}

QJsonObject circuitObject(const std::map<Face, FaceProportions>& proportions)
{
    using namespace circuit;
    QJsonArray resistors;
    for (const Resistor& r : kResistors)
        resistors.append(resistorObject(r));
    QJsonArray sources;
    for (const Source& s : kSources)
        sources.append(sourceObject(s));
    QJsonArray wires;
    for (const Wire& w : kWires)
        wires.append(points(w.points, w.count));
    QJsonArray arrows;
    for (const Arrow& a : kArrows)
        arrows.append(arrowObject(a));
    QJsonArray texts;
    QJsonArray moreTexts;
    for (const Text& t : circuitTextList()) {
        const Face face = t.bold ? Face::SansBold : Face::Sans;
        const TextSize size
            = cellTextSize(proportions.at(face), t.cellHeight, t.averageWidth, 1.0, 1.0);
        (texts.size() < static_cast<qsizetype>(kTexts.size()) ? texts : moreTexts)
            .append(QJsonObject { { "anchor", point(t.anchor) }, { "face", kFaceKeys.at(face) },
                { "size", sizeObject(size) }, { "colour", colour(t.colour) } });
    }
    QJsonArray drawings { QJsonObject { { "texts", textIndices(kLayouts[0]) } } };
    for (std::size_t n = 1; n < kLayouts.size(); ++n)
        drawings.append(drawingObject(kLayouts[n]));
    for (std::size_t n = 0; n < kLayouts.size(); ++n) {
        QJsonObject drawing = drawings[static_cast<qsizetype>(n)].toObject();
        drawing.insert(QLatin1String("steps"), stepCount(kLayouts[n]));
        drawings[static_cast<qsizetype>(n)] = drawing;
    }
    QJsonArray placedSlots;
    for (const ControlRow& row : kControlTable) {
        if (placedByCircuit(row.id))
            placedSlots.append(static_cast<int>(*controlSlot(row.id)));
    }
    return { { "width", kWidth }, { "height", kHeight }, { "background", colour(kBackground) },
        { "lineColour", colour(kLineColour) }, { "sourceRadius", kSourceRadius },
        { "resistors", resistors }, { "sources", sources }, { "wires", wires },
        { "arrows", arrows }, { "texts", texts }, { "moreTexts", moreTexts },
        { "drawings", drawings }, { "placedSlots", placedSlots } };
}

QString roleName(introduction::Role role)
{
    switch (role) {
    case introduction::Role::Title:
        return QStringLiteral("title");
    case introduction::Role::Paragraph:
        return QStringLiteral("paragraph");
    case introduction::Role::ListNumber:
        return QStringLiteral("listNumber");
    case introduction::Role::Continued:
        return QStringLiteral("continued");
    }
    return {};
}

QJsonObject introductionObject()
{
    using namespace introduction;
    return { { "width", kWidth }, { "height", kHeight }, { "background", colour(kBackground) },
        { "bar",
            QJsonObject { { "left", kBarLeft }, { "top", kBarTop }, { "right", kBarRight },
                { "bottom", kBarBottom }, { "colour", colour(kBarColour) } } },
        { "face", kFaceKeys.at(Face::SerifBold) } };
}

// The introduction's lines of every language, as each breaks and places them, on circuit 1 and on
// a circuit of two steps.
struct IntroductionLines
{
    std::vector<introduction::PlacedLine> threeSteps;
    std::vector<introduction::PlacedLine> twoSteps;
};
using Introductions = std::map<Language, IntroductionLines>;

// The circuit whose introduction every circuit of two steps shows: the sentence on the step
// buttons is the only part of the introduction that depends on the circuit, by its steps.
int firstTwoStepCircuit()
{
    for (int number = 1; number <= static_cast<int>(circuit::kLayouts.size()); ++number) {
        if (circuit::stepCount(circuit::layoutOf(number)) == 2)
            return number;
    }
    return 1;
}

// A line's size in the page's introduction face, as the desktop sizes its Times New Roman bold.
TextSize introductionSize(const FaceProportions& serifBold, int height)
{
    return characterTextSize(serifBold, kTimesNewRomanBoldAverage, height, 1.0, 1.0);
}

// How wide the page draws a text of the introduction at a character height, in the
// introduction's units: in the face it embeds, kerned as a browser sets it, at the size and
// horizontal scale its lines get.
introduction::TextWidth introductionWidth(const FaceProportions& serifBold, const QFont& face)
{
    return [serifBold, metrics = QFontMetricsF(face), em = face.pixelSize()](
               std::string_view text, int height) {
        const TextSize size = introductionSize(serifBold, height);
        return metrics.horizontalAdvance(utf8(text)) / em * size.em * size.horizontalScale;
    };
}

// The texts of the circuit and the introduction in a language, in the order of their lines.
QJsonObject circuitTexts(Language language)
{
    QJsonArray texts;
    QJsonArray moreTexts;
    for (const circuit::Text& t : circuitTextList()) {
        (texts.size() < static_cast<qsizetype>(circuit::kTexts.size()) ? texts : moreTexts)
            .append(QJsonObject { { "text", shownText(t.text, language) } });
    }
    // The circuit switch: its title, and each circuit's short name, after which it shows.
    QJsonArray names;
    for (const Circuit& c : kCircuits)
        names.append(shownText(c.name, language));
    return { { "texts", texts }, { "moreTexts", moreTexts },
        { "menu", shownText(TextId::CircuitMenu, language) }, { "names", names } };
}

QJsonArray introductionLines(
    const std::vector<introduction::PlacedLine>& placed, const FaceProportions& serifBold)
{
    QJsonArray lines;
    for (const introduction::PlacedLine& line : placed) {
        lines.append(QJsonObject { { "top", line.top }, { "x", line.x },
            { "text", QString::fromStdString(line.text) }, { "role", roleName(line.role) },
            { "size", sizeObject(introductionSize(serifBold, line.height)) },
            { "colour", colour(line.colour) } });
    }
    return lines;
}

QJsonObject introductionTexts(
    const IntroductionLines& placed, const FaceProportions& serifBold, Language language)
{
    const QJsonObject twoSteps { { "lines", introductionLines(placed.twoSteps, serifBold) },
        { "plainText",
            QString::fromStdString(introduction::plainText(language, firstTwoStepCircuit())) } };
    return { { "lines", introductionLines(placed.threeSteps, serifBold) },
        { "title", QString::fromStdString(introduction::title(language)) },
        { "plainText", QString::fromStdString(introduction::plainText(language)) },
        { "twoSteps", twoSteps } };
}

// The result table as a screen reader reads it: the slots of each row's cells, and in each
// language the drawing's headings over the columns and beside the rows.
QJsonObject resultTableObject()
{
    QJsonArray rows;
    for (int row = 0; row < kStepCount; ++row) {
        QJsonArray cells;
        for (const ControlName column : kCurrentColumns)
            cells.append(static_cast<int>(*controlSlot(ControlId { column, row })));
        rows.append(QJsonObject { { "cells", cells } });
    }
    return { { "rows", rows } };
}

QJsonObject resultTableTexts(Language language)
{
    QJsonArray columns;
    for (int column = 0; column < kTableColumns; ++column)
        columns.append(utf8(tableHeading(column, language)));
    QJsonArray rows;
    for (int row = 0; row < kStepCount; ++row)
        rows.append(QJsonObject { { "heading", utf8(tableRowName(row, language)) } });
    return { { "columns", columns }, { "rows", rows } };
}

// Draws from the middle of the range, as many as asked for.
class MiddleSource : public UniformSource
{
public:
    double next() override { return 0.5; }
};

// The window's rule for lines on the device, as data for the page's own implementation of it.
QJsonObject deviceLinesObject()
{
    return { { "allowance", kDevicePixelAllowance }, { "narrowestLine", kNarrowestDeviceLine } };
}

// The rule for captions that must stay on one line, as data for the page's implementation of it.
QJsonObject captionFitObject()
{
    return { { "substituteStretch", kCaptionFit.substituteStretch },
        { "narrowestStretch", kCaptionFit.narrowestStretch },
        { "stretchStep", kCaptionFit.stretchStep },
        { "smallestPixelSize", kCaptionFit.smallestPixelSize },
        { "lineHeightPerPixelSize", kCaptionFit.lineHeightPerPixelSize } };
}

// The rule for answer fields, as data for the page's implementation of it; the reaches by the
// names of their cells.
QJsonObject answerFitObject()
{
    QJsonObject reaches;
    for (const AnswerReach& reach : kAnswerReaches) {
        for (int row = 0; row <= kLastResultRow; ++row) {
            const ControlId cell { reach.column, row };
            const TwipsRect r = answerReach(cell);
            reaches.insert(QString::fromStdString(controlIdText(cell)),
                QJsonObject { { "left", pixels(r.left) }, { "width", pixels(r.width) } });
        }
    }
    return { { "mostCharacters", kAnswerFit.mostCharacters }, { "signGap", kAnswerFit.signGap },
        { "signWidth", kAnswerFit.signWidth }, { "focusRingWidth", kAnswerFit.focusRingWidth },
        { "focusRingOffset", kAnswerFit.focusRingOffset },
        { "cursorWidth", kAnswerFit.cursorWidth },
        { "smallestPixelSize", kAnswerFit.smallestPixelSize }, { "reaches", reaches } };
}

// Every caption the logic can give each control in a language, by slot: one whole exercise and a
// new one, whose captions differ from any other exercise's only in their digits.
std::array<std::set<std::string>, kControlCount> captionsBySlot(Language language)
{
    RecordingSurface surface;
    MiddleSource source;
    Exercise exercise(surface, source, localeOf(language));
    exercise.Form_Load();
    exercise.Picture1_DblClick();
    for (int button = 0; button < kStepButtonCount; ++button)
        exercise.Label1_Click(button);

    std::array<std::set<std::string>, kControlCount> captions;
    for (std::size_t slot = 0; slot < kControlCount; ++slot)
        captions[slot].insert(initialControlState(controlAtSlot(slot), language).caption);
    for (const RecordingSurface::Call& call : surface.calls()) {
        if (call.kind == RecordingSurface::Call::Kind::Caption)
            captions[*controlSlot(call.id)].insert(call.text);
    }
    return captions;
}

// The self-check mode's words that the page itself shows; the logic sends the others.
QJsonObject practiceTexts(Language language)
{
    const auto shown = [language](TextId id) { return shownText(id, language); };
    const auto marks = [&](TextId right, TextId wrong, TextId unreadable, TextId missing) {
        return QJsonObject { { "right", shown(right) }, { "wrong", shown(wrong) },
            { "unreadable", shown(unreadable) }, { "missing", shown(missing) } };
    };
    return { { "legend", shown(TextId::ModeMenu) },
        { "demonstration", shown(TextId::ModeDemonstration) },
        { "practice", shown(TextId::ModePractice) },
        { "introduction", shown(TextId::IntroductionMenu) },
        { "discard",
            QJsonObject { { "title", shown(TextId::DiscardTitle) },
                { "question", shown(TextId::DiscardQuestion) },
                { "confirm", shown(TextId::DiscardConfirm) },
                { "cancel", shown(TextId::DiscardCancel) } } },
        { "check", shown(TextId::CheckButton) }, { "reveal", shown(TextId::RevealButton) },
        { "hint", shown(TextId::HintButton) }, { "hints", shown(TextId::HintsHeading) },
        { "feedbackHeading", shown(TextId::FeedbackHeading) },
        { "solutionHeading", shown(TextId::SolutionHeading) },
        { "marks",
            marks(TextId::MarkRight, TextId::MarkWrong, TextId::MarkUnreadable,
                TextId::MarkMissing) },
        { "signs",
            marks(TextId::MarkSignRight, TextId::MarkSignWrong, TextId::MarkSignUnreadable,
                TextId::MarkSignMissing) } };
}

// The characters each face must hold: what the program shows in it, and for the labels the
// digits, signs and decimal separators any exercise can show. The self-check mode's texts stand
// beside the window in the browser's own face: a face cut to other characters would draw the
// window's texts differently at some zooms.
QJsonObject charactersObject(const Introductions& introductions)
{
    std::map<Face, QString> text;
    const QString numbers = QStringLiteral("0123456789,.- ");
    for (const LanguageName& name : kLanguages) {
        const Language language = name.language;
        const auto captions = captionsBySlot(language);
        for (std::size_t slot = 0; slot < kControlCount; ++slot) {
            const ControlRow& row = controlRow(controlAtSlot(slot));
            if (!row.style)
                continue;
            QString& face = text[row.style->bold ? Face::SansBold : Face::Sans];
            face += numbers;
            for (const std::string& caption : captions[slot])
                face += QString::fromStdString(caption);
        }
        for (const circuit::Text& t : circuitTextList())
            text[t.bold ? Face::SansBold : Face::Sans] += shownText(t.text, language);
        const IntroductionLines& lines = introductions.at(language);
        for (const auto* placed : { &lines.threeSteps, &lines.twoSteps }) {
            for (const introduction::PlacedLine& line : *placed)
                text[Face::SerifBold] += QString::fromStdString(line.text);
        }
    }

    QJsonObject object;
    for (auto& [face, characters] : text) {
        characters.remove(QChar(u'\r'));
        std::set<char32_t> unique;
        for (const char32_t c : characters.toUcs4())
            unique.insert(c);
        QString sorted;
        for (const char32_t c : unique)
            sorted += QString::fromUcs4(&c, 1);
        object.insert(kFaceKeys.at(face), sorted);
    }
    return object;
}

// A face's proportions from its own file, by the rule the desktop applies to the installed face.
std::optional<FaceProportions> proportionsOf(const QString& path)
{
    constexpr int kReferenceEm = 2048;
    const QRawFont font(path, kReferenceEm, QFont::PreferNoHinting);
    if (!font.isValid())
        return std::nullopt;
    const double average = classicAverageWidth([&](char c) {
        const QList<quint32> glyphs = font.glyphIndexesForString(QString(QLatin1Char(c)));
        return font.advancesForGlyphIndexes(glyphs).value(0).x();
    });
    return FaceProportions { font.ascent() / kReferenceEm, font.descent() / kReferenceEm,
        average / kReferenceEm };
}

// The lecturer tools are the page's own elements in the browser's face, not the window's.
QJsonObject lecturerTexts(Language language)
{
    const std::pair<const char*, TextId> texts[] = {
        { "tools", TextId::PageLecturerTools },
        { "currentCode", TextId::PageCurrentCode },
        { "codeLink", TextId::PageCodeLink },
        { "fromCode", TextId::PageFromCode },
        { "startCode", TextId::PageStartCode },
        { "codeStarted", TextId::PageCodeStarted },
        { "badLink", TextId::PageBadLink },
        { "closeMessage", TextId::PageCloseMessage },
        { "makeWorksheet", TextId::MakeWorksheet },
        { "exportMoodle", TextId::ExportMoodle },
        { "sheetDialogTitle", TextId::SheetDialogTitle },
        { "moodleDialogTitle", TextId::MoodleDialogTitle },
        { "choice", TextId::SheetChoice },
        { "random", TextId::SheetRandom },
        { "fromCodes", TextId::SheetFromCodes },
        { "create", TextId::SheetCreate },
        { "export", TextId::SheetExport },
        { "cancel", TextId::SheetCancel },
        { "printView", TextId::SheetPrintView },
        { "print", TextId::SheetPrint },
        { "printHint", TextId::SheetPrintHint },
        { "back", TextId::SheetBack },
        { "moodleFileName", TextId::MoodleFileName },
        { "roomToWork", TextId::SheetRoomToWork },
    };
    QJsonObject object;
    for (const auto& [name, id] : texts)
        object.insert(name, shownText(id, language));
    return object;
}

// The measures of the sheet's pages, as the PDF places its exercises, for the print view's style
// sheet: each one a custom property of its pages (exerciseHeight is --sheet-exercise-height).
QJsonObject sheetObject()
{
    using namespace sheetpage;
    const std::pair<const char*, double> measures[] = {
        { "width", kWidth },
        { "height", kHeight },
        { "margin", kMargin },
        { "headerTop", kHeaderTop },
        { "headerTextHeight", kHeaderTextHeight },
        { "headerGap", kHeaderRule - kMargin },
        { "bodyTop", kBodyTop },
        { "footerTop", kFooterTop },
        { "footerHeight", kFooterHeight },
        { "exerciseHeight", kExerciseHeight },
        { "solutionGap", kSolutionGap },
        { "headingHeight", kHeadingHeight },
        { "circuitWidth", kCircuitWidth },
        { "columnGap", kColumnGap },
        { "tableWidth", kTableWidth },
        { "tableRowHeight", kTableRowHeight },
        { "filledRowHeight", kFilledRowHeight },
        { "gridWidth", kGridWidth },
        { "circuitGap", kCircuitGap },
        { "tableGap", kTableGap },
        { "paragraphGap", kParagraphGap },
        { "headerSize", kHeaderSize },
        { "headingSize", kHeadingSize },
        { "bodySize", kBodySize },
        { "solutionBodySize", kSolutionBodySize },
        { "tableSize", kTableSize },
    };
    constexpr double kTenthsPerMillimetre = 10;
    QJsonObject object;
    for (const auto& [name, tenths] : measures)
        object.insert(QLatin1String(name), tenths / kTenthsPerMillimetre);
    return object;
}

// Every text of the page in a language, in the places of the tables that show it.
QJsonObject languageTexts(
    Language language, const Introductions& introductions, const FaceProportions& serifBold)
{
    const auto shown = [language](TextId id) { return shownText(id, language); };
    QJsonArray controls;
    for (const ControlRow& row : kControlTable)
        controls.append(controlTexts(row, language));
    return {
        { "title", shown(TextId::WindowTitle) },
        { "controls", controls },
        { "circuit", circuitTexts(language) },
        { "introduction", introductionTexts(introductions.at(language), serifBold, language) },
        { "resultTable", resultTableTexts(language) },
        { "messages",
            QJsonObject { { "ignoredDraws", shown(TextId::PageIgnoredDraws) },
                { "ignoredCircuit", shown(TextId::PageIgnoredCircuit) },
                { "failed", shown(TextId::PageFailed) },
                { "needsScript", shown(TextId::PageNeedsScript) },
                { "missingFeature", shown(TextId::PageMissingFeature) },
                { "startFailed", shown(TextId::PageStartFailed) },
                { "drawsUsedUp", shown(TextId::PageDrawsUsedUp) },
                { "turnDevice", shown(TextId::PageTurnDevice) },
                { "scriptsRefused", shown(TextId::PageScriptsRefused) },
                { "webAssemblyRefused", shown(TextId::PageWebAssemblyRefused) },
                { "trustedTypesRequired", shown(TextId::PageTrustedTypesRequired) } } },
        { "practice", practiceTexts(language) },
        { "lecturer", lecturerTexts(language) },
    };
}

int fail(const std::string& message)
{
    std::cerr << "ueberlagerungssatz-pagetables: " << message << '\n';
    return kUsageError;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::cout << kUsage;
        return 0;
    }
    if (argc != 5)
        return fail("expected three font files and an output file (try --help)");
    // Fonts need a GUI application, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    std::map<Face, FaceProportions> proportions;
    const std::pair<Face, const char*> files[] = {
        { Face::Sans, argv[1] },
        { Face::SansBold, argv[2] },
        { Face::SerifBold, argv[3] },
    };
    for (const auto& [face, path] : files) {
        const auto read = proportionsOf(QString::fromLocal8Bit(path));
        if (!read)
            return fail(std::string("cannot read the font file '") + path + "'");
        proportions[face] = *read;
    }
    // The introduction's face as a browser sets it, for the lines each language breaks.
    constexpr int kMeasuringEm = 2048;
    const QStringList serifFamilies = QFontDatabase::applicationFontFamilies(
        QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[3])));
    if (serifFamilies.isEmpty())
        return fail(std::string("cannot read the font file '") + argv[3] + "'");
    QFont serifBold(serifFamilies.first());
    serifBold.setBold(true);
    serifBold.setPixelSize(kMeasuringEm);
    serifBold.setHintingPreference(QFont::PreferNoHinting);
    const auto width = introductionWidth(proportions.at(Face::SerifBold), serifBold);
    Introductions introductions;
    for (const LanguageName& name : kLanguages)
        introductions[name.language] = { introduction::placedLines(name.language, width),
            introduction::placedLines(name.language, width, firstTwoStepCircuit()) };

    QJsonArray controls;
    for (const ControlRow& row : kControlTable)
        controls.append(controlObject(row));
    QJsonObject texts;
    for (const LanguageName& name : kLanguages)
        texts.insert(utf8(name.code),
            languageTexts(name.language, introductions, proportions.at(Face::SerifBold)));
    const QJsonObject tables {
        { "languages", languagesObject() },
        { "client",
            QJsonObject { { "width", kClientWidthPixels }, { "height", kClientHeightPixels } } },
        { "controls", controls },
        { "panel",
            QJsonObject { { "width", kPracticePanel.width },
                { "heightBelow", kPracticePanel.heightBelow }, { "gap", kPracticePanel.gap },
                { "narrowestOwnSize", kPracticePanel.narrowestOwnSize } } },
        { "captionFit", captionFitObject() },
        { "answerFit", answerFitObject() },
        { "deviceLines", deviceLinesObject() },
        { "circuit", circuitObject(proportions) },
        { "introduction", introductionObject() },
        { "faces", facesObject() },
        { "characters", charactersObject(introductions) },
        { "resultTable", resultTableObject() },
        { "lecturer", QJsonObject { { "mostExercises", kMostSheetExercises } } },
        { "sheet", sheetObject() },
        { "texts", texts },
    };

    QFile out(QString::fromLocal8Bit(argv[4]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || out.write(QJsonDocument(tables).toJson(QJsonDocument::Compact)) < 0 || !out.flush())
        return fail(std::string("cannot write '") + argv[4] + "'");
    return 0;
}
