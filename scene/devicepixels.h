#pragma once

#include <algorithm>
#include <cmath>

// The window's one rule for lines on a device, in both editions: a place in layout pixels lies on
// the first device pixel wholly at or after it, and every one-pixel line of the layout is the
// same whole number of device pixels wide. So a short-circuit line and the wire it continues
// fall on the same device pixels at every zoom and device pixel ratio, and the four borders of a
// button are equal. devicePixelsPerLayoutPixel is the zoom times the device pixel ratio.

// The small allowance keeps a place that is a whole device pixel from rounding up by
// floating-point noise.
inline constexpr double kDevicePixelAllowance = 1e-6;

inline int devicePixel(double layoutPixels, double devicePixelsPerLayoutPixel)
{
    return static_cast<int>(
        std::ceil(layoutPixels * devicePixelsPerLayoutPixel - kDevicePixelAllowance));
}

// The device pixel just after the last one wholly before a place in layout pixels.
inline int devicePixelEnd(double layoutPixels, double devicePixelsPerLayoutPixel)
{
    return static_cast<int>(
        std::floor(layoutPixels * devicePixelsPerLayoutPixel + kDevicePixelAllowance));
}

// However small the zoom, a line stays visible.
inline constexpr int kNarrowestDeviceLine = 1;

inline int deviceLineWidth(double devicePixelsPerLayoutPixel)
{
    return std::max(
        kNarrowestDeviceLine, static_cast<int>(std::lround(devicePixelsPerLayoutPixel)));
}
