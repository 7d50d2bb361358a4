#include "logic/exercise.h"
#include "logic/formsurface.h"
#include "scene/controlstate.h"

#include <array>
#include <cassert>

namespace {

// What the step buttons before "Wiederholen" do: which procedure fills their row. A step covers
// the sources it replaces (a visible cover Label2(k) hides source E(k)); "Gesamt" uncovers them
// all, and "Wiederholen" leaves the covers as "Gesamt" left them.
constexpr std::array<void (Exercise::*)(), kStepCount> kSolves { &Exercise::SolveStep1,
    &Exercise::SolveStep2, &Exercise::SolveStep3, &Exercise::SolveTotal };

constexpr int kWiederholen = static_cast<int>(kSolves.size());
static_assert(kWiederholen + 1 == kStepButtonCount);

} // namespace

void Exercise::Form_Load()
{
    showMode();
    NewExercise();
}

void Exercise::Form_Load(const ExerciseKey& key)
{
    assert(key.circuit == m_circuitNumber);
    showMode();
    showExercise(key);
}

void Exercise::showMode()
{
    if (m_mode == ExerciseMode::Practice) {
        m_surface.SetMode(m_mode);
        showNames(true);
    }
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
    // In the self-check mode the next button waits until the row is right or shown. A circuit
    // with two sources has no third step: its second one leads to "Gesamt".
    const std::vector<int> steps = stepSources(circuit());
    int next = index + 1;
    if (next < kTotalRow && next >= static_cast<int>(steps.size()))
        next = kTotalRow;
    if (m_mode == ExerciseMode::Demonstration)
        m_surface.SetEnabled({ ControlName::Label1, next }, true);

    // In the self-check mode a step starts with every source in the drawing: the student
    // replaces the idle ones, and the covers follow the choices.
    const bool replacing = m_mode == ExerciseMode::Practice && index < kWiederholen - 1;
    // A step covers every source of the circuit but the one that acts; "Gesamt" none.
    const int acting = actingSource(index).value_or(-1);
    for (const int source : steps)
        m_surface.SetVisible(
            { ControlName::Label2, source }, index < kTotalRow && source != acting && !replacing);
    if (replacing) {
        openReplacement(index);
        return;
    }
    if (m_mode == ExerciseMode::Practice) {
        openRow(index);
        return;
    }
    (this->*kSolves[static_cast<std::size_t>(index)])();
}
