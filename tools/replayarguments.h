#pragma once

#include "logic/exercisecode.h"
#include "logic/replacement.h"
#include "logic/sessionrecord.h"
#include "scene/language.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The command line of ueberlagerungssatz-replay, checked in full before anything runs. The events
// must be a run the window could make: one load first, then clicks and double-clicks.

struct ReplayEvent
{
    enum class Kind { Load, Click, DblClick, Code, Type, Check, Reveal, Hint, Replace };
    Kind kind;
    int button = 0; // for Click: 0..4
    std::string text; // as given on the command line, for messages
    ExerciseKey key {}; // for Code
    // For Type: the result label cli1..cli3 as column 0..2 and its row 0..3, and what is typed.
    int column = 0;
    int row = 0;
    std::string answer {};
    // For Replace: the source, 0 the current source, 1 and 2 the voltage sources, and the choice.
    int source = 0;
    Replacement replacement = Replacement::None;
};

struct ReplayArguments
{
    bool help = false;
    bool practice = false; // the self-check mode from the load event on
    bool codes = false; // a line with the code after each new exercise
    bool record = false; // the session record's lines after the calls
    std::optional<RecordTime> now; // the record's clock; nothing: the system's local time
    int circuit = 1; // the number of the circuit every exercise is posed on, 1..7
    Language language = kDefaultLanguage; // of the texts in the calls and of the messages
    std::string decimalSeparator = ","; // the language's own unless given
    std::optional<std::vector<double>> draws; // nothing: the real clock-seeded source
    std::vector<ReplayEvent> events;
};

// What --help prints; the buttons it names go by their captions.
std::string replayUsage(Language language);

// The parsed arguments, or one line that names the first bad argument.
std::variant<ReplayArguments, std::string> parseReplayArguments(
    const std::vector<std::string>& args);
