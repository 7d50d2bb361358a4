#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class FormSurface;
class UniformSource;

// The numbers of one exercise. Units: kOhm, mA and V, so that V / kOhm = mA. Row 0..2 of the
// currents are the three steps, row 3 the total.
struct ExerciseValues
{
    std::array<std::uint8_t, 3> E {}; // current source in mA, voltage sources 1 and 2 in V
    std::array<double, 5> R {};
    std::array<double, 4> I1 {};
    std::array<double, 4> I2 {};
    // Single precision on purpose: the digits shown for I3, and for I2 in step 3, are those of a
    // float, so its rounding is part of what the student sees.
    std::array<float, 4> I3 {};
};

// The row of the currents that holds the total; the rows before it are the steps.
inline constexpr std::size_t kTotalRow = 3;

// The logic of the window: draws exercises, computes the superposition steps and sequences the
// five step buttons. It sees the window only through a FormSurface.
//
// One class over four sources, one per concern: exercise.cpp the constructor and the number
// formatting, newexercise.cpp NewExercise, steps.cpp the step formulas SolveStep1 to SolveTotal,
// events.cpp the three events and the button sequencing.
class Exercise
{
public:
    Exercise(FormSurface& surface, UniformSource& source, std::string decimalSeparator);

    // The window's three events.
    void Form_Load();
    void Label1_Click(int index);
    void Picture1_DblClick();

    void NewExercise();
    void SolveStep1();
    void SolveStep2();
    void SolveStep3();
    void SolveTotal();

    const ExerciseValues& values() const { return m_values; }

private:
    std::string general(double value) const;
    std::string fixed2(double value) const;

    FormSurface& m_surface;
    UniformSource& m_source;
    std::string m_decimalSeparator;
    ExerciseValues m_values;
};
