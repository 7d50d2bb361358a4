#include "logic/solution.h"
#include "scene/circuitlayouts.h"
#include "worksheet/content/circuitsvg.h"

#include <gtest/gtest.h>
#include <ostream>
#include <regex>
#include <string>
#include <variant>
#include <vector>

// The picture of each circuit as SVG: the circuit's own components, each with its value and its
// name where the window's drawing of that circuit places them, and nothing of a component the
// circuit lacks.

namespace {

struct PictureCase
{
    int circuit;
    std::vector<int> resistors;
    std::vector<int> sources;

    friend void PrintTo(const PictureCase& c, std::ostream* out)
    {
        *out << "circuit " << c.circuit;
    }
};

// Each circuit's components as its diagram shows them.
const PictureCase kCases[] {
    { 1, { 0, 1, 2, 3, 4 }, { 0, 1, 2 } },
    { 2, { 0, 1, 2 }, { 1, 2 } },
    { 3, { 0, 1, 2 }, { 0, 1 } },
    { 4, { 0, 1, 2, 3, 4 }, { 1, 2 } },
    { 5, { 0, 1, 2, 3 }, { 0, 1, 2 } },
    { 6, { 0, 1, 2 }, { 0, 1 } },
    { 7, { 0, 1, 2 }, { 0, 1 } },
};

// R(i) is the E6 value at i + 1, so that "1 kOhm", the value of a position 0, names no resistor;
// the sources are 12 mA, 10 V and 5 V. What the circuit lacks keeps 0.
const std::vector<std::string> kResistances { "1,5 kOhm", "2,2 kOhm", "3,3 kOhm", "4,7 kOhm",
    "6,8 kOhm" };
const std::vector<std::string> kSources { "12 mA", "10 V", "5 V" };
const std::vector<std::string> kResistorNames { "R0", "R1", "R2", "R3", "R4" };
const std::vector<std::string> kSourceNames { "Iq", "Uq1", "Uq2" };
constexpr int kSourceValues[] { 12, 10, 5 };

ExerciseKey keyOf(const PictureCase& c)
{
    ExerciseKey key;
    key.circuit = c.circuit;
    for (const int r : c.resistors)
        key.e6Positions[std::size_t(r)] = r + 1;
    for (const int s : c.sources)
        key.sources[std::size_t(s)] = kSourceValues[s];
    return key;
}

bool contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

int countOf(const std::string& svg, const std::string& element)
{
    const std::regex start("<" + element + "[ >]");
    return static_cast<int>(
        std::distance(std::sregex_iterator(svg.begin(), svg.end(), start), std::sregex_iterator()));
}

// The left edge of every text element with this content.
std::vector<double> placesOf(const std::string& svg, const std::string& content)
{
    const std::regex text(R"re(<text x="([\d.]+)" y="[\d.]+"[^>]*>([^<]*)</text>)re");
    std::vector<double> places;
    for (std::sregex_iterator it(svg.begin(), svg.end(), text); it != std::sregex_iterator();
         ++it) {
        if ((*it)[2] == content)
            places.push_back(std::stod((*it)[1]));
    }
    return places;
}

class CircuitPicture : public testing::TestWithParam<PictureCase>
{ };

TEST_P(CircuitPicture, DrawsTheCircuitsComponentsWithTheirLabelsAndNoOthers)
{
    const PictureCase& c = GetParam();
    const ExerciseSolution exercise = solveExercise(keyOf(c), { Language::German, "," });
    const std::string svg = circuitSvg(exercise, Language::German);
    const circuit::Layout& layout = circuit::layoutOf(c.circuit);

    const int resistors = static_cast<int>(c.resistors.size());
    const int sources = static_cast<int>(c.sources.size());
    EXPECT_EQ(countOf(svg, "rect"), 1 + resistors); // the white ground, then a box each
    EXPECT_EQ(countOf(svg, "ellipse"), sources);
    EXPECT_EQ(countOf(svg, "polyline"), static_cast<int>(layout.wires.size()));
    // The three currents' arrows and each source's own.
    EXPECT_EQ(countOf(svg, "polygon"), 3 + sources);
    // Two leads a box, a source's bar or line, and each arrow's shaft.
    EXPECT_EQ(countOf(svg, "line"), 2 * resistors + sources + 3 + sources);

    const auto expectLabel = [&](const std::string& text, bool present, ControlId id) {
        const std::vector<double> places = placesOf(svg, text);
        if (!present) {
            EXPECT_TRUE(places.empty()) << text;
            return;
        }
        ASSERT_EQ(places.size(), 1U) << text;
        const auto place = circuit::componentPlace(layout, id);
        ASSERT_TRUE(place && std::holds_alternative<TwipsRect>(*place)) << text;
        EXPECT_EQ(places[0], std::get<TwipsRect>(*place).left) << text;
    };
    for (int r = 0; r < kResistorCount; ++r) {
        expectLabel(
            kResistances[std::size_t(r)], contains(c.resistors, r), { ControlName::clr, r });
        expectLabel(
            kResistorNames[std::size_t(r)], contains(c.resistors, r), { ControlName::clrName, r });
    }
    for (int s = 0; s < kSourceCount; ++s) {
        expectLabel(kSources[std::size_t(s)], contains(c.sources, s), { ControlName::cle, s });
        expectLabel(
            kSourceNames[std::size_t(s)], contains(c.sources, s), { ControlName::cleName, s });
    }
    for (const char* absent : { "1 kOhm", "0 mA", "0 V" })
        EXPECT_TRUE(placesOf(svg, absent).empty()) << absent;
}

INSTANTIATE_TEST_SUITE_P(Circuits, CircuitPicture, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<PictureCase>& info) {
        return std::to_string(info.param.circuit);
    });

} // namespace
