/*
 * Checks the reading of a typed or pasted list of exercise codes and the limit on how many
 * exercises may be chosen. readCodeList answers with either the keys or one message, so the tests
 * first ask which alternative the variant holds and then compare its content. Good lists must give
 * their keys in the order typed; a single bad code turns the whole answer into a message. A list
 * of codes and a number of random exercises share the range 1 to 40 and the same message.
 */
#include "worksheet/content/sheetchoice.h"

#include <gtest/gtest.h>

namespace {

// E = (12, 10, 5), R = (1.0, 1.5, 2.2, 3.3, 4.7) and the first and last exercise.
const ExerciseKey kWorked { .e6Positions = { 0, 1, 2, 3, 4 }, .sources = { 12, 10, 5 } };
const ExerciseKey kFirst { .e6Positions = { 0, 0, 0, 0, 0 }, .sources = { 1, 1, 1 } };
const ExerciseKey kLast { .e6Positions = { 5, 5, 5, 5, 5 }, .sources = { 24, 24, 24 } };

TEST(SheetChoice, ReadsTheCodesOfAListInOrder)
{
    // Separators in a row, or with only a dash between them, add no key: "0000-000, - ,042Z-CWS,"
    // gives two. Lower case and blanks inside a code are accepted.
    const struct
    {
        const char* text;
        std::vector<ExerciseKey> keys;
    } cases[] = {
        { "042Z-CWS", { kWorked } },
        { "042Z-CWS,0000-000;36GF-ZZN", { kWorked, kFirst, kLast } },
        { " 042z cws ,\n\n36gf-zzn,\r\n", { kWorked, kLast } },
        { "0000-000, - ,042Z-CWS,", { kFirst, kWorked } },
        // Spaces part codes only where the words on both sides form no code together.
        { "042Z-CWS 0000-000  36GF-ZZN", { kWorked, kFirst, kLast } },
        { "042Z CWS", { kWorked } },
        { "042Z CWS 36GF ZZN", { kWorked, kLast } },
        { "0 4 2 Z - C W S 0000-000", { kWorked, kFirst } },
        // A tab parts codes as a comma does, as in a column pasted from a spreadsheet.
        { "042Z-CWS\t36GF-ZZN", { kWorked, kLast } },
        { "\t042Z CWS\t\t0000 000\t", { kWorked, kFirst } },
    };
    for (const auto& c : cases) {
        const auto read = readCodeList(c.text, Language::German);
        // std::get throws on the wrong alternative, so this must come first; a failure here also
        // ends the test, leaving later cases unrun.
        ASSERT_TRUE(std::holds_alternative<std::vector<ExerciseKey>>(read)) << c.text;
        EXPECT_EQ(std::get<std::vector<ExerciseKey>>(read), c.keys) << c.text;
    }
}

TEST(SheetChoice, NamesEveryBadCodeByItsPlace)
{
    // Places count codes, not separators: in ",,042Z, 042Z-CWU" the 042Z is code 1. Good codes
    // count too, and a place within a code counts its dash, so the U there is at 8.
    const struct
    {
        const char* text;
        const char* message;
    } cases[] = {
        { "042Z-CWS, 042Z-CWF",
            "Der 2. Code: Das Prüfzeichen am Ende passt nicht: ein Zeichen ist wohl vertippt oder "
            "vertauscht." },
        { ",,042Z, 042Z-CWU",
            "Der 1. Code: Ein Code hat sieben Zeichen, zum Beispiel 042Z-CWS.\nDer 2. Code: Das "
            "Zeichen „U“ (U+0055) an Stelle 8 gehört zu keinem Code: erlaubt sind 0 bis 9 und A "
            "bis Z außer U." },
        { "042Z-CWS 0000-00", "Der 2. Code: Ein Code hat sieben Zeichen, zum Beispiel 042Z-CWS." },
        // Words that form no code are one bad code up to the next good one, at most seven
        // characters long.
        { "042Z CWF 36GF-ZZN",
            "Der 1. Code: Das Prüfzeichen am Ende passt nicht: ein Zeichen ist wohl vertippt oder "
            "vertauscht." },
        { "X 042Z CWS", "Der 1. Code: Ein Code hat sieben Zeichen, zum Beispiel 042Z-CWS." },
        { "042Z CWS 36GF ZZ\tU",
            "Der 2. Code: Ein Code hat sieben Zeichen, zum Beispiel 042Z-CWS.\nDer 3. Code: Das "
            "Zeichen „U“ (U+0055) an Stelle 1 gehört zu keinem Code: erlaubt sind 0 bis 9 und A "
            "bis Z außer U." },
        { "0M2Z-CWS;042Z-CWS;\n 042Z\u2013CWS ",
            "Der 1. Code: Das Prüfzeichen am Ende passt nicht: ein Zeichen ist wohl vertippt oder "
            "vertauscht.\nDer 3. Code: Das Zeichen „\u2013“ (U+2013) an Stelle 5 sieht aus wie ein "
            "Zeichen eines Codes, ist aber keines: Bitte den Code mit der Tastatur eintippen, mit "
            "0 bis 9 und A bis Z außer U." },
        { "", "Bitte 1 bis 40 Aufgaben wählen." },
        { " ,\n- ", "Bitte 1 bis 40 Aufgaben wählen." },
    };
    for (const auto& c : cases) {
        const auto read = readCodeList(c.text, Language::German);
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.text;
        EXPECT_EQ(std::get<std::string>(read), c.message) << c.text;
    }
}

TEST(SheetChoice, TakesFortyCodesAndNoMore)
{
    std::string list = "042Z-CWS";
    // Starting at 1 adds 39 codes to the one already there. All forty are the same, so the size
    // check also shows that duplicates stay.
    for (int i = 1; i < 40; ++i)
        list += ",042Z-CWS";
    const auto forty = readCodeList(list, Language::German);
    ASSERT_TRUE(std::holds_alternative<std::vector<ExerciseKey>>(forty));
    EXPECT_EQ(std::get<std::vector<ExerciseKey>>(forty).size(), 40u);
    // 0000-000 is a good code, so only the count of 41 can cause the message, which replaces the
    // whole list.
    const auto more = readCodeList(list + ",0000-000", Language::German);
    ASSERT_TRUE(std::holds_alternative<std::string>(more));
    EXPECT_EQ(std::get<std::string>(more), "Bitte 1 bis 40 Aufgaben wählen.");
}

TEST(SheetChoice, DrawsOneToFortyRandomExercises)
{
    for (const int count : { 1, 2, 40 })
        EXPECT_EQ(randomCountProblem(count, Language::German), std::nullopt) << count;
    for (const int count : { -1, 0, 41, 1000 })
        EXPECT_EQ(randomCountProblem(count, Language::German), "Bitte 1 bis 40 Aufgaben wählen.")
            << count;
}

} // namespace
