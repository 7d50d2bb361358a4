#include "logic/circuits.h"
#include "logic/circuitsolver.h"
#include "logic/valuespace.h"
#include "tests/exercisefixture.h"
#include "tools/scripteddraws.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kExact = 1e-9;

const Circuit& circuitNumber(int number)
{
    return kCircuits[static_cast<std::size_t>(number - 1)];
}

// A random exercise as a new one draws it: E6 resistances and whole sources 1..24.
CircuitInput randomInput(std::mt19937& random)
{
    std::uniform_int_distribution<int> e6(0, kE6Count - 1);
    std::uniform_int_distribution<int> source(kLowestSourceValue, kHighestSourceValue);
    CircuitInput input;
    for (double& r : input.resistances)
        r = kE6Series[static_cast<std::size_t>(e6(random))];
    for (double& e : input.sources)
        e = source(random);
    return input;
}

CircuitInput withStates(CircuitInput input, std::array<SourceState, kSourceCount> states)
{
    input.states = states;
    return input;
}

void expectCurrents(
    const std::optional<AskedCurrents>& got, const AskedCurrents& expected, double tolerance)
{
    ASSERT_TRUE(got.has_value());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR((*got)[i], expected[i], tolerance) << "I" << i + 1;
}

TEST(CircuitCatalogue, EveryCircuitAsksThreeCurrentsHasTwoOrThreeSourcesAndAtMostFiveResistors)
{
    // Read off the netlists: the sources each circuit has, Iq (0), Uq1 (1), Uq2 (2).
    const std::vector<std::vector<int>> steps { { 0, 1, 2 }, { 1, 2 }, { 0, 1 }, { 1, 2 },
        { 0, 1, 2 }, { 0, 1 }, { 0, 1 } };
    ASSERT_EQ(kCircuits.size(), steps.size());
    for (std::size_t n = 0; n < kCircuits.size(); ++n) {
        SCOPED_TRACE("circuit " + std::to_string(n + 1));
        const Circuit& circuit = kCircuits[n];
        EXPECT_EQ(stepSources(circuit), steps[n]);
        EXPECT_EQ(sourceCount(circuit), static_cast<int>(steps[n].size()));
        EXPECT_GE(sourceCount(circuit), 2);
        EXPECT_LE(resistorCount(circuit), kResistorCount);
        std::vector<int> seen(static_cast<std::size_t>(circuit.nodeCount), 0);
        std::vector<int> resistorSeen(kResistorCount, 0);
        for (const Component& c : circuit.components) {
            ASSERT_TRUE(c.from >= 0 && c.from < circuit.nodeCount && c.to >= 0
                && c.to < circuit.nodeCount && c.from != c.to);
            ++seen[static_cast<std::size_t>(c.from)];
            ++seen[static_cast<std::size_t>(c.to)];
            if (c.kind == ComponentKind::Resistor)
                ++resistorSeen[static_cast<std::size_t>(c.index)];
        }
        for (const int uses : seen)
            EXPECT_GE(uses, 2) << "a node with one component only";
        // R0 to R(count - 1), each once.
        for (int r = 0; r < kResistorCount; ++r)
            EXPECT_EQ(
                resistorSeen[static_cast<std::size_t>(r)], r < resistorCount(circuit) ? 1 : 0);
        for (const AskedCurrent& asked : circuit.asked) {
            const auto it = std::ranges::find_if(circuit.components, [&](const Component& c) {
                return c.kind == ComponentKind::Resistor && c.index == asked.resistor;
            });
            ASSERT_NE(it, circuit.components.end());
            EXPECT_TRUE((it->from == asked.from && it->to == asked.to)
                || (it->from == asked.to && it->to == asked.from));
        }
    }
}

TEST(CircuitSolver, CircuitOneGivesTheProgramsStepsAndTotals)
{
    std::mt19937 random(20270105);
    std::uniform_int_distribution<int> e6(0, kE6Count - 1);
    std::uniform_int_distribution<int> source(kLowestSourceValue, kHighestSourceValue);
    const std::vector<int> steps = stepSources(kCircuit1);
    for (int n = 0; n < 300; ++n) {
        ExerciseFixture f(drawsFor({ e6(random), e6(random), e6(random), e6(random), e6(random) },
            { source(random), source(random), source(random) }));
        f.exercise.Form_Load();
        for (int button = 0; button <= kTotalRow; ++button)
            f.exercise.Label1_Click(button);
        const ExerciseValues& v = f.exercise.values();
        CircuitInput input { .resistances = v.R,
            .sources = { double(v.E[0]), double(v.E[1]), double(v.E[2]) } };
        for (std::size_t row = 0; row <= kTotalRow; ++row) {
            SCOPED_TRACE("exercise " + std::to_string(n) + ", row " + std::to_string(row));
            input.states = row < steps.size() ? stepStates(steps[row]) : kAllActing;
            expectCurrents(
                solveCircuit(kCircuit1, input), { v.I1[row], v.I2[row], v.I3[row] }, 1e-5);
        }
    }
}

struct HandRow
{
    const char* name;
    int circuit;
    CircuitInput input;
    AskedCurrents expected;
};

constexpr SourceState Act = SourceState::Acting;
constexpr SourceState Short = SourceState::Shorted;
constexpr SourceState Open = SourceState::Opened;

// Rows by series and parallel rules. Sources stand as (Iq, Uq1, Uq2); a source the circuit lacks
// is 0 and ignored.
const HandRow kHandRows[] = {
    // Uq1 alone: R0 + R1 || R2 = 1 + 1 = 2, I1 = 10 / 2 = 5; K at 5 V, 2.5 mA down each of R1, R2.
    { "2: step Uq1", 2, { { 1, 2, 2 }, { 0, 10, 6 }, { Open, Act, Short } }, { 5, -2.5, -2.5 } },
    // Uq2 alone: R2 + R0 || R1 = 2 + 2/3, I2 = 6 / (8/3) = 2.25; K at 1.5 V.
    { "2: step Uq2", 2, { { 1, 2, 2 }, { 0, 10, 6 }, { Open, Short, Act } },
        { -1.5, 2.25, -0.75 } },
    // Both: (10 - K) / 1 + (6 - K) / 2 - K / 2 = 0 gives K = 6.5 V.
    { "2: total", 2, { { 1, 2, 2 }, { 0, 10, 6 }, kAllActing }, { 3.5, -0.25, -3.25 } },
    // Uq2 opened instead of shorted: R0 + R1 = 3 alone, 10 / 3 round the loop.
    { "2: Uq2 opened", 2, { { 1, 2, 2 }, { 0, 10, 6 }, { Open, Act, Open } },
        { 10.0 / 3, 0, -10.0 / 3 } },
    // Iq alone: its 5 mA through R2 into K, split 4 : 1 between R0 = 1 and R1 = 4.
    { "3: step Iq", 3, { { 1, 4, 3 }, { 5, 10, 0 }, { Act, Short, Open } }, { -4, 5, -1 } },
    // Uq1 alone: R2 open-ended, 10 / (1 + 4) = 2 round R0 and R1.
    { "3: step Uq1", 3, { { 1, 4, 3 }, { 5, 10, 0 }, { Open, Act, Open } }, { 2, 0, -2 } },
    // Both: (10 - K) / 1 + 5 - K / 4 = 0 gives K = 12 V, whatever R2 is.
    { "3: total", 3, { { 1, 4, 3 }, { 5, 10, 0 }, kAllActing }, { -2, 5, -3 } },
    { "3: total, R2 changes nothing", 3, { { 1, 4, 6.8 }, { 5, 10, 0 }, kAllActing },
        { -2, 5, -3 } },
    // Uq1 alone: R3 || R4 = 2/3, + R2 = 5/3, || R1 = 10/11, + R0 = 21/11, I1 = 21 / (21/11) = 11;
    // A at 10 V, I2 = 10 / (5/3) = 6, B at 6 * 2/3 = 4 V.
    { "4: step Uq1", 4, { { 1, 2, 1, 2, 1 }, { 0, 21, 21 }, { Open, Act, Short } }, { 11, 6, -4 } },
    // Uq2 alone: the mirror image.
    { "4: step Uq2", 4, { { 1, 2, 1, 2, 1 }, { 0, 21, 21 }, { Open, Short, Act } },
        { -4, -6, 11 } },
    { "4: total", 4, { { 1, 2, 1, 2, 1 }, { 0, 21, 21 }, kAllActing }, { 7, 0, 7 } },
    // Iq alone: 4 mA into K, which sees R0 || R1 || R2 = 1 / (1 + 1/2 + 1/2) = 1/2, K at 2 V.
    { "5: step Iq", 5, { { 1, 2, 2, 5 }, { 4, 8, 6 }, { Act, Short, Short } }, { -2, -1, -1 } },
    // Uq1 alone: R0 + R1 || R2 = 2, I1 = 4, K at 4 V.
    { "5: step Uq1", 5, { { 1, 2, 2, 5 }, { 4, 8, 6 }, { Open, Act, Short } }, { 4, -2, -2 } },
    // Uq2 alone: as circuit 2's step Uq2.
    { "5: step Uq2", 5, { { 1, 2, 2, 5 }, { 4, 8, 6 }, { Open, Short, Act } },
        { -1.5, 2.25, -0.75 } },
    // All: (8 - K) + (6 - K) / 2 - K / 2 + 4 = 0 gives K = 7.5 V.
    { "5: total", 5, { { 1, 2, 2, 5 }, { 4, 8, 6 }, kAllActing }, { 0.5, -0.75, -3.75 } },
    // Iq alone: the short leaves R0 without current; 5 mA split 4 : 1 between R1 = 1 and R2 = 4.
    { "6: step Iq", 6, { { 3, 1, 4 }, { 5, 10, 0 }, { Act, Short, Open } }, { 0, -4, 1 } },
    // Uq1 alone: 10 / 3 through R0, 10 / (1 + 4) through R1 and R2.
    { "6: step Uq1", 6, { { 3, 1, 4 }, { 5, 10, 0 }, { Open, Act, Open } }, { 10.0 / 3, 2, 2 } },
    // Both: A at 10 V; (10 - B) / 1 + 5 - B / 4 = 0 gives B = 12 V.
    { "6: total", 6, { { 3, 1, 4 }, { 5, 10, 0 }, kAllActing }, { 10.0 / 3, -2, 3 } },
    // Iq shorted instead of opened: B on ground, R2 without current, 10 / 1 through R1.
    { "6: Iq shorted", 6, { { 3, 1, 4 }, { 5, 10, 0 }, { Short, Act, Open } },
        { 10.0 / 3, 10, 0 } },
    // Iq alone: 6 mA into A split evenly between R0 = 2 and R1 + R2 = 2.
    { "7: step Iq", 7, { { 2, 1, 1 }, { 6, 8, 0 }, { Act, Short, Open } }, { 3, 3, 3 } },
    // Uq1 alone: one loop of 2 + 1 + 1, 8 / 4 = 2, back up through R0.
    { "7: step Uq1", 7, { { 2, 1, 1 }, { 6, 8, 0 }, { Open, Act, Open } }, { -2, 2, 2 } },
    // Both: B halfway up m = A + 8; 6 = A / 2 + (A + 8) / 2 gives A = 2 V, m = 10 V, B = 5 V.
    { "7: total", 7, { { 2, 1, 1 }, { 6, 8, 0 }, kAllActing }, { 1, 5, 5 } },
    // Uq1 opened instead of shorted: all of Iq through R0.
    { "7: Uq1 opened", 7, { { 2, 1, 1 }, { 6, 8, 0 }, { Act, Open, Open } }, { 6, 0, 0 } },
    // Circuit 1 with Iq shorted instead of opened: a on ground, so M sees R0 + R1 = 2 beside
    // R3 + R4 = 2, that is 1, behind R2 = 2: 6 / 3 = 2 up through R2, M at 2 V.
    { "1: Iq shorted", 1, { { 1, 1, 2, 1, 1 }, { 5, 6, 7 }, { Short, Act, Short } },
        { -1, -1, 2 } },
    // No source acts: the middle cluster floats, and nothing flows.
    { "1: every source opened", 1, { { 1, 1, 2, 1, 1 }, { 5, 6, 7 }, { Open, Open, Open } },
        { 0, 0, 0 } },
};

TEST(CircuitSolver, GivesTheRowsWorkedOutByHand)
{
    for (const HandRow& row : kHandRows) {
        SCOPED_TRACE(row.name);
        expectCurrents(solveCircuit(circuitNumber(row.circuit), row.input), row.expected, kExact);
    }
}

// The equations that hold among the asked currents, as residuals that must vanish; iq is the
// row's current source, 0 where it is replaced.
using NodeRule = std::vector<double> (*)(const AskedCurrents& i, double iq);
const NodeRule kNodeRules[] = {
    [](const AskedCurrents& i, double) { return std::vector { i[0] + i[1] + i[2] }; },
    [](const AskedCurrents& i, double) { return std::vector { i[0] + i[1] + i[2] }; },
    [](const AskedCurrents& i, double iq) {
        return std::vector { i[0] + i[1] + i[2], i[1] - iq };
    },
    [](const AskedCurrents&, double) { return std::vector<double> {}; },
    [](const AskedCurrents& i, double iq) { return std::vector { i[0] + i[1] + i[2] + iq }; },
    [](const AskedCurrents& i, double iq) { return std::vector { i[1] + iq - i[2] }; },
    [](const AskedCurrents& i, double iq) {
        return std::vector { i[0] + i[1] - iq, i[1] - i[2] };
    },
};
static_assert(std::size(kNodeRules) == kCircuits.size());

TEST(CircuitSolver, EveryStepAndTotalKeepsTheCircuitsNodeRulesAndTheStepsAddUpToTheTotal)
{
    std::mt19937 random(34);
    for (std::size_t n = 0; n < kCircuits.size(); ++n) {
        const Circuit& circuit = kCircuits[n];
        for (int exercise = 0; exercise < 200; ++exercise) {
            SCOPED_TRACE(
                "circuit " + std::to_string(n + 1) + ", exercise " + std::to_string(exercise));
            const CircuitInput input = randomInput(random);
            const std::optional<AskedCurrents> total
                = solveCircuit(circuit, withStates(input, kAllActing));
            ASSERT_TRUE(total.has_value());
            for (const double residual : kNodeRules[n](*total, input.sources[kCurrentSource]))
                EXPECT_NEAR(residual, 0.0, kExact);
            AskedCurrents sum {};
            for (const int source : stepSources(circuit)) {
                const std::optional<AskedCurrents> step
                    = solveCircuit(circuit, withStates(input, stepStates(source)));
                ASSERT_TRUE(step.has_value());
                const double iq = source == kCurrentSource ? input.sources[kCurrentSource] : 0.0;
                for (const double residual : kNodeRules[n](*step, iq))
                    EXPECT_NEAR(residual, 0.0, kExact);
                for (std::size_t i = 0; i < sum.size(); ++i)
                    sum[i] += (*step)[i];
            }
            expectCurrents(total, sum, kExact);
        }
    }
}

TEST(CircuitSolver, EveryWrongReplacementOfOneOrTwoIdleSourcesHasAValueButAFedFloatingNode)
{
    std::mt19937 random(7);
    for (std::size_t n = 0; n < kCircuits.size(); ++n) {
        const Circuit& circuit = kCircuits[n];
        const CircuitInput input = randomInput(random);
        for (const int acting : stepSources(circuit)) {
            std::vector<int> idle;
            for (const int source : stepSources(circuit)) {
                if (source != acting)
                    idle.push_back(source);
            }
            // Each non-empty choice of idle sources to replace the wrong way.
            for (unsigned wrong = 1; wrong < (1u << idle.size()); ++wrong) {
                std::array<SourceState, kSourceCount> states = stepStates(acting);
                for (std::size_t k = 0; k < idle.size(); ++k) {
                    if (wrong & (1u << k)) {
                        auto& state = states[static_cast<std::size_t>(idle[k])];
                        state = state == Open ? Short : Open;
                    }
                }
                SCOPED_TRACE("circuit " + std::to_string(n + 1) + ", acting "
                    + std::to_string(acting) + ", wrong " + std::to_string(wrong));
                // Circuit 1 with both voltage sources opened: Iq's current has no way back.
                const bool impossible = n == 0 && states == std::array { Act, Open, Open };
                EXPECT_EQ(
                    solveCircuit(circuit, withStates(input, states)).has_value(), !impossible);
            }
        }
    }
}

// Two voltage sources straight in parallel, and R0 beside them: a loop of voltage branches.
enum ParallelNode : int { P_G = kGround, P_a, P_Count };
constexpr std::array kParallelComponents {
    Component { .kind = ComponentKind::VoltageSource, .index = 1, .from = P_a, .to = P_G },
    Component { .kind = ComponentKind::VoltageSource, .index = 2, .from = P_a, .to = P_G },
    Component { .kind = ComponentKind::Resistor, .index = 0, .from = P_a, .to = P_G },
};
constexpr Circuit kParallelSources {
    .nodeCount = P_Count,
    .components = kParallelComponents,
    .asked = { { { .resistor = 0, .from = P_a, .to = P_G },
        { .resistor = 0, .from = P_a, .to = P_G }, { .resistor = 0, .from = P_a, .to = P_G } } },
    .name = TextId::CircuitName1,
};

TEST(CircuitSolver, ALoopOfVoltageBranchesHasAValueOnlyWhenItsVoltagesAgree)
{
    const CircuitInput unequal { { 2 }, { 0, 6, 4 }, kAllActing };
    EXPECT_FALSE(solveCircuit(kParallelSources, unequal).has_value());
    EXPECT_FALSE(
        solveCircuit(kParallelSources, withStates(unequal, { Open, Act, Short })).has_value());
    // 6 V across R0 = 2, whichever source carries it.
    expectCurrents(
        solveCircuit(kParallelSources, { { 2 }, { 0, 6, 6 }, kAllActing }), { 3, 3, 3 }, kExact);
    expectCurrents(solveCircuit(kParallelSources, withStates(unequal, { Open, Short, Short })),
        { 0, 0, 0 }, kExact);
}

} // namespace
