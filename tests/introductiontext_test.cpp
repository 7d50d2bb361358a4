#include "scene/introductiontext.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool startsWith(const std::string& text, std::string_view start)
{
    return text.compare(0, start.size(), start) == 0;
}

// Read aloud, the introduction is its title, three paragraphs, two numbered lists of two and
// three items, and the request to start, each on a line of its own.
TEST(IntroductionText, ReadsAsTitleParagraphsListItemsAndRequest)
{
    const std::vector<std::string> lines = linesOf(introduction::plainText(Language::German));
    const std::vector<std::string_view> starts {
        "Netzwerkanalyse nach dem Überlagerungsprinzip",
        "In diesem Modul lernen Sie",
        "Ein Ingenieur muss",
        "1. Quelle n auswählen",
        "2. Alle Quellen <> n deaktivieren",
        "1. Wirkung der n-ten Quellen",
        "2. n = n+1",
        "3. Nach Berechnung des Einflusses",
        "Das Programm führt das Prinzip",
        "<Start durch Doppelklick>",
    };
    ASSERT_EQ(lines.size(), starts.size()) << introduction::plainText(Language::German);
    for (std::size_t i = 0; i < starts.size(); ++i)
        EXPECT_TRUE(startsWith(lines[i], starts[i])) << lines[i];
    // A line that wraps inside an item goes on after a space.
    EXPECT_NE(lines[4].find("durch Unterbrechnung, Spannungsquellen durch Kurzschluss ersetzt."),
        std::string::npos)
        << lines[4];
    EXPECT_EQ(
        introduction::title(Language::German), "Netzwerkanalyse nach dem Überlagerungsprinzip");
}

// A text's lines part at carriage returns; a number past the last line gives nothing.
TEST(IntroductionText, LineOfATextIsFoundByItsNumber)
{
    struct Case
    {
        std::string_view text;
        int number;
        std::string_view line;
    };
    const Case cases[] = {
        { "eins", 1, "eins" },
        { "eins", 2, "" },
        { "eins\rzwei\rdrei", 1, "eins" },
        { "eins\rzwei\rdrei", 2, "zwei" },
        { "eins\rzwei\rdrei", 3, "drei" },
        { "eins\rzwei\rdrei", 4, "" },
        { "eins\r\rdrei", 2, "" },
        { "eins\r\rdrei", 3, "drei" },
        { "eins\r", 2, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(introduction::lineOf(c.text, c.number), c.line) << c.text << " " << c.number;
    EXPECT_EQ(introduction::lineCount("eins"), 1);
    EXPECT_EQ(introduction::lineCount("eins\rzwei\rdrei"), 3);
    EXPECT_EQ(introduction::lineCount("eins\r"), 2);
}

// The lines stand where they stood when each was a text of its own: the drawn line at a place
// is the German line that was there.
TEST(IntroductionText, EachLineHasItsGermanWordingAtItsPlace)
{
    struct Case
    {
        int top;
        int x;
        std::string_view text;
    };
    const Case cases[] = {
        { 125, 0, "In diesem Modul lernen Sie ein Verfahren zur Analyse und Synthese" },
        { 355, 0, "Überlagerungsprinzip berechnen." },
        { 527, 0, "Spannungsquellen auch ohne Rechnerunterstützung analysieren können." },
        { 757, 150,
            "Alle Quellen <> n deaktivieren, d.h. Stromquellen werden durch Unterbrechnung," },
        { 815, 150, "Spannungsquellen durch Kurzschluss ersetzt." },
        { 872, 0, "1." },
        { 1045, 150, "addieren." },
        { 1332, 0, "\"Schritt 2\", \"Schritt 3\" und dann auf \"Gesamt\", und rechnen Sie" },
        { 1390, 0, "jeden Schritt selbst nach, um ihn nachzuvollziehen." },
    };
    for (const Case& c : cases) {
        const auto line = std::find_if(introduction::kLines.begin(), introduction::kLines.end(),
            [&](const introduction::Line& l) { return l.top == c.top && l.x == c.x; });
        ASSERT_NE(line, introduction::kLines.end()) << c.top << " " << c.x;
        EXPECT_EQ(introduction::lineText(*line), c.text) << c.top << " " << c.x;
    }
}

// A face of one width for every character, 0.45 of the height, a little wider than Times New
// Roman on average: wide enough that the English
// paragraphs need several lines each.
double evenWidth(std::string_view text, int height)
{
    return 0.45 * height * static_cast<double>(text.size());
}

std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> words;
    std::istringstream in { std::string(text) };
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

TEST(IntroductionLayout, TheGermanOneIsItsLinesAsPlaced)
{
    const auto placed = introduction::placedLines(Language::German, evenWidth);
    ASSERT_EQ(placed.size(), introduction::kLines.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const introduction::Line& line = introduction::kLines[i];
        EXPECT_EQ(placed[i].top, line.top) << i;
        EXPECT_EQ(placed[i].x, line.x) << i;
        EXPECT_EQ(placed[i].height, line.height) << i;
        EXPECT_EQ(placed[i].text, introduction::lineText(line)) << i;
    }
}

// Another language's paragraphs keep every word in its order, on lines no wider than the German
// ones or the panel, one row below the other, a list item beside its number, all on the panel.
TEST(IntroductionLayout, AnotherLanguageWrapsItsParagraphsWithinTheGermanWidth)
{
    double most = 0;
    for (const introduction::Line& line : introduction::kLines)
        most = std::max(most, line.x + evenWidth(introduction::lineText(line), line.height));
    most = std::min(most, introduction::kWidth);

    const auto placed = introduction::placedLines(Language::English, evenWidth);
    std::vector<std::string> shown;
    int previousTop = -1000;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const introduction::PlacedLine& line = placed[i];
        const bool oneWord = wordsOf(line.text).size() == 1;
        EXPECT_TRUE(oneWord || line.x + evenWidth(line.text, line.height) <= most + 1e-9)
            << line.text;
        EXPECT_LE(line.top + line.height, introduction::kHeight) << line.text;
        if (line.role == introduction::Role::Continued && i > 0
            && placed[i - 1].role == introduction::Role::ListNumber)
            EXPECT_EQ(line.top, placed[i - 1].top) << line.text << ": beside its number";
        else
            EXPECT_GE(line.top, previousTop + 57) << line.text;
        previousTop = line.top;
        for (std::string& word : wordsOf(line.text))
            shown.push_back(std::move(word));
    }
    std::vector<std::string> written;
    for (const introduction::Line& line : introduction::kLines) {
        if (line.number == 1) {
            for (std::string& word : wordsOf(textFor(line.text, Language::English)))
                written.push_back(std::move(word));
        }
    }
    EXPECT_EQ(shown, written);
    EXPECT_GT(placed.size(), 20U) << "the paragraphs wrapped";
}

// Each circuit's sentence on the step buttons names the steps it has: circuits 1 and 5 have three
// sources, the others two. Read aloud or drawn, in every language.
TEST(IntroductionLayout, TheButtonsSentenceNamesTheStepsTheCircuitHas)
{
    constexpr std::array<int, 7> kSources { 3, 2, 2, 2, 3, 2, 2 };
    struct Step
    {
        Language language;
        std::string_view second, third, total;
    };
    for (const Step& step :
        { Step { Language::German, "\"Schritt 2\"", "\"Schritt 3\"", "\"Gesamt\"" },
            Step { Language::English, "\"Step 2\"", "\"Step 3\"", "\"Total\"" } }) {
        for (int circuit = 1; circuit <= 7; ++circuit) {
            std::string drawn;
            for (const auto& line : introduction::placedLines(step.language, evenWidth, circuit))
                drawn += line.text + ' ';
            const std::string read = introduction::plainText(step.language, circuit);
            for (const std::string& text : { drawn, read }) {
                EXPECT_NE(text.find(step.second), std::string::npos) << circuit << ": " << text;
                EXPECT_NE(text.find(step.total), std::string::npos) << circuit << ": " << text;
                EXPECT_EQ(text.find(step.third) != std::string::npos,
                    kSources[static_cast<std::size_t>(circuit - 1)] == 3)
                    << circuit << ": " << text;
            }
        }
    }
}

// On a circuit of two sources the German introduction keeps every line of kLines but those of the
// sentence on the step buttons, whose words stand in their place, from its first line on.
TEST(IntroductionLayout, TheGermanOneOfTwoStepsChangesOnlyTheButtonsSentence)
{
    const auto placed = introduction::placedLines(Language::German, evenWidth, 2);
    std::vector<std::string> buttonWords;
    std::size_t kept = 0;
    int firstButtonLine = -1;
    for (const introduction::PlacedLine& line : placed) {
        const auto same = std::find_if(introduction::kLines.begin(), introduction::kLines.end(),
            [&](const introduction::Line& german) {
                return german.text != TextId::IntroductionButtons && german.top == line.top
                    && german.x == line.x && german.height == line.height
                    && introduction::lineText(german) == line.text;
            });
        if (same != introduction::kLines.end()) {
            ++kept;
            continue;
        }
        if (firstButtonLine < 0)
            firstButtonLine = line.top;
        EXPECT_EQ(line.x, 0) << line.text;
        EXPECT_LE(line.top + line.height, 1622) << line.text << ": above the request to start";
        for (std::string& word : wordsOf(line.text))
            buttonWords.push_back(std::move(word));
    }
    EXPECT_EQ(kept, introduction::kLines.size() - 4) << "every line but the sentence's four";
    EXPECT_EQ(firstButtonLine, 1217);
    EXPECT_EQ(buttonWords,
        wordsOf("Das Programm führt das Prinzip in Schritten vor, die Sie selbst mit den "
                "Schaltflächen steuern. Klicken Sie nacheinander auf \"Schritt 1\", \"Schritt 2\" "
                "und dann auf \"Gesamt\", und rechnen Sie jeden Schritt selbst nach, um ihn "
                "nachzuvollziehen."));
}

// A circuit of three sources keeps the German introduction of circuit 1, line for line.
TEST(IntroductionLayout, TheGermanOneOfThreeStepsIsItsLinesOnEveryCircuitOfThree)
{
    const auto placed = introduction::placedLines(Language::German, evenWidth, 5);
    ASSERT_EQ(placed.size(), introduction::kLines.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].top, introduction::kLines[i].top) << i;
        EXPECT_EQ(placed[i].text, introduction::lineText(introduction::kLines[i])) << i;
    }
}

} // namespace
