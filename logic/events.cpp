#include "controlstate.h"
#include "exercise.h"
#include "formsurface.h"

#include <array>
#include <cassert>

namespace {

struct StepCovers
{
    bool currentSource;
    bool voltageSource1;
    bool voltageSource2;
};

// Which sources each step replaces; a visible cover hides its source. "Wiederholen" leaves the
// covers as "Gesamt" left them.
constexpr std::array<StepCovers, 4> kCovers { {
    { false, true, true },
    { true, false, true },
    { true, true, false },
    { false, false, false },
} };

constexpr int kWiederholen = 4;

} // namespace

void Exercise::Form_Load()
{
    if (m_mode == ExerciseMode::Practice)
        m_surface.SetMode(m_mode);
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

    const StepCovers& covers = kCovers[static_cast<std::size_t>(index)];
    m_surface.SetVisible({ ControlName::Label2, 0 }, covers.currentSource);
    m_surface.SetVisible({ ControlName::Label2, 1 }, covers.voltageSource1);
    m_surface.SetVisible({ ControlName::Label2, 2 }, covers.voltageSource2);

    if (m_mode == ExerciseMode::Practice) {
        openRow(index);
        return;
    }
    switch (index) {
    case 0:
        SolveStep1();
        break;
    case 1:
        SolveStep2();
        break;
    case 2:
        SolveStep3();
        break;
    default:
        SolveTotal();
        break;
    }
}
