/*
 * Checks the seven-character code of an exercise in both directions: key to number to text, and
 * typed text back to a key or to one named problem. Tables hold codes worked out by hand,
 * spellings that must be accepted and inputs that must be refused; loops then cover the numbers of
 * every circuit and a large set of typing mistakes. The last tests start exercises from a key and
 * compare the window with one started from random draws or already under way. Messages are checked
 * in German.
 */
#include "logic/codetexts.h"
#include "logic/exercisecode.h"
#include "tests/exercisefixture.h"
#include "tools/scripteddraws.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>

// The expected codes were worked out by hand from the number formula and the check sum, not by
// the code under test.

namespace {

// A key holds resistor choices 0 to 5, source values 1 to 24 with 0 for a source the circuit
// lacks, and the circuit, which is 1 when left out.
struct KnownCode
{
    const char* name;
    ExerciseKey key;
    const char* code;
};

// Worked example: the resistors 0 1 2 3 4 read in base 6 give 310, the sources less one, 11 9 4,
// read in base 24 give 6556, and 310 * 13824 + 6556 = 4291996. In base 32 that is 042ZCW; the S at
// the end is the check character.
const KnownCode kKnownCodes[] = {
    { "WorkedExample", { { 0, 1, 2, 3, 4 }, { 12, 10, 5 } }, "042Z-CWS" },
    { "Smallest", { { 0, 0, 0, 0, 0 }, { 1, 1, 1 } }, "0000-000" },
    { "Largest", { { 5, 5, 5, 5, 5 }, { 24, 24, 24 } }, "36GF-ZZN" },
    { "LastSourceOnly", { { 0, 0, 0, 0, 0 }, { 1, 1, 2 } }, "0000-01A" },
    { "MiddleSourceOnly", { { 0, 0, 0, 0, 0 }, { 1, 2, 1 } }, "0000-0RB" },
    { "Mixed", { { 5, 4, 3, 2, 1 }, { 1, 24, 7 } }, "32DA-1EY" },
    // The other circuits' blocks follow circuit 1's, each 6^5 * 24^3 = 107495424 numbers long;
    // a circuit's values fill the start of its block, the sources in step order, Iq first.
    { "SecondCircuitSmallest", { { 0, 0, 0, 0, 0 }, { 0, 1, 1 }, 2 }, "36GG-007" },
    { "SecondCircuitLargest", { { 5, 5, 5, 0, 0 }, { 0, 24, 24 }, 2 }, "36M9-FZ5" },
    { "CurrentSourceFirst", { { 0, 1, 2, 0, 0 }, { 12, 10, 0 }, 3 }, "6D14-RHK" },
    { "FiveResistorsTwoSources", { { 1, 2, 3, 4, 5 }, { 0, 7, 9 }, 4 }, "9MJ9-6RX" },
    { "FourResistorsThreeSources", { { 5, 0, 2, 1, 0 }, { 3, 20, 11 }, 5 }, "D8F5-2JX" },
    { "CurrentSourceBeforeVoltageSource", { { 2, 2, 1, 0, 0 }, { 24, 1, 0 }, 6 }, "G0M0-B8C" },
    { "LastCircuitLargest", { { 5, 5, 5, 0, 0 }, { 24, 24, 0 }, 7 }, "K76S-FZD" },
};

class KnownCodes : public testing::TestWithParam<KnownCode>
{ };

// Writing and reading are each held against the same table, since a round trip alone would not
// notice a mistake that both share.
TEST_P(KnownCodes, EncodeAsWorkedOutByHand)
{
    EXPECT_EQ(exerciseCode(GetParam().key), GetParam().code);
}

TEST_P(KnownCodes, ReadBackToTheirValues)
{
    const auto read = readExerciseCode(GetParam().code);
    // Must come before std::get, which throws when the variant holds a CodeProblem.
    ASSERT_TRUE(std::holds_alternative<ExerciseKey>(read));
    EXPECT_EQ(std::get<ExerciseKey>(read), GetParam().key);
}

// The names become part of the test names, so they have to be unique and free of spaces and
// hyphens.
INSTANTIATE_TEST_SUITE_P(ExerciseCode, KnownCodes, testing::ValuesIn(kKnownCodes),
    [](const auto& info) { return std::string(info.param.name); });

// Every number of every circuit, in slices that the test runner runs side by side: the sanitizer
// build takes more than a minute for all of them in one. A number in the gap after a circuit's
// values names no exercise.
constexpr std::uint32_t kNumberSlices = 16;

// The parameter is the slice's number, 0 to 15; each slice covers its share of all circuits, not
// one circuit.
class EveryNumberSlice : public testing::TestWithParam<std::uint32_t>
{ };

TEST_P(EveryNumberSlice, RoundTripsThroughItsKey)
{
    // Start of a slice within a block. The end of one slice is computed as the start of the next,
    // so none overlap or leave a gap: slice 1 runs from 6718464 up to but not including 13436928,
    // and bound(16) is the block's full length.
    const auto bound = [](std::uint32_t slice) {
        return static_cast<std::uint32_t>(
            kCircuitNumberBlock * std::uint64_t { slice } / kNumberSlices);
    };
    for (int circuit = 1; circuit <= kCircuitCount; ++circuit) {
        const Circuit& netlist = circuitOf(circuit);
        // How many numbers at the start of the block name an exercise: six choices per resistor
        // times 24 per source. Circuit 7 with three resistors and two sources has 216 * 576 =
        // 124416 of its 107495424.
        const std::uint64_t values = choicesOf(kE6Count, resistorCount(netlist))
            * std::uint64_t { choicesOf(kSourceValueCount, sourceCount(netlist)) };
        const std::uint64_t block = std::uint64_t { kCircuitNumberBlock } * (circuit - 1);
        for (std::uint32_t v = bound(GetParam()); v < bound(GetParam() + 1); ++v) {
            const auto key = exerciseKey(block + v);
            // Checks both sides of the edge: for circuit 7, offset 124415 must give a key and
            // 124416 none. The assertion is a fatal one, so a broken formula ends the slice at
            // once instead of reporting millions of failures.
            ASSERT_EQ(key.has_value(), v < values) << circuit << ' ' << v;
            if (key) {
                // A key read from the wrong block could still give a plausible exercise, so the
                // circuit is compared apart from the number.
                ASSERT_EQ(key->circuit, circuit);
                ASSERT_EQ(exerciseNumber(*key), block + v);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ExerciseCode, EveryNumberSlice,
    testing::Range<std::uint32_t>(0, kNumberSlices),
    [](const auto& info) { return "Slice" + std::to_string(info.param); });

// Every code text would take a quarter of a minute; a dense sample with both ends in full and a
// stride prime to every digit's weight finds a fault in any digit.
TEST(ExerciseCode, ADenseSampleOfCodesWithBothEndsRoundTripsThroughItsText)
{
    constexpr std::uint32_t kEnds = 40'000;
    // The digits weigh powers of 2 in the text and products of 2 and 3 in the key. 61 shares no
    // factor with them, so the sample runs through all values of each digit.
    constexpr std::uint32_t kStride = 61;
    for (std::uint32_t n = 0; n < kCircuitNumberBlock; ++n) {
        // Leaves about 1.8 million of the 107 million numbers: 40000 at either end and every 61st
        // in between.
        if (n >= kEnds && n < kCircuitNumberBlock - kEnds && n % kStride != 0)
            continue;
        // Dereferenced unchecked because circuit 1, with five resistors and three sources, fills
        // its block completely; a range reaching into another circuit's block would meet gaps
        // without a key.
        const ExerciseKey key = *exerciseKey(n);
        const auto read = readExerciseCode(exerciseCode(key));
        // get_if gives null when the code was refused, and the test for null has to stand before
        // the comparison.
        const ExerciseKey* back = std::get_if<ExerciseKey>(&read);
        ASSERT_TRUE(back != nullptr && *back == key) << exerciseCode(key);
    }
}

TEST(ExerciseCode, KeysOfNeighbouringNumbersStepTheLastSourceFirst)
{
    // The places where a digit carries: 24 steps the middle source, and 24^3 = 13824 steps the
    // last resistor, once all three sources have run through. The values of sources start at 1, so
    // number 0 is not a key of zeros.
    EXPECT_EQ(exerciseKey(0), (ExerciseKey { { 0, 0, 0, 0, 0 }, { 1, 1, 1 } }));
    EXPECT_EQ(exerciseKey(23), (ExerciseKey { { 0, 0, 0, 0, 0 }, { 1, 1, 24 } }));
    EXPECT_EQ(exerciseKey(24), (ExerciseKey { { 0, 0, 0, 0, 0 }, { 1, 2, 1 } }));
    EXPECT_EQ(exerciseKey(13824), (ExerciseKey { { 0, 0, 0, 0, 1 }, { 1, 1, 1 } }));
    EXPECT_EQ(
        exerciseKey(kCircuitNumberBlock - 1), (ExerciseKey { { 5, 5, 5, 5, 5 }, { 24, 24, 24 } }));
    // Circuit 3 steps its last source, Uq1, first, then Iq, then R2.
    constexpr std::uint64_t kThird = 2ULL * kCircuitNumberBlock;
    // Circuit 3 has two sources, so its last resistor steps at 24^2 = 576 already, and the third
    // source stays 0.
    EXPECT_EQ(exerciseKey(kThird + 1), (ExerciseKey { { 0, 0, 0, 0, 0 }, { 1, 2, 0 }, 3 }));
    EXPECT_EQ(exerciseKey(kThird + 24), (ExerciseKey { { 0, 0, 0, 0, 0 }, { 2, 1, 0 }, 3 }));
    EXPECT_EQ(exerciseKey(kThird + 576), (ExerciseKey { { 0, 0, 1, 0, 0 }, { 1, 1, 0 }, 3 }));
}

// An input as a person might type it, and the code in its normal form that it stands for.
struct TypedCode
{
    const char* name;
    const char* typed;
    const char* code;
};

const TypedCode kTypedCodes[] = {
    { "LowerCase", "042z-cws", "042Z-CWS" },
    { "WithoutHyphen", "042ZCWS", "042Z-CWS" },
    { "WithSpaces", " 042Z CWS ", "042Z-CWS" },
    { "HyphensAnywhere", "0-4-2-Z-C-W-S", "042Z-CWS" },
    { "OAsZero", "O42Z-CWS", "042Z-CWS" },
    { "LowerOAsZero", "o42Z-CWS", "042Z-CWS" },
    { "IAndLAsOne", "000I-YAQ", "0001-YAQ" },
    { "LowerLAsOne", "OOOl-yaq", "0001-YAQ" },
};

class TypedCodes : public testing::TestWithParam<TypedCode>
{ };

TEST_P(TypedCodes, ReadAsTheCodeMeant)
{
    const auto read = readExerciseCode(GetParam().typed);
    ASSERT_TRUE(std::holds_alternative<ExerciseKey>(read));
    // Encoding the key again gives the normal form, which shows that the input named the same
    // exercise and not merely a valid one.
    EXPECT_EQ(exerciseCode(std::get<ExerciseKey>(read)), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(ExerciseCode, TypedCodes, testing::ValuesIn(kTypedCodes),
    [](const auto& info) { return std::string(info.param.name); });

// The message is checked by a characteristic piece, so the rest of its wording can change without
// touching the table.
struct BadCode
{
    const char* name;
    const char* typed;
    CodeProblem problem;
    const char* messagePart;
};

// The last rows differ in where the number falls. PDKG00 is 752467968 = 7 * 107495424, the first
// number behind the block of circuit 7. DB4R00 is 447897600, which is the start of circuit 5's
// block plus 6^4 * 24^3 = 17915904, so it lies inside the block but behind its last exercise.
const BadCode kBadCodes[] = {
    { "Empty", "", CodeProblem::WrongLength, "sieben Zeichen" },
    { "OnlyHyphens", "- -", CodeProblem::WrongLength, "sieben Zeichen" },
    { "TooShort", "042Z-CW", CodeProblem::WrongLength, "sieben Zeichen" },
    { "TooLong", "042Z-CWEE", CodeProblem::WrongLength, "sieben Zeichen" },
    { "LetterU", "042U-CWE", CodeProblem::UnknownCharacter, "außer U" },
    { "Underscore", "042Z_CWS", CodeProblem::UnknownCharacter, "außer U" },
    { "Umlaut", "042Ä-CWE", CodeProblem::UnknownCharacter, "außer U" },
    { "Tab", "042Z\tCWE", CodeProblem::UnknownCharacter, "außer U" },
    { "WrongCheckCharacter", "042Z-CWF", CodeProblem::WrongCheckCharacter, "Prüfzeichen" },
    { "OldCheckCharacter", "042Z-CWE", CodeProblem::WrongCheckCharacter, "Prüfzeichen" },
    { "OneDigitMistyped", "043Z-CWS", CodeProblem::WrongCheckCharacter, "Prüfzeichen" },
    { "NeighboursSwapped", "402Z-CWS", CodeProblem::WrongCheckCharacter, "Prüfzeichen" },
    { "FirstNumberPastTheLastCircuit", "PDKG-00S", CodeProblem::NumberOutOfRange, "keine Aufgabe" },
    { "LargestNumber", "ZZZZ-ZZS", CodeProblem::NumberOutOfRange, "keine Aufgabe" },
    // Past the largest of circuit 2, 7 and 5: the first number of each gap.
    { "GapAfterTheSecondCircuit", "36M9-G0H", CodeProblem::NumberBetweenCircuits,
        "hinter den Aufgaben" },
    { "GapAfterTheLastCircuit", "K76S-G0S", CodeProblem::NumberBetweenCircuits,
        "hinter den Aufgaben" },
    { "GapAfterFourResistors", "DB4R-00F", CodeProblem::NumberBetweenCircuits,
        "hinter den Aufgaben" },
};

class BadCodes : public testing::TestWithParam<BadCode>
{ };

TEST_P(BadCodes, AreRejectedWithTheirOwnMessage)
{
    const auto read = readExerciseCode(GetParam().typed);
    // Has to be fatal: a code accepted by mistake would make std::get throw instead of giving a
    // readable failure.
    ASSERT_TRUE(std::holds_alternative<CodeProblem>(read));
    EXPECT_EQ(std::get<CodeProblem>(read), GetParam().problem);
    EXPECT_NE(codeProblemText(GetParam().problem, Language::German).find(GetParam().messagePart),
        std::string::npos)
        << codeProblemText(GetParam().problem, Language::German);
}

INSTANTIATE_TEST_SUITE_P(ExerciseCode, BadCodes, testing::ValuesIn(kBadCodes),
    [](const auto& info) { return std::string(info.param.name); });

// Every single wrong character, the check character included, and every swap of two different
// neighbours, the check character and the one before it included, is refused: none opens
// another exercise.
TEST(ExerciseCode, EverySingleTypoAndNeighbourSwapIsRefused)
{
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    // The fixed seed makes the engine repeat its sequence, so a failing code comes up again in the
    // next run.
    std::mt19937 random(26);
    std::uniform_int_distribution<std::uint32_t> number(0, kCircuitNumberBlock - 1);
    int substitutions = 0;
    int swaps = 0;
    for (int n = 0; n < 3000; ++n) {
        std::string code = exerciseCode(*exerciseKey(number(random)));
        // Without the hyphen each index is one of the seven characters that count, and the swap of
        // the fourth and fifth becomes a swap of neighbours.
        code.erase(4, 1); // the hyphen
        for (std::size_t at = 0; at < code.size(); ++at) {
            for (const char c : kAlphabet) {
                if (c == code[at])
                    continue;
                std::string typo = code;
                typo[at] = c;
                ++substitutions;
                ASSERT_TRUE(std::holds_alternative<CodeProblem>(readExerciseCode(typo)))
                    << code << " read as " << typo;
            }
            // Two equal neighbours give the same code when swapped, which is rightly accepted, so
            // they are left out.
            if (at + 1 < code.size() && code[at] != code[at + 1]) {
                std::string swapped = code;
                std::swap(swapped[at], swapped[at + 1]);
                ++swaps;
                ASSERT_TRUE(std::holds_alternative<CodeProblem>(readExerciseCode(swapped)))
                    << code << " read as " << swapped;
            }
        }
    }
    // The counts show that the loops really tried the cases: seven places with 31 other characters
    // each make 651000 substitutions. Swaps depend on the codes drawn, with at most six per code,
    // so only a lower bound is expected.
    EXPECT_EQ(substitutions, 3000 * 7 * 31);
    EXPECT_GT(swaps, 3000 * 5);
}

// The position counts typed characters from 1, hyphens and spaces included, and not bytes: the
// Kappa in "042Z-CΚS" stands at 7.
struct Foreign
{
    const char* name;
    const char* typed;
    // Bytes that form no character are reported as U+FFFD, the replacement character, whether they
    // are invalid or cut off at the end.
    char32_t codePoint;
    int position;
    // Also true for characters that resemble the separators a code may contain, such as the
    // no-break space and the en dash.
    bool lookAlike;
};

// One literal below is split after \xff because a hex escape takes in all hex digits that follow,
// and the 2 would become part of it.
const Foreign kForeign[] = {
    { "CyrillicO", "\u041e42Z-CWS", 0x041E, 1, true },
    { "GreekKappa", "042Z-C\u039aS", 0x039A, 7, true },
    { "FullWidthZero", "\uff1042Z-CWS", 0xFF10, 1, true },
    { "NoBreakSpace", "042Z\u00a0CWS", 0x00A0, 5, true },
    { "ZeroWidthSpace", "042\u200bZ-CWS", 0x200B, 4, true },
    { "EnDash", "042Z\u2013CWS", 0x2013, 5, true },
    { "Underscore", "042Z_CWS", '_', 5, false },
    { "LetterU", "042U-CWS", 'U', 4, false },
    { "Umlaut", "04\u00c4Z-CWS", 0x00C4, 3, false },
    { "ByteOfNoCharacter",
        "04\xff"
        "2Z-CWS",
        0xFFFD, 3, false },
    { "CutCharacter", "042Z-CW\xd0", 0xFFFD, 8, false },
};

TEST(ExerciseCode, NamesTheFirstForeignCharacterWithItsPlaceAndWhetherItLooksLikeOne)
{
    for (const Foreign& c : kForeign) {
        // Names the row in each failure inside the loop body, the fatal one included.
        SCOPED_TRACE(c.name);
        const auto foreign = firstForeignCharacter(c.typed);
        ASSERT_TRUE(foreign.has_value());
        EXPECT_EQ(foreign->codePoint, c.codePoint);
        EXPECT_EQ(foreign->position, c.position);
        EXPECT_EQ(foreign->lookAlike, c.lookAlike);
        const std::string message
            = codeProblemMessage(c.typed, CodeProblem::UnknownCharacter, Language::German);
        EXPECT_NE(message.find("an Stelle " + std::to_string(c.position)), std::string::npos)
            << message;
        // Compares two truth values, so the remark about the likeness must be there for a
        // look-alike and must be missing for other characters.
        EXPECT_EQ(
            message.find("sieht aus wie ein Zeichen eines Codes") != std::string::npos, c.lookAlike)
            << message;
    }
    // Lower case and plain spaces are part of what may be typed, so they do not count as foreign.
    EXPECT_FALSE(firstForeignCharacter(" 042z-cws "));
    EXPECT_EQ(codeProblemMessage("\u041e42Z-CWS", CodeProblem::UnknownCharacter, Language::German),
        "Das Zeichen „\u041e“ (U+041E) an Stelle 1 sieht aus wie ein Zeichen eines Codes, ist aber "
        "keines: Bitte den Code mit der Tastatur eintippen, mit 0 bis 9 und A bis Z außer U.");
    // What cannot be seen is named by its code point alone.
    EXPECT_EQ(codeProblemMessage("042\u200bZ-CWS", CodeProblem::UnknownCharacter, Language::German),
        "Das Zeichen U+200B an Stelle 4 sieht aus wie ein Zeichen eines Codes, ist aber keines: "
        "Bitte den Code mit der Tastatur eintippen, mit 0 bis 9 und A bis Z außer U.");
    // Problems other than a foreign character have no place to point at, and the message is the
    // general text.
    EXPECT_EQ(codeProblemMessage("042Z-CWF", CodeProblem::WrongCheckCharacter, Language::German),
        codeProblemText(CodeProblem::WrongCheckCharacter, Language::German));
}

TEST(ExerciseCode, EveryProblemHasAMessageOfItsOwn)
{
    constexpr std::array kProblems { CodeProblem::UnknownCharacter, CodeProblem::WrongLength,
        CodeProblem::WrongCheckCharacter, CodeProblem::NumberOutOfRange };
    for (std::size_t i = 0; i < kProblems.size(); ++i) {
        EXPECT_FALSE(codeProblemText(kProblems[i], Language::German).empty());
        // Compares each text only with those before it, so every pair of the list is looked at
        // once: six pairs for four problems.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(codeProblemText(kProblems[i], Language::German),
                codeProblemText(kProblems[j], Language::German));
    }
}

// Starting an exercise from its code.

TEST(ExerciseFromCode, MakesTheSameCallsAsNewExerciseWithDrawsOfTheSameValues)
{
    ExerciseFixture drawn(workedExampleDraws());
    drawn.exercise.NewExercise();

    // No draws are supplied, so the values can come only from the key.
    ExerciseFixture coded({});
    coded.exercise.StartExercise({ { 0, 1, 2, 3, 4 }, { 12, 10, 5 } });
    std::vector<RecordingSurface::Call> calls = coded.surface.calls();
    const std::size_t surfaceCalls = drawn.surface.calls().size();
    // Guards the subtraction below, which would step in front of the first element if the coded
    // start had made fewer calls.
    ASSERT_GE(calls.size(), surfaceCalls);
    // Keeps just the last calls, as many as the drawn exercise made, so anything StartExercise
    // sends beforehand does not disturb the comparison.
    calls.erase(calls.begin(), calls.end() - static_cast<std::ptrdiff_t>(surfaceCalls));
    EXPECT_EQ(calls, drawn.surface.calls());
    EXPECT_FALSE(coded.source.ranDry());
    // The choices 0 to 4 are places in the E6 series 1.0, 1.5, 2.2, 3.3, 4.7, 6.8, and not values
    // themselves, whereas the sources are taken over as they stand.
    EXPECT_EQ(coded.exercise.values().R, (std::array { 1.0, 1.5, 2.2, 3.3, 4.7 }));
    EXPECT_EQ(coded.exercise.values().E, (std::array<std::uint8_t, 3> { 12, 10, 5 }));
}

TEST(ExerciseFromCode, MidwayLeavesTheWindowAsWiederholenDoes)
{
    ExerciseFixture f(workedExampleDraws());
    f.exercise.Form_Load();
    // Two steps are worked first, so that there are enabled buttons, covers and filled rows for
    // the new exercise to clear away.
    f.exercise.Label1_Click(0);
    f.exercise.Label1_Click(1);
    f.exercise.StartExercise({ { 5, 5, 0, 1, 2 }, { 24, 1, 7 } });
    // Only the first step may be open afterwards, since the steps unlock one after the other.
    for (int button = 0; button < kStepButtonCount; ++button)
        EXPECT_EQ(f.surface.isEnabled({ ControlName::Label1, button }), button == 0) << button;
    for (int cover = 0; cover < 3; ++cover)
        EXPECT_FALSE(f.surface.isVisible({ ControlName::Label2, cover })) << cover;
    EXPECT_EQ(f.caption(ControlName::text1), "");
    // Resistor choice 5 is the last of the series, 6,8 kOhm; the values shown must belong to the
    // new key and not to the draws.
    EXPECT_EQ(f.caption(ControlName::clr, 0), "6,8 kOhm");
    EXPECT_EQ(f.caption(ControlName::cle, 0), "24 mA");
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(f.caption(ControlName::cli2, row), "") << row;

    // The steps then work on the code's values: I1 of step 1 is the current source.
    f.exercise.Label1_Click(0);
    EXPECT_EQ(f.caption(ControlName::cli1, 0), "24");
}

TEST(ExerciseFromCode, TheCurrentExerciseTellsItsCode)
{
    ExerciseFixture f(drawsFor({ 5, 4, 3, 2, 1 }, { 1, 24, 7 }));
    // Before the first exercise there is no key, rather than one of zeros, which would not be
    // valid.
    EXPECT_FALSE(f.exercise.key().has_value());
    f.exercise.Form_Load();
    ASSERT_TRUE(f.exercise.key().has_value());
    EXPECT_EQ(exerciseCode(*f.exercise.key()), "32DA-1EY");
    // The key must follow the exercise now running and not stay with the one that Form_Load drew.
    f.exercise.StartExercise({ { 0, 1, 2, 3, 4 }, { 12, 10, 5 } });
    EXPECT_EQ(exerciseCode(*f.exercise.key()), "042Z-CWS");
}

} // namespace
