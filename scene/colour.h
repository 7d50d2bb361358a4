#pragma once

#include <cstdint>

// A colour as 0xRRGGBB. The window's colours are fixed: it is drawn for a light background
// whatever the desktop's colour scheme is.
struct Rgb
{
    std::uint32_t value;

    constexpr int red() const { return static_cast<int>((value >> 16) & 0xFF); }
    constexpr int green() const { return static_cast<int>((value >> 8) & 0xFF); }
    constexpr int blue() const { return static_cast<int>(value & 0xFF); }

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kBlack { 0x000000 };
inline constexpr Rgb kWhite { 0xFFFFFF };
inline constexpr Rgb kRed { 0xFF0000 };
inline constexpr Rgb kBlue { 0x0000FF };
inline constexpr Rgb kLightGreen { 0xC0FFC0 };
// The classic grey of disabled text; the palettes of some themes grey far lighter, which on the
// light green of the buttons is hard to read.
inline constexpr Rgb kDisabledText { 0x808080 };
// The window-text colour of the light scheme the window is drawn for.
inline constexpr Rgb kWindowText = kBlack;

// The marks of a checked answer field in the self-check mode: dark enough on white to read on a
// projector, and told apart by their shape as well as their colour.
inline constexpr Rgb kRightMark { 0x007A1F };
inline constexpr Rgb kWrongMark { 0xC8102E };
inline constexpr Rgb kUnreadableMark { 0x9A5B00 };
// The parts of the drawing a check's feedback speaks of: a dark magenta, apart from the marks'
// red and the sources' blue, that stays dark on white in print and under high contrast. The
// drawing gives it a dashed outline as well, so that it does not rest on its colour alone.
inline constexpr Rgb kDrawingMarkColour { 0xA0005A };
