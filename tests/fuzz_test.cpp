// Random mouse input on the real window, with every visible state checked after every event.
//
// Options beside the test framework's own: --events N (default 20000) and --seed S (default: from
// the clock; CTest gives a fixed one). The seed is printed first, and a failure names it with
// the event, so that the run can be repeated.

#include "logic/randomsource.h"
#include "scene/controlstate.h"
#include "scene/controltable.h"
#include "tests/instructiontexts.h"
#include "tests/nodalanalysis.h"
#include "tools/windowclicks.h"
#include "ui/controllabel.h"
#include "ui/form1.h"
#include "ui/layoutscale.h"
#include "ui/qtformsurface.h"

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <regex>
#include <sstream>
#include <string>

namespace {

unsigned long g_events = 20000;
unsigned long g_seed = 0;

// A clock that ticks once per reading, from the seed: the exercises come out the same on a rerun.
class SeededClock : public Clock
{
public:
    explicit SeededClock(std::uint64_t start)
        : m_now(start)
    { }
    std::uint64_t now() override { return m_now++; }

private:
    std::uint64_t m_now;
};

// What the window should show: the one enabled button, and whether the panel is still up.
struct Model
{
    bool panelVisible = true;
    int enabledButton = 0;
};

// Covers of the current source and the two voltage sources, by the enabled button.
const bool kCovers[5][3] = {
    { false, false, false },
    { false, true, true },
    { true, false, true },
    { true, true, false },
    { false, false, false },
};

class Checker
{
public:
    explicit Checker(const Form1& window)
        : m_window(window)
    { }

    // The first thing that is wrong, or nothing.
    std::string problem(const Model& model) const
    {
        std::ostringstream out;
        for (int i = 0; i < kStepButtonCount; ++i) {
            if (widget({ ControlName::Label1, i })->isEnabled() != (i == model.enabledButton))
                out << "button " << i << " enabled is " << !(i == model.enabledButton) << "; ";
        }
        for (int i = 0; i < 3; ++i) {
            if (shown({ ControlName::Label2, i }) != kCovers[model.enabledButton][i])
                out << "cover " << i << " visible is wrong; ";
        }
        if (shown({ ControlName::Picture1 }) != model.panelVisible
            || shown({ ControlName::Label3 }) != model.panelVisible)
            out << "the panel or its side patch is wrong; ";
        // Each step shows its instruction; the load and Wiederholen leave text1 empty.
        const std::string_view instruction = model.enabledButton == 0
            ? std::string_view()
            : kInstructionTexts[static_cast<std::size_t>(model.enabledButton - 1)];
        if (text({ ControlName::text1 }) != instruction)
            out << "text1 is '" << text({ ControlName::text1 }) << "'; ";
        out << valueProblems(model.enabledButton);
        return out.str();
    }

private:
    QWidget* widget(ControlId id) const { return m_window.control(id); }
    bool shown(ControlId id) const
    {
        return widget(id)->isVisibleTo(&const_cast<Form1&>(m_window));
    }
    std::string text(ControlId id) const { return m_window.caption(id).toStdString(); }
    static double number(std::string shownText)
    {
        for (char& c : shownText)
            if (c == ',')
                c = '.';
        return std::stod(shownText);
    }

    std::string valueProblems(int filledRows) const
    {
        static const std::regex resistance("(1|1,5|2,2|3,3|4,7|6,8) kOhm");
        static const std::regex current("[1-9]|1[0-9]|2[0-4]");
        static const std::regex fixed2("-?[0-9]+,[0-9][0-9]");
        std::ostringstream out;
        std::array<double, 5> R {};
        for (int i = 0; i < 5; ++i) {
            const std::string t = text({ ControlName::clr, i });
            if (!std::regex_match(t, resistance))
                return "resistance label '" + t + "'; ";
            R[i] = number(t.substr(0, t.find(' ')));
        }
        std::array<double, 3> E {};
        for (int i = 0; i < 3; ++i) {
            const std::string t = text({ ControlName::cle, i });
            const std::string unit = i == 0 ? " mA" : " V";
            if (t.size() <= unit.size() || t.substr(t.size() - unit.size()) != unit
                || !std::regex_match(t.substr(0, t.size() - unit.size()), current))
                return "source label '" + t + "'; ";
            E[i] = number(t);
        }
        const std::array<std::array<double, 3>, 4> alone { { { E[0], 0, 0 }, { 0, E[1], 0 },
            { 0, 0, E[2] }, E } };
        const ControlName columns[] = { ControlName::cli1, ControlName::cli2, ControlName::cli3 };
        for (int row = 0; row < 4; ++row) {
            const bool filled = row < filledRows;
            double sum = 0;
            const BranchCurrents truth = solveByNodalAnalysis(alone[row], R);
            const double expected[] = { truth.I1, truth.I2, truth.I3 };
            for (int c = 0; c < 3; ++c) {
                const std::string t = text({ columns[c], row });
                if (!filled) {
                    if (!t.empty())
                        out << "row " << row << " should be empty; ";
                    continue;
                }
                const bool general = c == 0 && row < 3;
                const bool wellFormed = general
                    ? (t == "0" || std::to_string(static_cast<int>(E[0])) == t)
                    : std::regex_match(t, fixed2);
                if (!wellFormed)
                    return "cell '" + t + "' has a wrong form; ";
                const double value = number(t);
                sum += value;
                if (std::abs(value - expected[c]) > 0.00501)
                    out << "row " << row << " column " << c << " shows " << t
                        << ", the circuit gives " << expected[c] << "; ";
            }
            if (filled && std::abs(sum) > 0.01501)
                out << "row " << row << " sums to " << sum << "; ";
        }
        return out.str();
    }

    const Form1& m_window;
};

TEST(Fuzz, RandomMouseInputNeverBringsTheWindowIntoAWrongState)
{
    int argc = 1;
    char name[] = "fuzz_tests";
    char* argv[] = { name, nullptr };
    QApplication app(argc, argv);
    std::mt19937_64 random(g_seed);
    SeededClock clock(g_seed);
    ClockSeededSource source(clock);
    Form1 window(source, localeOf(Language::German));
    ASSERT_TRUE(showExposed(window));
    const Checker checker(window);
    Model model;

    const QRect panel = originalPixels(controlRow({ ControlName::Picture1 }).rect());
    const auto buttonRect = [](int i) {
        return originalPixels(controlRow({ ControlName::Label1, i }).rect());
    };
    std::uniform_int_distribution<int> kind(0, 99);
    std::uniform_int_distribution<int> anyX(0, window.width() - 1);
    std::uniform_int_distribution<int> anyY(0, window.height() - 1);
    std::uniform_int_distribution<int> anyButton(0, kStepButtonCount - 1);

    // First, so that a long run that fails or hangs still shows how to repeat it.
    std::printf("fuzz: seed %lu, %lu events\n", g_seed, g_events);
    std::fflush(stdout);
    for (unsigned long n = 0; n < g_events; ++n) {
        const int k = kind(random);
        const bool twice = k % 4 == 0;
        QPoint at;
        if (k < 30)
            at = QPoint(anyX(random), anyY(random));
        else if (k < 33)
            at = controlCentre({ ControlName::Picture1 });
        else
            at = controlCentre({ ControlName::Label1, anyButton(random) });

        if (twice)
            doubleClickAt(window, at);
        else
            clickAt(window, at);

        // What a user would see: the panel swallows everything until its double-click; then
        // only the enabled button takes a click, a double-click counting once.
        if (model.panelVisible) {
            if (twice && panel.contains(at))
                model.panelVisible = false;
        } else if (buttonRect(model.enabledButton).contains(at)) {
            model.enabledButton = (model.enabledButton + 1) % kStepButtonCount;
        }
        // Paint now and then, so that the painting runs too without dominating the run.
        if (n % 16 == 0)
            QApplication::processEvents();

        const std::string problem = checker.problem(model);
        ASSERT_EQ(problem, "") << "seed " << g_seed << ", event " << n << " ("
                               << (twice ? "double-click" : "click") << " at " << at.x() << ","
                               << at.y() << ")";
    }
    std::printf("fuzz: %lu events survived, seed %lu\n", g_events, g_seed);
}

} // namespace

int main(int argc, char** argv)
{
    g_seed
        = static_cast<unsigned long>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::vector<char*> rest { argv[0] };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        char* end = nullptr;
        if ((arg == "--events" || arg == "--seed") && i + 1 < argc) {
            const unsigned long value = std::strtoul(argv[++i], &end, 10);
            if (*end != '\0' || (arg == "--events" && value == 0)) {
                std::fprintf(stderr, "fuzz_tests: bad value '%s' for %s\n", argv[i], arg.c_str());
                return 2;
            }
            (arg == "--events" ? g_events : g_seed) = value;
        } else {
            rest.push_back(argv[i]);
        }
    }
    // The test framework moves the arguments it takes out, terminator included.
    int restCount = static_cast<int>(rest.size());
    rest.push_back(nullptr);
    testing::InitGoogleTest(&restCount, rest.data());
    return RUN_ALL_TESTS();
}
