#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The languages the program speaks, and the locale a window, a sheet or a tool's run works in:
// the language of its texts and the decimal separator of its numbers. No text is chosen by a
// setting of the whole process; every edition carries its locale where its texts are made.

// Every language the program speaks, one line each, in the order of the menu: its name in the
// code, its code (ISO 639-1, as a locale or a browser names it), its decimal separator and its
// own name (as its speakers write it, whatever language is shown). Its texts are the table
// k<Name>Texts in its own file, which scene/texts.cpp includes. Nothing else names a language.
#define UEBERLAGERUNG_LANGUAGES(LANGUAGE)                                                          \
    LANGUAGE(German, "de", ",", "Deutsch")                                                         \
    LANGUAGE(English, "en", ".", "English")

enum class Language {
#define UEBERLAGERUNG_LANGUAGE_NAME(name, code, separator, ownName) name,
    UEBERLAGERUNG_LANGUAGES(UEBERLAGERUNG_LANGUAGE_NAME)
#undef UEBERLAGERUNG_LANGUAGE_NAME
};

struct LanguageName
{
    Language language;
    std::string_view code;
    std::string_view decimalSeparator;
    std::string_view ownName;
};

// Every language, in the order of Language.
inline constexpr auto kLanguages = std::to_array<LanguageName>({
#define UEBERLAGERUNG_LANGUAGE_ROW(name, code, separator, ownName)                                 \
    { Language::name, code, separator, ownName },
    UEBERLAGERUNG_LANGUAGES(UEBERLAGERUNG_LANGUAGE_ROW)
#undef UEBERLAGERUNG_LANGUAGE_ROW
});

// The choice of the language, in every language at once: whoever cannot read the one shown
// still finds it.
inline constexpr std::string_view kLanguageChoiceTitle = "Sprache / Language";

// German where nothing names a language; the fallback for one that the program does not speak.
inline constexpr Language kDefaultLanguage = Language::German;
inline constexpr Language kFallbackLanguage = Language::English;

struct Locale
{
    Language language = kDefaultLanguage;
    std::string decimalSeparator = ",";
};

constexpr const LanguageName& languageName(Language language)
{
    return kLanguages[static_cast<std::size_t>(language)];
}

// The language at a place of kLanguages, as the page names it; the default for any other number.
constexpr Language languageAt(int index)
{
    return index >= 0 && index < static_cast<int>(kLanguages.size())
        ? kLanguages[static_cast<std::size_t>(index)].language
        : kDefaultLanguage;
}

// A language with its own decimal separator.
inline Locale localeOf(Language language)
{
    return { language, std::string(languageName(language).decimalSeparator) };
}

// Every language's code, in the order of Language, as a list: "de, en".
std::string languageCodes();

// The language a code names ("de", "en"), exactly; nothing for any other text.
std::optional<Language> languageOfCode(std::string_view code);

// The language of a locale name or a language tag ("de_DE.UTF-8", "de-AT", "en", "fr_FR@euro"):
// the one whose code the name starts with, else the fallback. Nothing for a name that sets no
// language: an empty one, "C" or "POSIX" (with or without a codeset).
std::optional<Language> languageOfTag(std::string_view tag);

// The language of a list of preferences, most wanted first, as the environment or a browser
// gives them: the first that names a language decides; with none, the default. The page has the
// same rule in web/page/language.mjs; both are tested against tests/language_cases.json.
Language preferredLanguage(std::span<const std::string> tags);

// The desktop's and the tools' preferences from the environment: LANGUAGE (a colon-separated
// list), then the first set of LC_ALL, LC_MESSAGES and LANG. getenv names the lookup, so that
// tests can give their own environment.
std::vector<std::string> environmentLanguageTags(std::string (*getenv)(const char* name));
