/*
 * Turns locale names and language tags into one of the languages in kLanguages.
 * environmentLanguageTags gathers candidates in order of preference, and preferredLanguage passes
 * them to languageOfTag until one yields a language. languageOfCode stands apart, matching a code
 * exactly.
 */
#include "scene/language.h"

#include <algorithm>

namespace {

bool startsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

} // namespace

std::string languageCodes()
{
    std::string codes;
    for (const LanguageName& name : kLanguages)
        codes += (codes.empty() ? "" : ", ") + std::string(name.code);
    return codes;
}

std::optional<Language> languageOfCode(std::string_view code)
{
    for (const LanguageName& name : kLanguages) {
        if (name.code == code)
            return name.language;
    }
    return std::nullopt;
}

std::optional<Language> languageOfTag(std::string_view tag)
{
    // The language is what comes before a territory, a codeset or a modifier.
    const std::string_view language = tag.substr(0, tag.find_first_of("_-.@"));
    if (language.empty() || language == "C" || language == "POSIX")
        return std::nullopt;
    // "de", "de_DE", "deu" all start with a German code; in whatever case a browser gives it.
    std::string lower;
    for (const char c : language)
        lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    for (const LanguageName& name : kLanguages) {
        if (startsWith(lower, name.code))
            return name.language;
    }
    // An unknown language still counts as an answer and ends the search in preferredLanguage: "fr"
    // before "de" gives English, not German.
    return kFallbackLanguage;
}

Language preferredLanguage(std::span<const std::string> tags)
{
    for (const std::string& tag : tags) {
        if (const auto language = languageOfTag(tag))
            return *language;
    }
    return kDefaultLanguage;
}

std::vector<std::string> environmentLanguageTags(std::string (*getenv)(const char* name))
{
    std::vector<std::string> tags;
    const std::string list = getenv("LANGUAGE");
    // For "de:en" the entries are 0 to 2 and 3 to 5; the last find returns npos, which min cuts to
    // the size 5, so start becomes 6 and the loop ends. Empty entries are skipped.
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        if (end > start)
            tags.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    // The first non-empty value hides the rest, even "C": LC_ALL=C keeps LANG from being read.
    for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        std::string value = getenv(name);
        if (!value.empty()) {
            tags.push_back(std::move(value));
            break;
        }
    }
    return tags;
}
