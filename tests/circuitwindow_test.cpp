#include "logic/circuits.h"
#include "scene/circuitlayouts.h"
#include "tests/pixelprobes.h"
#include "tests/windowfixture.h"
#include "tools/scripteddraws.h"
#include "ui/sourcechoice.h"

#include <QAccessible>
#include <QApplication>
#include <gtest/gtest.h>
#include <string>

// The window made on each circuit other than the first: its drawing has ink where each symbol
// and wire lies, and none where a value or name label goes but the label's own text.

namespace {

using namespace circuit;

// The longest values there are, so that every label holds its widest text.
std::vector<double> widestDraws()
{
    return drawsFor({ 5, 5, 5, 5, 5 }, { 24, 24, 24 });
}

// Ink within a pixel of a point of the drawing, wherever its line snaps to.
bool inkNear(const QImage& image, Point p)
{
    const QPoint at = circuitPixel(p.x, p.y);
    return countPixels(image, QRect(at - QPoint(1, 1), QSize(3, 3)), isInk) > 0;
}

Point middle(Point a, Point b)
{
    return { (a.x + b.x) / 2, (a.y + b.y) / 2 };
}

class CircuitWindow : public ::testing::TestWithParam<int>
{
protected:
    CircuitWindow()
        : f(widestDraws(), GetParam())
    {
        f.revealExercise();
        QApplication::processEvents();
    }
    const Layout& drawing() const { return layoutOf(GetParam()); }
    WindowFixture f;
};

TEST_P(CircuitWindow, DrawsEverySymbolAndWire)
{
    ASSERT_TRUE(f.exposed());
    const QImage image = f.grab();
    for (const PlacedResistor& r : drawing().resistors) {
        const Resistor& s = r.shape;
        const std::string name = "R" + std::to_string(r.index);
        EXPECT_TRUE(inkNear(image, { s.left, (s.top + s.bottom) / 2 })) << name;
        EXPECT_TRUE(inkNear(image, { s.right, (s.top + s.bottom) / 2 })) << name;
        EXPECT_TRUE(inkNear(image, { (s.left + s.right) / 2, s.top })) << name;
        EXPECT_TRUE(inkNear(image, middle(s.lead1[0], s.lead1[1]))) << name;
        EXPECT_TRUE(inkNear(image, middle(s.lead2[0], s.lead2[1]))) << name;
        // Inside the box nothing is drawn.
        const QPoint centre = circuitPixel((s.left + s.right) / 2.0, (s.top + s.bottom) / 2.0);
        EXPECT_EQ(countPixels(image, QRect(centre - QPoint(2, 2), QSize(5, 5)), isInk), 0) << name;
    }
    for (const PlacedSource& s : drawing().sources) {
        const std::string name = "source " + std::to_string(s.number);
        const Point c = s.shape.centre;
        EXPECT_TRUE(inkNear(image, { c.x - kSourceRadius, c.y })) << name;
        EXPECT_TRUE(inkNear(image, { c.x + kSourceRadius, c.y })) << name;
        EXPECT_TRUE(inkNear(image, { c.x, c.y - kSourceRadius })) << name;
        EXPECT_TRUE(inkNear(image, { c.x, c.y + kSourceRadius })) << name;
        EXPECT_TRUE(inkNear(image, middle(s.arrow.start, s.arrow.tip))) << name << " arrow";
    }
    for (const Wire& w : drawing().wires) {
        for (int i = 1; i < w.count; ++i)
            EXPECT_TRUE(inkNear(image, middle(w.points[i - 1], w.points[i])))
                << w.points[i].x << "," << w.points[i].y;
    }
    for (std::size_t i = 0; i < drawing().currents.size(); ++i) {
        const Arrow& a = drawing().currents[i];
        EXPECT_TRUE(inkNear(image, middle(a.start, a.tip))) << "I" << i + 1;
        EXPECT_TRUE(inkNear(image, a.base1)) << "I" << i + 1 << " head";
    }
}

TEST_P(CircuitWindow, LeavesTheLabelsPlacesToTheirTexts)
{
    ASSERT_TRUE(f.exposed());
    std::vector<std::pair<ControlId, TwipsRect>> labels;
    for (const PlacedResistor& r : drawing().resistors) {
        labels.push_back({ { ControlName::clr, r.index }, r.value });
        labels.push_back({ { ControlName::clrName, r.index }, r.name });
    }
    for (const PlacedSource& s : drawing().sources) {
        labels.push_back({ { ControlName::cle, s.number }, s.value });
        labels.push_back({ { ControlName::cleName, s.number }, s.name });
    }
    // Each value label stands at its place with its text; with the labels gone, the drawing
    // leaves their places white.
    for (const auto& [id, place] : labels) {
        QWidget* label = f.window().control(id);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->geometry(), originalPixels(place)) << controlIdText(id);
        if (id.name == ControlName::clr || id.name == ControlName::cle) {
            EXPECT_FALSE(f.label(id.name, id.index)->caption().isEmpty()) << controlIdText(id);
        }
        label->hide();
    }
    QApplication::processEvents();
    const QImage image = f.grab();
    for (const auto& [id, place] : labels)
        EXPECT_EQ(countPixels(image, originalPixels(place), isInk), 0) << controlIdText(id);
}

// The controls of a component the circuit lacks are hidden, in the self-check mode too where
// every name and cover shows, and a screen reader is told they are not there.
TEST_P(CircuitWindow, HidesTheControlsOfAbsentComponents)
{
    const Circuit& netlist = kCircuits[static_cast<std::size_t>(GetParam() - 1)];
    ASSERT_TRUE(f.window().chooseMode(ExerciseMode::Practice));
    f.revealExercise();
    QApplication::processEvents();
    f.clickButton(0);
    QApplication::processEvents();
    const auto check = [&](ControlId id, bool present) {
        QWidget* control = f.window().control(id);
        EXPECT_FALSE(control->isVisibleTo(&f.window()) && !present) << controlIdText(id);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(control)->state().invisible,
            !control->isVisibleTo(&f.window()))
            << controlIdText(id);
        if (present && (id.name == ControlName::clr || id.name == ControlName::clrName)) {
            EXPECT_TRUE(control->isVisibleTo(&f.window())) << controlIdText(id);
        }
    };
    for (int i = 0; i < kResistorCount; ++i) {
        bool present = false;
        for (const Component& c : netlist.components)
            present = present || (c.kind == ComponentKind::Resistor && c.index == i);
        check({ ControlName::clr, i }, present);
        check({ ControlName::clrName, i }, present);
    }
    for (int i = 0; i < kSourceCount; ++i) {
        const bool present = hasSource(netlist, i);
        for (const ControlName name :
            { ControlName::cle, ControlName::cleName, ControlName::Label2 })
            check({ name, i }, present);
        check(i == 0 ? ControlId { ControlName::Line2 } : ControlId { ControlName::Line1, i - 1 },
            present);
    }
}

// In the self-check mode's replacement phase each source is chosen where its cover lies.
TEST_P(CircuitWindow, OffersEachSourcesChoiceOverItsPlace)
{
    ASSERT_TRUE(f.window().chooseMode(ExerciseMode::Practice));
    f.revealExercise();
    QApplication::processEvents();
    f.clickButton(0);
    QApplication::processEvents();
    for (const PlacedSource& s : drawing().sources) {
        const SourceChoice* choice = f.window().sourceChoice(s.number);
        ASSERT_NE(choice, nullptr) << "source " << s.number;
        EXPECT_EQ(choice->geometry(), originalPixels(s.cover)) << "source " << s.number;
    }
}

INSTANTIATE_TEST_SUITE_P(Circuits, CircuitWindow, ::testing::Range(2, 8));

} // namespace
