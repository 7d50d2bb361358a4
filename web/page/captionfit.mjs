// The desktop's rule for captions that must stay on one line (scene/captionfit.h), from the
// tables' data: such a caption condenses step by step from the substitute face's stretch until it
// fits its label, and below the narrowest stretch gets smaller instead, down to the smallest
// size. A label holds one line when it is lower than two lines of its font; a caption with a
// line break is laid out as it is.

import { canvasFont } from './fonts.mjs';

export function holdsOneLine(rule, height, pixelSize) {
    return height < 2 * rule.lineHeightPerPixelSize * pixelSize;
}

// widthAt(pixelSize) is the caption's width at that size, not condensed. Returns the stretch in
// per cent and the pixel size the caption is drawn at.
export function fitCaption(rule, caption, box, pixelSize, widthAt) {
    const fit = { stretch: rule.substituteStretch, pixelSize };
    if (caption === '' || caption.includes('\r') || !holdsOneLine(rule, box.height, pixelSize))
        return fit;
    let width = widthAt(fit.pixelSize);
    const tooWide = () => width * fit.stretch / 100 > box.width;
    while (tooWide() && fit.stretch - rule.stretchStep >= rule.narrowestStretch)
        fit.stretch -= rule.stretchStep;
    while (tooWide() && fit.pixelSize > rule.smallestPixelSize)
        width = widthAt(--fit.pixelSize);
    return fit;
}

const measuring = { context: null, font: '' };

// The caption's width in a label style's face at a size; setting a canvas's font resolves it
// anew, even the same one, so it is set only when it changes.
function captionWidth(style, caption, pixelSize) {
    measuring.context ??= document.createElement('canvas').getContext('2d');
    const font = canvasFont(style.bold ? 'sansBold' : 'sans', pixelSize);
    if (measuring.font !== font) measuring.context.font = measuring.font = font;
    return measuring.context.measureText(caption).width;
}

// The fit of a caption in a label of this style and box, measured in the page's faces.
export function fittedCaption(rule, style, caption, box) {
    return fitCaption(rule, caption, box, style.pixelSize,
        (size) => captionWidth(style, caption, size));
}
