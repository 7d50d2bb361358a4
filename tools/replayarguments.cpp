/*
 * Turns the command line of the replay tool into a ReplayArguments, or into one message about the
 * first problem found. Small parsers each take one kind of text, a draw list, a circuit, a
 * separator or an event, and give back a value, nothing or a message. The entry point at the end
 * looks for the language first, then walks the arguments from left to right and hands each to its
 * parser. Rules about the event list as a whole, load first and self-check events only in that
 * mode, are tested after the walk, when everything is known.
 */
#include "tools/replayarguments.h"

#include "logic/answer.h"
#include "logic/circuits.h"
#include "logic/codetexts.h"
#include "logic/practicewording.h"
#include "logic/terminaltext.h"
#include "scene/controlstate.h"
#include "scene/texts.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

// Compares plain character values, so the result depends on no locale and bytes above 0x7F are
// simply not digits.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A plain decimal number such as 0, 0.25 or .5; no sign, exponent, hex, inf or nan.
std::optional<double> parseDraw(const std::string& text)
{
    // Counting digits and points in advance keeps out what from_chars would accept by itself, such
    // as a minus sign, inf or nan.
    std::size_t digits = 0;
    std::size_t points = 0;
    for (const char c : text) {
        if (isDigit(c))
            ++digits;
        else if (c == '.')
            ++points;
        else
            return std::nullopt;
    }
    // The digit count stands first: it refuses the empty text, for which back() must not be
    // called, and also a lone point. A point at the end, as in "5.", is refused, while ".5"
    // passes.
    if (digits == 0 || points > 1 || text.back() == '.')
        return std::nullopt;
    double value = 0.0;
    // from_chars reads the point as the decimal sign in every locale, so draws are written the
    // same way whatever language or decimal separator is chosen.
    const auto [end, error]
        = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // A number outside the range of double sets the error even though its characters were all
    // valid; the end pointer makes sure that the whole text was used.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Splits at commas and stops at the first bad item. An empty item is a bad draw, so an empty list,
// a trailing comma and "0.25,,0.5" are all refused, the last one at draw 2. A returned vector
// therefore holds at least one draw.
std::variant<std::vector<double>, std::string> parseDraws(const std::string& list)
{
    std::vector<double> draws;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        // Without a further comma, npos - start is still at least as long as the rest of the list,
        // so substr takes everything up to the end. After a trailing comma start equals the size,
        // which substr allows and answers with an empty item.
        const std::string item = list.substr(start, comma - start);
        // Counts from 1: the draws accepted so far plus the one being read.
        const std::string where = " (draw " + std::to_string(draws.size() + 1) + " of --draws)";
        const auto value = parseDraw(item);
        if (!value)
            return "bad draw " + quotedArgument(item) + where
                + ": each draw must be a decimal number such as 0.25";
        // Only the upper bound needs a test, since parseDraw lets no sign through. The rounded
        // value is what counts: 0.99999999999999999999 becomes 1.0 as a double and is refused.
        if (*value >= 1.0)
            return "draw " + quotedArgument(item) + where + " is not in [0, 1)";
        draws.push_back(*value);
        if (comma == std::string::npos)
            return draws;
        start = comma + 1;
    }
}

// One digit from 1 to the number of circuits: no sign, no leading zero, no fraction.
std::optional<int> parseCircuit(const std::string& text)
{
    // The size test comes first, so text[0] exists and "10" or "07" fail. With seven circuits the
    // bound is '1' + 7 = '8': "7" passes and "8" does not. Reading a single digit works for at
    // most nine circuits.
    if (text.size() != 1 || text[0] < '1' || text[0] >= '1' + static_cast<int>(kCircuits.size()))
        return std::nullopt;
    return text[0] - '0';
}

// Gives the message about a bad separator, or nothing if it can be used. The empty text has a
// message of its own because there would be nothing to quote.
std::optional<std::string> separatorProblem(const std::string& separator)
{
    if (separator.empty())
        return "the decimal separator must not be empty";
    // The numbers show it and the student types it back: it reaches the terminal and the answer.
    if (!isTypeableSeparator(separator))
        return "bad decimal separator " + quotedArgument(separator)
            + ": must be UTF-8 without digits, signs, letters, spaces, control or bidi marks";
    return std::nullopt;
}

// Nothing means only that the text is none of these three events; the caller then tries the
// self-check events before it reports an error.
std::optional<ReplayEvent> parseEvent(const std::string& text)
{
    if (text == "load")
        return ReplayEvent { ReplayEvent::Kind::Load, 0, text };
    if (text == "dblclick")
        return ReplayEvent { ReplayEvent::Kind::DblClick, 0, text };
    // In "click:3" the digit is character 6, and the exact length of 7 both makes that index valid
    // and refuses "click:10". The number goes into button as a value, '3' - '0' = 3.
    if (text.size() == 7 && text.starts_with("click:") && text[6] >= '0'
        && text[6] < '0' + kStepButtonCount)
        return ReplayEvent { ReplayEvent::Kind::Click, text[6] - '0', text };
    return std::nullopt;
}

// The self-check mode's events. A field is one of the result labels cli1..cli3 with its row,
// written as the transcript writes it: cli2(0).
std::optional<ReplayEvent> parsePracticeEvent(const std::string& text)
{
    // Fields left out here keep the defaults of ReplayEvent; the kind tells which of them have a
    // meaning.
    if (text == "check")
        return ReplayEvent { .kind = ReplayEvent::Kind::Check, .text = text };
    if (text == "reveal")
        return ReplayEvent { .kind = ReplayEvent::Kind::Reveal, .text = text };
    if (text == "hint")
        return ReplayEvent { .kind = ReplayEvent::Kind::Hint, .text = text };
    // replace:N=CHOICE
    if (text.size() > 10 && text.starts_with("replace:") && text[8] >= '0'
        && text[8] < '0' + kSourceCount && text[9] == '=') {
        // "replace:1=" is ten characters long, so the choice starts at index 10, and the length
        // test above guarantees at least one character of it. The view points into text, which
        // outlives it.
        const std::string_view choice = std::string_view(text).substr(10);
        // Takes the spellings from replacementName, so the command line accepts exactly the names
        // of the entries in kReplacements.
        for (const Replacement replacement : kReplacements) {
            if (choice == replacementName(replacement))
                return ReplayEvent { .kind = ReplayEvent::Kind::Replace,
                    .text = text,
                    .source = text[8] - '0',
                    .replacement = replacement };
        }
        // The form was right but the choice is unknown, so the text cannot be a type event either.
        return std::nullopt;
    }
    // type:cliC(R)=TEXT: nine characters of field between the colon and the equals sign.
    if (!text.starts_with("type:") || text.size() < 13 || text.compare(5, 3, "cli") != 0
        || text[8] < '1' || text[8] > '0' + kCurrentCount || text[9] != '(' || text[10] < '0'
        || text[10] >= '0' + kStepCount || text[11] != ')' || text[12] != '=')
        return std::nullopt;
    // For "type:cli2(0)=2,59" character 8 is '2' and gives column 1, character 10 gives row 0, and
    // the answer is "2,59". The label counts from 1, the column from 0. The answer is kept as
    // written, further equals signs included, and may be empty, since a length of 13 is enough.
    return ReplayEvent { .kind = ReplayEvent::Kind::Type,
        .text = text,
        .column = text[8] - '1',
        .row = text[10] - '0',
        .answer = text.substr(13) };
}

// The kinds that need the self-check mode. Load, Click, DblClick and Code are left out because
// they are accepted with or without --practice. A new kind that needs the mode must be added here,
// or practiceProblem lets it through.
bool isPracticeEvent(const ReplayEvent& event)
{
    return event.kind == ReplayEvent::Kind::Type || event.kind == ReplayEvent::Kind::Check
        || event.kind == ReplayEvent::Kind::Reveal || event.kind == ReplayEvent::Kind::Hint
        || event.kind == ReplayEvent::Kind::Replace;
}

// Needs the finished arguments, because --practice may stand after the events it allows: "load
// check --practice" is accepted.
std::optional<std::string> practiceProblem(const ReplayArguments& parsed)
{
    if (parsed.practice)
        return std::nullopt;
    for (const ReplayEvent& event : parsed.events) {
        if (isPracticeEvent(event))
            return "event " + quotedArgument(event.text)
                + " belongs to the self-check mode: give --practice";
    }
    return std::nullopt;
}

// An event that starts the exercise of a code, a message about its code, or nothing for an event
// of another kind.
std::optional<std::variant<ReplayEvent, std::string>> parseCodeEvent(
    const std::string& text, Language language)
{
    constexpr std::string_view kPrefix = "code:";
    // The outer optional tells "not a code event" from "a code event with a bad code". In the
    // first case the caller goes on to the other parsers; in the second it reports the message
    // made here.
    if (!text.starts_with(kPrefix))
        return std::nullopt;
    const auto read = readExerciseCode(std::string_view(text).substr(kPrefix.size()));
    // The message quotes the whole event as given, while codeProblemMessage gets only the part
    // after the prefix, the same part that was read.
    if (const auto* problem = std::get_if<CodeProblem>(&read))
        return "bad code " + quotedArgument(text) + ": "
            + codeProblemMessage(std::string_view(text).substr(kPrefix.size()), *problem, language);
    return ReplayEvent {
        .kind = ReplayEvent::Kind::Code, .text = text, .key = std::get<ExerciseKey>(read)
    };
}

// The window loads once, before anything can be clicked: only such event lists are runs the
// window could make.
std::optional<std::string> orderProblem(const std::vector<ReplayEvent>& events)
{
    // Must come before the next test, as front() needs an element.
    if (events.empty())
        return "no event given: the events start with 'load'";
    if (events.front().kind != ReplayEvent::Kind::Load)
        return "the first event is " + quotedArgument(events.front().text)
            + ": the events start with 'load', the window's load event";
    // Starts behind the first event, which is known to be the load. The number in the message
    // counts events from 1 and leaves options out: "load click:0 --codes load" names event 3.
    for (std::size_t i = 1; i < events.size(); ++i) {
        if (events[i].kind == ReplayEvent::Kind::Load)
            return "event " + std::to_string(i + 1)
                + " is a second 'load': the window loads only once";
    }
    return std::nullopt;
}

} // namespace

// The names in braces are filled in at the end, so captions, languages and the number of circuits
// follow the program. The other ranges, such as 0..4 for the buttons and cli1(0) to cli3(3), are
// plain text and must be changed by hand together with the constants the parsers use.
std::string replayUsage(Language language)
{
    // The buttons and the code line by their texts in the program's language.
    // clang-format off
    constexpr std::string_view kUsage
        = "Usage: ueberlagerungssatz-replay [--language CODE] [--decimal-separator SEP]\n"
          "                                  [--draws U1,U2,...] [--circuit N] [--codes]\n"
          "                                  [--practice] [--record] [--now TIME] EVENT...\n"
          "Runs the exercise logic without a window and prints every call it makes to the window.\n"
          "\n"
          "Events, delivered in order; the first is load, and only the first:\n"
          "  load       the window's load event (draws a new exercise)\n"
          "  click:N    a click on step button N, 0..4 (delivered only while it is enabled and\n"
          "             the introduction panel is hidden)\n"
          "  dblclick   a double-click on the introduction panel\n"
          "  code:CODE  starts the exercise of CODE (such as 042Z-CWS) as \"{Repeat}\" starts a\n"
          "             new one, on the code's circuit\n"
          "\n"
          "Events of the self-check mode (with --practice):\n"
          "  type:NAME(INDEX)=TEXT  TEXT replaces what the answer field over the result label\n"
          "                         NAME(INDEX), cli1(0) to cli3(3), holds; the field must be open\n"
          "  replace:N=CHOICE       CHOICE (short, open or none) for idle source N while a step's\n"
          "                         sources are replaced: 0 the current source, 1 and 2 the\n"
          "                         voltage sources\n"
          "  check      a click on \"{Check}\"; prints  Verdict source(N) KIND  for every idle\n"
          "             source while they are replaced, else  Verdict NAME(INDEX) KIND  for every\n"
          "             field of the row, before the calls the check makes\n"
          "  reveal     a click on \"{Reveal}\"\n"
          "  hint       a click on \"{Hint}\" while a step's sources are replaced or a row is\n"
          "             open: the next hint, shown in a SetHints line\n"
          "\n"
          "Options:\n"
          "  --language CODE          the language of the program's texts: {Languages}\n"
          "                           (default de)\n"
          "  --decimal-separator SEP  decimal separator of the shown numbers (default the\n"
          "                           language's own: {Separators})\n"
          "  --draws U1,U2,...        the uniform draws in [0, 1) that new exercises use, in order\n"
          "                           (default: the clock-seeded random source)\n"
          "  --circuit N              pose exercises on circuit N, 1..{Circuits} (default 1); a\n"
          "                           code poses its own circuit from then on\n"
          "  --practice               run in the self-check mode from the load event on\n"
          "  --codes                  after the calls of each new exercise, a line: {Code} XXXX-XXX\n"
          "  --record                 after all the calls, the lines of the session record\n"
          "                           \"{Record}\" of the self-check\n"
          "  --now TIME               the date and time the record gives every exercise, as\n"
          "                           YYYY-MM-DDTHH:MM (default: the system's local time)\n"
          "  --help                   show this text\n";
    // clang-format on
    const auto text = [language](TextId id) { return std::string(textFor(id, language)); };
    std::string separators;
    // Each language adds its separator in quotes and its code; only the entries after the first
    // begin with a comma.
    for (const LanguageName& name : kLanguages) {
        separators += (separators.empty() ? "\"" : ", \"") + std::string(name.decimalSeparator)
            + "\" for " + std::string(name.code);
    }
    // The names here must match those in braces in kUsage, so a new one needs an entry in both
    // places.
    return fillIn(kUsage,
        { { "Repeat", text(TextId::Wiederholen) }, { "Check", text(TextId::CheckButton) },
            { "Reveal", text(TextId::RevealButton) }, { "Hint", text(TextId::HintButton) },
            { "Code", text(TextId::CodeLabel) }, { "Record", text(TextId::RecordHeading) },
            { "Languages", languageCodes() }, { "Separators", separators },
            { "Circuits", std::to_string(kCircuits.size()) } });
}

// An error ends the walk at once, so of several bad arguments the leftmost is reported. The checks
// of the whole event list come last and are reached only if each argument was good by itself.
std::variant<ReplayArguments, std::string> parseReplayArguments(
    const std::vector<std::string>& args)
{
    ReplayArguments parsed;
    // These three fields have usable defaults, so their values cannot show whether the option was
    // given: "--circuit 1" looks like no option at all. The draws and the time are optionals and
    // need no flag.
    bool separatorGiven = false;
    bool languageGiven = false;
    bool circuitGiven = false;
    // The language first, wherever it stands: the messages on the events are in it.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--language") {
            // An unknown code leaves the default language in place and is not reported here; the
            // main loop meets the same argument again and does that.
            if (const auto language = languageOfCode(args[i + 1]))
                parsed.language = *language;
            // Only the first --language counts here, since the main loop refuses a second one.
            break;
        }
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Returns without looking at the rest or at the event rules, so --help needs no load
        // event. A bad argument that stands before it is still reported instead.
        if (arg == "--help") {
            parsed.help = true;
            return parsed;
        }
        // Every option that takes a value must be listed here and have its own branch below; one
        // without a branch would end up in the last else as a decimal separator.
        if (arg == "--decimal-separator" || arg == "--draws" || arg == "--language"
            || arg == "--circuit" || arg == "--now") {
            if (i + 1 == args.size())
                return "option '" + arg + "' needs a value";
            // Moves i on to the value, so the loop does not read it again as an argument. It is
            // taken even if it starts with a minus: "--draws -1" is reported as a bad draw, not as
            // an unknown option.
            const std::string& value = args[++i];
            if (arg == "--draws") {
                if (parsed.draws)
                    return "option '--draws' is given twice";
                // Not const, so that the vector can be moved out below.
                auto draws = parseDraws(value);
                if (auto* problem = std::get_if<std::string>(&draws))
                    return *problem;
                parsed.draws = std::get<std::vector<double>>(std::move(draws));
            } else if (arg == "--now") {
                if (parsed.now)
                    return "option '--now' is given twice";
                parsed.now = parseRecordTime(value);
                if (!parsed.now)
                    return "bad time " + quotedArgument(value)
                        + ": expected YYYY-MM-DDTHH:MM, such as 2027-01-05T14:30";
            } else if (arg == "--circuit") {
                if (circuitGiven)
                    return "option '--circuit' is given twice";
                const auto circuit = parseCircuit(value);
                if (!circuit)
                    return "bad circuit " + quotedArgument(value) + ": expected a number from 1 to "
                        + std::to_string(kCircuits.size());
                parsed.circuit = *circuit;
                circuitGiven = true;
            } else if (arg == "--language") {
                if (languageGiven)
                    return "option '--language' is given twice";
                // Only checks the code; the language itself was already set by the loop above.
                if (!languageOfCode(value))
                    return "bad language " + quotedArgument(value) + ": expected one of "
                        + languageCodes();
                languageGiven = true;
            } else {
                if (separatorGiven)
                    return "option '--decimal-separator' is given twice";
                if (auto problem = separatorProblem(value))
                    return *problem;
                parsed.decimalSeparator = value;
                separatorGiven = true;
            }
            continue;
        }
        if (arg == "--practice") {
            // Unlike this option, --codes and --record may be repeated without an error.
            if (parsed.practice)
                return "option '--practice' is given twice";
            parsed.practice = true;
            continue;
        }
        if (arg == "--codes") {
            parsed.codes = true;
            continue;
        }
        if (arg == "--record") {
            parsed.record = true;
            continue;
        }
        // Stands after all known options, so whatever still begins with a minus is unknown; no
        // event begins with one.
        if (arg.starts_with("-"))
            return "unknown option " + quotedArgument(arg);
        // Tried before the other events because it alone brings its own message, in the language
        // that the first loop has already settled.
        if (auto codeEvent = parseCodeEvent(arg, parsed.language)) {
            if (auto* problem = std::get_if<std::string>(&*codeEvent))
                return *problem;
            parsed.events.push_back(std::get<ReplayEvent>(*codeEvent));
            continue;
        }
        auto event = parseEvent(arg);
        if (!event)
            event = parsePracticeEvent(arg);
        if (!event)
            return "bad event " + quotedArgument(arg)
                + ": expected load, click:N, dblclick, code:, check, reveal, hint, type: or "
                  "replace:";
        // Events keep the order of the command line, and options may stand between them.
        parsed.events.push_back(*event);
    }
    // Has to wait for the end of the loop, as the separator option may be the last argument.
    if (!separatorGiven)
        parsed.decimalSeparator = languageName(parsed.language).decimalSeparator;
    // The order is checked before the mode, so a lone "check" without --practice is told about the
    // missing load first.
    if (auto problem = orderProblem(parsed.events))
        return *problem;
    if (auto problem = practiceProblem(parsed))
        return *problem;
    return parsed;
}
