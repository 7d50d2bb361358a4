#pragma once

#include "exercisecode.h"
#include "language.h"
#include "replacement.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The command line of ueberlagerungssatz-replay, checked in full before anything runs. The events
// must be a run the window could make: one load first, then clicks and double-clicks.

struct ReplayEvent
{
    enum class Kind { Load, Click, DblClick, Code, Type, Check, Reveal, Replace };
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
    Language language = kDefaultLanguage; // of the texts in the calls and of the messages
    std::string decimalSeparator = ","; // the language's own unless given
    std::optional<std::vector<double>> draws; // nothing: the real clock-seeded source
    std::vector<ReplayEvent> events;
};

inline constexpr const char* kReplayUsage
    = "Usage: ueberlagerungssatz-replay [--language de|en] [--decimal-separator SEP]\n"
      "                                  [--draws U1,U2,...] [--codes] [--practice] EVENT...\n"
      "Runs the exercise logic without a window and prints every call it makes to the window.\n"
      "\n"
      "Events, delivered in order; the first is load, and only the first:\n"
      "  load       the window's load event (draws a new exercise)\n"
      "  click:N    a click on step button N, 0..4 (delivered only while it is enabled and\n"
      "             the introduction panel is hidden)\n"
      "  dblclick   a double-click on the introduction panel\n"
      "  code:CODE  starts the exercise of CODE (such as 042Z-CWS) as \"Wiederholen\" starts a\n"
      "             new one\n"
      "\n"
      "Events of the self-check mode (with --practice):\n"
      "  type:NAME(INDEX)=TEXT  TEXT replaces what the answer field over the result label\n"
      "                         NAME(INDEX), cli1(0) to cli3(3), holds; the field must be open\n"
      "  replace:N=CHOICE       CHOICE (short, open or none) for idle source N while a step's\n"
      "                         sources are replaced: 0 the current source, 1 and 2 the\n"
      "                         voltage sources\n"
      "  check      a click on \"Prüfen\"; prints  Verdict source(N) KIND  for every idle\n"
      "             source while they are replaced, else  Verdict NAME(INDEX) KIND  for every\n"
      "             field of the row, before the calls the check makes\n"
      "  reveal     a click on \"Lösung zeigen\"\n"
      "\n"
      "Options:\n"
      "  --language de|en         the language of the program's texts (default de)\n"
      "  --decimal-separator SEP  decimal separator of the shown numbers (default the\n"
      "                           language's own: \",\" for de, \".\" for en)\n"
      "  --draws U1,U2,...        the uniform draws in [0, 1) that new exercises use, in order\n"
      "                           (default: the clock-seeded random source)\n"
      "  --practice               run in the self-check mode from the load event on\n"
      "  --codes                  after the calls of each new exercise, a line: Code XXXX-XXX\n"
      "  --help                   show this text\n";

// The parsed arguments, or one line that names the first bad argument.
std::variant<ReplayArguments, std::string> parseReplayArguments(
    const std::vector<std::string>& args);
