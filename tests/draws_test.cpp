/*
 * Feeds chosen uniform numbers u through an exercise and checks which resistances and source
 * values come out, first at the edges and then over an even grid. A second group draws from
 * ClockSeededSource while the clock stands still, so whatever varies there cannot come from the
 * time. An exercise takes eight draws, five for R and three for E, and the scripted tests must
 * supply that many for each exercise they start.
 */
#include "tests/exercisefixture.h"
#include "tools/scripteddraws.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// The largest double below 1. Scaled by 6 or by 24 it must still land in the last step, so a
// product rounded up to 6 or 24 would show here.
const double kJustBelowOne = std::nextafter(1.0, 0.0);

struct DrawCase
{
    const char* name;
    double u;
    double resistance; // what R gets from u
    int source; // what E gets from u
    const char* resistanceLabel;
};

// Both results follow from scaling u and cutting off the fraction: 0.5 * 6 = 3 picks the fourth E6
// value, 3.3, and 0.5 * 24 = 12 plus 1 gives 13. The rows with k / 6 sit exactly on a boundary,
// where a product one bit too small would give the value before.
const DrawCase kDrawCases[] = {
    { "ZeroGivesTheSmallestValues", 0.0, 1.0, 1, "1 kOhm" },
    { "JustBelowOneGivesTheLargestValues", kJustBelowOne, 6.8, 24, "6,8 kOhm" },
    { "KThreeGivesThreePointThree", 0.5, 3.3, 13, "3,3 kOhm" },
    { "KFourGivesFourPointSeven", 4.0 / 6.0, 4.7, 17, "4,7 kOhm" },
    { "KOneGivesOnePointFive", 1.0 / 6.0, 1.5, 5, "1,5 kOhm" },
    { "KTwoGivesTwoPointTwo", 2.0 / 6.0, 2.2, 9, "2,2 kOhm" },
    { "KFiveGivesSixPointEight", 5.0 / 6.0, 6.8, 21, "6,8 kOhm" },
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DrawCase.
void PrintTo(const DrawCase& c, std::ostream* out)
{
    *out << c.name;
}

class Draws : public testing::TestWithParam<DrawCase>
{ };

TEST_P(Draws, MapToTheE6SeriesAndOneToTwentyFour)
{
    const DrawCase& c = GetParam();
    ExerciseFixture f(std::vector<double>(8, c.u));
    f.exercise.NewExercise();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f.exercise.values().R[i], c.resistance);
        EXPECT_EQ(f.caption(ControlName::clr, i), c.resistanceLabel);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f.exercise.values().E[i], c.source);
    EXPECT_EQ(f.caption(ControlName::cle, 0), std::to_string(c.source) + " mA");
    EXPECT_EQ(f.caption(ControlName::cle, 1), std::to_string(c.source) + " V");
    EXPECT_EQ(f.caption(ControlName::cle, 2), std::to_string(c.source) + " V");
}

INSTANTIATE_TEST_SUITE_P(Edges, Draws, testing::ValuesIn(kDrawCases),
    [](const testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

TEST(Draws, EveryValueIsEquallyLikely)
{
    // Exercise n draws u = (n + 0.5) / N eight times: an even grid over [0, 1), so every E6 value
    // and every source value must come out exactly equally often.
    constexpr int kExercises = 2400;
    // The half keeps u off the boundaries: u = k / 6 would need n + 0.5 = 400 * k, which no whole
    // n meets.
    std::vector<double> draws;
    for (int n = 0; n < kExercises; ++n)
        draws.insert(draws.end(), 8, (n + 0.5) / kExercises);
    ExerciseFixture f(draws);

    std::map<double, int> resistances;
    std::map<int, int> sources;
    for (int n = 0; n < kExercises; ++n) {
        f.exercise.NewExercise();
        for (const double r : f.exercise.values().R)
            ++resistances[r];
        for (const int e : f.exercise.values().E)
            ++sources[e];
    }
    ASSERT_FALSE(f.source.ranDry());

    // 2400 exercises with 5 resistances over 6 values make 2000 each; with 3 sources over 24
    // values they make 300 each. The keys are compared exactly, so a resistance off by one bit
    // would add an entry and fail.
    const std::map<double, int> e6 { { 1.0, 2000 }, { 1.5, 2000 }, { 2.2, 2000 }, { 3.3, 2000 },
        { 4.7, 2000 }, { 6.8, 2000 } };
    EXPECT_EQ(resistances, e6);
    std::map<int, int> oneToTwentyFour;
    for (int e = 1; e <= 24; ++e)
        oneToTwentyFour[e] = 300;
    EXPECT_EQ(sources, oneToTwentyFour);
}

class FrozenClock : public Clock
{
public:
    std::uint64_t now() override
    {
        ++reads;
        return 1'734'537'600'000'000'000ULL;
    }
    int reads = 0;
};

TEST(ClockSeededSource, ReadsTheClockBeforeEveryDraw)
{
    FrozenClock clock;
    ClockSeededSource source(clock);
    // Taken after construction, so that reads made by the constructor do not count.
    const int readsAtStart = clock.reads;
    for (int i = 0; i < 8; ++i)
        source.next();
    EXPECT_EQ(clock.reads - readsAtStart, 8);
}

TEST(ClockSeededSource, DrawsWithinOneClockTickStillDiffer)
{
    FrozenClock clock;
    ClockSeededSource source(clock);
    std::set<double> seen;
    for (int i = 0; i < 10000; ++i) {
        const double u = source.next();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        seen.insert(u);
    }
    EXPECT_EQ(seen.size(), 10000U);
}

TEST(ClockSeededSource, ResistancesOfOneExerciseDifferWithAFrozenClock)
{
    FrozenClock clock;
    ClockSeededSource source(clock);
    RecordingSurface surface;
    Exercise exercise(surface, source, localeOf(Language::German));
    int allEqual = 0;
    for (int n = 0; n < 100; ++n) {
        exercise.NewExercise();
        const auto& R = exercise.values().R;
        // R[0] equals itself, so four values must match it by chance: (1/6)^4 = 1/1296.
        allEqual += std::all_of(R.begin(), R.end(), [&](double r) { return r == R[0]; });
    }
    // Chance alone makes all five equal once in 1296 exercises.
    EXPECT_LE(allEqual, 1);
}

TEST(ClockSeededSource, SpreadsOverTheE6SeriesWithAFrozenClock)
{
    FrozenClock clock;
    ClockSeededSource source(clock);
    std::array<int, 6> counts {};
    // A sixth of the draws is 10000 with a standard deviation of sqrt(60000 * 1/6 * 5/6), about
    // 91, so counts from 9545 to 10455 pass.
    constexpr int kDraws = 60000;
    for (int i = 0; i < kDraws; ++i)
        ++counts[static_cast<std::size_t>(source.next() * 6.0)];
    // Each sixth within five standard deviations of 10000.
    for (const int count : counts)
        EXPECT_NEAR(count, kDraws / 6, 5 * 91);
}

} // namespace
