/*
 * Checks a request for exercises, either a number or a typed list of codes, and words the first
 * fault found. The list is cut at separators, and each entry that isn't blank goes through
 * readExerciseCode. Both ways share one upper limit and one message for a wrong count.
 */
#include "sheetchoice.h"

#include "codetexts.h"
#include "sheetexercise.h"

namespace {

std::string filledIn(std::string text, std::string_view name, std::string_view value)
{
    const std::size_t at = text.find(name);
    if (at != std::string::npos)
        text.replace(at, name.size(), value);
    return text;
}

std::string countMessage()
{
    return filledIn(std::string(textFor(TextId::SheetCountRange)), "{Most}",
        std::to_string(kMostWorksheetExercises));
}

bool separates(char c)
{
    return c == ',' || c == ';' || c == '\n' || c == '\r';
}

// Nothing but what a code may carry besides its characters.
bool blank(std::string_view entry)
{
    return entry.find_first_not_of(" \t-") == std::string_view::npos;
}

} // namespace

std::optional<std::string> randomCountProblem(int count)
{
    if (count < 1 || count > kMostWorksheetExercises)
        return countMessage();
    return std::nullopt;
}

std::variant<std::vector<ExerciseKey>, std::string> readCodeList(std::string_view text)
{
    std::vector<ExerciseKey> keys;
    std::size_t start = 0;
    // Equality gives the end of the text a pass too: "A," yields "A" at 0, then an empty entry at
    // 2, which is skipped.
    while (start <= text.size()) {
        std::size_t end = start;
        while (end < text.size() && !separates(text[end]))
            ++end;
        const std::string_view entry = text.substr(start, end - start);
        start = end + 1;
        if (blank(entry))
            continue;
        const auto read = readExerciseCode(entry);
        // Skipped entries don't count towards the number: in "A,,B" a bad B is reported as 2.
        if (const auto* problem = std::get_if<CodeProblem>(&read))
            return filledIn(filledIn(std::string(textFor(TextId::SheetCodeProblem)), "{Number}",
                                std::to_string(keys.size() + 1)),
                "{Problem}", codeProblemText(*problem));
        keys.push_back(std::get<ExerciseKey>(read));
        // Tested after each key, so an overlong list ends here before later codes are read.
        if (keys.size() > static_cast<std::size_t>(kMostWorksheetExercises))
            return countMessage();
    }
    if (keys.empty())
        return countMessage();
    return keys;
}
