#pragma once

#include "logic/circuitworking.h"
#include "logic/exercise.h"
#include "logic/numberformat.h"
#include "logic/practicewording.h"
#include "scene/texts.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

// The formulas of the worked solutions as trees, each written three ways: in symbols, with the
// exercise's numbers and units, and as its result. Their value is computed from the same tree,
// so a written formula cannot give another number than the one it shows.
namespace worked {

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

inline Expr sum(std::vector<Expr> parts)
{
    return { .kind = Expr::Kind::Sum, .parts = std::move(parts) };
}
inline Expr product(Expr a, Expr b)
{
    return { .kind = Expr::Kind::Product, .parts = { std::move(a), std::move(b) } };
}
inline Expr quotient(Expr a, Expr b)
{
    return { .kind = Expr::Kind::Quotient, .parts = { std::move(a), std::move(b) } };
}
inline Expr negate(Expr a)
{
    return { .kind = Expr::Kind::Negate, .parts = { std::move(a) } };
}

inline double valueOf(const Expr& e)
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

} // namespace worked
