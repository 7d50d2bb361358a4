// The exercise logic as a WebAssembly module for the web edition. The page is the window: it
// implements the FormSurface operations and the clock as the imports below and delivers the
// window's events, the self-check mode's too, through the exports. Controls are named by their
// slot (controlSlot), the dense number the page's control table gives every element.

#include "logic/circuits.h"
#include "logic/codetexts.h"
#include "logic/drawingmarks.h"
#include "logic/exercise.h"
#include "logic/formsurface.h"
#include "logic/randomsource.h"
#include "scene/controlid.h"
#include "scene/controlstate.h"
#include "web/module/moduletext.h"

#include <__verbose_abort>
#include <array>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <vector>

#define PAGE_IMPORT(name) __attribute__((import_module("page"), import_name(#name)))
#define MODULE_EXPORT(name) extern "C" __attribute__((export_name(#name)))

extern "C" {
// text is UTF-8, length bytes long, and valid only during the call.
PAGE_IMPORT(set_caption) void pageSetCaption(int slot, const char* text, int length);
PAGE_IMPORT(set_enabled) void pageSetEnabled(int slot, int enabled);
PAGE_IMPORT(set_visible) void pageSetVisible(int slot, int visible);
// Milliseconds since the epoch, with the fraction the browser gives.
PAGE_IMPORT(clock_now) double pageClockNow();

// The self-check mode. mode: 0 demonstration, 1 practice; mark: 0 none, 1 right, 2 wrong,
// 3 unreadable, 4 missing; button: 0 "Prüfen", 1 "Lösung zeigen"; texts as above.
PAGE_IMPORT(set_mode) void pageSetMode(int mode);
PAGE_IMPORT(open_answer_field) void pageOpenAnswerField(int slot, const char* name, int length);
PAGE_IMPORT(close_answer_field) void pageCloseAnswerField(int slot);
PAGE_IMPORT(set_answer_mark) void pageSetAnswerMark(int slot, int mark);
PAGE_IMPORT(set_feedback) void pageSetFeedback(const char* text, int length);
PAGE_IMPORT(set_worked_solution) void pageSetWorkedSolution(const char* text, int length);
PAGE_IMPORT(set_hints) void pageSetHints(const char* text, int length);
PAGE_IMPORT(set_practice_enabled) void pageSetPracticeEnabled(int button, int enabled);
// The replacement of the idle sources: source 0 is the current source, 1 and 2 the voltage
// sources; acting: 1 for the source that acts in the step, which only takes clicks.
PAGE_IMPORT(open_source_choice)
void pageOpenSourceChoice(int source, const char* name, int length, int acting);
PAGE_IMPORT(set_source_choice_name)
void pageSetSourceChoiceName(int source, const char* name, int length);
PAGE_IMPORT(set_source_mark) void pageSetSourceMark(int source, int mark);
PAGE_IMPORT(close_source_choice) void pageCloseSourceChoice(int source);
// The drawing's marks, each as part * 16 + index * 2 + asked (part 0 a current's arrow, 1 a
// resistor, 2 a source); count 0 for none. The sentence names them for a screen reader, to be
// read after the feedback that follows.
PAGE_IMPORT(set_drawing_marks)
void pageSetDrawingMarks(const int* marks, int count, const char* sentence, int length);
// The code of the exercise now shown, such as 042Z-CWS, after the calls of each new exercise.
PAGE_IMPORT(show_code) void pageShowCode(const char* text, int length);
}

namespace {

// The language of the exercise shown, for the texts the page is handed whole.
Language shownLanguage();

class PageSurface : public FormSurface
{
public:
    void SetCaption(ControlId id, const std::string& text) override
    {
        pageSetCaption(slot(id), text.data(), static_cast<int>(text.size()));
    }
    void SetEnabled(ControlId id, bool enabled) override { pageSetEnabled(slot(id), enabled); }
    void SetVisible(ControlId id, bool visible) override { pageSetVisible(slot(id), visible); }
    void SetMode(ExerciseMode mode) override { pageSetMode(static_cast<int>(mode)); }
    void OpenAnswerField(ControlId resultLabel, const std::string& accessibleName) override
    {
        pageOpenAnswerField(slot(resultLabel), accessibleName.data(), length(accessibleName));
    }
    void CloseAnswerField(ControlId resultLabel) override
    {
        pageCloseAnswerField(slot(resultLabel));
    }
    void SetAnswerMark(ControlId resultLabel, AnswerMark mark) override
    {
        pageSetAnswerMark(slot(resultLabel), static_cast<int>(mark));
    }
    void SetFeedback(const std::string& text) override
    {
        pageSetFeedback(text.data(), length(text));
    }
    void SetWorkedSolution(const std::string& text) override
    {
        pageSetWorkedSolution(text.data(), length(text));
    }
    void SetHints(const std::string& text) override { pageSetHints(text.data(), length(text)); }
    void SetPracticeEnabled(PracticeButton button, bool enabled) override
    {
        pageSetPracticeEnabled(static_cast<int>(button), enabled);
    }
    void SetDrawingMarks(const std::vector<DrawingMark>& marks) override
    {
        std::vector<int> codes;
        for (const DrawingMark& mark : marks)
            codes.push_back(
                static_cast<int>(mark.part) * 16 + mark.index * 2 + (mark.asked ? 1 : 0));
        const std::string sentence = drawingMarksSentence(marks, shownLanguage());
        pageSetDrawingMarks(
            codes.data(), static_cast<int>(codes.size()), sentence.data(), length(sentence));
    }
    void OpenSourceChoice(int source, const std::string& accessibleName, bool acting) override
    {
        pageOpenSourceChoice(source, accessibleName.data(), length(accessibleName), acting);
    }
    void SetSourceChoiceName(int source, const std::string& accessibleName) override
    {
        pageSetSourceChoiceName(source, accessibleName.data(), length(accessibleName));
    }
    void SetSourceMark(int source, AnswerMark mark) override
    {
        pageSetSourceMark(source, static_cast<int>(mark));
    }
    void CloseSourceChoice(int source) override { pageCloseSourceChoice(source); }

private:
    // The logic names only controls that exist.
    static int slot(ControlId id) { return static_cast<int>(*controlSlot(id)); }
    static int length(const std::string& text) { return static_cast<int>(text.size()); }
};

// The page's numbers for the enums, as the imports above list them.
static_assert(static_cast<int>(ExerciseMode::Practice) == 1);
static_assert(static_cast<int>(AnswerMark::Missing) == 4);
static_assert(static_cast<int>(PracticeButton::Reveal) == 1);

class PageClock : public Clock
{
public:
    std::uint64_t now() override { return static_cast<std::uint64_t>(pageClockNow() * 1e6); }
};

// Where the page puts scripted draws, as doubles; texts come through text_input.
constexpr std::size_t kInputDoubles = 256;
std::array<double, kInputDoubles> inputDraws;

PageSurface surface;
PageClock pageClock;
std::optional<ClockSeededSource> clockSource;
std::optional<ScriptedSource> scriptedSource;
std::optional<Exercise> exercise;

Language shownLanguage()
{
    return exercise ? exercise->locale().language : kDefaultLanguage;
}

void showCode()
{
    if (const auto key = exercise->key()) {
        const std::string code = exerciseCode(*key);
        pageShowCode(code.data(), static_cast<int>(code.size()));
    }
}

// The window's load event on the circuit, with the page's scripted draws if it gave any; with a
// code's key on that circuit, its exercise in place of a new one.
void loadExercise(Locale locale, ExerciseMode mode, int circuitNumber,
    const std::optional<ExerciseKey>& key = std::nullopt)
{
    UniformSource* source = nullptr;
    if (scriptedSource) {
        source = &*scriptedSource;
    } else {
        if (!clockSource)
            clockSource.emplace(pageClock);
        source = &*clockSource;
    }
    exercise.emplace(surface, *source, std::move(locale), mode, circuitNumber);
    if (key)
        exercise->Form_Load(*key);
    else
        exercise->Form_Load();
    showCode();
}

} // namespace

// A failed check inside the C++ library (a string grown past its maximum size) stops the module.
// The library's own handler prints a message first, which would bring all of stdio along.
void std::__libcpp_verbose_abort(const char*, ...)
{
    __builtin_trap();
}

// The global allocation functions, replaced as the language allows. The C++ run-time's own ones
// print a message to stderr before they stop on exhausted memory, and that message alone would
// bring stdio and the system's file functions into the module. Here exhausted memory just traps.
void* operator new(std::size_t size)
{
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    __builtin_trap();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

MODULE_EXPORT(input_buffer) void* inputBuffer()
{
    return inputDraws.data();
}

MODULE_EXPORT(input_buffer_size) int inputBufferSize()
{
    return sizeof inputDraws;
}

// From now on new exercises take the count draws in the input buffer instead of the clock-seeded
// source; for tests, which must know the values. Takes effect at the next form_load.
MODULE_EXPORT(use_scripted_draws) void useScriptedDraws(int count)
{
    if (count < 0 || static_cast<std::size_t>(count) > kInputDoubles)
        count = 0;
    scriptedSource.emplace(std::vector<double>(inputDraws.begin(), inputDraws.begin() + count));
}

// Whether a new exercise asked for more scripted draws than it was given.
MODULE_EXPORT(scripted_draws_ran_dry) int scriptedDrawsRanDry()
{
    return scriptedSource && scriptedSource->ranDry();
}

// The window's creation and load event: a new exercise whose numbers show the decimal separator
// in the first separatorLength bytes of the input buffer, in the demonstration (mode 0, what a
// page that passes no mode gets) or the self-check mode (1), with the texts of a language (its
// place among the languages; 0, German, for a page that passes none), on a circuit (its number;
// circuit 1 for a page that passes none or a number no circuit has).
MODULE_EXPORT(form_load) void formLoad(int separatorLength, int mode, int language, int circuit)
{
    std::string separator(inputText(separatorLength));
    if (circuit < 1 || static_cast<std::size_t>(circuit) > kCircuits.size())
        circuit = 1;
    loadExercise(Locale { languageAt(language), std::move(separator) },
        mode == 1 ? ExerciseMode::Practice : ExerciseMode::Demonstration, circuit);
}

// A new exercise on circuit number (1 up to the number of circuits), in the language, separator
// and mode of the one shown: 0. Any other number, or a call before the load event, changes
// nothing: 1.
MODULE_EXPORT(start_circuit) int startCircuit(int number)
{
    if (!exercise || number < 1 || static_cast<std::size_t>(number) > kCircuits.size())
        return 1;
    loadExercise(exercise->locale(), exercise->mode(), number);
    return 0;
}

// The number of the circuit the exercise shown is posed on; 0 before the load event.
MODULE_EXPORT(circuit_number) int circuitNumber()
{
    return exercise ? exercise->circuitNumber() : 0;
}

// A click on the enabled step button index, 0..4; the page delivers no other.
MODULE_EXPORT(label1_click) void label1Click(int index)
{
    if (exercise && index >= 0 && index < kStepButtonCount) {
        exercise->Label1_Click(index);
        // The last button, "Wiederholen", is the one that draws a new exercise.
        if (index == kStepButtonCount - 1)
            showCode();
    }
}

MODULE_EXPORT(picture1_dblclick) void picture1DblClick()
{
    if (exercise)
        exercise->Picture1_DblClick();
}

// ---- The self-check mode's events

// A choice in the mode switch: 0 "Vorführen", 1 "Selbst rechnen".
MODULE_EXPORT(mode_click) void modeClick(int mode)
{
    if (!exercise || (mode != 0 && mode != 1))
        return;
    const ExerciseMode chosen = mode == 1 ? ExerciseMode::Practice : ExerciseMode::Demonstration;
    if (chosen == exercise->mode())
        return;
    // A new mode starts a new exercise.
    exercise->Mode_Click(chosen);
    showCode();
}

// Whether the exercise holds work of the student's that a mode switch, a language switch or a
// code would throw away, so that the page asks first, as the desktop does.
MODULE_EXPORT(holds_work) int holdsWork()
{
    return exercise && exercise->holdsWork() ? 1 : 0;
}

// The answer field over the result label in slot now holds the first length bytes of the text
// input, as UTF-8.
MODULE_EXPORT(answer_change) void answerChange(int slot, int length)
{
    if (!exercise || slot < 0 || static_cast<std::size_t>(slot) >= kControlCount)
        return;
    exercise->Answer_Change(
        controlAtSlot(static_cast<std::size_t>(slot)), std::string(inputText(length)));
}

MODULE_EXPORT(check_click) void checkClick()
{
    if (exercise)
        exercise->Check_Click();
}

// A click, Space or Enter on source 0..2 while a step's idle sources are replaced; the logic
// ignores it outside that phase.
MODULE_EXPORT(source_click) void sourceClick(int source)
{
    if (exercise && source >= 0 && source < kSourceCount)
        exercise->Source_Click(source);
}

MODULE_EXPORT(reveal_click) void revealClick()
{
    if (exercise)
        exercise->Reveal_Click();
}

// "Tipp", which the page enables where it enables "Prüfen"; the logic ignores it where there is
// nothing to help with.
MODULE_EXPORT(hint_click) void hintClick()
{
    if (exercise)
        exercise->Hint_Click();
}

// Starts the exercise of the code in the first length bytes of the text input: 0. On the circuit
// shown, as "Wiederholen" starts a new one; on another circuit, as the window's load event on
// that circuit, in the language, separator and mode shown, as start_circuit does. A text that
// names no exercise changes nothing: 1 + its CodeProblem, with the problem's message in the
// output. -1 before the load event.
MODULE_EXPORT(start_exercise_code) int startExerciseCode(int length)
{
    if (!exercise)
        return -1;
    const std::string typed(inputText(length));
    const auto read = readExerciseCode(typed);
    if (const auto* problem = std::get_if<CodeProblem>(&read)) {
        setOutput(codeProblemMessage(typed, *problem, exercise->locale().language));
        return 1 + static_cast<int>(*problem);
    }
    const ExerciseKey& key = std::get<ExerciseKey>(read);
    if (key.circuit != exercise->circuitNumber()) {
        loadExercise(exercise->locale(), exercise->mode(), key.circuit, key);
        return 0;
    }
    exercise->StartExercise(key);
    showCode();
    return 0;
}

// The circuit of the code in the first length bytes of the text input, or 0 for a text that names
// no exercise; changes nothing. The page asks before start_exercise_code, since a code on
// another circuit loads the window anew.
MODULE_EXPORT(code_circuit) int codeCircuit(int length)
{
    const auto read = readExerciseCode(inputText(length));
    const auto* key = std::get_if<ExerciseKey>(&read);
    return key ? key->circuit : 0;
}
