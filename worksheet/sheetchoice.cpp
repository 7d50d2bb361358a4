#include "sheetchoice.h"

#include "exercise.h"
#include "recordingsurface.h"

namespace {

bool separatesCodes(char c)
{
    return c == ',' || c == ';' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

std::vector<ExerciseKey> drawnExerciseKeys(UniformSource& source, int count)
{
    RecordingSurface surface;
    Exercise exercise(surface, source, ",");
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
    std::size_t at = 0;
    while (at < text.size()) {
        if (separatesCodes(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !separatesCodes(text[end]))
            ++end;
        const std::string_view typed = text.substr(at, end - at);
        ++list.count;
        const auto read = readExerciseCode(typed);
        if (const auto* key = std::get_if<ExerciseKey>(&read))
            list.keys.push_back(*key);
        else
            list.problems.push_back(
                { list.count, std::string(typed), std::get<CodeProblem>(read) });
        at = end;
    }
    return list;
}
