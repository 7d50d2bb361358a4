// The desktop's rule for answer fields (scene/answerfit.h), from the tables' data: a field is its
// result cell while its text fits; a longer text widens it, centred on the cell as far as its
// reach allows, and a text wider than the reach gets a smaller font, a pixel at a time. Only the
// first mostCharacters characters are fitted. The mark's sign stands right of the field, clear of
// the focus ring.

// In layout pixels: cell and reach { left, width }, frame the width the field needs beyond its
// text, widthAt(pixelSize) the width of the text's first mostCharacters characters at a size.
// Returns { left, width, pixelSize }.
export function fitAnswer(rule, cell, reach, frame, pixelSize, widthAt) {
    const needed = (size) => Math.ceil(widthAt(size)) + frame;
    let size = pixelSize;
    while (needed(size) > reach.width && size > rule.smallestPixelSize) --size;
    const width = Math.min(Math.max(needed(size), cell.width), Math.max(cell.width, reach.width));
    const left = Math.min(Math.max(cell.left - Math.floor((width - cell.width) / 2), reach.left),
        Math.max(reach.left, reach.left + reach.width - width));
    return { left, width, pixelSize: size };
}

// Where the sign of a field's mark stands, left edge and width, beside the field's box.
export function signPlace(rule, box) {
    return { left: box.left + box.width + rule.signGap, width: rule.signWidth };
}

const measuring = { context: null, font: '' };

// The width of text in the field's face at a size, as the field lays it out.
function textWidth(field, text, pixelSize) {
    measuring.context ??= document.createElement('canvas').getContext('2d');
    const style = getComputedStyle(field);
    const font = `${style.fontWeight} ${pixelSize}px ${style.fontFamily}`;
    if (measuring.font !== font) measuring.context.font = measuring.font = font;
    return measuring.context.measureText(text).width;
}

// Fits an open field of a result cell (control) to its text: its left edge, width and font size,
// and its sign beside it.
export function fitAnswerField(state, control, field, sign) {
    const rule = state.tables.answerFit;
    const style = getComputedStyle(field);
    const frame = field.offsetWidth - field.clientWidth + parseFloat(style.paddingLeft)
        + parseFloat(style.paddingRight) + rule.cursorWidth;
    const text = field.value.slice(0, rule.mostCharacters);
    const fit = fitAnswer(rule, control.rect, rule.reaches[control.name], frame,
        control.style.pixelSize, (size) => (text === '' ? 0 : textWidth(field, text, size)));
    field.style.left = `${fit.left}px`;
    field.style.width = `${fit.width}px`;
    field.style.fontSize = `${fit.pixelSize}px`;
    const place = signPlace(rule, fit);
    sign.style.left = `${place.left}px`;
    sign.style.width = `${place.width}px`;
}
