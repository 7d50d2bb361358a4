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
    return c == ',' || c == ';' || c == '\t' || c == '\n' || c == '\r';
}

// What a code may carry besides its characters.
bool isFiller(char c)
{
    return c == ' ' || c == '-';
}

// The pieces of text between the characters that part them, empty ones too.
std::vector<std::string_view> parts(std::string_view text)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = start;
        while (end < text.size() && !separatesCodes(text[end]))
            ++end;
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// The words of an entry that hold more than hyphens, as places in the entry.
struct Word
{
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t characters = 0; // of a code's, or of none: everything but spaces and hyphens
};

std::vector<Word> words(std::string_view entry)
{
    std::vector<Word> found;
    std::size_t i = 0;
    while (i < entry.size()) {
        if (entry[i] == ' ') {
            ++i;
            continue;
        }
        Word word { .start = i, .end = i };
        while (word.end < entry.size() && entry[word.end] != ' ')
            word.characters += isFiller(entry[word.end++]) ? 0 : 1;
        if (word.characters > 0)
            found.push_back(word);
        i = word.end;
    }
    return found;
}

// Whether the words from first to last, spaces and all, are one code that names an exercise.
bool formsCode(
    std::string_view entry, const std::vector<Word>& found, std::size_t first, std::size_t last)
{
    const std::string_view typed
        = entry.substr(found[first].start, found[last].end - found[first].start);
    return std::holds_alternative<ExerciseKey>(readExerciseCode(typed));
}

// The last word of the code that starts at first: the words up to it form one, with no more
// characters than a code has.
std::optional<std::size_t> codeFrom(
    std::string_view entry, const std::vector<Word>& found, std::size_t first)
{
    std::size_t characters = 0;
    for (std::size_t last = first; last < found.size(); ++last) {
        characters += found[last].characters;
        if (characters > kCodeCharacters)
            break;
        if (formsCode(entry, found, first, last))
            return last;
    }
    return std::nullopt;
}

std::string countMessage(Language language)
{
    return fillIn(textFor(TextId::SheetCountRange, language),
        { { "Most", std::to_string(kMostSheetExercises) } });
}

} // namespace

std::vector<ExerciseKey> drawnExerciseKeys(UniformSource& source, int count, int circuit)
{
    RecordingSurface surface;
    Exercise exercise(surface, source, Locale {}, ExerciseMode::Demonstration, circuit);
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
        ++list.count;
        const auto read = readExerciseCode(typed);
        if (const auto* key = std::get_if<ExerciseKey>(&read))
            list.keys.push_back(*key);
        else
            list.problems.push_back(
                { list.count, std::string(typed), std::get<CodeProblem>(read) });
    };
    for (const std::string_view entry : parts(text)) {
        // "042Z CWS 32DA-1EY" is two codes; so is "042Z CWX 32DA-1EY", the first of them bad.
        const std::vector<Word> found = words(entry);
        std::size_t first = 0;
        while (first < found.size()) {
            std::optional<std::size_t> last = codeFrom(entry, found, first);
            if (!last) {
                // What makes no code reaches to the next code, at most as long as a code, so
                // that a code with one wrong character is named as one.
                std::size_t characters = found[first].characters;
                last = first;
                while (*last + 1 < found.size()
                    && characters + found[*last + 1].characters <= kCodeCharacters
                    && !codeFrom(entry, found, *last + 1))
                    characters += found[++*last].characters;
            }
            // The places of a message count from the code's first character.
            add(entry.substr(found[first].start, found[*last].end - found[first].start));
            first = *last + 1;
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
