/*
 * Turns the program's arguments into a WorksheetArguments, or into the text of a message that says
 * what is wrong with them. The language is settled by a pass of its own before the main loop, so a
 * fault that stands before --language is still worded in it. The loop then takes one option at a
 * time, hands its value to a small parser that returns either the value or a message, and stops at
 * the first message. Rules about options in combination wait until the loop has ended, since
 * options may come in any order.
 */
#include "tools/worksheetarguments.h"

#include "logic/circuits.h"
#include "logic/codetexts.h"
#include "logic/practicewording.h"
#include "logic/terminaltext.h"
#include "scene/texts.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

// An argument for a message, in double quotes, as every message of this tool has it.
std::string quoted(std::string_view text)
{
    return quotedArgument(text, '"');
}

std::variant<int, std::string> parseCount(const std::string& text, Language language)
{
    // from_chars skips no blanks, takes no plus sign and ignores the locale. It stops at the first
    // character that is no digit, so the end is compared as well: "12x" reads as 12 with the end
    // at the x, and is refused. A number too large for int comes back as an error, not as a
    // wrapped value.
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || count < 1
        || count > kMostSheetExercises)
        return fillIn(textFor(TextId::WorksheetToolBadCount, language),
            { { "Value", quoted(text) }, { "Most", std::to_string(kMostSheetExercises) } });
    return count;
}

// Reads as strictly as parseCount, but leaves the range to isCircuitNumber.
std::variant<int, std::string> parseCircuit(const std::string& text, Language language)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()
        || !isCircuitNumber(number))
        return fillIn(textFor(TextId::WorksheetToolBadCircuit, language),
            { { "Value", quoted(text) }, { "Most", std::to_string(kCircuitCount) } });
    return number;
}

// Every bad code of the list is named, each on a line of its own, so that one run shows them all.
std::variant<std::vector<ExerciseKey>, std::string> parseCodes(
    const std::string& list, Language language)
{
    const CodeList read = readExerciseCodeList(list);
    std::string problems;
    for (const CodeListProblem& bad : read.problems) {
        if (!problems.empty())
            problems += '\n';
        problems += fillIn(textFor(TextId::WorksheetToolBadCode, language),
            { { "Number", std::to_string(bad.position) }, { "Code", quoted(bad.typed) },
                { "Problem", codeProblemMessage(bad.typed, bad.problem, language) } });
    }
    // Bad codes are reported before the list is tested for being empty, so a list of nothing but
    // bad codes gets its own messages and not the one for no codes.
    if (!problems.empty())
        return problems;
    if (read.keys.empty())
        return std::string(textFor(TextId::WorksheetToolNoCodes, language));
    if (read.count > kMostSheetExercises)
        return fillIn(textFor(TextId::WorksheetToolTooManyCodes, language),
            { { "Most", std::to_string(kMostSheetExercises) } });
    return read.keys;
}

// Refuses an empty name, as an argument of "" gives; whether the file can be written is not tested
// here.
std::optional<std::string> fileProblem(
    const std::string& option, const std::string& path, Language language)
{
    if (path.empty())
        return fillIn(textFor(TextId::WorksheetToolNoFileName, language), { { "Option", option } });
    return std::nullopt;
}

// A message that names an option as given.
std::string aboutOption(TextId text, const std::string& option, Language language)
{
    return fillIn(textFor(text, language), { { "Option", option } });
}

} // namespace

std::string worksheetUsage(Language language)
{
    std::string usage = fillIn(textFor(TextId::WorksheetToolUsage, language),
        { { "Languages", languageCodes() }, { "LastCircuit", std::to_string(kCircuitCount) } });
    // The usage text parts its lines with '\r', which on a terminal would go back to the start of
    // the same line and print over it.
    std::replace(usage.begin(), usage.end(), '\r', '\n');
    return usage + '\n';
}

Language argumentsLanguage(const std::vector<std::string>& args)
{
    // Written as i + 1 < size() because size() - 1 would wrap round for an empty list. A
    // --language at the very end has no value and is left to the parser to report.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--language")
            return languageOfCode(args[i + 1]).value_or(kDefaultLanguage);
    }
    return kDefaultLanguage;
}

std::variant<WorksheetArguments, std::string> parseWorksheetArguments(
    const std::vector<std::string>& args)
{
    WorksheetArguments parsed;
    const Language language = argumentsLanguage(args);
    parsed.language = language;
    bool codesGiven = false;
    bool languageGiven = false;
    bool circuitGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help ends the parsing at once: "--help --count 0" gives help, while "--count 0 --help"
        // has already returned the message about the count.
        if (arg == "--help") {
            parsed.help = true;
            return parsed;
        }
        if (arg == "--language") {
            if (languageGiven)
                return aboutOption(TextId::WorksheetToolGivenTwice, arg, language);
            if (i + 1 == args.size())
                return aboutOption(TextId::WorksheetToolNeedsValue, arg, language);
            const std::string& value = args[++i];
            // The value is just checked here. The language itself was set before the loop from the
            // first --language, and as a second one is refused, both look at the same value.
            if (!languageOfCode(value))
                return fillIn(textFor(TextId::WorksheetToolBadLanguage, language),
                    { { "Value", quoted(value) }, { "Languages", languageCodes() } });
            languageGiven = true;
            parsed.languageGiven = true;
            continue;
        }
        // Takes no value, so it must be dealt with before the test below that a value follows.
        if (arg == "--space") {
            if (parsed.space)
                return aboutOption(TextId::WorksheetToolGivenTwice, arg, language);
            parsed.space = true;
            continue;
        }
        // Past this test the option is one of five that take a value, which lets the last branch
        // treat whatever is left as --output or --moodle.
        if (arg != "--count" && arg != "--codes" && arg != "--circuit" && arg != "--output"
            && arg != "--moodle")
            return fillIn(textFor(TextId::WorksheetToolUnknownArgument, language),
                { { "Argument", quoted(arg) } });
        if (i + 1 == args.size())
            return aboutOption(TextId::WorksheetToolNeedsValue, arg, language);
        // The next argument is the value whatever it looks like: "--count --codes" hands "--codes"
        // to parseCount, which refuses it.
        const std::string& value = args[++i];
        if (arg == "--circuit") {
            // parsed.circuit starts at 1, so its value can't tell whether the option was given;
            // the flag does, here and in the check after the loop.
            if (circuitGiven)
                return aboutOption(TextId::WorksheetToolGivenTwice, arg, language);
            auto circuit = parseCircuit(value, language);
            if (auto* problem = std::get_if<std::string>(&circuit))
                return *problem;
            parsed.circuit = std::get<int>(circuit);
            circuitGiven = true;
            continue;
        }
        if (arg == "--count" || arg == "--codes") {
            // One test for both options: it refuses a repeat of either as well as the two
            // together.
            if (parsed.count || codesGiven)
                return aboutOption(TextId::WorksheetToolCountOrCodes, arg, language);
            if (arg == "--count") {
                auto count = parseCount(value, language);
                if (auto* problem = std::get_if<std::string>(&count))
                    return *problem;
                parsed.count = std::get<int>(count);
            } else {
                auto codes = parseCodes(value, language);
                if (auto* problem = std::get_if<std::string>(&codes))
                    return *problem;
                parsed.codes = std::get<std::vector<ExerciseKey>>(std::move(codes));
                codesGiven = true;
            }
            continue;
        }
        // A reference to the chosen field, so that the checks and the assignment below serve both
        // files.
        std::optional<std::string>& target = arg == "--output" ? parsed.output : parsed.moodle;
        if (target)
            return aboutOption(TextId::WorksheetToolGivenTwice, arg, language);
        if (auto problem = fileProblem(arg, value, language))
            return *problem;
        target = value;
    }
    if (!parsed.count && !codesGiven)
        return std::string(textFor(TextId::WorksheetToolNoExercises, language));
    if (circuitGiven && codesGiven)
        return std::string(textFor(TextId::WorksheetToolCircuitWithCodes, language));
    if (!parsed.output && !parsed.moodle)
        return std::string(textFor(TextId::WorksheetToolNoOutput, language));
    // Two empty optionals compare equal, so the check for no output at all has to come first. With
    // one file given the two differ, and this passes.
    if (parsed.output == parsed.moodle)
        return std::string(textFor(TextId::WorksheetToolSameFile, language));
    if (parsed.space && !parsed.output)
        return std::string(textFor(TextId::WorksheetToolSpaceNeedsOutput, language));
    return parsed;
}
