// What the web page's lecturer tools ask of the module: the exercises of a worksheet or a quiz,
// drawn at random or read from typed codes, and the worksheet's pages as HTML and the Moodle
// quiz as XML, made by the same code as the desktop's sheets and export.

#include "logic/circuits.h"
#include "logic/randomsource.h"
#include "logic/solution.h"
#include "web/module/moduletext.h"
#include "worksheet/content/moodlequiz.h"
#include "worksheet/content/sheetchoice.h"
#include "worksheet/content/sheethtml.h"

#include <vector>

extern "C" {
PAGE_IMPORT(clock_now) double pageClockNow();
}

namespace {

class PageClock : public Clock
{
public:
    std::uint64_t now() override { return static_cast<std::uint64_t>(pageClockNow() * 1e6); }
};

std::vector<ExerciseKey> chosen;

std::vector<ExerciseSolution> solvedChoice(int separatorLength, Language language)
{
    const Locale locale { language, std::string(inputText(separatorLength)) };
    std::vector<ExerciseSolution> exercises;
    for (const ExerciseKey& key : chosen)
        exercises.push_back(solveExercise(key, locale));
    return exercises;
}

} // namespace

// count new exercises drawn exactly as the window draws them, on circuit (its number; circuit 1
// for a number no circuit has). 0, or 1 with the message in the output when count is not
// allowed; the choice stays as it was then.
MODULE_EXPORT(choose_random_exercises)
int chooseRandomExercises(int count, int language, int circuit)
{
    if (const auto problem = randomCountProblem(count, languageAt(language))) {
        setOutput(*problem);
        return 1;
    }
    PageClock clock;
    ClockSeededSource source(clock);
    chosen = drawnExerciseKeys(source, count, isCircuitNumber(circuit) ? circuit : 1);
    return 0;
}

// The exercises of the codes in the first length bytes of the text input. 0, or 1 with the
// message in the output for the first bad code; the choice stays as it was then.
MODULE_EXPORT(choose_exercise_codes) int chooseExerciseCodes(int length, int language)
{
    auto read = readCodeList(inputText(length), languageAt(language));
    if (auto* problem = std::get_if<std::string>(&read)) {
        setOutput(std::move(*problem));
        return 1;
    }
    chosen = std::move(std::get<std::vector<ExerciseKey>>(read));
    return 0;
}

// The chosen exercises' worksheet as HTML in the output, with numbers that show the decimal
// separator in the first separatorLength bytes of the text input, two exercises a page or, for
// a roomToWork other than 0, one a page with the rest of it free for working; returns its length.
MODULE_EXPORT(worksheet_html)
int worksheetHtmlExport(int separatorLength, int roomToWork, int language)
{
    const SheetLayout layout
        = roomToWork != 0 ? SheetLayout::OneExerciseAPage : SheetLayout::TwoExercisesAPage;
    const Language chosenLanguage = languageAt(language);
    return setOutput(
        worksheetHtml(solvedChoice(separatorLength, chosenLanguage), chosenLanguage, layout));
}

// The chosen exercises as a Moodle XML quiz in the output, as worksheet_html; returns its length.
MODULE_EXPORT(moodle_quiz) int moodleQuizExport(int separatorLength, int language)
{
    const Language chosenLanguage = languageAt(language);
    return setOutput(moodleQuiz(solvedChoice(separatorLength, chosenLanguage), chosenLanguage));
}
