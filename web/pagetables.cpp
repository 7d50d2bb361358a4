// ueberlagerungssatz-pagetables: writes what the web page draws, as one JSON file, from the very
// tables the desktop window is built from: the controls with their places, styles and initial
// states, the circuit and the introduction with their texts sized for the faces the page embeds,
// and for each face the characters the program can show in it. Runs at build time.

#include "accessibility.h"
#include "captionfit.h"
#include "circuitshapes.h"
#include "controlstate.h"
#include "controltable.h"
#include "devicepixels.h"
#include "exercise.h"
#include "introductionpanel.h"
#include "introductiontext.h"
#include "randomsource.h"
#include "recordingsurface.h"
#include "textmetrics.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRawFont>
#include <array>
#include <iostream>
#include <map>
#include <optional>
#include <set>

namespace {

constexpr int kUsageError = 2;

constexpr const char* kUsage
    = "Usage: ueberlagerungssatz-pagetables SANS SANS-BOLD SERIF-BOLD OUTPUT\n"
      "Writes the web page's tables as JSON to OUTPUT; SANS, SANS-BOLD and SERIF-BOLD are the\n"
      "TrueType files of the faces the page embeds (Liberation Sans regular and bold, Liberation\n"
      "Serif bold).\n";

// The three faces the page embeds: labels and circuit texts in the sans-serif face, the
// introduction in the bold serif one.
enum class Face { Sans, SansBold, SerifBold };

const std::map<Face, const char*> kFaceKeys {
    { Face::Sans, "sans" },
    { Face::SansBold, "sansBold" },
    { Face::SerifBold, "serifBold" },
};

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
    const ControlState initial = initialControlState(row.id);
    QJsonObject object {
        { "slot", static_cast<int>(*controlSlot(row.id)) },
        { "name", QString::fromStdString(controlIdText(row.id)) },
        { "index", row.id.index },
        { "kind", kindName(row.kind) },
        { "caption", QString::fromStdString(initial.caption) },
        { "enabled", initial.enabled },
        { "visible", initial.visible },
        { "accessibleName", controlFixedName(row.id) },
        { "description", controlDescription(row.id) },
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

// A text's size at one pixel per logical unit in x and y; it scales with the drawing, the em and
// the baseline's distance with y, the horizontal scale with x / y.
QJsonObject sizeObject(const TextSize& size)
{
    return { { "em", size.em }, { "horizontalScale", size.horizontalScale },
        { "baselineBelowTop", size.baselineBelowTop },
        { "baselineAboveBottom", size.baselineAboveBottom } };
}

QJsonObject circuitObject(const std::map<Face, FaceProportions>& proportions)
{
    using namespace circuit;
    QJsonArray resistors;
    for (const Resistor& r : kResistors) {
        const Point corners[] = { { r.left, r.top }, { r.right, r.top }, { r.right, r.bottom },
            { r.left, r.bottom } };
        resistors.append(QJsonObject { { "corners", points(corners, 4) },
            { "lead1", points(r.lead1, 2) }, { "lead2", points(r.lead2, 2) } });
    }
    QJsonArray sources;
    for (const Source& s : kSources)
        sources.append(
            QJsonObject { { "centre", point(s.centre) }, { "symbol", points(s.symbol, 2) } });
    QJsonArray wires;
    for (const Wire& w : kWires)
        wires.append(points(w.points, w.count));
    QJsonArray arrows;
    for (const Arrow& a : kArrows) {
        arrows.append(QJsonObject { { "start", point(a.start) }, { "tip", point(a.tip) },
            { "base1", point(a.base1) }, { "base2", point(a.base2) } });
    }
    QJsonArray texts;
    for (const Text& t : kTexts) {
        const Face face = t.bold ? Face::SansBold : Face::Sans;
        const TextSize size
            = cellTextSize(proportions.at(face), t.cellHeight, t.averageWidth, 1.0, 1.0);
        texts.append(QJsonObject { { "text", QString::fromUtf8(t.text) },
            { "anchor", point(t.anchor) }, { "face", kFaceKeys.at(face) },
            { "size", sizeObject(size) }, { "colour", colour(t.colour) } });
    }
    return { { "width", kWidth }, { "height", kHeight }, { "background", colour(kBackground) },
        { "lineColour", colour(kLineColour) }, { "sourceRadius", kSourceRadius },
        { "resistors", resistors }, { "sources", sources }, { "wires", wires },
        { "arrows", arrows }, { "texts", texts } };
}

QJsonObject introductionObject(const std::map<Face, FaceProportions>& proportions)
{
    using namespace introduction;
    QJsonArray lines;
    for (const Line& line : kLines) {
        const TextSize size = characterTextSize(
            proportions.at(Face::SerifBold), kTimesNewRomanBoldAverage, line.height, 1.0, 1.0);
        lines.append(QJsonObject { { "top", line.top }, { "x", line.x },
            { "text", QString::fromUtf8(line.text) }, { "size", sizeObject(size) },
            { "colour", colour(line.colour) } });
    }
    return { { "width", kWidth }, { "height", kHeight }, { "background", colour(kBackground) },
        { "bar",
            QJsonObject { { "left", kBarLeft }, { "top", kBarTop }, { "right", kBarRight },
                { "bottom", kBarBottom }, { "colour", colour(kBarColour) } } },
        { "face", kFaceKeys.at(Face::SerifBold) }, { "lines", lines },
        { "title", IntroductionPanel::title() }, { "plainText", IntroductionPanel::plainText() } };
}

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

// Every caption the logic can give each control, by slot: one whole exercise and a new one, whose
// captions differ from any other exercise's only in their digits.
std::array<std::set<std::string>, kControlCount> captionsBySlot()
{
    RecordingSurface surface;
    ScriptedSource source(std::vector<double>(16, 0.5));
    Exercise exercise(surface, source, ",");
    exercise.Form_Load();
    exercise.Picture1_DblClick();
    for (int button = 0; button < kStepButtonCount; ++button)
        exercise.Label1_Click(button);

    std::array<std::set<std::string>, kControlCount> captions;
    for (std::size_t slot = 0; slot < kControlCount; ++slot)
        captions[slot].insert(initialControlState(controlAtSlot(slot)).caption);
    for (const RecordingSurface::Call& call : surface.calls()) {
        if (call.kind == RecordingSurface::Call::Kind::Caption)
            captions[*controlSlot(call.id)].insert(call.text);
    }
    return captions;
}

// The characters each face must hold: what the program shows in it, and for the labels the
// digits, signs and decimal separators any exercise can show.
QJsonObject charactersObject()
{
    std::map<Face, QString> text;
    const QString numbers = QStringLiteral("0123456789,.- ");
    const auto captions = captionsBySlot();
    for (std::size_t slot = 0; slot < kControlCount; ++slot) {
        const ControlRow& row = controlRow(controlAtSlot(slot));
        if (!row.style)
            continue;
        QString& face = text[row.style->bold ? Face::SansBold : Face::Sans];
        face += numbers;
        for (const std::string& caption : captions[slot])
            face += QString::fromStdString(caption);
    }
    for (const circuit::Text& t : circuit::kTexts)
        text[t.bold ? Face::SansBold : Face::Sans] += QString::fromUtf8(t.text);
    for (const introduction::Line& line : introduction::kLines)
        text[Face::SerifBold] += QString::fromUtf8(line.text);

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

    QJsonArray controls;
    for (const ControlRow& row : kControlTable)
        controls.append(controlObject(row));
    const QJsonObject tables {
        { "title", QString::fromUtf8(kWindowTitle) },
        { "client",
            QJsonObject { { "width", kClientWidthPixels }, { "height", kClientHeightPixels } } },
        { "controls", controls },
        { "captionFit", captionFitObject() },
        { "deviceLines", deviceLinesObject() },
        { "circuit", circuitObject(proportions) },
        { "introduction", introductionObject(proportions) },
        { "characters", charactersObject() },
    };

    QFile out(QString::fromLocal8Bit(argv[4]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || out.write(QJsonDocument(tables).toJson(QJsonDocument::Compact)) < 0 || !out.flush())
        return fail(std::string("cannot write '") + argv[4] + "'");
    return 0;
}
