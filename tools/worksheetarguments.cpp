#include "worksheetarguments.h"

#include "codetexts.h"
#include "terminaltext.h"

#include <charconv>
#include <string_view>

namespace {

// An argument for a message, in double quotes, as every message of this tool has it.
std::string quoted(std::string_view text)
{
    return quotedArgument(text, '"');
}

std::variant<int, std::string> parseCount(const std::string& text)
{
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || count < 1
        || count > kMostSheetExercises)
        return "--count " + quoted(text) + ": erwartet wird eine ganze Zahl von 1 bis "
            + std::to_string(kMostSheetExercises) + ".";
    return count;
}

// Every bad code of the list is named, each on a line of its own, so that one run shows them all.
std::variant<std::vector<ExerciseKey>, std::string> parseCodes(const std::string& list)
{
    const CodeList read = readExerciseCodeList(list);
    std::string problems;
    for (const CodeListProblem& bad : read.problems) {
        if (!problems.empty())
            problems += '\n';
        problems += "--codes, Code " + std::to_string(bad.position) + " " + quoted(bad.typed) + ": "
            + codeProblemMessage(bad.typed, bad.problem, Language::German);
    }
    if (!problems.empty())
        return problems;
    if (read.keys.empty())
        return std::string("--codes: Bitte mindestens einen Code angeben.");
    if (read.count > kMostSheetExercises)
        return "--codes: höchstens " + std::to_string(kMostSheetExercises)
            + " Codes auf einem Arbeitsblatt.";
    return read.keys;
}

std::optional<std::string> fileProblem(const std::string& option, const std::string& path)
{
    if (path.empty())
        return option + ": der Dateiname fehlt.";
    return std::nullopt;
}

} // namespace

std::variant<WorksheetArguments, std::string> parseWorksheetArguments(
    const std::vector<std::string>& args)
{
    WorksheetArguments parsed;
    bool codesGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help") {
            parsed.help = true;
            return parsed;
        }
        if (arg == "--space") {
            if (parsed.space)
                return "--space ist doppelt angegeben.";
            parsed.space = true;
            continue;
        }
        if (arg != "--count" && arg != "--codes" && arg != "--output" && arg != "--moodle")
            return "Unbekanntes Argument " + quoted(arg) + ".";
        if (i + 1 == args.size())
            return arg + " braucht einen Wert.";
        const std::string& value = args[++i];
        if (arg == "--count" || arg == "--codes") {
            if (parsed.count || codesGiven)
                return arg + ": --count und --codes gehen nur einmal und nicht zusammen.";
            if (arg == "--count") {
                auto count = parseCount(value);
                if (auto* problem = std::get_if<std::string>(&count))
                    return *problem;
                parsed.count = std::get<int>(count);
            } else {
                auto codes = parseCodes(value);
                if (auto* problem = std::get_if<std::string>(&codes))
                    return *problem;
                parsed.codes = std::get<std::vector<ExerciseKey>>(std::move(codes));
                codesGiven = true;
            }
            continue;
        }
        std::optional<std::string>& target = arg == "--output" ? parsed.output : parsed.moodle;
        if (target)
            return arg + " ist doppelt angegeben.";
        if (auto problem = fileProblem(arg, value))
            return *problem;
        target = value;
    }
    if (!parsed.count && !codesGiven)
        return "Es fehlen die Aufgaben: --count N oder --codes CODE,CODE,...";
    if (!parsed.output && !parsed.moodle)
        return "Es fehlt die Ausgabe: --output DATEI.pdf oder --moodle DATEI.xml";
    if (parsed.output == parsed.moodle)
        return kSameFileProblem;
    if (parsed.space && !parsed.output)
        return "--space gilt für das Arbeitsblatt und braucht --output DATEI.pdf.";
    return parsed;
}
