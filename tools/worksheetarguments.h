#pragma once

#include "exercisecode.h"
#include "sheetchoice.h"
#include "sheetlayout.h"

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
    std::vector<ExerciseKey> codes;
    std::optional<std::string> output; // the PDF
    std::optional<std::string> moodle; // the Moodle XML quiz
    bool space = false; // one exercise a page, the rest of it free for working
};

// What --help prints: the usage, one line each, in the program's language.
std::string worksheetUsage();

// The parsed arguments, or a line in the program's language that names the first bad argument
// (a line for each bad code).
std::variant<WorksheetArguments, std::string> parseWorksheetArguments(
    const std::vector<std::string>& args);
