// ueberlagerungssatz-arbeitsblatt: writes a worksheet with its solution pages as a PDF, and the
// same exercises as a Moodle quiz, without a window, from random exercises or from codes.

#include "logic/practicewording.h"
#include "logic/randomsource.h"
#include "logic/solution.h"
#include "logic/terminaltext.h"
#include "scene/texts.h"
#include "tools/quietqt.h"
#include "tools/worksheetarguments.h"
#include "worksheet/content/moodlequiz.h"
#include "worksheet/content/sheetchoice.h"
#include "worksheet/pdf/wholefile.h"
#include "worksheet/pdf/worksheetpdf.h"

#include <QGuiApplication>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kUsageError = 2;
constexpr int kWriteError = 1;

// A message may name a file or a code as given, byte for byte, so it reaches the terminal escaped.
// The argument messages quote what was given escaped already; a line break in one parts the lines
// of several bad codes, each of which gets the program's name.
int fail(const std::string& message, int status)
{
    std::size_t start = 0;
    while (start <= message.size()) {
        const std::size_t end = status == kUsageError
            ? std::min(message.find('\n', start), message.size())
            : message.size();
        std::fprintf(stderr, "ueberlagerungssatz-arbeitsblatt: %s\n",
            terminalText(message.substr(start, end - start)).c_str());
        start = end + 1;
    }
    return status;
}

// A bad argument's message, with where to look for the good ones.
std::string withHelpHint(const std::string& problem, Language language)
{
    return fillIn(textFor(TextId::WorksheetToolSeeHelp, language), { { "Problem", problem } });
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const Language language = argumentsLanguage(arguments);
    const auto parsed = parseWorksheetArguments(arguments);
    if (const auto* problem = std::get_if<std::string>(&parsed))
        return fail(withHelpHint(*problem, language), kUsageError);
    const WorksheetArguments& args = std::get<WorksheetArguments>(parsed);
    if (args.help) {
        std::fputs(worksheetUsage(language).c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : kWriteError;
    }

    // The same file by two names is as bad an argument as by one; the files themselves decide.
    if (args.output && args.moodle && sameTargetFile(*args.output, *args.moodle))
        return fail(
            withHelpHint(std::string(textFor(TextId::WorksheetToolSameFile, language)), language),
            kUsageError);
    // A target that is no regular file ends the tool before either file is written.
    for (const auto& path : { args.output, args.moodle }) {
        if (!path)
            continue;
        if (const auto problem = targetProblem(*path, language))
            return fail(*problem, kWriteError);
    }

    // Fonts need the GUI module, never a screen: the sheets are painted straight into the file.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    keepQtQuiet();
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);

    SystemClock clock;
    ClockSeededSource source(clock);
    const std::vector<ExerciseKey> keys
        = args.count ? drawnExerciseKeys(source, *args.count, args.circuit) : args.codes;
    // The numbers as the window shows them, in the user's locale; in a language asked for, in
    // that language's way.
    const Locale locale = args.languageGiven
        ? localeOf(language)
        : Locale { language, QLocale::system().decimalPoint().toStdString() };
    std::vector<ExerciseSolution> exercises;
    for (const ExerciseKey& key : keys)
        exercises.push_back(solveExercise(key, locale));

    if (args.output) {
        const SheetLayout layout
            = args.space ? SheetLayout::OneExerciseAPage : SheetLayout::TwoExercisesAPage;
        if (const auto problem = writeWorksheetPdf(exercises, language, *args.output, layout))
            return fail(*problem, kWriteError);
    }
    if (args.moodle) {
        if (const auto problem
            = writeWholeFile(*args.moodle, moodleQuiz(exercises, language), language))
            return fail(*problem, kWriteError);
    }
    return 0;
}
