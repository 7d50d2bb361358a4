/*
 * Drives an exercise through the same calls a user's clicks make, presses for hints, and reads the
 * result back from the recording surface. The shown hints are one text whose rungs are separated
 * by '\r', so the tests split it and look at the last part or at all of them. Numbers are cut out
 * of the rung's wording and compared with a circuit analysis fed from the same exercise values.
 * The calls have a fixed order: load, double-click on the panel, then for each step the
 * replacement before the answer fields, and the partial rows before the total. Random exercises
 * come from engines with fixed seeds, so a failure comes back on a rerun.
 */
#include "logic/circuits.h"
#include "logic/exercise.h"
#include "logic/hintladder.h"
#include "logic/randomsource.h"
#include "logic/recordingsurface.h"
#include "scene/texts.h"
#include "tests/circuitanalysis.h"
#include "tests/exercisefixture.h"
#include "tools/scripteddraws.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

// "Tipp": the order of its rungs, their numbers against an analysis of each circuit written here,
// the rungs on a checked mistake, and where it does nothing.

namespace {

// The language changes with each exercise, so every circuit gets 100 in German and 100 in English.
constexpr int kExercisesPerCircuit = 200;
// Half a unit of the second decimal the rungs show, and a little for the float of circuit 1's I3.
constexpr double kShownTolerance = 0.005 + 1e-6;

// Splits at '\r'. An empty text has no parts, but a text ending in '\r' has an empty last part.
// "a\rb" gives "a" for start 0, then "b" for start 2; start becomes 4, past the size of 3, and the
// loop ends.
std::vector<std::string> paragraphs(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        // Without a further '\r', find gives npos; the minimum makes that the end of the text, so
        // the last part is taken and start + 1 cannot wrap round to 0.
        const std::size_t end = std::min(text.find('\r', start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// A text without the separator comes back whole, so callers can use it on rungs that may or may
// not have a leading clause.
std::string afterLast(const std::string& text, const std::string& separator)
{
    const std::size_t at = text.rfind(separator);
    return at == std::string::npos ? text : text.substr(at + separator.size());
}

// "−2,59 mA" or "(−2,59 mA)" as a number, in the locale's separator.
double shownNumber(std::string text, const std::string& separator)
{
    // Whatever follows a colon is explanation and must not reach the number. Without a colon, find
    // gives npos and the whole text stays.
    text = text.substr(0, text.find(':'));
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The minus sign U+2212 takes three bytes in UTF-8: two are skipped here and the third by
        // the loop's own step.
        if (text.compare(i, 3, "\u2212") == 0) {
            plain += '-';
            i += 2;
        } else if (text.compare(i, separator.size(), separator) == 0) {
            plain += '.';
            i += separator.size() - 1;
        } else if ((text[i] >= '0' && text[i] <= '9') || text[i] == '-') {
            // Digits and the ASCII minus pass unchanged; the typographic minus and the separator
            // were turned into '-' and '.' above, the forms std::stod reads.
            plain += text[i];
        } else if (text[i] == ' ' || text[i] == '(') {
            continue;
        } else {
            break;
        }
    }
    // Throws when no digit was found, so a rung without a number fails the test instead of
    // counting as 0.
    return std::stod(plain);
}

std::string text(TextId id, Language language)
{
    return std::string(textFor(id, language));
}

// A fresh exercise on the circuit from draws of a fixed seed, German and English by turns.
struct RandomExercise
{
    // The engine is taken by reference and moves on with each exercise, so an exercise depends on
    // the seed and on all those built before it. The two calls in the body bring it to where the
    // first step can be clicked.
    RandomExercise(int circuit, std::mt19937& engine, bool english)
        : fixture(drawsFrom(engine),
            english ? Locale { Language::English, "." } : Locale { Language::German, "," },
            ExerciseMode::Practice, circuit)
    {
        fixture.exercise.Form_Load();
        fixture.exercise.Picture1_DblClick();
    }

    // Static because it runs in the initializer list, before the fixture exists.
    static std::vector<double> drawsFrom(std::mt19937& engine)
    {
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        // The same number of draws is taken for every exercise, however many of them it uses, so
        // the engine moves on evenly.
        std::vector<double> draws(16);
        for (double& draw : draws)
            draw = uniform(engine);
        return draws;
    }

    // Solves the exercise as it stands now with only the given source acting; 0 is Iq, 1 is Uq1
    // and 2 is Uq2. The values are read again at each call, so nothing goes stale when the
    // exercise changes.
    StepAnalysis analysis(int acting) const
    {
        const ExerciseValues& v = fixture.exercise.values();
        std::array<double, 3> E {};
        std::array<double, 5> R {};
        for (std::size_t i = 0; i < E.size(); ++i)
            E[i] = v.E[i];
        // A resistor whose value is not positive goes in as 1.0, so that the analysis never meets
        // a resistance of zero.
        for (std::size_t i = 0; i < R.size(); ++i)
            R[i] = v.R[i] > 0.0 ? v.R[i] : 1.0;
        return analyseStep(fixture.exercise.circuit(), E, R, acting);
    }

    // The current that column c of the table asks for, counted in the direction the circuit gives
    // for it; the sign matters, since the rungs show signed values.
    double asked(const StepAnalysis& step, std::size_t column) const
    {
        const AskedCurrent& a = fixture.exercise.circuit().asked[column];
        return step.current(a.resistor, a.from, a.to);
    }

    // Hints until the row closes, each press's newest rung.
    std::vector<std::string> climb(int row)
    {
        std::vector<std::string> rungs;
        const ControlId field { ControlName::cli1, row };
        // The row's first field stands for the whole row. The limit of 20 presses ends the loop if
        // the row never closes, and the caller's check on the rungs then fails instead of hanging.
        for (int press = 0; press < 20 && fixture.surface.isAnswerFieldOpen(field); ++press) {
            fixture.exercise.Hint_Click();
            // The press that closes the row fills in the solution and puts the hints away, so
            // there is no rung to collect from it.
            if (fixture.surface.isAnswerFieldOpen(field))
                rungs.push_back(paragraphs(fixture.surface.hints()).back());
        }
        return rungs;
    }

    // Public, as the tests work the exercise and its surface directly between calls of the helpers
    // above.
    ExerciseFixture fixture;
};

TEST(Hints, StepRungsClimbFromTheCircuitThroughEachFieldsFormulaToItsNumbers)
{
    std::mt19937 engine(20270105);
    for (const Circuit& circuit : kCircuits) {
        // The position in the array, counted from 1. This needs the loop variable to be a
        // reference: the address of a copy would give a meaningless difference.
        const int number = int(&circuit - kCircuits.data()) + 1;
        const std::vector<int> steps = stepSources(circuit);
        for (int i = 0; i < kExercisesPerCircuit; ++i) {
            RandomExercise e(number, engine, i % 2 == 1);
            const Language language = e.fixture.exercise.locale().language;
            const std::string& separator = e.fixture.exercise.locale().decimalSeparator;
            // The rows have to be taken in order, and climb leaves each one finished, which is
            // what makes the next step button count.
            for (std::size_t row = 0; row < steps.size(); ++row) {
                e.fixture.exercise.Label1_Click(int(row));
                e.fixture.exercise.Reveal_Click(); // the replacement: the row's fields open
                const StepAnalysis step = e.analysis(steps[row]);
                const std::vector<std::string> rungs = e.climb(int(row));
                const std::string where = "circuit " + std::to_string(number) + " row "
                    + std::to_string(row) + " exercise " + std::to_string(i);
                ASSERT_FALSE(rungs.empty()) << where;
                EXPECT_EQ(rungs[0], text(*stepPathText(number, steps[row]), language)) << where;
                // The next rung to look at. The path is rung 0; each column then uses up two
                // rungs, or one if its current is zero for a reason. Three columns with formulas
                // make 7 rungs in all.
                std::size_t at = 1;
                for (std::size_t c = 0; c < kCurrentCount; ++c) {
                    // Checked before each read, so that a ladder that is too short gives a failure
                    // with its place and not a read past the end.
                    ASSERT_LT(at, rungs.size()) << where;
                    std::string numbers = rungs[at++];
                    const std::string own = "I" + std::to_string(c + 1) + " = ";
                    // A rung without a unit is the formula in symbols; the next is the same
                    // formula with the numbers. A current zero for a reason has only its line.
                    const bool symbolsFirst = numbers.find("\u00a0") == std::string::npos;
                    if (symbolsFirst) {
                        // A rung may begin with a remark closed by "; ". Only what follows the
                        // last one is the equation that starts with the current's name.
                        const std::string symbols = afterLast(numbers, "; ");
                        EXPECT_TRUE(symbols.starts_with(own)) << where << ": " << symbols;
                        ASSERT_LT(at, rungs.size()) << where;
                        numbers = rungs[at++];
                        EXPECT_TRUE(afterLast(numbers, "; ").starts_with(symbols))
                            << where << ": " << numbers;
                    }
                    const std::string line = afterLast(numbers, "; ");
                    EXPECT_TRUE(line.starts_with(own)) << where << ": " << numbers;
                    // Only a line without a formula comes without its symbols first.
                    if (!symbolsFirst) {
                        // The first and the last " = " are the same one, so the line holds a
                        // single equals sign: a name and its value, with no formula between them.
                        EXPECT_EQ(line.find(" = "), line.rfind(" = ")) << where << ": " << line;
                    }
                    // The result stands after the last " = ". In the worked example that is −2,59
                    // for an exact −12 · 2.2 / 10.2 = −2.588, which is 0.002 away and within the
                    // tolerance.
                    const double shown = shownNumber(afterLast(numbers, " = "), separator);
                    EXPECT_NEAR(shown, e.asked(step, c), kShownTolerance)
                        << where << ": " << numbers;
                }
                // Then the row's solution, with the hints put away.
                EXPECT_EQ(at, rungs.size()) << where;
                EXPECT_EQ(e.fixture.surface.hints(), "") << where;
                EXPECT_EQ(e.fixture.surface.feedback(), text(TextId::Revealed, language));
            }
        }
    }
}

TEST(Hints, TotalRungsGiveTheRuleThenEachColumnsSumOfTheTablesPartials)
{
    std::mt19937 engine(5012027);
    for (const Circuit& circuit : kCircuits) {
        const int number = int(&circuit - kCircuits.data()) + 1;
        const std::vector<int> steps = stepSources(circuit);
        for (int i = 0; i < kExercisesPerCircuit; ++i) {
            // Here the even exercises are the English ones, the other way round from the test of
            // the step rungs.
            RandomExercise e(number, engine, i % 2 == 0);
            const Language language = e.fixture.exercise.locale().language;
            const std::string& separator = e.fixture.exercise.locale().decimalSeparator;
            for (std::size_t row = 0; row < steps.size(); ++row) {
                e.fixture.exercise.Label1_Click(int(row));
                // The first press solves the replacement and opens the fields, the second fills
                // the row. Both are needed in each row, since the total's sums are built from
                // finished partials.
                e.fixture.exercise.Reveal_Click();
                e.fixture.exercise.Reveal_Click();
            }
            e.fixture.exercise.Label1_Click(kTotalRow);
            const std::vector<std::string> rungs = e.climb(kTotalRow);
            const std::string where
                = "circuit " + std::to_string(number) + " exercise " + std::to_string(i);
            // The rule and one sum for each column. Unlike a step, the total has no separate rung
            // in symbols.
            ASSERT_EQ(rungs.size(), 1 + kCurrentCount) << where;
            EXPECT_EQ(rungs[0], text(TextId::HintTotalRule, language));
            for (std::size_t c = 0; c < kCurrentCount; ++c) {
                const std::string& sum = rungs[1 + c];
                const std::string own = "I" + std::to_string(c + 1) + " = ";
                ASSERT_TRUE(sum.starts_with(own)) << where << ": " << sum;
                std::vector<std::string> terms;
                std::string rest = sum.substr(own.size());
                // Cuts the sum at each " + ". "a + b + c" gives a and b here and leaves c, which
                // is added after the loop.
                for (std::size_t plus = rest.find(" + "); plus != std::string::npos;
                     plus = rest.find(" + ")) {
                    terms.push_back(rest.substr(0, plus));
                    rest = rest.substr(plus + 3);
                }
                // The last term keeps whatever follows it in the rung, such as an equals sign and
                // the result; shownNumber stops before that.
                terms.push_back(rest);
                // One term for each step, in the order of the steps. A partial of zero has to
                // appear as a term too, or the pairing by index below would slip.
                ASSERT_EQ(terms.size(), steps.size()) << where << ": " << sum;
                for (std::size_t s = 0; s < steps.size(); ++s)
                    EXPECT_NEAR(shownNumber(terms[s], separator), e.asked(e.analysis(steps[s]), c),
                        kShownTolerance)
                        << where << ": " << sum;
            }
            EXPECT_EQ(e.fixture.surface.feedback(), text(TextId::Revealed, language)) << where;
        }
    }
}

// The replacement's rungs: the rule, then each idle source not yet right by its symbol and what
// it becomes, passing over one already right, then the replacement's solution.
TEST(Hints, ReplacementRungsGiveTheRuleThenEachIdleSourceNotYetRight)
{
    // Indexed by source number, in the same order as the values E of the exercise.
    constexpr std::array<const char*, kSourceCount> kSymbols { "Iq", "Uq1", "Uq2" };
    for (const Circuit& circuit : kCircuits) {
        const int number = int(&circuit - kCircuits.data()) + 1;
        const std::vector<int> steps = stepSources(circuit);
        for (std::size_t row = 0; row < steps.size(); ++row) {
            // Once with no replacement chosen, and once with the first idle source already set
            // right.
            for (const bool firstRight : { false, true }) {
                ExerciseFixture f(workedExampleDraws(), Locale { Language::German, "," },
                    ExerciseMode::Practice, number);
                f.exercise.Form_Load();
                f.exercise.Picture1_DblClick();
                for (std::size_t earlier = 0; earlier < row; ++earlier) {
                    f.exercise.Label1_Click(int(earlier));
                    f.exercise.Reveal_Click();
                    f.exercise.Reveal_Click();
                }
                f.exercise.Label1_Click(int(row));
                // The circuit's sources except the acting one. The use of front() below relies on
                // there being at least one, so on circuits with two or more sources.
                std::vector<int> idle;
                for (const int s : steps) {
                    if (s != steps[row])
                        idle.push_back(s);
                }
                // The choice is only set, not checked: the ladder has to pass over a source by
                // what is chosen now. Source 0 is right when open, the other two when shorted.
                if (firstRight)
                    f.exercise.Replace_Change(
                        idle.front(), idle.front() == 0 ? Replacement::Open : Replacement::Short);
                // The whole text is compared, not just the newest rung, so the order, the
                // separators and the absence of other lines are all held.
                std::string expected = text(TextId::HintReplacementRule, Language::German);
                for (const int s : idle) {
                    if (firstRight && s == idle.front())
                        continue;
                    expected += std::string("\r") + kSymbols[std::size_t(s)]
                        + (s == 0 ? " ruht: Ersetzen Sie sie durch eine Unterbrechung."
                                  : " ruht: Ersetzen Sie sie durch einen Kurzschluss.");
                }
                // With two idle sources this is 3 rungs, or 2 when the first is already right.
                const std::size_t rungs = paragraphs(expected).size();
                for (std::size_t press = 0; press < rungs; ++press)
                    f.exercise.Hint_Click();
                const std::string where
                    = "circuit " + std::to_string(number) + " row " + std::to_string(row);
                EXPECT_EQ(f.surface.hints(), expected) << where;
                ASSERT_TRUE(f.exercise.replacementStep()) << where;
                // One press past the last rung solves the replacement and moves on to the answer
                // fields.
                f.exercise.Hint_Click();
                EXPECT_FALSE(f.exercise.replacementStep()) << where;
                EXPECT_EQ(f.surface.hints(), "") << where;
                EXPECT_EQ(f.surface.feedback(), text(TextId::ReplacementRevealed, Language::German))
                    << where;
                // The press that brought the solution counts as a hint as well.
                EXPECT_EQ(f.exercise.hintsTaken(), int(rungs) + 1) << where;
            }
        }
    }
}

// After a check that names a mistake in I2 of the worked example's first step, the rung on that
// mistake comes before I2's formula. Step 1: I1 = 12, I2 = -2,59, I3 = -9,41 mA.
TEST(Hints, ACheckedMistakeGetsItsRungBeforeTheFieldsFormula)
{
    // What is typed for I2, the kind of mistake it must be taken for, and the rung that has to
    // follow from it.
    struct Case
    {
        const char* typed;
        AnswerKind kind;
        const char* rung;
    };
    // The right value is −12 · 2.2 / 10.2 = −2.588 mA. Without its sign that is 2,59, in ampere
    // −0,00259, in microampere −2588. With the other branch's 8.0 kOhm in the numerator it is −12
    // · 8.0 / 10.2 = −9,41, the same number as I3.
    const Case cases[] = {
        { "2,59", AnswerKind::Sign,
            "I2 zählt positiv, wenn der Strom durch R3 in den oberen mittleren Knoten fließt: "
            "Fließt er heraus, ist I2 negativ." },
        { "-0,00259", AnswerKind::Unit,
            "Geben Sie I2 in Milliampere (mA) an, nicht in Ampere (A): 1\u00a0A = "
            "1000\u00a0mA." },
        { "-2588", AnswerKind::UnitMicro,
            "Geben Sie I2 in Milliampere (mA) an, nicht in Mikroampere (µA): 1\u00a0mA = "
            "1000\u00a0µA." },
        { "-9,41", AnswerKind::Divider,
            "I2 ist der Strom durch R3: Beim Stromteiler steht der Widerstand des anderen Zweigs "
            "im Zähler, nicht R3." },
        // Uq1 opened instead of shorted: all of Iq goes through R3 and R4.
        { "-12", AnswerKind::Replacement, "Uq1 ruht: Ersetzen Sie sie durch einen Kurzschluss." },
    };
    for (const Case& c : cases) {
        ExerciseFixture f(workedExampleDraws(), ",", ExerciseMode::Practice);
        f.exercise.Form_Load();
        f.exercise.Picture1_DblClick();
        // Opens the fields without a hint or a solution, so the count of hints below comes from
        // the answer phase alone.
        f.openFields(0);
        f.exercise.Answer_Change({ ControlName::cli1, 0 }, "12");
        f.exercise.Answer_Change({ ControlName::cli2, 0 }, c.typed);
        f.exercise.Answer_Change({ ControlName::cli3, 0 }, "-9,41");
        // Entry 1 is I2. The verdict is there before the check, and is asserted first so that a
        // wrong classification is not mistaken for a wrong rung.
        ASSERT_EQ(f.exercise.answerVerdicts()[1].second, c.kind) << c.typed;
        f.exercise.Check_Click();
        // The four presses give the path, the mistake, the formula and its numbers. I1 has no
        // rung, since its answer is already right.
        for (int press = 0; press < 4; ++press)
            f.exercise.Hint_Click();
        const std::vector<std::string> rungs = paragraphs(f.surface.hints());
        ASSERT_EQ(rungs.size(), 4U) << c.typed;
        EXPECT_EQ(rungs[0], text(TextId::HintPath1Iq, Language::German)) << c.typed;
        EXPECT_EQ(rungs[1], c.rung) << c.typed;
        EXPECT_EQ(rungs[2], "I2 = −Iq · R2 / (R2 + R3 + R4)") << c.typed;
        EXPECT_EQ(rungs[3],
            "I2 = −Iq · R2 / (R2 + R3 + R4) = −12\u00a0mA · 2,2\u00a0kOhm / 10,2\u00a0kOhm = "
            "−2,59\u00a0mA")
            << c.typed;
        // I1 and I3 are right: after I2 comes the row's solution.
        f.exercise.Hint_Click();
        EXPECT_FALSE(f.surface.isAnswerFieldOpen({ ControlName::cli2, 0 })) << c.typed;
        EXPECT_EQ(f.exercise.hintsTaken(), 5) << c.typed;
        // A changed answer is no longer the one the check named: no rung on it.
        ExerciseFixture g(workedExampleDraws(), ",", ExerciseMode::Practice);
        g.exercise.Form_Load();
        g.exercise.Picture1_DblClick();
        g.openFields(0);
        g.exercise.Answer_Change({ ControlName::cli1, 0 }, "12");
        g.exercise.Answer_Change({ ControlName::cli2, 0 }, c.typed);
        g.exercise.Answer_Change({ ControlName::cli3, 0 }, "-9,41");
        g.exercise.Check_Click();
        // The new answer is wrong too, so I2 still needs help; only the rung on the checked
        // mistake has to go. The second hint is then the formula, where the exercise above had the
        // mistake.
        g.exercise.Answer_Change({ ControlName::cli2, 0 }, "1");
        g.exercise.Hint_Click();
        g.exercise.Hint_Click();
        EXPECT_EQ(paragraphs(g.surface.hints()).back(), "I2 = −Iq · R2 / (R2 + R3 + R4)")
            << c.typed;
    }
}

// On the circuits that count along the arrows, the sign's rung names the asked current's arrow
// at its resistor. The fields are typed from the analysis: one negated, the others right.
TEST(Hints, ASignMistakeOnTheOtherCircuitsPointsAtTheArrow)
{
    std::mt19937 engine(7);
    // Starts at 2, as circuit 1 words its sign rung by the node the current flows into and is
    // covered by the worked example.
    for (int number = 2; number <= kCircuitCount; ++number) {
        RandomExercise e(number, engine, false);
        Exercise& exercise = e.fixture.exercise;
        exercise.Label1_Click(0);
        exercise.Reveal_Click();
        const StepAnalysis step = e.analysis(stepSources(circuitOf(number)).front());
        // The column count stands for "none negated yet", being no valid column.
        std::size_t negated = kCurrentCount;
        for (std::size_t c = 0; c < kCurrentCount; ++c) {
            double value = e.asked(step, c);
            // The first current clearly away from zero is the one negated. One that rounds to 0,00
            // would still be right with its sign turned, and no mistake would come of it.
            if (negated == kCurrentCount && std::abs(value) > 0.1) {
                negated = c;
                value = -value;
            }
            char typed[32];
            // Two decimals, as a user would type them; the point then becomes the comma of the
            // German locale, so −2.588 is entered as "-2,59".
            std::snprintf(typed, sizeof typed, "%.2f", value);
            std::string answer = typed;
            std::ranges::replace(answer, '.', ',');
            exercise.Answer_Change({ kCurrentColumns[c], 0 }, answer);
        }
        // Fails if all the currents were too small to negate, since the indexing below needs a
        // real column.
        ASSERT_LT(negated, kCurrentCount) << number;
        const auto verdicts = exercise.answerVerdicts();
        for (std::size_t c = 0; c < kCurrentCount; ++c)
            ASSERT_EQ(verdicts[c].second, c == negated ? AnswerKind::Sign : AnswerKind::Correct)
                << number << ' ' << c;
        exercise.Check_Click();
        // The first press gives the path. The second goes straight to the mistake in whichever
        // column it lies, since the other answers are right and get no rungs.
        exercise.Hint_Click();
        exercise.Hint_Click();
        const std::string field = "I" + std::to_string(negated + 1);
        const std::string resistor
            = "R" + std::to_string(circuitOf(number).asked[negated].resistor);
        EXPECT_EQ(paragraphs(e.fixture.surface.hints()).back(),
            field + " zählt in Richtung seines Pfeils an " + resistor
                + ": Fließt der Strom gegen den Pfeil, ist " + field + " negativ.")
            << number;
    }
}

// Where "Prüfen" is off, "Tipp" makes no call and counts nothing: before the first step, between
// a finished row and the next step, once the total is done, and in the demonstration.
TEST(Hints, DoNothingWhereCheckIsDisabled)
{
    ExerciseFixture f(workedExampleDraws(), ",", ExerciseMode::Practice);
    f.exercise.Form_Load();
    f.exercise.Picture1_DblClick();
    // The recorded calls are cleared first, so that what is left afterwards comes from this one
    // press. The count is compared with its value just before, which lets the helper run at any
    // point of the exercise.
    const auto pressAndExpectNothing = [&](const char* where) {
        f.surface.clearCalls();
        EXPECT_FALSE(f.surface.isPracticeEnabled(PracticeButton::Check)) << where;
        EXPECT_FALSE(f.exercise.offersHint()) << where;
        const int taken = f.exercise.hintsTaken();
        f.exercise.Hint_Click();
        EXPECT_TRUE(f.surface.calls().empty()) << where;
        EXPECT_EQ(f.exercise.hintsTaken(), taken) << where;
    };
    pressAndExpectNothing("before the first step");
    // In each partial row, help is on offer both in the replacement and in the answer phase, and
    // ends with the second solution.
    for (int row = 0; row < kTotalRow; ++row) {
        f.exercise.Label1_Click(row);
        EXPECT_TRUE(f.exercise.offersHint());
        f.exercise.Hint_Click();
        f.exercise.Reveal_Click();
        EXPECT_TRUE(f.exercise.offersHint());
        f.exercise.Reveal_Click();
        pressAndExpectNothing("after a row");
    }
    f.exercise.Label1_Click(kTotalRow);
    f.exercise.Reveal_Click();
    pressAndExpectNothing("after the total");
    // One hint was taken in each partial row and none in the total. The solutions asked for
    // directly and the presses that did nothing have added nothing.
    EXPECT_EQ(f.exercise.hintsTaken(), kTotalRow);
    // A new exercise counts from nothing again.
    f.exercise.Label1_Click(kStepButtonCount - 1);
    EXPECT_EQ(f.exercise.hintsTaken(), 0);

    // The fixture's default mode is the demonstration. The calls are cleared after the step
    // button, as that click makes calls of its own.
    ExerciseFixture shown(workedExampleDraws());
    shown.exercise.Form_Load();
    shown.exercise.Picture1_DblClick();
    shown.exercise.Label1_Click(0);
    shown.surface.clearCalls();
    shown.exercise.Hint_Click();
    EXPECT_TRUE(shown.surface.calls().empty());
}

// The hints belong to their phase: a mode switch or a new exercise puts them away, once.
TEST(Hints, ClearOnceWhenThePhaseEnds)
{
    // Counts the changes to the hints, not their content, so that clearing them twice would show.
    const auto hintCalls = [](const RecordingSurface& surface) {
        return std::count_if(
            surface.calls().begin(), surface.calls().end(), [](const RecordingSurface::Call& call) {
                return call.kind == RecordingSurface::Call::Kind::Hints;
            });
    };
    for (const bool modeSwitch : { false, true }) {
        ExerciseFixture f(workedExampleDraws(), ",", ExerciseMode::Practice);
        f.exercise.Form_Load();
        f.exercise.Picture1_DblClick();
        f.exercise.Label1_Click(0);
        f.exercise.Hint_Click();
        ASSERT_NE(f.surface.hints(), "");
        // Drops the call that showed the hint, so that the single call expected below is the one
        // that clears it.
        f.surface.clearCalls();
        // The new exercise is started from the current one's own key: even the same exercise begun
        // again must drop the hints.
        if (modeSwitch)
            f.exercise.Mode_Click(ExerciseMode::Demonstration);
        else
            f.exercise.StartExercise(*f.exercise.key());
        EXPECT_EQ(f.surface.hints(), "");
        EXPECT_EQ(hintCalls(f.surface), 1);
        EXPECT_EQ(f.exercise.hintsTaken(), 0);
    }
}

// The circuit each step's first rung describes, held against the analysis: the pairs it puts in
// series carry one current, those in parallel one voltage, a resistor it says is without current
// carries none, and one it says has no effect changes no other resistor's current. The sentence
// names the acting source and every resistor of the circuit, in both languages.
TEST(Hints, EachStepsCircuitSentenceHoldsForTheCircuit)
{
    constexpr std::array<const char*, kSourceCount> kSymbols { "Iq", "Uq1", "Uq2" };
    std::mt19937 engine(42);
    // Every step of every circuit needs a sentence. The loop below goes over the sentences that
    // exist and would not notice a missing one.
    for (const Circuit& circuit : kCircuits) {
        const int number = int(&circuit - kCircuits.data()) + 1;
        for (const int acting : stepSources(circuit))
            EXPECT_TRUE(stepPathText(number, acting)) << number << ' ' << acting;
    }
    for (const StepPath& path : stepPaths()) {
        const Circuit& circuit = circuitOf(path.circuit);
        const std::string where
            = "circuit " + std::to_string(path.circuit) + " acting " + std::to_string(path.acting);
        for (const Language language : { Language::German, Language::English }) {
            const std::string sentence = text(path.text, language);
            EXPECT_NE(sentence.find(kSymbols[std::size_t(path.acting)]), std::string::npos)
                << where;
            // The list also holds the sources, whose index is no resistor number, so they are
            // passed over.
            for (const Component& c : circuit.components) {
                if (c.kind != ComponentKind::Resistor)
                    continue;
                EXPECT_NE(sentence.find("R" + std::to_string(c.index)), std::string::npos)
                    << where << ": R" << c.index;
            }
        }
        // Many random values, so that a relation that is true only for one lucky set of resistors
        // does not pass.
        for (int trial = 0; trial < 50; ++trial) {
            RandomExercise e(path.circuit, engine, false);
            const StepAnalysis step = e.analysis(path.acting);
            // Magnitudes only: two resistors in series may count their current in opposite
            // directions and still carry the same one.
            for (const auto& [a, b] : path.series)
                EXPECT_NEAR(std::abs(step.current(a)), std::abs(step.current(b)), 1e-9) << where;
            for (const auto& [a, b] : path.parallel)
                EXPECT_NEAR(std::abs(step.voltage(a)), std::abs(step.voltage(b)), 1e-9) << where;
            for (const int r : path.noCurrent)
                EXPECT_NEAR(step.current(r), 0.0, 1e-9) << where << ": R" << r;
            for (const int r : path.noEffect) {
                // Built by hand, as analysis() takes the exercise's own values and leaves no room
                // for a changed resistor. The rule for values that are not positive must match the
                // one there, or the two results would differ for that reason.
                const ExerciseValues& v = e.fixture.exercise.values();
                std::array<double, 3> E { double(v.E[0]), double(v.E[1]), double(v.E[2]) };
                std::array<double, 5> R {};
                for (std::size_t i = 0; i < R.size(); ++i)
                    R[i] = v.R[i] > 0.0 ? v.R[i] : 1.0;
                // Tripling is a large change, for example from 2.2 to 6.6 kOhm, so a real
                // influence lies far above the tolerance of 1e-9.
                R[std::size_t(r)] *= 3.0;
                const StepAnalysis changed = analyseStep(circuit, E, R, path.acting);
                for (const Component& c : circuit.components) {
                    // The changed resistor is left out: its own current may well change, and the
                    // sentence claims nothing about that.
                    if (c.kind != ComponentKind::Resistor || c.index == r)
                        continue;
                    EXPECT_NEAR(changed.current(c.index), step.current(c.index), 1e-9)
                        << where << ": R" << r << " changes R" << c.index;
                }
            }
            // Every resistor the sentence does not put out of the current carries some.
            for (const Component& c : circuit.components) {
                const bool without
                    = std::ranges::find(path.noCurrent, c.index) != path.noCurrent.end();
                if (c.kind != ComponentKind::Resistor || without)
                    continue;
                // The bound lies well above the 1e-9 that counts as no current, so a resistor left
                // out of noCurrent by mistake fails here.
                EXPECT_GT(std::abs(step.current(c.index)), 1e-6) << where << ": R" << c.index;
            }
        }
    }
}

} // namespace
