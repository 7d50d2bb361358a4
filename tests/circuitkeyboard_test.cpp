#include "logic/circuits.h"
#include "logic/circuitsolver.h"
#include "tests/mainwindowfixture.h"
#include "ui/sourcechoice.h"

#include <QAccessible>
#include <gtest/gtest.h>

// A whole self-check exercise on each circuit after the first, by keyboard alone, as the one on
// circuit 1 (selfcheckwindow_test.cpp): every step's idle sources replaced by Space and Tab, each
// row typed and checked with Return, the keyboard going on from the next step button, and the
// total. The answers are the circuit's own solved values: what is tested here is the way through
// the window and the verdicts it shows, not the numbers.

namespace {

std::vector<double> manyDraws()
{
    std::vector<double> draws;
    for (int i = 0; i < 60; ++i)
        draws.push_back(static_cast<double>((i * 37) % 100) / 100.0);
    return draws;
}

// The row of the results and the step button after the steps: "Gesamt" stands at index 3
// whatever the number of steps.
constexpr int kTotalIndex = 3;

QWidget* stepButton(MainWindowFixture& f, int index)
{
    return f.form().control({ ControlName::Label1, index });
}

// A number as a student types it, in the window's decimal separator.
QString typed(double value)
{
    return QString::number(value, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The row's three answers into its fields, Tab between them, Return to check.
void typeRow(MainWindowFixture& f, const AskedCurrents& currents)
{
    for (std::size_t c = 0; c < currents.size(); ++c) {
        f.type(typed(currents[c]));
        if (c + 1 < currents.size())
            f.press(Qt::Key_Tab);
    }
    f.press(Qt::Key_Return);
    f.settle();
}

QString accessibleName(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

class CircuitKeyboard : public ::testing::TestWithParam<int>
{ };

TEST_P(CircuitKeyboard, AWholeSelfCheckExerciseByKeyboardAlone)
{
    const Circuit& netlist = circuitOf(GetParam());
    const std::vector<int> sources = stepSources(netlist);
    MainWindowFixture f(manyDraws());
    ASSERT_TRUE(f.exposed());
    ASSERT_TRUE(f.window().chooseCircuit(GetParam()));
    f.settle();
    ASSERT_EQ(f.focus(), f.form().control({ ControlName::Picture1 })) << "the introduction";
    f.press(Qt::Key_Return);
    f.choose(ExerciseMode::Practice);
    ASSERT_EQ(f.focus(), stepButton(f, 0));

    const ExerciseValues& values = f.exercise().values();
    CircuitInput input { .resistances = values.R, .sources = {}, .states = kAllActing };
    for (std::size_t i = 0; i < values.E.size(); ++i)
        input.sources[i] = values.E[i];

    for (std::size_t step = 0; step < sources.size(); ++step) {
        SCOPED_TRACE(step);
        const int row = static_cast<int>(step);
        f.press(Qt::Key_Space);
        f.settle();
        // The acting source is named so and stays out of the Tab order; each idle one is chosen
        // by Space until it shows its right replacement, then Tab to the next, and to "Prüfen".
        EXPECT_TRUE(accessibleName(f.form().sourceChoice(sources[step]))
                        .endsWith(QStringLiteral(": wirkt in diesem Schritt")));
        for (const int source : sources) {
            if (source == sources[step])
                continue;
            SourceChoice* choice = f.form().sourceChoice(source);
            ASSERT_EQ(f.focus(), choice) << "source " << source;
            EXPECT_TRUE(accessibleName(choice).endsWith(QStringLiteral(": nicht ersetzt")));
            // A click goes round nothing, short circuit, open circuit.
            const int presses = source == kCurrentSource ? 2 : 1;
            for (int n = 0; n < presses; ++n)
                f.press(Qt::Key_Space);
            f.press(Qt::Key_Tab);
        }
        ASSERT_EQ(f.focus(), f.panel().button(PracticeButton::Check));
        f.press(Qt::Key_Space);
        f.settle();
        ASSERT_EQ(f.focus(), f.field(ControlName::cli1, row)) << f.panel().feedback().toStdString();
        EXPECT_FALSE(accessibleName(f.focus()).isEmpty());

        input.states = stepStates(sources[step]);
        typeRow(f, *solveCircuit(netlist, input));
        EXPECT_EQ(f.panel().feedback(), QStringLiteral("Richtig! Alle drei Ströme stimmen."));
        EXPECT_FALSE(f.field(ControlName::cli1, row)->isVisible()) << "a right row closes";
        const int next = step + 1 < sources.size() ? row + 1 : kTotalIndex;
        EXPECT_EQ(f.focus(), stepButton(f, next)) << "the keyboard goes on from the next step";
    }

    f.press(Qt::Key_Space);
    f.settle();
    ASSERT_EQ(f.focus(), f.field(ControlName::cli1, kTotalIndex)) << "the total replaces nothing";
    input.states = kAllActing;
    typeRow(f, *solveCircuit(netlist, input));
    EXPECT_EQ(f.panel().feedback(), QStringLiteral("Richtig! Alle drei Ströme stimmen."));
    EXPECT_TRUE(stepButton(f, kTotalIndex + 1)->isEnabled()) << "Wiederholen";
    EXPECT_EQ(f.focus(), stepButton(f, kTotalIndex + 1));
}

INSTANTIATE_TEST_SUITE_P(Circuits, CircuitKeyboard, ::testing::Range(2, 8));

} // namespace
