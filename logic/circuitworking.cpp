#include "logic/circuitworking.h"

#include "logic/circuits.h"
#include "logic/exercise.h"
#include "logic/numberformat.h"
#include "logic/practicewording.h"
#include "scene/texts.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

namespace {

enum class Unit { None, KiloOhm, MilliAmpere, Volt };

// A formula as a tree: a named quantity with its value, or a sum, product, quotient or negation.
struct Expr
{
    enum class Kind { Leaf, Sum, Product, Quotient, Negate } kind = Kind::Leaf;
    std::string symbol {};
    double value = 0.0;
    Unit unit = Unit::KiloOhm;
    bool exact = true; // an exercise's own number, written in full; a result has two decimals
    std::vector<Expr> parts {};
};

Expr sum(std::vector<Expr> parts)
{
    return { .kind = Expr::Kind::Sum, .parts = std::move(parts) };
}
Expr product(Expr a, Expr b)
{
    return { .kind = Expr::Kind::Product, .parts = { std::move(a), std::move(b) } };
}
Expr quotient(Expr a, Expr b)
{
    return { .kind = Expr::Kind::Quotient, .parts = { std::move(a), std::move(b) } };
}
Expr negate(Expr a)
{
    return { .kind = Expr::Kind::Negate, .parts = { std::move(a) } };
}

double valueOf(const Expr& e)
{
    switch (e.kind) {
    case Expr::Kind::Leaf:
        return e.value;
    case Expr::Kind::Sum: {
        double s = 0.0;
        for (const Expr& p : e.parts)
            s += valueOf(p);
        return s;
    }
    case Expr::Kind::Product:
        return valueOf(e.parts[0]) * valueOf(e.parts[1]);
    case Expr::Kind::Quotient:
        return valueOf(e.parts[0]) / valueOf(e.parts[1]);
    case Expr::Kind::Negate:
        return -valueOf(e.parts[0]);
    }
    return 0.0;
}

// One line of a worked solution: a quantity and its formula, or a sentence on a resistor.
struct Line
{
    std::string target;
    Expr formula {};
    Unit unit = Unit::MilliAmpere;
    int asked = -1; // the asked current the line gives, if any
    TextId reason = TextId::WorkedInOpenBranch; // for a line without a formula
    std::string resistor {};
    bool sentence = false;
};

class Writer
{
public:
    Writer(const ExerciseValues& values, const Locale& locale)
        : m_values(values)
        , m_locale(locale)
    {
        std::string_view kiloOhm = textFor(TextId::UnitKiloOhm, locale.language);
        kiloOhm.remove_prefix(std::min(kiloOhm.find_first_not_of(' '), kiloOhm.size()));
        m_kiloOhm = kiloOhm;
    }

    Expr R(int i) const
    {
        return { .symbol = "R" + std::to_string(i), .value = m_values.R[std::size_t(i)] };
    }
    Expr source(int s) const
    {
        constexpr std::array<const char*, kSourceCount> kNames { "Iq", "Uq1", "Uq2" };
        return { .symbol = kNames[std::size_t(s)],
            .value = double(m_values.E[std::size_t(s)]),
            .unit = s == kCurrentSource ? Unit::MilliAmpere : Unit::Volt };
    }
    // A quantity an earlier line gave.
    Expr named(const std::string& symbol) const
    {
        const auto found = std::ranges::find(m_lines, symbol, &Line::target);
        return {
            .symbol = symbol, .value = valueOf(found->formula), .unit = found->unit, .exact = false
        };
    }

    void resistance(const std::string& target, Expr formula)
    {
        m_lines.push_back(
            { .target = target, .formula = std::move(formula), .unit = Unit::KiloOhm });
    }
    void voltage(const std::string& target, Expr formula)
    {
        m_lines.push_back({ .target = target, .formula = std::move(formula), .unit = Unit::Volt });
    }
    void current(int asked, Expr formula)
    {
        m_lines.push_back({ .target = "I" + std::to_string(asked + 1),
            .formula = std::move(formula),
            .asked = asked });
    }
    // An asked current that is zero, with the reason.
    void zero(int asked, TextId reason, int resistor)
    {
        m_lines.push_back({ .target = "I" + std::to_string(asked + 1),
            .formula = { .value = 0.0, .unit = Unit::MilliAmpere },
            .asked = asked,
            .reason = reason,
            .resistor = "R" + std::to_string(resistor) });
    }
    void note(TextId reason, int resistor)
    {
        m_lines.push_back({ .target = {},
            .reason = reason,
            .resistor = "R" + std::to_string(resistor),
            .sentence = true });
    }

    WorkedRow finish() const
    {
        WorkedRow row;
        for (const Line& line : m_lines) {
            if (!row.text.empty())
                row.text += '\r';
            row.text += lineText(line);
            if (line.asked >= 0)
                row.currents[std::size_t(line.asked)] = valueOf(line.formula);
        }
        return row;
    }

    std::string number(double value, bool exact) const
    {
        std::string text = exact ? FormatGeneral(value, m_locale.decimalSeparator)
                                 : FormatFixed2(value, m_locale.decimalSeparator);
        if (text == "-0" + m_locale.decimalSeparator + "00")
            text.erase(0, 1);
        if (!text.empty() && text.front() == '-')
            text.replace(0, 1, "\u2212");
        return text;
    }
    std::string unitText(Unit unit) const
    {
        switch (unit) {
        case Unit::None:
            return {};
        case Unit::KiloOhm:
            return m_kiloOhm;
        case Unit::MilliAmpere:
            return "mA";
        case Unit::Volt:
            return "V";
        }
        return {};
    }
    std::string quantity(double value, bool exact, Unit unit) const
    {
        if (unit == Unit::None)
            return number(value, exact);
        return number(value, exact) + "\u00a0" + unitText(unit);
    }

private:
    // The formula written out: in symbols, or with the numbers and units in their place.
    std::string render(const Expr& e, bool numbers, bool inner) const
    {
        switch (e.kind) {
        case Expr::Kind::Leaf: {
            if (!numbers)
                return e.symbol;
            const std::string text = quantity(e.value, e.exact, e.unit);
            return inner && e.value < 0.0 ? "(" + text + ")" : text;
        }
        case Expr::Kind::Sum: {
            std::string text;
            for (const Expr& p : e.parts)
                text += (text.empty() ? "" : " + ") + render(p, numbers, true);
            return inner ? "(" + text + ")" : text;
        }
        case Expr::Kind::Product:
            return render(e.parts[0], numbers, true) + " · " + render(e.parts[1], numbers, true);
        case Expr::Kind::Quotient: {
            const Expr& d = e.parts[1];
            const bool wrap = d.kind != Expr::Kind::Leaf && d.kind != Expr::Kind::Sum;
            const std::string denominator = render(d, numbers, true);
            return render(e.parts[0], numbers, true) + " / "
                + (wrap ? "(" + denominator + ")" : denominator);
        }
        case Expr::Kind::Negate:
            return "\u2212" + render(e.parts[0], numbers, true);
        }
        return {};
    }

    std::string lineText(const Line& line) const
    {
        const Language language = m_locale.language;
        if (line.sentence)
            return fillIn(textFor(line.reason, language), { { "Resistor", line.resistor } });
        const std::string result = quantity(valueOf(line.formula), false, line.unit);
        if (!line.resistor.empty())
            return line.target + " = " + result + ": "
                + fillIn(textFor(line.reason, language), { { "Resistor", line.resistor } });
        const std::string symbols = render(line.formula, false, false);
        const std::string numbers = render(line.formula, true, false);
        std::string text = line.target + " = " + symbols;
        // A quantity the exercise gives stands as it is: "I2 = Iq = 4 mA".
        if (line.formula.kind == Expr::Kind::Leaf)
            return text + " = " + numbers;
        if (numbers != result)
            text += " = " + numbers;
        return text + " = " + result;
    }

    const ExerciseValues& m_values;
    const Locale& m_locale;
    std::string m_kiloOhm;
    std::vector<Line> m_lines;
};

// a + b · c / (b + c): a resistance in series with two in parallel.
Expr seriesParallel(Expr a, const Expr& b, const Expr& c)
{
    return sum({ std::move(a), quotient(product(b, c), sum({ b, c })) });
}

// The current fed times the other branch's resistance over both, written in the order of their
// names.
Expr divider(Expr fed, const Expr& other, const Expr& own)
{
    Expr both = other.symbol < own.symbol ? sum({ other, own }) : sum({ own, other });
    return quotient(product(std::move(fed), other), std::move(both));
}

// The voltage source's current through R0 + R1 || R2 of the T network, then divided: the source
// at resistor near, the two other branches far1 (asked f1) and far2 (asked f2).
void tNetwork(Writer& w, int source, int near, int asked, int far1, int f1, int far2, int f2)
{
    w.resistance("Rg", seriesParallel(w.R(near), w.R(far1), w.R(far2)));
    w.current(asked, quotient(w.source(source), w.named("Rg")));
    const Expr fed = w.named("I" + std::to_string(asked + 1));
    w.current(f1, negate(divider(fed, w.R(far2), w.R(far1))));
    w.current(f2, negate(divider(fed, w.R(far1), w.R(far2))));
}

using Recipe = std::function<void(Writer&)>;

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
                w.current(0, divider(w.named("I2"), w.R(1), w.R(0)));
            } },
        { 5, 0,
            [](Writer& w) {
                const Expr one { .symbol = "1", .value = 1.0, .unit = Unit::None };
                const auto conductance = [&](int i) { return quotient(one, w.R(i)); };
                w.voltage("UK",
                    quotient(w.source(0), sum({ conductance(0), conductance(1), conductance(2) })));
                w.current(0, negate(quotient(w.named("UK"), w.R(0))));
                w.current(1, negate(quotient(w.named("UK"), w.R(2))));
                w.current(2, negate(quotient(w.named("UK"), w.R(1))));
                w.note(TextId::WorkedInSeriesWithCurrentSource, 3);
            } },
        { 5, 1,
            [](Writer& w) {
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
                symbols += (s == 0 ? "" : " + ") + name + kPrimes[s];
                const std::string shown = w.quantity(partial, false, Unit::MilliAmpere);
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
    for (const StepRecipe& recipe : recipes()) {
        if (recipe.circuit == circuitNumber && recipe.acting == acting)
            recipe.write(w);
    }
    return w.finish();
}
