/*
 * Checks how a language is picked from environment variables or browser tags, and how codes,
 * positions and separators belong to the two languages. The parameterised suite fills one shared
 * map, hands lookUp to environmentLanguageTags in place of the real environment and passes the
 * resulting tags to preferredLanguage; the plain tests call the functions directly. German is the
 * expected fallback when no language is named.
 */
#include "scene/language.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// An environment of a few variables, as the program would find it.
std::map<std::string, std::string> environment;

// A name missing from the map gives an empty string, so the process's real variables cannot
// influence a result.
std::string lookUp(const char* name)
{
    const auto found = environment.find(name);
    return found == environment.end() ? std::string() : found->second;
}

struct EnvironmentCase
{
    const char* name;
    std::map<std::string, std::string> variables;
    Language expected;
};

class EnvironmentLanguageTest : public testing::TestWithParam<EnvironmentCase>
{ };

TEST_P(EnvironmentLanguageTest, ChoosesByTheFirstVariableThatNamesALanguage)
{
    // Assigning replaces the whole map, so nothing from the previous case remains.
    environment = GetParam().variables;
    EXPECT_EQ(preferredLanguage(environmentLanguageTags(lookUp)), GetParam().expected);
}

using L = Language;

// The cases fix the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG. LC_ALL=C with LANG=en_US gives
// German, because C ends the search instead of passing it on to LANG. With LANGUAGE=fr:de the
// first entry decides: French is not German, so the result is English although de follows.
INSTANTIATE_TEST_SUITE_P(Locales, EnvironmentLanguageTest,
    testing::Values(EnvironmentCase { "NothingSet", {}, L::German },
        EnvironmentCase { "LangGerman", { { "LANG", "de_DE.UTF-8" } }, L::German },
        EnvironmentCase { "LangAustrian", { { "LANG", "de_AT" } }, L::German },
        EnvironmentCase { "LangEnglish", { { "LANG", "en_GB.UTF-8" } }, L::English },
        EnvironmentCase { "LangFrench", { { "LANG", "fr_FR.UTF-8" } }, L::English },
        EnvironmentCase { "LangC", { { "LANG", "C.UTF-8" } }, L::German },
        EnvironmentCase { "LangPosix", { { "LANG", "POSIX" } }, L::German },
        EnvironmentCase {
            "MessagesBeforeLang", { { "LC_MESSAGES", "en_US" }, { "LANG", "de_DE" } }, L::English },
        EnvironmentCase {
            "AllBeforeMessages", { { "LC_ALL", "de_CH" }, { "LC_MESSAGES", "en_US" } }, L::German },
        EnvironmentCase { "AllC", { { "LC_ALL", "C" }, { "LANG", "en_US" } }, L::German },
        EnvironmentCase {
            "LanguageBeforeAll", { { "LANGUAGE", "en" }, { "LC_ALL", "de_DE" } }, L::English },
        EnvironmentCase { "LanguageListFirstDecides",
            { { "LANGUAGE", "fr:de" }, { "LANG", "de_DE" } }, L::English },
        EnvironmentCase { "LanguageListGerman", { { "LANGUAGE", "de_DE:en" } }, L::German },
        EnvironmentCase {
            "EmptyLanguageIsUnset", { { "LANGUAGE", "" }, { "LANG", "en_US" } }, L::English },
        EnvironmentCase { "ArabicEgypt", { { "LC_ALL", "ar_EG.UTF-8" } }, L::English }),
    [](const testing::TestParamInfo<EnvironmentCase>& info) { return info.param.name; });

TEST(Language, BrowserTagsChooseAsLocaleNamesDo)
{
    const std::vector<std::string> german { "de-DE", "en-US" };
    const std::vector<std::string> english { "en-GB", "de" };
    const std::vector<std::string> capital { "DE" };
    EXPECT_EQ(preferredLanguage(german), Language::German);
    EXPECT_EQ(preferredLanguage(english), Language::English);
    EXPECT_EQ(preferredLanguage(capital), Language::German);
    EXPECT_EQ(preferredLanguage({}), Language::German);
}

TEST(Language, CodesAreExactAndEachLanguageHasItsOwnSeparator)
{
    EXPECT_EQ(languageOfCode("de"), Language::German);
    EXPECT_EQ(languageOfCode("en"), Language::English);
    // Codes are stricter than tags: preferredLanguage takes "DE" for German, while languageOfCode
    // gives no value for it.
    EXPECT_EQ(languageOfCode("DE"), std::nullopt);
    EXPECT_EQ(languageOfCode("de_DE"), std::nullopt);
    EXPECT_EQ(languageOfCode(""), std::nullopt);
    EXPECT_EQ(localeOf(Language::German).decimalSeparator, ",");
    EXPECT_EQ(localeOf(Language::English).decimalSeparator, ".");
    EXPECT_EQ(languageAt(1), Language::English);
    // A position outside the list gives German instead of failing.
    EXPECT_EQ(languageAt(-1), Language::German);
    EXPECT_EQ(languageAt(7), Language::German);
}

} // namespace
