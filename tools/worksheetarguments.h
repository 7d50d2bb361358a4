#pragma once

#include "logic/exercisecode.h"
#include "worksheet/content/sheetchoice.h"
#include "worksheet/content/sheetlayout.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The command line of ueberlagerungssatz-arbeitsblatt, checked in full before anything is drawn
// or written.

struct WorksheetArguments
{
    bool help = false;
    std::optional<int> count; // random exercises; or else the codes
    int circuit = 1; // of the random exercises; a code carries its own
    std::vector<ExerciseKey> codes;
    std::optional<std::string> output; // the PDF
    std::optional<std::string> moodle; // the Moodle XML quiz
    bool space = false; // one exercise a page, the rest of it free for working
    Language language = kDefaultLanguage; // of the sheets, the quiz and the messages
    bool languageGiven = false; // then the numbers take the language's separator too
};

// The language that --language names, looked for first wherever it stands, so that every message
// is in it; German when it is not given or names no language the program has.
Language argumentsLanguage(const std::vector<std::string>& args);

// What --help prints: the usage, one line each, in the program's language.
std::string worksheetUsage(Language language);

// The parsed arguments, or a line in the program's language that names the first bad argument
// (a line for each bad code).
std::variant<WorksheetArguments, std::string> parseWorksheetArguments(
    const std::vector<std::string>& args);
