/*
 * Holds the node equations of each circuit as data and uses the same data both to check the
 * student's currents and to print the equations. A side is a list of signed terms that is either
 * summed up or written out, so the check and the text cannot drift apart. nodeRuleReminder ties
 * the two together: it tests the equations of a circuit and, if one fails, lists them in a
 * reminder.
 */
#include "logic/noderules.h"

#include "logic/answer.h"
#include "logic/circuits.h"
#include "logic/practicewording.h"
#include "scene/texts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Indexed by NodeTerm::quantity: the asked currents by column, then Iq in the place of kIqTerm.
constexpr std::array<std::string_view, kCurrentCount + 1> kQuantityNames { "I1", "I2", "I3", "Iq" };

constexpr NodeTerm plus(int quantity)
{
    return { .sign = 1, .quantity = quantity };
}

constexpr NodeTerm minus(int quantity)
{
    return { .sign = -1, .quantity = quantity };
}

// Has to stand before kEquations, which copies it while it is being initialised; objects in one
// source file are initialised in the order of their definitions.
const NodeEquation kSumOfAsked { { plus(0), plus(1), plus(2) } };

// Circuit N at N - 1. In circuit 3 the current source drives its current through R2 alone; in
// circuit 7 R1 and R2 lie in one branch.
const std::array<std::vector<NodeEquation>, kCircuits.size()> kEquations { {
    { kSumOfAsked },
    { kSumOfAsked },
    { kSumOfAsked, NodeEquation { { plus(1) }, { plus(kIqTerm) } } },
    {},
    { NodeEquation { { plus(0), plus(1), plus(2), plus(kIqTerm) } } },
    { NodeEquation { { plus(1), plus(kIqTerm), minus(2) } } },
    { NodeEquation { { plus(0), plus(1), minus(kIqTerm) } },
        NodeEquation { { plus(1) }, { plus(2) } } },
} };

std::string sideText(const std::vector<NodeTerm>& terms)
{
    if (terms.empty())
        return "0";
    std::string text;
    for (const NodeTerm& term : terms) {
        if (!text.empty())
            text += term.sign < 0 ? " \u2212 " : " + ";
        else if (term.sign < 0)
            text += "\u2212";
        text += kQuantityNames[static_cast<std::size_t>(term.quantity)];
    }
    return text;
}

// Iq is passed separately because its index lies one past the end of values. An empty side sums to
// 0. For circuit 6 with I2 = -1, I3 = 4 and iq = 5 the left side is -1 + 5 - 4 = 0, so the
// equation holds.
double sideValue(
    const std::vector<NodeTerm>& terms, const std::array<double, kCurrentCount>& values, double iq)
{
    double sum = 0.0;
    for (const NodeTerm& term : terms) {
        const double value
            = term.quantity == kIqTerm ? iq : values[static_cast<std::size_t>(term.quantity)];
        sum += term.sign * value;
    }
    return sum;
}

// Both sides must be searched: circuit 3 has Iq on the right, circuits 5 to 7 on the left.
bool usesIq(const NodeEquation& equation)
{
    const auto isIq = [](const NodeTerm& term) { return term.quantity == kIqTerm; };
    return std::ranges::any_of(equation.left, isIq) || std::ranges::any_of(equation.right, isIq);
}

} // namespace

// A number outside the table, 0 included, makes at() throw std::out_of_range. Circuit 4 is in the
// table with an empty list.
const std::vector<NodeEquation>& nodeEquations(int circuitNumber)
{
    return kEquations.at(static_cast<std::size_t>(circuitNumber - 1));
}

std::string equationText(const NodeEquation& equation)
{
    return sideText(equation.left) + " = " + sideText(equation.right);
}

// The difference of the two sides is held against 0, so the tolerance applies to what is left over
// from the whole equation, not to each current.
bool satisfies(
    const NodeEquation& equation, const std::array<double, kCurrentCount>& values, double iq)
{
    return matchesWithinTolerance(
        sideValue(equation.left, values, iq) - sideValue(equation.right, values, iq), 0.0);
}

std::optional<std::string> nodeRuleReminder(int circuitNumber,
    const std::array<double, kCurrentCount>& values, double iq, Language language)
{
    const std::vector<NodeEquation>& equations = nodeEquations(circuitNumber);
    // For an empty list all_of is true, so circuit 4 never gets a reminder.
    const bool allHold = std::ranges::all_of(
        equations, [&](const NodeEquation& equation) { return satisfies(equation, values, iq); });
    if (allHold)
        return std::nullopt;
    if (circuitNumber == 1)
        return std::string(textFor(TextId::NodeRuleReminder, language));
    std::string listed;
    // Lists all equations of the circuit, also those the values fit, so the reminder does not tell
    // which one is broken.
    for (const NodeEquation& equation : equations) {
        if (!listed.empty())
            listed += textFor(TextId::NodeRulesJoin, language);
        listed += equationText(equation);
    }
    // The value of Iq is added once, after the equations, rounded to a whole number, and only if
    // an equation names it.
    if (std::ranges::any_of(equations, usesIq))
        listed += fillIn(textFor(TextId::NodeRulesIqValue, language),
            { { "Iq", std::to_string(std::lround(iq)) } });
    return fillIn(textFor(TextId::NodeRulesReminder, language), { { "Equations", listed } });
}
