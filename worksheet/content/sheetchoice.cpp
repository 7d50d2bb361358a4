/*
 * Turns a request for exercises into keys or into a message saying why not. For typed text,
 * readExerciseCodeList cuts it into entries, tries each with readExerciseCode and gathers keys and
 * problems side by side; readCodeList then returns either all keys or one message. For random
 * exercises, randomCountProblem checks the number and drawnExerciseKeys draws them. The drawing
 * does not check its count, so the check has to come first.
 */
#include "worksheet/content/sheetchoice.h"

#include "logic/codetexts.h"
#include "logic/exercise.h"
#include "logic/practicewording.h"
#include "logic/recordingsurface.h"
#include "scene/texts.h"

#include <algorithm>

namespace {

bool separatesCodes(char c)
{
    return c == ',' || c == ';' || c == '\n' || c == '\r';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

// The pieces of text between the characters that part them, empty ones too.
template <typename Parts> std::vector<std::string_view> parts(std::string_view text, Parts parting)
{
    std::vector<std::string_view> pieces;
    // The "<=" lets a separator at the very end yield a last empty piece: "a," gives "a" and "".
    // The last piece sets start to size + 1, which ends the loop.
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = start;
        while (end < text.size() && !parting(text[end]))
            ++end;
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// Nothing but what a code may carry besides its characters.
bool blank(std::string_view entry)
{
    return entry.find_first_not_of(" \t-") == std::string_view::npos;
}

std::string countMessage(Language language)
{
    return fillIn(textFor(TextId::SheetCountRange, language),
        { { "Most", std::to_string(kMostSheetExercises) } });
}

} // namespace

std::vector<ExerciseKey> drawnExerciseKeys(UniformSource& source, int count)
{
    RecordingSurface surface;
    // One Exercise serves the whole loop, so each draw goes on from where the source stood after
    // the one before. The surface only takes what the logic writes.
    Exercise exercise(surface, source, Locale {});
    std::vector<ExerciseKey> keys;
    for (int i = 0; i < count; ++i) {
        exercise.NewExercise();
        keys.push_back(*exercise.key());
    }
    return keys;
}

CodeList readExerciseCodeList(std::string_view text)
{
    CodeList list;
    const auto add = [&list](std::string_view typed) {
        // The places of a message count from the code's first character.
        typed.remove_prefix(std::min(typed.find_first_not_of(" \t"), typed.size()));
        // If nothing is left, find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole
        // rest is removed.
        typed.remove_suffix(typed.size() - (typed.find_last_not_of(" \t") + 1));
        // Counted before reading, so positions start at 1 and bad codes take a place too.
        ++list.count;
        const auto read = readExerciseCode(typed);
        if (const auto* key = std::get_if<ExerciseKey>(&read))
            list.keys.push_back(*key);
        else
            list.problems.push_back(
                { list.count, std::string(typed), std::get<CodeProblem>(read) });
    };
    for (const std::string_view entry : parts(text, separatesCodes)) {
        // Skipped before add, so an empty entry does not shift the positions of those after it.
        if (blank(entry))
            continue;
        // "33S4 Y66" is one code with a space in it, "042Z-CWS 32DA-1EY" two codes.
        const auto read = readExerciseCode(entry);
        const bool tooLong = std::holds_alternative<CodeProblem>(read)
            && std::get<CodeProblem>(read) == CodeProblem::WrongLength;
        // Only a wrong length together with a space leads to splitting. An entry that fails for
        // another reason goes to add whole and is reported as one bad code.
        if (!tooLong || entry.find_first_of(" \t") == std::string_view::npos) {
            add(entry);
            continue;
        }
        for (const std::string_view word : parts(entry, isSpace)) {
            if (!blank(word))
                add(word);
        }
    }
    return list;
}

std::string codeListProblems(const CodeList& list, Language language)
{
    std::string lines;
    for (const CodeListProblem& bad : list.problems) {
        if (!lines.empty())
            lines += '\n';
        lines += fillIn(textFor(TextId::SheetCodeProblem, language),
            { { "Number", std::to_string(bad.position) },
                { "Problem", codeProblemMessage(bad.typed, bad.problem, language) } });
    }
    return lines;
}

std::optional<std::string> randomCountProblem(int count, Language language)
{
    if (count < 1 || count > kMostSheetExercises)
        return countMessage(language);
    return std::nullopt;
}

std::variant<std::vector<ExerciseKey>, std::string> readCodeList(
    std::string_view text, Language language)
{
    const CodeList list = readExerciseCodeList(text);
    // One bad code rejects the whole list, and its message comes before any about the number of
    // codes.
    if (!list.problems.empty())
        return codeListProblems(list, language);
    // Without problems, list.count equals the number of keys. Empty text ends up here, as it gives
    // no key. Repeated codes are kept and count each time.
    if (list.keys.empty() || list.count > kMostSheetExercises)
        return countMessage(language);
    return list.keys;
}
