/*
 * Checks which parts of a circuit drawing get marked for a wrong answer, how one sentence names
 * them, and when the marks reach the drawing surface. A case table feeds one diagnosis per current
 * straight into drawingMarks and compares whole lists, so order and repeats count as well. The
 * later tests drive a practice exercise through its event methods instead, in the order load,
 * uncover, open the fields, type, check, and read the result back from the recording surface.
 */
#include "logic/drawingmarks.h"
#include "logic/recordingsurface.h"
#include "tests/exercisefixture.h"
#include "tools/scripteddraws.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// The index counts from 0 while the currents are named from 1, so arrow(1) is the arrow of I2. The
// flag asked sets the branch the question was about apart from arrows marked along with it.
constexpr DrawingMark arrow(int current, bool asked = false)
{
    return { .part = MarkedPart::CurrentArrow, .index = current, .asked = asked };
}
// Unlike the arrows, a resistor's index is the number in its name: resistor(2) is R2.
constexpr DrawingMark resistor(int index)
{
    return { .part = MarkedPart::Resistor, .index = index };
}
// Number 0 is the current source and 1 and 2 are Uq1 and Uq2, the same numbering as in
// wrongSources and in MarkCase::acting.
constexpr DrawingMark source(int number)
{
    return { .part = MarkedPart::Source, .index = number };
}

// Leaves every other field of Diagnosis at its default, so a row of the table states just the kind
// and, for a replacement, the sources replaced wrongly.
Diagnosis verdict(AnswerKind kind, std::vector<int> wrongSources = {})
{
    return { .kind = kind, .wrongSources = std::move(wrongSources) };
}

// For a divider mistake the asked arrow is expected together with the other branches the current
// divides into; where such a branch is a lone resistor to ground, as R1 in circuit 4, the resistor
// is marked instead of an arrow.
struct MarkCase
{
    const char* name;
    int circuit;
    // The source whose step is being answered, or nullopt for the row of totals, whose kinds of
    // mistake mark nothing.
    std::optional<int> acting;
    // One verdict each for I1, I2 and I3, in that order. Two dividers merge: I2 alone gives
    // arrow(1, true) and arrow(2), I2 and I3 together give both arrows once, each as asked.
    std::array<Diagnosis, kCurrentCount> fields;
    // Compared element by element, so the order is part of the rule: arrows, then resistors, then
    // sources, each part once even when two fields blame the same source.
    std::vector<DrawingMark> marks;
};

// Read off the netlists: circuit 4 is a ladder, R1 and R3 to ground at A and B; circuit 1's current
// source feeds the branch of R2 (I3) and that of R3 + R4 (I2); circuit 3's feeds the branch of I2
// and divides into those of I1 and I3; circuit 7's divides into all three. R2 lies beside circuit
// 3's current source, R3 beside circuit 5's, R0 across circuit 6's first voltage source.
const std::vector<MarkCase> kCases {
    { "nothing to mark", 1, 0,
        { verdict(AnswerKind::Correct), verdict(AnswerKind::Unknown), verdict(AnswerKind::Unit) },
        {} },
    { "sign of I3", 1, 1,
        { verdict(AnswerKind::Correct), verdict(AnswerKind::Correct), verdict(AnswerKind::Sign) },
        { arrow(2) } },
    { "circuit 1 divider in I2", 1, 0,
        { verdict(AnswerKind::Correct), verdict(AnswerKind::Divider),
            verdict(AnswerKind::Correct) },
        { arrow(1, true), arrow(2) } },
    { "circuit 3 divider in I3", 3, 0,
        { verdict(AnswerKind::Correct), verdict(AnswerKind::Correct),
            verdict(AnswerKind::Divider) },
        { arrow(0), arrow(2, true) } },
    { "circuit 4 divider in I2: R1 the other branch", 4, 1,
        { verdict(AnswerKind::Correct), verdict(AnswerKind::Divider),
            verdict(AnswerKind::Correct) },
        { arrow(1, true), resistor(1) } },
    { "circuit 4 divider in I1 with Uq2 acting: R1 the other branch", 4, 2,
        { verdict(AnswerKind::Divider), verdict(AnswerKind::Correct),
            verdict(AnswerKind::Correct) },
        { arrow(0, true), resistor(1) } },
    { "circuit 4 divider in I3: R3 the other branch", 4, 1,
        { verdict(AnswerKind::Correct), verdict(AnswerKind::Correct),
            verdict(AnswerKind::Divider) },
        { arrow(2, true), resistor(3) } },
    { "circuit 7 divider in I2", 7, 0,
        { verdict(AnswerKind::Correct), verdict(AnswerKind::Divider),
            verdict(AnswerKind::Correct) },
        { arrow(0), arrow(1, true), arrow(2) } },
    { "both halves of a divider", 1, 0,
        { verdict(AnswerKind::Correct), verdict(AnswerKind::Divider),
            verdict(AnswerKind::Divider) },
        { arrow(1, true), arrow(2, true) } },
    { "circuit 1 replacement, twice the same source", 1, 0,
        { verdict(AnswerKind::Correct), verdict(AnswerKind::Replacement, { 1 }),
            verdict(AnswerKind::Replacement, { 1 }) },
        { source(1) } },
    { "circuit 1 both sources replaced wrong", 1, 0,
        { verdict(AnswerKind::Replacement, { 1, 2 }), verdict(AnswerKind::Correct),
            verdict(AnswerKind::Correct) },
        { source(1), source(2) } },
    { "circuit 3 counts R2 in", 3, 1,
        { verdict(AnswerKind::Replacement, { 0 }), verdict(AnswerKind::Correct),
            verdict(AnswerKind::Correct) },
        { resistor(2), source(0) } },
    { "circuit 5 counts R3 in", 5, 1,
        { verdict(AnswerKind::Correct), verdict(AnswerKind::Replacement, { 0 }),
            verdict(AnswerKind::Correct) },
        { resistor(3), source(0) } },
    { "circuit 6 counts R0 in", 6, 0,
        { verdict(AnswerKind::Correct), verdict(AnswerKind::Correct),
            verdict(AnswerKind::Replacement, { 1 }) },
        { resistor(0), source(1) } },
    { "circuit 2 replacement counts nothing in", 2, 1,
        { verdict(AnswerKind::Replacement, { 0 }), verdict(AnswerKind::Correct),
            verdict(AnswerKind::Correct) },
        { source(0) } },
    { "sign and replacement together", 3, 1,
        { verdict(AnswerKind::Replacement, { 0 }), verdict(AnswerKind::Sign),
            verdict(AnswerKind::Correct) },
        { arrow(1), resistor(2), source(0) } },
    { "the total's mistakes point at no part", 1, std::nullopt,
        { verdict(AnswerKind::PartialSign), verdict(AnswerKind::MissingStep),
            verdict(AnswerKind::Coarse) },
        {} },
};

TEST(DrawingMarks, EachVerdictMarksThePartItSpeaksOf)
{
    // The case's name goes with each failure, since all rows share this one expectation and a
    // failing row does not stop the rest.
    for (const MarkCase& c : kCases)
        EXPECT_EQ(drawingMarks(c.circuit, c.acting, c.fields), c.marks) << c.name;
}

TEST(DrawingMarks, TheSentenceNamesEveryMarkedPartInBothLanguages)
{
    // Built by hand rather than by drawingMarks, so that one list holds an asked arrow, a plain
    // arrow, a resistor and a source, each with wording of its own.
    const std::vector<DrawingMark> marks { arrow(1, true), arrow(2), resistor(2), source(0) };
    EXPECT_EQ(drawingMarksSentence(marks, Language::German),
        "In der Zeichnung markiert: der Pfeil von I2, dem gefragten Zweig; der Pfeil von I3; R2; "
        "die Stromquelle.");
    EXPECT_EQ(drawingMarksSentence(marks, Language::English),
        "Marked in the drawing: the arrow of I2, the branch asked for; the arrow of I3; R2; "
        "the current source.");
    // With no marks there must be no sentence at all, not the opening words with nothing after
    // them.
    EXPECT_EQ(drawingMarksSentence({}, Language::German), "");
}

// Counts how often the marks were sent to the surface, not how many marks there are. The count
// runs on through a test, so an unchanged number proves that a check sent nothing.
std::size_t markCalls(const RecordingSurface& surface)
{
    return static_cast<std::size_t>(
        std::ranges::count_if(surface.calls(), [](const RecordingSurface::Call& call) {
            return call.kind == RecordingSurface::Call::Kind::DrawingMarks;
        }));
}

// Fills row 0, the row of the first step, one column per current. Each change goes through the
// same event method as typing does; nothing is judged until Check_Click.
void type(ExerciseFixture& f, const std::array<const char*, kCurrentCount>& answers)
{
    for (std::size_t c = 0; c < answers.size(); ++c)
        f.exercise.Answer_Change({ kCurrentColumns[c], 0 }, answers[c]);
}

// The worked example's first step: Iq = 12 mA into R2 = 2,2 kOhm beside R3 + R4 = 8 kOhm, so
// I2 = -2,59 mA and I3 = -9,41 mA; with the divider turned round I2 = -9,41 mA.
TEST(DrawingMarks, MarksLastUntilTheNextCheckAndAreToldOnlyWhenTheyChange)
{
    ExerciseFixture f(workedExampleDraws(), ",", ExerciseMode::Practice);
    f.exercise.Form_Load();
    f.exercise.Picture1_DblClick();
    f.openFields(0);
    // 99 fits neither the right value nor a known mistake, so I2 is wrong without pointing at any
    // part.
    type(f, { "12", "99", "-9,41" });
    f.exercise.Check_Click();
    // A verdict that marks nothing, with nothing marked before: no call at all.
    EXPECT_EQ(markCalls(f.surface), 0U);

    // The right size of I2 with its sign lost: 2,59 instead of -2,59, which marks the arrow of I2
    // alone.
    type(f, { "12", "2,59", "-9,41" });
    f.exercise.Check_Click();
    EXPECT_EQ(f.surface.drawingMarks(), std::vector { arrow(1) });
    // I2 now holds the value of the other branch, 12 * 8 / 10,2 = 9,41 instead of 12 * 2,2 / 10,2
    // = 2,59, so the verdict turns from a sign into a divider mistake and the marks change.
    type(f, { "12", "-9,41", "-9,41" });
    f.exercise.Check_Click();
    // The extra parentheses keep the macro from splitting its arguments at the comma between the
    // braces.
    EXPECT_EQ(f.surface.drawingMarks(), (std::vector { arrow(1, true), arrow(2) }));
    EXPECT_EQ(markCalls(f.surface), 2U);
    // The same verdicts again: the marks stay without a call.
    f.exercise.Check_Click();
    EXPECT_EQ(markCalls(f.surface), 2U);

    type(f, { "12", "99", "-9,41" });
    f.exercise.Check_Click();
    // Going from some marks to none is a change too and costs one call, the third, which sends the
    // empty list.
    EXPECT_TRUE(f.surface.drawingMarks().empty());
    EXPECT_EQ(markCalls(f.surface), 3U);

    // A closing row takes its marks with it.
    type(f, { "12", "2,59", "-9,41" });
    f.exercise.Check_Click();
    // Without marks here, the emptiness expected after the reveal would prove nothing.
    ASSERT_FALSE(f.surface.drawingMarks().empty());
    f.exercise.Reveal_Click();
    EXPECT_TRUE(f.surface.drawingMarks().empty());
}

TEST(DrawingMarks, LeavingTheModeClearsTheMarks)
{
    ExerciseFixture f(workedExampleDraws(), ",", ExerciseMode::Practice);
    f.exercise.Form_Load();
    f.exercise.Picture1_DblClick();
    f.openFields(0);
    type(f, { "12", "2,59", "-9,41" });
    f.exercise.Check_Click();
    ASSERT_FALSE(f.surface.drawingMarks().empty());
    // Neither a new check nor a reveal comes between, so the change of mode itself has to clear
    // the marks.
    f.exercise.Mode_Click(ExerciseMode::Demonstration);
    EXPECT_TRUE(f.surface.drawingMarks().empty());
}

} // namespace
