#pragma once

// A part of the circuit drawing that the feedback of a check speaks of: a current's arrow
// (0..2 for I1..I3), a resistor (Ri) or a source (0 the current source, 1 and 2 the voltage
// sources). In a current divider the branch the field asks for is the asked one.
enum class MarkedPart { CurrentArrow, Resistor, Source };

struct DrawingMark
{
    MarkedPart part = MarkedPart::CurrentArrow;
    int index = 0;
    bool asked = false;

    friend bool operator==(const DrawingMark&, const DrawingMark&) = default;
};
