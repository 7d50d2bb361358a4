#include "scene/circuitshapes.h"
#include "scene/introductiontext.h"
#include "tests/pixelprobes.h"
#include "tests/windowfixture.h"
#include "tools/scripteddraws.h"
#include "ui/circuitdrawing.h"
#include "ui/introductiondrawing.h"
#include "ui/layoutscale.h"

#include <QPainter>
#include <QRegion>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The panel at the window's original size.
QSize panelSize()
{
    return originalPixels(controlRow({ ControlName::Picture1 }).rect()).size();
}

// Where a point of the introduction's logical space lands on the panel.
QPoint introductionPixel(double x, double y)
{
    return { static_cast<int>(x * panelSize().width() / introduction::kWidth),
        static_cast<int>(y * panelSize().height() / introduction::kHeight) };
}

QRect circuitRect(double left, double top, double right, double bottom)
{
    return QRect(circuitPixel(left, top), circuitPixel(right, bottom));
}

// Paints a drawing into an image of the given size; a fill colour the drawing never uses shows
// whatever it leaves unpainted.
QImage render(
    const std::function<void(QPainter&, const QRectF&)>& paint, QSize size, QColor unpainted)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(unpainted);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), size));
    return image;
}

QImage renderCircuit()
{
    return render(
        [](QPainter& p, const QRectF& r) {
            paintCircuit(p, LayoutScale::fitting(r.size().toSize()), Language::German);
        },
        { kClientWidthPixels, kClientHeightPixels }, Qt::red);
}

QImage renderIntroduction()
{
    return render([](QPainter& p, const QRectF& r) { paintIntroduction(p, r, Language::German); },
        panelSize(), Qt::green);
}

TEST(CircuitDrawing, WiresLeadsAndSymbolsAreBlackAndResistorsHollow)
{
    const QImage image = renderCircuit();
    using namespace circuit;
    for (const Wire& wire : kWires) {
        const Point a = wire.points[0];
        const Point b = wire.points[1];
        EXPECT_TRUE(isBlack(image.pixel(circuitPixel((a.x + b.x) / 2.0, (a.y + b.y) / 2.0))))
            << "wire from " << a.x << "," << a.y;
    }
    for (const Resistor& r : kResistors) {
        EXPECT_TRUE(
            isWhite(image.pixel(circuitPixel((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0))));
        EXPECT_TRUE(isBlack(image.pixel(circuitPixel(r.left, (r.top + r.bottom) / 2.0))));
        EXPECT_TRUE(
            isBlack(image.pixel(circuitPixel(r.lead1[0].x, (r.lead1[0].y + r.lead1[1].y) / 2.0))))
            << "lead of the resistor at " << r.left;
    }
    for (const Source& s : kSources) {
        for (const double angle : { 0.0, 0.5, 1.0, 1.5 }) {
            const double x = s.centre.x + kSourceRadius * std::cos(angle * M_PI);
            const double y = s.centre.y + kSourceRadius * std::sin(angle * M_PI);
            const QPoint p = circuitPixel(x, y);
            EXPECT_GT(countPixels(image, QRect(p - QPoint(1, 1), QSize(3, 3)), isBlack), 0)
                << "circle of the source at " << s.centre.x << " at angle " << angle;
        }
    }
}

QImage renderMarked(std::vector<DrawingMark> marks)
{
    return render(
        [&](QPainter& p, const QRectF& r) {
            const LayoutScale layout = LayoutScale::fitting(r.size().toSize());
            paintCircuit(p, layout, QRegion(layout.clientRect()), Language::German, 1, marks);
        },
        { kClientWidthPixels, kClientHeightPixels }, Qt::red);
}

// The pixels that differ between two images inside and outside an area, compared in grey only:
// what a greyscale print or a colour-blind eye still tells apart.
std::pair<int, int> greyDifferences(const QImage& a, const QImage& b, const QRect& area)
{
    const QImage greyA = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage greyB = b.convertToFormat(QImage::Format_Grayscale8);
    std::pair<int, int> counts;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (greyA.pixel(x, y) != greyB.pixel(x, y))
                ++(area.contains(x, y) ? counts.first : counts.second);
        }
    return counts;
}

TEST(CircuitDrawing, AMarkedArrowDiffersInColourAndInGreyAndNothingElseChanges)
{
    using namespace circuit;
    const Arrow& i2 = kArrows[1];
    const DrawingMark mark { .part = MarkedPart::CurrentArrow, .index = 1 };
    const QImage plain = renderCircuit();
    const QImage marked = renderMarked({ mark });
    const QPoint shaft = circuitPixel((i2.start.x + i2.tip.x) / 2.0, i2.start.y);
    ASSERT_TRUE(isBlack(plain.pixel(shaft)));
    EXPECT_EQ(marked.pixel(shaft), qRgb(0xA0, 0x00, 0x5A));
    // The outline around the arrow shows in grey alone; nothing outside it moves.
    const QRect around
        = QRect(circuitPixel(i2.tip.x, i2.base1.y), circuitPixel(i2.start.x, i2.base2.y))
              .adjusted(-14, -14, 14, 14);
    const auto [inside, outside] = greyDifferences(plain, marked, around);
    EXPECT_GT(inside, 2 * around.width());
    EXPECT_EQ(outside, 0);
    EXPECT_GT(
        countPixels(marked, around, isInk), countPixels(plain, around, isInk) + around.width());
    // The asked branch of a divider carries a sign of its own, again apart from colour.
    const QImage asked
        = renderMarked({ { .part = MarkedPart::CurrentArrow, .index = 1, .asked = true } });
    EXPECT_GT(greyDifferences(marked, asked, around.adjusted(-20, -20, 20, 20)).first, 20);
    // A resistor and a source get their outlines too.
    for (const DrawingMark& other : { DrawingMark { .part = MarkedPart::Resistor, .index = 2 },
             DrawingMark { .part = MarkedPart::Source, .index = 1 } })
        EXPECT_GT(greyDifferences(plain, renderMarked({ other }), plain.rect()).first, 40)
            << static_cast<int>(other.part);
}

TEST(CircuitDrawing, ArrowheadsAreFilled)
{
    const QImage image = renderCircuit();
    for (const circuit::Arrow& a : circuit::kArrows) {
        // A point two thirds of the way from the tip to the middle of the base.
        const double x = a.tip.x + (((a.base1.x + a.base2.x) / 2.0) - a.tip.x) * 0.66;
        const double y = a.tip.y + (((a.base1.y + a.base2.y) / 2.0) - a.tip.y) * 0.66;
        const QPoint p = circuitPixel(x, y);
        EXPECT_TRUE(isBlack(image.pixel(p))) << "arrow at " << a.tip.x << "," << a.tip.y;
        // The head is wider than the shaft: black beside it, across the shaft.
        const bool horizontal = a.tip.y == a.start.y;
        const QPoint side = horizontal ? QPoint(0, 1) : QPoint(1, 0);
        EXPECT_TRUE(isBlack(image.pixel(p + side)) || isBlack(image.pixel(p - side)));
    }
}

TEST(CircuitDrawing, VoltageSourcesShowBlueNumbersAndTheTableItsHeadings)
{
    const QImage image = renderCircuit();
    const auto isBlue = [](QRgb p) { return qBlue(p) > 200 && qRed(p) < 120 && qGreen(p) < 120; };
    for (const circuit::Text& text : circuit::kTexts) {
        const QRect cell(circuitPixel(text.anchor.x, text.anchor.y - text.cellHeight),
            circuitPixel(text.anchor.x
                    + text.averageWidth * textFor(text.text, Language::German).size() * 1.5,
                text.anchor.y));
        int blue = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                blue += isBlue(image.pixel(x, y));
        if (text.colour == kBlue)
            EXPECT_GT(blue, 10) << textFor(text.text, Language::German);
        else
            EXPECT_GT(countPixels(image, cell, isInk), 5) << textFor(text.text, Language::German);
    }
    EXPECT_EQ(countPixels(image, image.rect(), [](QRgb p) { return p == qRgb(255, 0, 0); }), 0)
        << "the drawing fills its whole target";
}

// The table's texts have the width of their classic average character width: a newer all-glyph
// average would make them about a quarter narrower.
TEST(CircuitDrawing, TableTextsHaveTheirAverageCharacterWidth)
{
    const QImage image = renderCircuit();
    struct Case
    {
        std::size_t text; // row of the text table
        double searchEnd; // where the next text begins
        int narrowest;
        int widest;
    };
    const Case cases[] = {
        { 4, 25145, 33, 41 }, // I1/mA
        { 6, circuit::kWidth, 33, 41 }, // I3/mA
        { 10, circuit::kWidth, 48, 58 }, // Gesamt:
    };
    for (const Case& c : cases) {
        const circuit::Text& text = circuit::kTexts.at(c.text);
        const QRect cell = circuitRect(
            text.anchor.x, text.anchor.y - text.cellHeight, c.searchEnd, text.anchor.y);
        const auto ink = inkColumns(image, cell.adjusted(-2, 0, 0, 0));
        ASSERT_TRUE(ink) << textFor(text.text, Language::German);
        EXPECT_GE(ink->second - ink->first + 1, c.narrowest)
            << textFor(text.text, Language::German);
        EXPECT_LE(ink->second - ink->first + 1, c.widest) << textFor(text.text, Language::German);
        EXPECT_NEAR(ink->first, circuitPixel(text.anchor.x, 0).x(), 2) << "keeps its anchor";
    }
    // "Gesamt:" still ends before the column of I1 begins.
    const circuit::Text& total = circuit::kTexts.at(10);
    const auto ink = inkColumns(image,
        circuitRect(total.anchor.x, total.anchor.y - total.cellHeight, 21562, total.anchor.y));
    ASSERT_TRUE(ink);
    EXPECT_LT(ink->second, originalPixels(controlRow({ ControlName::cli1, 3 }).rect()).left());
}

TEST(CircuitInWindow, CoversTurnSourcesIntoShortAndOpenCircuits)
{
    WindowFixture f(workedExampleDraws());
    f.revealExercise();
    using circuit::kSourceRadius;
    const auto circleSide = [](const circuit::Source& s) {
        return QRect(
            circuitPixel(s.centre.x - kSourceRadius, s.centre.y) - QPoint(1, 1), QSize(3, 3));
    };
    const auto& sources = circuit::kSources;

    f.clickButton(0);
    QImage image = f.grab();
    // Voltage source 1 short-circuited: an unbroken line from R(2) down to the bottom wire.
    const int middle = circuitPixel(8470, 0).x();
    for (int y = circuitPixel(0, 9370).y(); y <= circuitPixel(0, 14974).y(); ++y)
        ASSERT_TRUE(isBlack(image.pixel(middle, y))) << "middle branch at y " << y;
    EXPECT_EQ(countPixels(image, circleSide(sources[1]), isBlack), 0) << "no circle";
    EXPECT_EQ(countPixels(image, circleSide(sources[2]), isBlack), 0);
    EXPECT_GT(countPixels(image, circleSide(sources[0]), isBlack), 0) << "current source shown";

    f.clickButton(1);
    image = f.grab();
    // Current source open: its branch has a gap between R(0) and the bottom wire.
    const int left = circuitPixel(2395, 0).x();
    int gap = 0;
    for (int y = circuitPixel(0, 9837).y(); y <= circuitPixel(0, 14974).y(); ++y)
        gap += isWhite(image.pixel(left, y));
    EXPECT_GT(gap, 40);
    EXPECT_GT(countPixels(image, circleSide(sources[1]), isBlack), 0);

    f.clickButton(2);
    f.clickButton(3);
    image = f.grab();
    for (const circuit::Source& s : sources)
        EXPECT_GT(countPixels(image, circleSide(s), isBlack), 0)
            << "after Gesamt, source at " << s.centre.x;
}

TEST(IntroductionDrawing, HasItsTitleUnderlinedAndTheRedStartLine)
{
    const QImage image = renderIntroduction();
    const QRect title(introductionPixel(0, 0), introductionPixel(1200, 56));
    EXPECT_GT(countPixels(image, title, isBlack), 200);
    for (const int x : { 10, 600, 1220 })
        EXPECT_TRUE(isBlack(image.pixel(introductionPixel(x, 63)))) << "underline bar at " << x;
    EXPECT_TRUE(isWhite(image.pixel(introductionPixel(1400, 63)))) << "the bar ends at 1229";

    const auto isRed = [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 100 && qBlue(p) < 100; };
    const QRect startLine(introductionPixel(973, 1622), introductionPixel(1916, 1714));
    EXPECT_GT(countPixels(image, startLine, isRed), 100);
    EXPECT_EQ(
        countPixels(image, QRect(introductionPixel(0, 1600), introductionPixel(960, 1714)), isRed),
        0)
        << "the start line begins half-way across";
    EXPECT_EQ(countPixels(image, image.rect(), [](QRgb p) { return p == qRgb(0, 255, 0); }), 0);
}

// Where a line of the introduction ends: the text must have the width its metrics give it, not
// that of a size rounded to whole pixels.
TEST(IntroductionDrawing, LinesHaveTheLengthTheirMetricsGive)
{
    const QImage image = renderIntroduction();
    const auto lineInk = [&](int top, int height) {
        const QRect band(QPoint(0, introductionPixel(0, top).y()),
            QPoint(image.width() - 1, introductionPixel(0, top + height).y()));
        return inkColumns(image, band);
    };
    const auto title = lineInk(0, introduction::kLines.front().height);
    ASSERT_TRUE(title);
    const int barEnd = introductionPixel(introduction::kBarRight, 0).x();
    EXPECT_NEAR(title->second, barEnd, 4) << "the title ends with its underline";

    // The list line that ends in "Unterbrechnung," stays inside the panel with its comma.
    const auto listLine = lineInk(757, 50);
    ASSERT_TRUE(listLine);
    EXPECT_GE(image.width() - 1 - listLine->second, 3);
    EXPECT_LE(image.width() - 1 - listLine->second, 14);
}

// The window leaves the circuit out while the introduction is up, which shows the same only as
// long as the panel and the white patch Label3 cover every pixel of the circuit.
TEST(IntroductionInWindow, PanelAndWhitePatchCoverTheWholeCircuit)
{
    const QImage circuit = renderCircuit();
    const QRegion cover = QRegion(originalPixels(controlRow({ ControlName::Picture1 }).rect()))
        + QRegion(originalPixels(controlRow({ ControlName::Label3 }).rect()));
    int uncovered = 0;
    for (int y = 0; y < circuit.height(); ++y)
        for (int x = 0; x < circuit.width(); ++x)
            uncovered += !isWhite(circuit.pixel(x, y)) && !cover.contains(QPoint(x, y));
    EXPECT_EQ(uncovered, 0);
}

TEST(IntroductionInWindow, HidesTheTableUntilTheDoubleClick)
{
    WindowFixture f(workedExampleDraws());
    // Right of the panel lies the heading I3/mA, under Label3 while the panel is up.
    const QRect heading = circuitRect(28727, 7432 - 1121, 31000, 7432);
    QImage image = f.grab();
    EXPECT_EQ(countPixels(image, heading, isBlack), 0);
    const QRect panel = f.window().control({ ControlName::Picture1 })->geometry();
    EXPECT_GT(countPixels(image, panel, isBlack), 1000) << "the introduction text";

    f.revealExercise();
    image = f.grab();
    EXPECT_GT(countPixels(image, heading, isBlack), 10);
}

} // namespace
