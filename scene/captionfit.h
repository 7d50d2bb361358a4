#pragma once

#include "scene/controltable.h"

// How both editions fit a caption that must stay on one line to its label. The labels were sized
// for "MS Sans Serif"; a substitute face starts condensed to substituteStretch (per cent), which
// keeps the texts' look. A caption still too wide condenses further by stretchStep until it fits,
// but not below narrowestStretch: there it gets smaller by one pixel at a time instead, down to
// smallestPixelSize, so that it never wraps or loses a character, however small the window's
// zoom. Only a label lower than two lines of its font holds one line, a line being
// lineHeightPerPixelSize times the font's pixel size (the substitute face's line spacing); a
// caption with a line break is laid out as it is.
struct CaptionFitRule
{
    int substituteStretch;
    int narrowestStretch;
    int stretchStep;
    int smallestPixelSize;
    double lineHeightPerPixelSize;
};

inline constexpr CaptionFitRule kCaptionFit {
    .substituteStretch = kSubstituteStretch,
    .narrowestStretch = kNarrowestLabelStretch,
    .stretchStep = 1,
    .smallestPixelSize = 1,
    .lineHeightPerPixelSize = 1.15,
};

// Whether a label of this height holds one line of a font of this pixel size; the same at every
// zoom, since both grow alike.
constexpr bool holdsOneLine(double height, double pixelSize)
{
    return height < 2 * kCaptionFit.lineHeightPerPixelSize * pixelSize;
}
