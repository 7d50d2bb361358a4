#pragma once

// What the one circuit of every exercise is made of. The controls, the drawing, the logic and the
// sheets all count its resistors and sources from here.

// The resistors R0 to R4.
inline constexpr int kResistorCount = 5;

// The sources, numbered as E: 0 the current source, 1 and 2 the voltage sources.
inline constexpr int kSourceCount = 3;
