#include "logic/exercise.h"
#include "logic/randomsource.h"
#include "logic/recordingsurface.h"
#include "logic/sessionrecord.h"
#include "tools/scripteddraws.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

FixedRecordClock gClock({ 2027, 1, 5, 14, 30 });

// One step with two idle sources and the total: 2 + 3 + 3 = 8 items, so every item is 12,5
// percentage points.
const std::vector<RecordRowShape> kShape { { 0, { 1, 2 } }, { kTotalRow, {} } };

constexpr auto R = ReplacementKind::Correct;
constexpr auto E = ReplacementKind::Empty;
constexpr auto O = ReplacementKind::Opened;

// One thing the student does: a check of the replacement with each idle source's verdict, a
// check of a row with each field's verdict, a hint or a solution shown.
struct Action
{
    enum class Kind { Replace, Answers, Hint, Reveal } kind;
    int row = 0;
    std::vector<ReplacementKind> sources {};
    std::vector<AnswerKind> fields {};
    RecordPhase phase = RecordPhase::Replacement;
};

Action replace(std::vector<ReplacementKind> kinds)
{
    return { Action::Kind::Replace, 0, std::move(kinds), {}, RecordPhase::Replacement };
}
Action answers(int row, std::vector<AnswerKind> kinds)
{
    return { Action::Kind::Answers, row, {}, std::move(kinds), RecordPhase::Answers };
}
Action hint(int row, RecordPhase phase)
{
    return { Action::Kind::Hint, row, {}, {}, phase };
}
Action reveal(int row, RecordPhase phase)
{
    return { Action::Kind::Reveal, row, {}, {}, phase };
}

void play(SessionRecord& record, const std::vector<Action>& actions)
{
    for (const Action& action : actions) {
        switch (action.kind) {
        case Action::Kind::Replace: {
            std::vector<std::pair<int, Replacement>> choices;
            std::vector<std::pair<int, ReplacementKind>> verdicts;
            for (std::size_t i = 0; i < action.sources.size(); ++i) {
                const int source = static_cast<int>(i) + 1;
                choices.emplace_back(
                    source, action.sources[i] == E ? Replacement::None : Replacement::Short);
                verdicts.emplace_back(source, action.sources[i]);
            }
            record.replacementChecked(action.row, choices, verdicts);
            break;
        }
        case Action::Kind::Answers: {
            std::vector<std::pair<std::string, AnswerKind>> fields;
            for (const AnswerKind kind : action.fields)
                fields.emplace_back(kind == AnswerKind::Empty ? "" : "1", kind);
            record.answersChecked(action.row, fields);
            break;
        }
        case Action::Kind::Hint:
            record.hintTaken(action.row, action.phase);
            break;
        case Action::Kind::Reveal:
            record.solutionShown(action.row, action.phase);
            break;
        }
    }
}

constexpr auto C = AnswerKind::Correct;
constexpr auto N = AnswerKind::Empty;
constexpr auto S = AnswerKind::Sign;

struct ScoreCase
{
    const char* name;
    std::vector<Action> actions;
    int hundredths; // worked by hand
};

void PrintTo(const ScoreCase& c, std::ostream* out)
{
    *out << c.name;
}

class RecordScore : public testing::TestWithParam<ScoreCase>
{ };

TEST_P(RecordScore, IsTheMeanOfItsItems)
{
    SessionRecord record(gClock);
    record.exerciseStarted(1, "042Z-CWS", kShape, 3);
    play(record, GetParam().actions);
    ASSERT_EQ(record.exercises().size(), 1U);
    EXPECT_EQ(record.exercises()[0].items.size(), 8U);
    EXPECT_EQ(scoreHundredths(record.exercises()[0]), GetParam().hundredths);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordScore,
    testing::Values(
        // 5 items right at their first check, the total never reached: 10 / 16.
        ScoreCase { "RightAtTheFirstCheck", { replace({ R, R }), answers(0, { C, C, C }) }, 6250 },
        // Source 1 wrong, then right: ½; source 2 right at once: 1. 3 / 16.
        ScoreCase { "RightAfterAWrongCheck", { replace({ O, R }), replace({ R, R }) }, 1875 },
        // A hint before any check counts against both: 2 / 16.
        ScoreCase {
            "HintWhileNotRight", { hint(0, RecordPhase::Replacement), replace({ R, R }) }, 1250 },
        // Source 1 is right before the hint and keeps its 1; source 2 gets ½: 3 / 16.
        ScoreCase { "HintAfterRightKeeps",
            { replace({ R, E }), hint(0, RecordPhase::Replacement), replace({ R, R }) }, 1875 },
        // An empty source at a check has not had its first check yet: 4 / 16.
        ScoreCase { "EmptyIsNoFirstCheck", { replace({ E, E }), replace({ R, R }) }, 2500 },
        // The shown replacement gives source 2 a 0, source 1 keeps 1, the fields are still to be
        // earned and are: 1 + 0 + 3 = 4, 8 / 16.
        ScoreCase { "RevealInTheReplacement",
            { replace({ R, O }), reveal(0, RecordPhase::Replacement), answers(0, { C, C, C }) },
            5000 },
        // The sources and I1 keep 1, I2 and I3 shown get 0; the total's three right at once, the
        // rounded sum among them: 2 + 1 + 3 = 6 of 8.
        ScoreCase { "RevealInARow",
            { replace({ R, R }), answers(0, { C, S, N }), reveal(0, RecordPhase::Answers),
                answers(kTotalRow, { AnswerKind::RoundedSum, C, C }) },
            7500 },
        // A hint in the row counts against the fields only, not the replacement: 2 + 3 × ½ of 8.
        ScoreCase { "HintCountsInItsPhaseOnly",
            { replace({ R, R }), hint(0, RecordPhase::Answers), answers(0, { C, C, C }) }, 4375 },
        ScoreCase { "NothingDone", {}, 0 }),
    [](const testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// The items of the real exercises: circuit 1 has three steps with two idle sources each and the
// total, 3 × (2 + 3) + 3 = 18; circuit 2 two steps with one idle source, 2 × (1 + 3) + 3 = 11.
TEST(SessionRecord, CountsTheItemsOfTheCircuit)
{
    for (const auto& [circuit, items] : { std::pair { 1, 18U }, std::pair { 2, 11U } }) {
        RecordingSurface surface(Language::German);
        ScriptedSource source(workedExampleDraws());
        Exercise exercise(surface, source, Locale {}, ExerciseMode::Practice, circuit);
        SessionRecord record(gClock);
        exercise.setRecord(&record);
        exercise.Form_Load();
        ASSERT_EQ(record.exercises().size(), 1U) << circuit;
        EXPECT_EQ(record.exercises()[0].items.size(), items) << circuit;
        EXPECT_EQ(record.exercises()[0].circuit, circuit);
    }
}

// The last rung of "Tipp" shows the replacement, as "Lösung zeigen" does: both idle sources of
// step 1 score 0, whatever hints came before, and the fields open.
TEST(SessionRecord, TheLastRungShowsTheSolution)
{
    RecordingSurface surface(Language::German);
    ScriptedSource source(workedExampleDraws());
    Exercise exercise(surface, source, Locale {}, ExerciseMode::Practice, 1);
    SessionRecord record(gClock);
    exercise.setRecord(&record);
    exercise.Form_Load();
    exercise.Label1_Click(0);
    for (int i = 0; i < 10 && exercise.replacementStep(); ++i)
        exercise.Hint_Click();
    ASSERT_FALSE(exercise.replacementStep());
    const RecordedExercise& recorded = record.exercises().at(0);
    ASSERT_FALSE(recorded.events.empty());
    EXPECT_EQ(recorded.events.back().kind, RecordEvent::Kind::Solution);
    for (const RecordItem& item : recorded.items) {
        if (item.row == 0 && item.phase == RecordPhase::Replacement)
            EXPECT_EQ(item.halves, 0) << item.index;
        else
            EXPECT_FALSE(item.halves) << item.row << ' ' << item.index;
    }
}

TEST(SessionRecord, PercentHasAtMostTwoDecimals)
{
    const struct
    {
        int hundredths;
        const char* separator;
        const char* text;
    } cases[] = { { 10000, ",", "100" }, { 6250, ",", "62,5" }, { 1111, ",", "11,11" },
        { 5, ",", "0,05" }, { 1875, ".", "18.75" }, { 0, ".", "0" }, { 5010, ".", "50.1" } };
    for (const auto& c : cases)
        EXPECT_EQ(percentText(c.hundredths, c.separator), c.text) << c.hundredths;
}

// Of 18 items, one right at once is 5,555…% and shows as 5,56; one right at its second check,
// half of that, 2,777…%, as 2,78.
TEST(SessionRecord, TheMeanRoundsToHundredths)
{
    const std::vector<RecordRowShape> three { { 0, { 1, 2 } }, { 1, { 0, 2 } }, { 2, { 0, 1 } },
        { kTotalRow, {} } };
    for (const auto& [actions, hundredths] :
        { std::pair { std::vector<Action> { replace({ O, R }) }, 556 },
            std::pair { std::vector<Action> { replace({ O, E }), replace({ R, E }) }, 278 } }) {
        SessionRecord record(gClock);
        record.exerciseStarted(1, "042Z-CWS", three, 3);
        play(record, actions);
        EXPECT_EQ(scoreHundredths(record.exercises()[0]), hundredths);
    }
}

TEST(SessionRecord, ReadsOnlyARealMinute)
{
    EXPECT_EQ(parseRecordTime("2027-01-05T14:30"), (RecordTime { 2027, 1, 5, 14, 30 }));
    EXPECT_EQ(parseRecordTime("2028-02-29T00:00"), (RecordTime { 2028, 2, 29, 0, 0 }));
    for (const char* bad : { "", "2027-02-29T10:00", "2027-13-01T10:00", "2027-01-05T24:00",
             "2027-01-05T10:60", "2027-01-05 10:00", "2027-1-05T10:00", "2027-01-05T10:00:00",
             "2027-01-00T10:00", "+027-01-05T10:00" })
        EXPECT_FALSE(parseRecordTime(bad)) << bad;
}

} // namespace
