#include "logic/exercise.h"
#include "logic/formsurface.h"
#include "scene/controlstate.h"

#include <array>
#include <cassert>

namespace {

// What the step buttons before "Wiederholen" do: which sources each replaces (a visible cover
// Label2(k) hides source E(k)) and which procedure then fills its row. "Wiederholen" leaves the
// covers as "Gesamt" left them.
struct StepAction
{
    // The current source, voltage source 1, voltage source 2.
    std::array<bool, kSourceCount> covered;
    void (Exercise::*solve)();
};

constexpr std::array<StepAction, kStepCount> kStepActions { {
    { .covered = { false, true, true }, .solve = &Exercise::SolveStep1 },
    { .covered = { true, false, true }, .solve = &Exercise::SolveStep2 },
    { .covered = { true, true, false }, .solve = &Exercise::SolveStep3 },
    { .covered = { false, false, false }, .solve = &Exercise::SolveTotal },
} };

constexpr int kWiederholen = static_cast<int>(kStepActions.size());
static_assert(kWiederholen + 1 == kStepButtonCount);

} // namespace

void Exercise::Form_Load()
{
    if (m_mode == ExerciseMode::Practice) {
        m_surface.SetMode(m_mode);
        showNames(true);
    }
    NewExercise();
}

void Exercise::Picture1_DblClick()
{
    m_surface.SetVisible({ ControlName::Picture1 }, false);
    m_surface.SetVisible({ ControlName::Label3 }, false);
}

void Exercise::Label1_Click(int index)
{
    assert(index >= 0 && index < kStepButtonCount);
    m_surface.SetEnabled({ ControlName::Label1, index }, false);
    m_surface.SetCaption({ ControlName::text1 }, "");
    if (index == kWiederholen) {
        m_surface.SetEnabled({ ControlName::Label1, 0 }, true);
        if (m_mode == ExerciseMode::Practice)
            clearPracticePanel();
        NewExercise();
        return;
    }
    // In the self-check mode the next button waits until the row is right or shown.
    if (m_mode == ExerciseMode::Demonstration)
        m_surface.SetEnabled({ ControlName::Label1, index + 1 }, true);

    // In the self-check mode a step starts with every source in the drawing: the student
    // replaces the idle ones, and the covers follow the choices.
    const bool replacing = m_mode == ExerciseMode::Practice && index < kWiederholen - 1;
    const StepAction& action = kStepActions[static_cast<std::size_t>(index)];
    for (std::size_t source = 0; source < action.covered.size(); ++source)
        m_surface.SetVisible({ ControlName::Label2, static_cast<int>(source) },
            action.covered[source] && !replacing);
    if (replacing) {
        openReplacement(index);
        return;
    }
    if (m_mode == ExerciseMode::Practice) {
        openRow(index);
        return;
    }
    (this->*action.solve)();
}
