#include "scene/englishtexts.h"
#include "scene/introductiontext.h"
#include "scene/texts.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// What the order of the rows cannot show: each translation fills in what the German text fills
// in, is written in its own letters, and keeps the German line structure where a line break has
// a meaning.

namespace {

std::set<std::string> placeholders(std::string_view text)
{
    static const std::regex kPlaceholder(R"(\{[A-Za-z0-9]+\})");
    std::set<std::string> found;
    const std::string copy(text);
    for (auto it = std::sregex_iterator(copy.begin(), copy.end(), kPlaceholder);
         it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

std::size_t occurrences(std::string_view text, std::string_view part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The German paragraphs that the introduction draws line by line; a translation is laid out by
// wrapping and has none of their line breaks.
bool drawnLineByLine(TextId id)
{
    return std::any_of(introduction::kLines.begin(), introduction::kLines.end(),
        [id](const introduction::Line& line) { return line.text == id && line.number > 1; });
}

// Every language but German, whose rows the others translate.
std::vector<Language> translations()
{
    std::vector<Language> found;
    for (const LanguageName& name : kLanguages) {
        if (name.language != Language::German)
            found.push_back(name.language);
    }
    return found;
}

TEST(TextTables, TranslatedRowsFillInWhatTheGermanRowsFillIn)
{
    for (const Language language : translations()) {
        for (std::size_t i = 0; i < kTextCount; ++i) {
            const auto id = static_cast<TextId>(i);
            EXPECT_EQ(
                placeholders(textFor(id, language)), placeholders(textFor(id, Language::German)))
                << "row " << i << ": " << textFor(id, language);
        }
    }
}

TEST(TextTables, EnglishRowsHaveNoGermanLetters)
{
    constexpr std::string_view kGermanLetters[] = { "ä", "ö", "ü", "ß", "Ä", "Ö", "Ü" };
    for (std::size_t i = 0; i < kTextCount; ++i) {
        for (const std::string_view letter : kGermanLetters) {
            EXPECT_EQ(kEnglishTexts[i].text.find(letter), std::string_view::npos)
                << "row " << i << " has " << letter << ": " << kEnglishTexts[i].text;
        }
    }
}

// A heading over its instruction or the lines of a usage stay lines; numbers and their units
// stay together.
TEST(TextTables, TranslatedRowsKeepTheLineBreaksAndNoBreakSpaces)
{
    for (const Language language : translations()) {
        for (std::size_t i = 0; i < kTextCount; ++i) {
            const auto id = static_cast<TextId>(i);
            const std::string_view translated = textFor(id, language);
            const std::string_view german = textFor(id, Language::German);
            const std::size_t breaks = drawnLineByLine(id) ? 0 : occurrences(german, "\r");
            EXPECT_EQ(occurrences(translated, "\r"), breaks) << "row " << i << ": " << translated;
            EXPECT_EQ(occurrences(translated, "\u00a0"), occurrences(german, "\u00a0"))
                << "row " << i << ": " << translated;
        }
    }
}

} // namespace
