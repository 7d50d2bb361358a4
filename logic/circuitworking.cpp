/*
 * Writes the formulas that lead to a row's currents. recipes() pairs a circuit and its acting
 * source with a function that feeds a Writer step by step, and circuitWorkedRow looks the pair up
 * and returns what the Writer finishes. The recipes are written by hand for each circuit's
 * branches and asked directions, so a change to a circuit's components needs the same change here.
 * The total row uses no recipe: it adds the step rows passed in, which must be filled by then.
 */
#include "logic/circuitworking.h"

#include "logic/circuits.h"
#include "logic/formulawriter.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace {

using worked::Expr;
using worked::negate;
using worked::product;
using worked::quotient;
using worked::sum;
using worked::Unit;
using worked::Writer;

// a + b · c / (b + c): a resistance in series with two in parallel.
Expr seriesParallel(Expr a, const Expr& b, const Expr& c)
{
    return sum({ std::move(a), quotient(product(b, c), sum({ b, c })) });
}

// The current fed times the other branch's resistance over both, written in the order of their
// names.
Expr divider(Expr fed, const Expr& other, const Expr& own)
{
    // Ordering by symbol gives both dividers of a pair the same denominator. The other branch's
    // resistance is on top, so the smaller resistance gets more: 6 mA fed, 2 kOhm other and 1 kOhm
    // own give 6 · 2 / 3 = 4 mA.
    Expr both = other.symbol < own.symbol ? sum({ other, own }) : sum({ own, other });
    return quotient(product(std::move(fed), other), std::move(both));
}

// The voltage source's current through R0 + R1 || R2 of the T network, then divided: the source
// at resistor near, the two other branches far1 (asked f1) and far2 (asked f2).
void tNetwork(Writer& w, int source, int near, int asked, int far1, int f1, int far2, int f2)
{
    // Rg and then the fed current come first because the later formulas take them up by name. The
    // far currents are negated: they are asked towards the common node, while the fed current
    // leaves it through them.
    w.resistance("Rg", seriesParallel(w.R(near), w.R(far1), w.R(far2)));
    w.current(asked, quotient(w.source(source), w.named("Rg")));
    const Expr fed = w.named("I" + std::to_string(asked + 1));
    w.current(f1, negate(divider(fed, w.R(far2), w.R(far1))));
    w.current(f2, negate(divider(fed, w.R(far1), w.R(far2))));
}

using Recipe = std::function<void(Writer&)>;

// The working of one step. circuit counts from 1, acting is a source number: 0 for the current
// source, 1 and 2 for the voltage sources.
struct StepRecipe
{
    int circuit;
    int acting;
    Recipe write;
};

const std::vector<StepRecipe>& recipes()
{
    static const std::vector<StepRecipe> kRecipes {
        { 2, 1, [](Writer& w) { tNetwork(w, 1, 0, 0, 1, 2, 2, 1); } },
        { 2, 2, [](Writer& w) { tNetwork(w, 2, 2, 1, 1, 2, 0, 0); } },
        { 3, 0,
            [](Writer& w) {
                w.current(1, w.source(0));
                w.current(0, negate(divider(w.source(0), w.R(1), w.R(0))));
                w.current(2, negate(divider(w.source(0), w.R(0), w.R(1))));
                w.note(TextId::WorkedInSeriesWithCurrentSource, 2);
            } },
        { 3, 1,
            [](Writer& w) {
                w.current(0, quotient(w.source(1), sum({ w.R(0), w.R(1) })));
                w.current(2, negate(w.named("I1")));
                w.zero(1, TextId::WorkedInOpenBranch, 2);
            } },
        { 4, 1,
            [](Writer& w) {
                // Resistances are folded from the far end towards the source, Rb being the path
                // through B. With 8 V and 1 kOhm everywhere, Rb = 1.5 and Rg = 1.6, so I1 = 5, I2
                // = 2 and I3 = -1 mA, negative because I3 is asked from c to B.
                w.resistance("Rb", seriesParallel(w.R(2), w.R(3), w.R(4)));
                w.resistance("Rg", seriesParallel(w.R(0), w.R(1), w.named("Rb")));
                w.current(0, quotient(w.source(1), w.named("Rg")));
                w.current(1, divider(w.named("I1"), w.R(1), w.named("Rb")));
                w.current(2, negate(divider(w.named("I2"), w.R(3), w.R(4))));
            } },
        { 4, 2,
            [](Writer& w) {
                w.resistance("Ra", seriesParallel(w.R(2), w.R(0), w.R(1)));
                w.resistance("Rg", seriesParallel(w.R(4), w.R(3), w.named("Ra")));
                w.current(2, quotient(w.source(2), w.named("Rg")));
                w.current(1, negate(divider(w.named("I3"), w.R(3), w.named("Ra"))));
                // I2 is already negative here and hands its sign to I1, so there is no further
                // negate.
                w.current(0, divider(w.named("I2"), w.R(1), w.R(0)));
            } },
        { 5, 0,
            [](Writer& w) {
                const Expr one { .symbol = "1", .value = 1.0, .unit = Unit::None };
                const auto conductance = [&](int i) { return quotient(one, w.R(i)); };
                // Three branches share the current, more than divider handles, so the voltage at K
                // comes first. 6 mA into 1, 2 and 2 kOhm gives 6 / 2 = 3 V, hence -3, -1.5 and
                // -1.5 mA.
                w.voltage("UK",
                    quotient(w.source(0), sum({ conductance(0), conductance(1), conductance(2) })));
                w.current(0, negate(quotient(w.named("UK"), w.R(0))));
                w.current(1, negate(quotient(w.named("UK"), w.R(2))));
                w.current(2, negate(quotient(w.named("UK"), w.R(1))));
                w.note(TextId::WorkedInSeriesWithCurrentSource, 3);
            } },
        { 5, 1,
            [](Writer& w) {
                // Resistor and asked current are paired as in kAsked: R1 carries I3 (index 2), R2
                // carries I2 (index 1).
                tNetwork(w, 1, 0, 0, 1, 2, 2, 1);
                w.note(TextId::WorkedNoteOpenBranch, 3);
            } },
        { 5, 2,
            [](Writer& w) {
                tNetwork(w, 2, 2, 1, 1, 2, 0, 0);
                w.note(TextId::WorkedNoteOpenBranch, 3);
            } },
        { 6, 0,
            [](Writer& w) {
                w.zero(0, TextId::WorkedAcrossShortCircuit, 0);
                // The current fed in at B returns through R1 and the shorted source or through R2.
                // I2 is asked from A to B, against that flow, hence the minus.
                w.current(1, negate(divider(w.source(0), w.R(2), w.R(1))));
                w.current(2, divider(w.source(0), w.R(1), w.R(2)));
            } },
        { 6, 1,
            [](Writer& w) {
                w.current(0, quotient(w.source(1), w.R(0)));
                w.current(1, quotient(w.source(1), sum({ w.R(1), w.R(2) })));
                w.current(2, w.named("I2"));
                w.note(TextId::WorkedAcrossVoltageSource, 0);
            } },
        { 7, 0,
            [](Writer& w) {
                const Expr branch = sum({ w.R(1), w.R(2) });
                w.current(
                    0, quotient(product(w.source(0), branch), sum({ w.R(0), w.R(1), w.R(2) })));
                w.current(
                    1, quotient(product(w.source(0), w.R(0)), sum({ w.R(0), w.R(1), w.R(2) })));
                w.current(2, w.named("I2"));
            } },
        { 7, 1,
            [](Writer& w) {
                w.current(1, quotient(w.source(1), sum({ w.R(0), w.R(1), w.R(2) })));
                w.current(2, w.named("I2"));
                // One loop, driven out of m through R1 and R2 and back up through R0, against the
                // direction in which I1 is asked.
                w.current(0, negate(w.named("I2")));
            } },
    };
    return kRecipes;
}

constexpr std::array<const char*, 3> kPrimes { "'", "''", "'''" };

} // namespace

WorkedRow circuitWorkedRow(int circuitNumber, int row, const ExerciseValues& values,
    const std::array<AskedCurrents, kStepCount>& rows, const Locale& locale)
{
    // at() throws for a number outside the table, 0 included.
    const Circuit& circuit = kCircuits.at(static_cast<std::size_t>(circuitNumber - 1));
    const std::vector<int> steps = stepSources(circuit);
    Writer w(values, locale);
    if (row == kTotalRow) {
        // The sum of the steps' rows, each partial as the table shows it.
        WorkedRow total;
        for (std::size_t c = 0; c < kCurrentCount; ++c) {
            const std::string name = "I" + std::to_string(c + 1);
            std::string symbols;
            std::string numbers;
            for (std::size_t s = 0; s < steps.size(); ++s) {
                const double partial = rows[s][c];
                // The primes count the circuit's steps, not its sources: the first step gets one
                // prime whichever source acts.
                symbols += (s == 0 ? "" : " + ") + name + kPrimes[s];
                const std::string shown = w.quantity(partial, false, Unit::MilliAmpere);
                // A negative partial after the first is put in brackets, so 5 and -1 read as 5 +
                // (-1).
                numbers
                    += (s == 0 ? "" : " + ") + (s > 0 && partial < 0.0 ? "(" + shown + ")" : shown);
                total.currents[c] += partial;
            }
            if (!total.text.empty())
                total.text += '\r';
            total.text += name + " = " + symbols + " = " + numbers + " = "
                + w.quantity(total.currents[c], false, Unit::MilliAmpere);
        }
        return total;
    }
    if (row < 0 || row >= static_cast<int>(steps.size()))
        return {};
    const int acting = steps[static_cast<std::size_t>(row)];
    // The search does not stop at a match, so a pair listed twice would write both workings into
    // one row.
    for (const StepRecipe& recipe : recipes()) {
        if (recipe.circuit == circuitNumber && recipe.acting == acting)
            recipe.write(w);
    }
    return w.finish();
}
