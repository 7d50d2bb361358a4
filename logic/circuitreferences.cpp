#include "logic/circuitreferences.h"

#include "logic/answer.h"
#include "logic/circuits.h"
#include "logic/exercise.h"
#include "logic/noderules.h"
#include "logic/numberformat.h"

#include <algorithm>
#include <cstddef>

namespace {

// A current divider of a worked solution: the field's current is a share of a total, written in
// the field's own direction. With the two resistances swapped the field gets the other share,
// total − right.
struct Divider
{
    int circuit;
    int acting; // the source whose step it is
    int field;
    std::vector<NodeTerm> total;
};

constexpr NodeTerm plus(int quantity)
{
    return { .sign = 1, .quantity = quantity };
}

constexpr NodeTerm minus(int quantity)
{
    return { .sign = -1, .quantity = quantity };
}

// The voltage source's current enters the node and divides between the two other branches; the
// current source's does so where it meets two branches. Circuit 5's current source meets three
// and its worked solution divides by conductances, not by two resistances.
const std::vector<Divider> kDividers {
    { 2, 1, 1, { minus(0) } },
    { 2, 1, 2, { minus(0) } },
    { 2, 2, 0, { minus(1) } },
    { 2, 2, 2, { minus(1) } },
    { 3, 0, 0, { minus(kIqTerm) } },
    { 3, 0, 2, { minus(kIqTerm) } },
    { 4, 1, 1, { plus(0) } },
    { 4, 1, 2, { minus(1) } },
    { 4, 2, 1, { minus(2) } },
    { 4, 2, 0, { plus(1) } },
    { 5, 1, 1, { minus(0) } },
    { 5, 1, 2, { minus(0) } },
    { 5, 2, 0, { minus(1) } },
    { 5, 2, 2, { minus(1) } },
    { 6, 0, 1, { minus(kIqTerm) } },
    { 6, 0, 2, { plus(kIqTerm) } },
    { 7, 0, 0, { plus(kIqTerm) } },
    { 7, 0, 1, { plus(kIqTerm) } },
    { 7, 0, 2, { plus(kIqTerm) } },
};

// A divider whose other branch is a resistor to ground that no asked current flows through.
struct DividerResistor
{
    int circuit;
    int acting;
    int field;
    int resistor;
};

// Circuit 4: at A, I1 divides between R2 (I2) and R1; at B, I2 between R4 (−I3) and R3; with
// the second voltage source acting, −I3 divides at B between R2 (−I2) and R3, and −I2 at A
// between R0 (−I1) and R1.
constexpr std::array kDividerResistors { DividerResistor { 4, 1, 1, 1 },
    DividerResistor { 4, 1, 2, 3 }, DividerResistor { 4, 2, 1, 3 },
    DividerResistor { 4, 2, 0, 1 } };

struct CountedIn
{
    int circuit;
    int source;
    int resistor;
};

constexpr std::array kCountedIn { CountedIn { 3, kCurrentSource, 2 },
    CountedIn { 5, kCurrentSource, 3 }, CountedIn { 6, kFirstVoltageSource, 0 } };

SourceState wrongState(int source)
{
    return source == kCurrentSource ? SourceState::Shorted : SourceState::Opened;
}

// Every circuit of the step with one idle source, then two, replaced the wrong way.
std::vector<ReplacementMistake> replacementMistakes(
    const Circuit& circuit, int acting, const ExerciseValues& values, std::size_t field)
{
    std::vector<int> idle;
    for (const int source : stepSources(circuit)) {
        if (source != acting)
            idle.push_back(source);
    }
    std::vector<std::vector<int>> wrongSets;
    for (const int source : idle)
        wrongSets.push_back({ source });
    if (idle.size() == 2)
        wrongSets.push_back(idle);
    std::vector<ReplacementMistake> mistakes;
    for (const std::vector<int>& wrong : wrongSets) {
        CircuitInput input { .resistances = values.R, .states = stepStates(acting) };
        std::ranges::copy(values.E, input.sources.begin());
        for (const int source : wrong)
            input.states[static_cast<std::size_t>(source)] = wrongState(source);
        if (const auto solved = solveCircuit(circuit, input))
            mistakes.push_back({ .value = (*solved)[field], .wrongSources = wrong });
    }
    return mistakes;
}

} // namespace

std::array<FieldReferences, kCurrentCount> circuitReferencesForRow(int circuitNumber, int row,
    const ExerciseValues& values, const std::array<AskedCurrents, kStepCount>& rows)
{
    const Circuit& circuit = kCircuits.at(static_cast<std::size_t>(circuitNumber - 1));
    const std::vector<int> steps = stepSources(circuit);
    const AskedCurrents& right = rows[static_cast<std::size_t>(row)];
    std::array<FieldReferences, kCurrentCount> fields;
    for (std::size_t c = 0; c < fields.size(); ++c)
        fields[c].right = right[c];
    if (row == kTotalRow) {
        // The partials as the table shows them, two decimals each, read back as a student reads
        // them off the table.
        for (std::size_t step = 0; step < steps.size(); ++step) {
            for (std::size_t c = 0; c < fields.size(); ++c) {
                const double partial = rows[step][c];
                fields[c].shownSum = fields[c].shownSum.value_or(0.0)
                    + parseAnswer(FormatFixed2(partial, ".")).value;
                fields[c].partials.push_back(partial);
            }
        }
        return fields;
    }
    if (row < 0 || row >= static_cast<int>(steps.size()))
        return fields;
    const int acting = steps[static_cast<std::size_t>(row)];
    const double iq = acting == kCurrentSource ? values.E[kCurrentSource] : 0.0;
    for (const Divider& divider : kDividers) {
        if (divider.circuit != circuitNumber || divider.acting != acting)
            continue;
        const auto f = static_cast<std::size_t>(divider.field);
        double total = 0.0;
        for (const NodeTerm& term : divider.total)
            total += term.sign
                * (term.quantity == kIqTerm ? iq : right[static_cast<std::size_t>(term.quantity)]);
        fields[f].divider = total - right[f];
    }
    for (std::size_t c = 0; c < fields.size(); ++c)
        fields[c].replacement = replacementMistakes(circuit, acting, values, c);
    return fields;
}

std::array<FieldReferences, kCurrentCount> fieldReferencesForRow(int circuitNumber, int row,
    const ExerciseValues& values, const std::array<AskedCurrents, kStepCount>& rows)
{
    if (circuitNumber == 1)
        return referencesForRow(row, values);
    return circuitReferencesForRow(circuitNumber, row, values, rows);
}

std::optional<int> countedInResistor(int circuitNumber, const std::vector<int>& wrongSources)
{
    for (const CountedIn& counted : kCountedIn) {
        if (counted.circuit == circuitNumber && wrongSources == std::vector { counted.source })
            return counted.resistor;
    }
    return std::nullopt;
}

std::vector<int> dividerBranches(int circuitNumber, int acting, int field)
{
    // Circuit 1's current source divides between the branch of R2 (I3) and that of R3 + R4 (I2).
    if (circuitNumber == 1) {
        if (acting == kCurrentSource && (field == 1 || field == 2))
            return { 1, 2 };
        return {};
    }
    const auto same = [](const std::vector<NodeTerm>& a, const std::vector<NodeTerm>& b) {
        return std::ranges::equal(a, b, [](const NodeTerm& x, const NodeTerm& y) {
            return x.sign == y.sign && x.quantity == y.quantity;
        });
    };
    const auto own = std::ranges::find_if(kDividers, [&](const Divider& d) {
        return d.circuit == circuitNumber && d.acting == acting && d.field == field;
    });
    if (own == kDividers.end())
        return {};
    // The other branches are those the same total divides into.
    std::vector<int> branches;
    for (const Divider& d : kDividers) {
        if (d.circuit == circuitNumber && d.acting == acting && same(d.total, own->total))
            branches.push_back(d.field);
    }
    return branches;
}

std::optional<int> dividerOtherResistor(int circuitNumber, int acting, int field)
{
    for (const DividerResistor& d : kDividerResistors) {
        if (d.circuit == circuitNumber && d.acting == acting && d.field == field)
            return d.resistor;
    }
    return std::nullopt;
}
