/*
 * Takes each exercise through load, double-click, opening a row's fields and Reveal, then reads
 * the solution text that the recording surface holds. split cuts the text into lines and the lines
 * into sides, and Evaluator, a small recursive-descent parser, turns a side into a number. The
 * names it may meet sit in a map filled from the exercise's own values and extended row by row.
 * Two further tests check the wording of that text: separator and unit, the spaces at which a line
 * may break, and the order of the currents.
 */
#include "tests/exercisefixture.h"
#include "tools/scripteddraws.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The worked solutions read as arithmetic: every side of every equation, in symbols or in
// numbers, evaluates to the result at its end, and that result is the one the table shows.

namespace {

// In UTF-8 the minus sign takes three bytes and the other two take two each, so they are strings
// and the parser advances by their size, not by one character.
constexpr std::string_view kMinus = "\u2212";
constexpr std::string_view kTimes = "\u00b7";
constexpr std::string_view kNoBreakSpace = "\u00a0";

// Evaluates one side of an equation: numbers with a comma, the units mA, V and kOhm, written
// kOhm or kΩ (which multiply by one, since V / kOhm = mA), names from the table, + − · / and
// parentheses.
class Evaluator
{
public:
    Evaluator(std::string_view text, const std::map<std::string, double>& names)
        : m_text(text)
        , m_names(names)
    { }

    // The whole text has to be used up: "12 mA x" stops before the x and gives nullopt, as does an
    // empty text. The position is not reset, so an Evaluator serves for one call.
    std::optional<double> value()
    {
        const double result = sum();
        skipSpaces();
        if (!m_ok || m_at != m_text.size())
            return std::nullopt;
        return result;
    }

private:
    void skipSpaces()
    {
        while (m_at < m_text.size()) {
            if (m_text[m_at] == ' ')
                ++m_at;
            else if (m_text.substr(m_at).starts_with(kNoBreakSpace))
                m_at += kNoBreakSpace.size();
            else
                break;
        }
    }
    // Spaces before the token are used up even when it does not match, which does no harm, since
    // they carry no meaning here.
    bool take(std::string_view token)
    {
        skipSpaces();
        if (!m_text.substr(m_at).starts_with(token))
            return false;
        m_at += token.size();
        return true;
    }
    // Works from left to right: 12 − 5 + 2 goes 12, 7, 9. The first token that is neither sign
    // ends the loop and is left to the caller, such as a closing parenthesis.
    double sum()
    {
        double value = product();
        while (m_ok) {
            if (take("+"))
                value += product();
            else if (take(kMinus))
                value -= product();
            else
                break;
        }
        return value;
    }
    // Binds tighter than sum and also runs from left to right: −12 · 2,2 / 10,2 is −26,4 / 10,2,
    // about −2,588.
    double product()
    {
        double value = factor();
        while (m_ok) {
            if (take(kTimes))
                value *= factor();
            else if (take("/"))
                value /= factor();
            else
                break;
        }
        return value;
    }
    // A leading minus applies to the next factor alone. A unit is accepted after a number or a
    // name but not after a parenthesis; there it would stay unread and make value() fail.
    double factor()
    {
        if (take(kMinus))
            return -factor();
        if (take("(")) {
            const double value = sum();
            m_ok = m_ok && take(")");
            return value;
        }
        skipSpaces();
        double value = 0;
        if (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at]))) {
            // A comma is the one separator accepted, so the exercise has to be set up with ",". It
            // becomes a point because stod expects one in the "C" locale.
            std::string number;
            while (m_at < m_text.size()
                && (std::isdigit(static_cast<unsigned char>(m_text[m_at]))
                    || m_text[m_at] == ',')) {
                number += m_text[m_at] == ',' ? '.' : m_text[m_at];
                ++m_at;
            }
            value = std::stod(number);
        } else {
            std::string name;
            while (m_at < m_text.size()
                && (std::isalnum(static_cast<unsigned char>(m_text[m_at])) || m_text[m_at] == '\''))
                name += m_text[m_at++];
            const auto found = m_names.find(name);
            // Clearing m_ok stops the loops of the callers, and value() then gives nullopt instead
            // of a number computed with this 0.
            if (found == m_names.end()) {
                ADD_FAILURE() << "unknown name '" << name << "' in " << m_text;
                m_ok = false;
                return 0;
            }
            value = found->second;
        }
        // A unit after a number; a name is in its unit already.
        take("mA") || take("kOhm") || take("k\u03a9") || take("V");
        return value;
    }

    // Neither the text nor the map is copied; both have to outlive the Evaluator.
    std::string_view m_text;
    const std::map<std::string, double>& m_names;
    std::size_t m_at = 0;
    bool m_ok = true;
};

// Gives at least one part: a text without the separator comes back whole. The separator must not
// be empty, or start would stop advancing and the loop would not end.
std::vector<std::string> split(const std::string& text, std::string_view by)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(by, start);
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos)
            return parts;
        start = at + by.size();
    }
}

// Captions carry an ASCII hyphen, the solutions the real minus sign: "-2,59" becomes "−2,59".
std::string asShown(const std::string& caption)
{
    return caption.starts_with("-") ? std::string(kMinus) + caption.substr(1) : caption;
}

TEST(WorkedSolution, EverySideEvaluatesToTheResultTheTableShows)
{
    // A fixed seed, so that a failing exercise comes up again in the next run of the same build.
    std::mt19937 random(20261220);
    std::uniform_int_distribution<int> e6(0, 5);
    std::uniform_int_distribution<int> source(1, 24);
    for (int n = 0; n < 300; ++n) {
        ExerciseFixture f(drawsFor({ e6(random), e6(random), e6(random), e6(random), e6(random) },
                              { source(random), source(random), source(random) }),
            ",", ExerciseMode::Practice);
        f.exercise.Form_Load();
        f.exercise.Picture1_DblClick();
        const ExerciseValues& v = f.exercise.values();
        std::map<std::string, double> names { { "Iq", v.E[0] }, { "Uq1", v.E[1] },
            { "Uq2", v.E[2] } };
        for (int i = 0; i < 5; ++i)
            names["R" + std::to_string(i)] = v.R[static_cast<std::size_t>(i)];
        for (int row = 0; row < 4; ++row) {
            SCOPED_TRACE("exercise " + std::to_string(n) + ", row " + std::to_string(row));
            f.openFields(row);
            f.exercise.Reveal_Click();
            if (row < 3) {
                // Row 0 adds I1', row 1 I1'' and row 2 I1'''. They stay in the map, so the row of
                // the sums can refer to them.
                const std::string prime(static_cast<std::size_t>(row + 1), '\'');
                const auto r = static_cast<std::size_t>(row);
                names["I1" + prime] = v.I1[r];
                names["I2" + prime] = v.I2[r];
                names["I3" + prime] = v.I3[r];
            }
            std::map<std::string, int> currents;
            bool whyNotR0R1 = false;
            for (const std::string& line : split(f.surface.workedSolution(), "\r")) {
                // A sentence, not an equation, so it is kept from the parser; it must still turn
                // up in every row.
                if (line.starts_with("R0 und R1 ")) {
                    whyNotR0R1 = true;
                    continue;
                }
                const std::vector<std::string> sides = split(line, " = ");
                ASSERT_GE(sides.size(), 2U) << line;
                const std::string& result = sides.back();
                const auto shown = Evaluator(result, names).value();
                ASSERT_TRUE(shown) << line;
                // The first side is the name being worked out and the last is the result itself,
                // so the sides between them are compared. For −12 · 2,2 / 10,2 the value −2,588
                // lies 0,002 from the shown −2,59, inside the rounding.
                for (std::size_t s = 1; s + 1 < sides.size(); ++s) {
                    const auto side = Evaluator(sides[s], names).value();
                    ASSERT_TRUE(side) << sides[s] << " in " << line;
                    // The result is rounded to two decimals, and I3 is single precision.
                    EXPECT_NEAR(*side, *shown, 0.005 + 1e-5) << sides[s] << " in " << line;
                }
                const std::string& name = sides.front();
                if (name == "I1" || name == "I2" || name == "I3") {
                    ++currents[name];
                    const ControlName column = name == "I1" ? ControlName::cli1
                        : name == "I2"                      ? ControlName::cli2
                                                            : ControlName::cli3;
                    // Compared as text, so digits, sign and the no-break space before the unit
                    // must all match.
                    EXPECT_EQ(result, asShown(f.caption(column, row)) + "\u00a0mA") << line;
                } else {
                    EXPECT_EQ(name, "R2 + R3 + R4") << line;
                }
            }
            EXPECT_TRUE(whyNotR0R1);
            EXPECT_EQ(
                currents, (std::map<std::string, int> { { "I1", 1 }, { "I2", 1 }, { "I3", 1 } }));
        }
    }
}

// The exercise's decimal separator, and the unit as the drawing writes it: kOhm in German.
TEST(WorkedSolution, UsesTheExercisesDecimalSeparatorAndTheDrawingsUnit)
{
    // Separator and language vary independently: German with a point keeps kOhm, and English alone
    // brings the Ω. The divisor is 2,2 + 3,3 + 4,7 = 10,2.
    const std::pair<Locale, std::string> cases[] = {
        { Locale { Language::German, "." },
            "\u221212\u00a0mA \u00b7 2.2\u00a0kOhm / 10.2\u00a0kOhm = \u22122.59\u00a0mA" },
        { Locale { Language::German, "," },
            "\u221212\u00a0mA \u00b7 2,2\u00a0kOhm / 10,2\u00a0kOhm = \u22122,59\u00a0mA" },
        { Locale { Language::English, "." },
            "\u221212\u00a0mA \u00b7 2.2\u00a0k\u03a9 / 10.2\u00a0k\u03a9 = \u22122.59\u00a0mA" },
    };
    for (const auto& [locale, numbers] : cases) {
        ExerciseFixture f(workedExampleDraws(), locale, ExerciseMode::Practice);
        f.exercise.Form_Load();
        f.exercise.Picture1_DblClick();
        f.openFields(0);
        f.exercise.Reveal_Click();
        EXPECT_NE(f.surface.workedSolution().find(
                      "I2 = \u2212Iq \u00b7 R2 / (R2 + R3 + R4) = " + numbers),
            std::string::npos)
            << f.surface.workedSolution();
    }
}

} // namespace

namespace {

// A line may break at an ordinary space only: never between a number and its unit, nor between
// a minus sign and what it takes away. And every step names its currents in the table's order.
TEST(WorkedSolution, KeepsNumbersWithTheirUnitsAndMinusSignsAndListsI1I2I3)
{
    // The regex works on bytes, so the Ω and the minus stand as plain sequences, outside the
    // bracketed set, where their bytes would count singly.
    const std::regex breakable("[0-9] (mA|kOhm|k\u03a9|V)|\u2212 ");
    std::mt19937 random(31);
    std::uniform_int_distribution<int> e6(0, 5);
    std::uniform_int_distribution<int> source(1, 24);
    for (int n = 0; n < 50; ++n) {
        ExerciseFixture f(drawsFor({ e6(random), e6(random), e6(random), e6(random), e6(random) },
                              { source(random), source(random), source(random) }),
            ",", ExerciseMode::Practice);
        f.exercise.Form_Load();
        f.exercise.Picture1_DblClick();
        for (int row = 0; row < 4; ++row) {
            f.openFields(row);
            f.exercise.Reveal_Click();
            const std::string& solution = f.surface.workedSolution();
            EXPECT_FALSE(std::regex_search(solution, breakable)) << solution;
            std::vector<std::string> currents;
            // Sentences and the resistor sum start with R and drop out. Comparing the list checks
            // the order as well as the number of the currents.
            for (const std::string& line : split(solution, "\r"))
                if (line.starts_with("I"))
                    currents.push_back(line.substr(0, 2));
            EXPECT_EQ(currents, (std::vector<std::string> { "I1", "I2", "I3" })) << solution;
        }
    }
}

} // namespace
