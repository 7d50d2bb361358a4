#pragma once

// The window's layout is given in twips, 1/1440 inch; at 96 pixels per inch 15 twips make one
// pixel of the window at its original size.

inline constexpr int kTwipsPerPixel = 15;

struct TwipsRect
{
    int left;
    int top;
    int width;
    int height;
};

struct TwipsLine
{
    int x1;
    int y1;
    int x2;
    int y2;
};

// The client area of Form1: 9330 x 6660 twips, 622 x 444 pixels.
inline constexpr int kClientWidthTwips = 9330;
inline constexpr int kClientHeightTwips = 6660;
inline constexpr int kClientWidthPixels = kClientWidthTwips / kTwipsPerPixel;
inline constexpr int kClientHeightPixels = kClientHeightTwips / kTwipsPerPixel;
