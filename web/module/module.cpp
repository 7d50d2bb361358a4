// The exercise logic as a WebAssembly module for the web edition. The page is the window: it
// implements the three FormSurface operations and the clock as the imports below and delivers
// the window's events through the exports. Controls are named by their slot (controlSlot), the
// dense number the page's control table gives every element.

#include "codetexts.h"
#include "controlid.h"
#include "controlstate.h"
#include "exercise.h"
#include "formsurface.h"
#include "moduletext.h"
#include "randomsource.h"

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
// The code of the exercise now shown, such as 042Z-CWE, after the calls of each new exercise.
PAGE_IMPORT(show_code) void pageShowCode(const char* text, int length);
}

namespace {

class PageSurface : public FormSurface
{
public:
    void SetCaption(ControlId id, const std::string& text) override
    {
        pageSetCaption(slot(id), text.data(), static_cast<int>(text.size()));
    }
    void SetEnabled(ControlId id, bool enabled) override { pageSetEnabled(slot(id), enabled); }
    void SetVisible(ControlId id, bool visible) override { pageSetVisible(slot(id), visible); }
    // The page has no self-check controls yet and the module exports no way into that mode.
    void SetMode(ExerciseMode) override { }
    void OpenAnswerField(ControlId, const std::string&) override { }
    void CloseAnswerField(ControlId) override { }
    void SetAnswerMark(ControlId, AnswerMark) override { }
    void SetFeedback(const std::string&) override { }
    void SetWorkedSolution(const std::string&) override { }
    void SetPracticeEnabled(PracticeButton, bool) override { }

private:
    // The logic names only controls that exist.
    static int slot(ControlId id) { return static_cast<int>(*controlSlot(id)); }
};

class PageClock : public Clock
{
public:
    std::uint64_t now() override { return static_cast<std::uint64_t>(pageClockNow() * 1e6); }
};

// Where the page puts the arguments that do not fit a number: the decimal separator as UTF-8
// bytes, or the scripted draws as doubles.
constexpr std::size_t kInputDoubles = 256;
union InputBuffer {
    std::array<double, kInputDoubles> draws;
    std::array<char, kInputDoubles * sizeof(double)> text;
};
InputBuffer input;

PageSurface surface;
PageClock pageClock;
std::optional<ClockSeededSource> clockSource;
std::optional<ScriptedSource> scriptedSource;
std::optional<Exercise> exercise;

void showCode()
{
    if (const auto key = exercise->key()) {
        const std::string code = exerciseCode(*key);
        pageShowCode(code.data(), static_cast<int>(code.size()));
    }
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
    return &input;
}

MODULE_EXPORT(input_buffer_size) int inputBufferSize()
{
    return sizeof input;
}

// From now on new exercises take the count draws in the input buffer instead of the clock-seeded
// source; for tests, which must know the values. Takes effect at the next form_load.
MODULE_EXPORT(use_scripted_draws) void useScriptedDraws(int count)
{
    if (count < 0 || static_cast<std::size_t>(count) > kInputDoubles)
        count = 0;
    scriptedSource.emplace(std::vector<double>(input.draws.begin(), input.draws.begin() + count));
}

// Whether a new exercise asked for more scripted draws than it was given.
MODULE_EXPORT(scripted_draws_ran_dry) int scriptedDrawsRanDry()
{
    return scriptedSource && scriptedSource->ranDry();
}

// The window's creation and load event: a new exercise whose numbers show the decimal separator
// in the first separatorLength bytes of the input buffer.
MODULE_EXPORT(form_load) void formLoad(int separatorLength)
{
    if (separatorLength < 0 || static_cast<std::size_t>(separatorLength) > input.text.size())
        separatorLength = 0;
    std::string separator(input.text.data(), static_cast<std::size_t>(separatorLength));
    UniformSource* source = nullptr;
    if (scriptedSource) {
        source = &*scriptedSource;
    } else {
        if (!clockSource)
            clockSource.emplace(pageClock);
        source = &*clockSource;
    }
    exercise.emplace(surface, *source, std::move(separator));
    exercise->Form_Load();
    showCode();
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

// Starts the exercise of the code in the first length bytes of the text input, as "Wiederholen"
// starts a new one: 0. A text that names no exercise changes nothing: 1 + its CodeProblem, with
// the problem's message in the output. -1 before the load event.
MODULE_EXPORT(start_exercise_code) int startExerciseCode(int length)
{
    if (!exercise)
        return -1;
    const auto read = readExerciseCode(inputText(length));
    if (const auto* problem = std::get_if<CodeProblem>(&read)) {
        setOutput(std::string(codeProblemText(*problem)));
        return 1 + static_cast<int>(*problem);
    }
    exercise->StartExercise(std::get<ExerciseKey>(read));
    showCode();
    return 0;
}
