// ueberlagerungssatz-replay: runs the exercise logic against a recording surface and prints
// every call the logic makes to the window, one line each, in order.

#include "logic/codetexts.h"
#include "logic/exercise.h"
#include "logic/exercisecode.h"
#include "logic/randomsource.h"
#include "logic/recordingsurface.h"
#include "logic/sessionrecord.h"
#include "logic/terminaltext.h"
#include "scene/controlid.h"
#include "tools/replayarguments.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kUsageError = 2;
constexpr int kWriteError = 1;

// A message may name a file or an event as given, so it reaches the terminal escaped.
int fail(const std::string& message, int status = kUsageError)
{
    std::fprintf(stderr, "ueberlagerungssatz-replay: %s\n", terminalText(message).c_str());
    return status;
}

// Standard output in full, or a message and status 1 where it cannot take it (a full disk): a
// transcript cut short must not pass for a whole one.
int writeOut(const std::string& text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0)
        return 0;
    return fail(
        std::string("cannot write to standard output: ") + std::strerror(errno), kWriteError);
}

// Whether the window would hand this click to the logic: the button is enabled and the
// introduction panel no longer lies over it.
bool deliverable(const RecordingSurface& surface, int button)
{
    return surface.isEnabled({ ControlName::Label1, button })
        && !surface.isVisible({ ControlName::Picture1 });
}

ControlId answerField(const ReplayEvent& event)
{
    return { kCurrentColumns[static_cast<std::size_t>(event.column)], event.row };
}

// The self-check mode's events: a check prints each field's verdict before the calls it makes.
// A field that is not open cannot be typed into: that is known only now, so the run fails here.
std::optional<std::string> deliverPractice(
    Exercise& exercise, const RecordingSurface& surface, const ReplayEvent& event, std::string& out)
{
    switch (event.kind) {
    case ReplayEvent::Kind::Type:
        if (!surface.isAnswerFieldOpen(answerField(event)))
            return "event '" + event.text.substr(0, event.text.find('=')) + "=...' types into "
                + controlIdText(answerField(event)) + ", which has no open answer field";
        exercise.Answer_Change(answerField(event), event.answer);
        break;
    case ReplayEvent::Kind::Replace: {
        const auto step = exercise.replacementStep();
        if (!step)
            return "event " + event.text
                + " comes outside a replacement phase: a step button opens one";
        const RecordingSurface::SourceChoice& choice = surface.sourceChoice(event.source);
        if (!choice.open)
            return "event " + event.text + " names source " + std::to_string(event.source)
                + ", which circuit " + std::to_string(exercise.circuitNumber()) + " does not have";
        if (choice.acting)
            return "event " + event.text + " names source " + std::to_string(event.source)
                + ", which acts in this step and is not replaced";
        exercise.Replace_Change(event.source, event.replacement);
        break;
    }
    case ReplayEvent::Kind::Check:
        for (const auto& [source, kind] : exercise.replacementVerdicts())
            out += "Verdict source(" + std::to_string(source) + ") "
                + std::string(replacementKindName(kind)) + '\n';
        for (const auto& [field, kind] : exercise.answerVerdicts())
            out += "Verdict " + controlIdText(field) + ' ' + std::string(answerKindName(kind))
                + '\n';
        exercise.Check_Click();
        break;
    case ReplayEvent::Kind::Reveal:
        exercise.Reveal_Click();
        break;
    case ReplayEvent::Kind::Hint:
        if (!exercise.offersHint())
            return "event hint comes where there is nothing to help with: a step button opens a "
                   "replacement or a row";
        exercise.Hint_Click();
        break;
    default:
        break;
    }
    return std::nullopt;
}

constexpr int kWiederholen = kStepCount;

// Delivers one event; says whether it started a new exercise.
bool deliver(Exercise& exercise, const RecordingSurface& surface, const ReplayEvent& event)
{
    switch (event.kind) {
    case ReplayEvent::Kind::Load:
        exercise.Form_Load();
        return true;
    case ReplayEvent::Kind::DblClick:
        // Only a visible panel can be double-clicked.
        if (surface.isVisible({ ControlName::Picture1 }))
            exercise.Picture1_DblClick();
        return false;
    case ReplayEvent::Kind::Click:
        if (!deliverable(surface, event.button))
            return false;
        exercise.Label1_Click(event.button);
        return event.button == kWiederholen;
    case ReplayEvent::Kind::Code:
        // Like the menu that takes a code, whether or not the introduction is up.
        exercise.StartExercise(event.key);
        return true;
    default:
        return false;
    }
}

// The line --codes adds after the calls of a new exercise.
std::string codeLine(const Exercise& exercise)
{
    return std::string(textFor(TextId::CodeLabel, exercise.locale().language)) + ' '
        + exerciseCode(*exercise.key()) + '\n';
}

} // namespace

int main(int argc, char** argv)
{
    const auto parsed = parseReplayArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* problem = std::get_if<std::string>(&parsed))
        return fail(*problem + " (try --help)");
    const ReplayArguments& args = std::get<ReplayArguments>(parsed);
    if (args.help)
        return writeOut(replayUsage(args.language));

    SystemClock clock;
    std::unique_ptr<UniformSource> source;
    ScriptedSource* scripted = nullptr;
    if (args.draws) {
        auto owned = std::make_unique<ScriptedSource>(*args.draws);
        scripted = owned.get();
        source = std::move(owned);
    } else {
        source = std::make_unique<ClockSeededSource>(clock);
    }

    RecordingSurface surface(args.language);
    const Locale locale { args.language, args.decimalSeparator };
    const ExerciseMode mode = args.practice ? ExerciseMode::Practice : ExerciseMode::Demonstration;
    LocalRecordClock localClock;
    std::optional<FixedRecordClock> fixedClock;
    if (args.now)
        fixedClock.emplace(*args.now);
    SessionRecord record(fixedClock ? static_cast<RecordClock&>(*fixedClock) : localClock);
    SessionRecord* watching = args.record ? &record : nullptr;
    std::optional<Exercise> posed;
    posed.emplace(surface, *source, locale, mode, args.circuit);
    posed->setRecord(watching);
    std::string out;
    for (const ReplayEvent& event : args.events) {
        // A code on another circuit loads its circuit's window with the code's exercise, as the
        // window's menu does.
        bool started = false;
        if (event.kind == ReplayEvent::Kind::Code && event.key.circuit != posed->circuitNumber()) {
            posed.emplace(surface, *source, locale, mode, event.key.circuit);
            posed->setRecord(watching);
            posed->Form_Load(event.key);
            started = true;
        } else {
            started = deliver(*posed, surface, event);
        }
        Exercise& exercise = *posed;
        if (const auto problem = deliverPractice(exercise, surface, event, out))
            return fail(*problem);
        if (scripted && scripted->ranDry())
            return fail("event '" + event.text + "' needs more draws than --draws gives ("
                + std::to_string(args.draws->size()) + ")");
        for (const RecordingSurface::Call& call : surface.calls())
            out += transcriptLine(call) + '\n';
        surface.clearCalls();
        if (started && args.codes)
            out += codeLine(exercise);
    }
    if (args.record) {
        for (const std::string& line : recordLines(record, locale))
            out += line + '\n';
    }
    return writeOut(out);
}
