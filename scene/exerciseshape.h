#pragma once

// What the one circuit of every exercise is made of. The controls, the drawing, the logic and the
// sheets all count its resistors and sources from here.

// The resistors R0 to R4.
inline constexpr int kResistorCount = 5;

// The sources, numbered as E: 0 the current source, 1 and 2 the voltage sources.
inline constexpr int kSourceCount = 3;

// The steps and the result table they fill: a step for each source acting alone, whose row is the
// source's number, then the total, whose row adds the steps' rows up.
inline constexpr int kTotalRow = kSourceCount;
inline constexpr int kStepCount = kTotalRow + 1;

// The table's columns: the branch currents I1, I2 and I3.
inline constexpr int kCurrentCount = 3;
