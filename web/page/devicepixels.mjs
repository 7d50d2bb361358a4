// The window's rule for lines on the device, the desktop's own (scene/devicepixels.h) from the
// tables' data: a place in layout pixels lies on the first device pixel wholly at or after it,
// and every one-pixel line of the layout is the same whole number of device pixels wide.

export function devicePixel(rule, layoutPixels, scale) {
    return Math.ceil(layoutPixels * scale - rule.allowance);
}

export function deviceLineWidth(rule, scale) {
    return Math.max(rule.narrowestLine, Math.round(scale));
}
