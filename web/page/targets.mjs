// Targets a finger can hit in the self-check mode: every button, field and radio button at least
// kTargetSize CSS pixels each way (WCAG 2.2, 2.5.8). The panel's own controls get their size from
// practice.css, at the panel's own size or larger. The window zooms as a whole into the viewport,
// so where its zoom would make a step button or an answer field smaller than a target, the
// control grows beyond its place in the control table, in the window's pixels; the demonstration
// keeps every place as the table has it.

import { place } from './controls.mjs';

export const kTargetSize = 24;

// The height in pixels of the layout that the zoom shows as a target at least, in quarter
// pixels, which both browsers lay out exactly.
function targetHeight(zoom) {
    return Math.ceil(4 * kTargetSize / zoom) / 4;
}

// A rectangle of the layout as high as a target at least at the zoom, about the same middle.
export function targetRect(rect, zoom) {
    const height = Math.max(rect.height, targetHeight(zoom));
    return { ...rect, top: rect.top - (height - rect.height) / 2, height };
}

// In the self-check mode the step buttons as high as a target at least, grown away from one
// another: those above the buttons' middle upwards, the others downwards, each caption in the
// middle of its button. In the demonstration each at its place in the table.
export function sizeStepButtons(state, zoom) {
    const buttons = state.controls.filter((control) => control?.kind === 'stepButton');
    const middleOf = (r) => r.top + r.height / 2;
    const middle = buttons.reduce((sum, control) => sum + middleOf(control.rect), 0)
        / buttons.length;
    for (const control of buttons) {
        const r = control.rect;
        const grown = state.practice ? Math.max(0, targetHeight(zoom) - r.height) : 0;
        const element = state.elements[control.slot];
        place(element, { ...r, top: middleOf(r) < middle ? r.top - grown : r.top,
            height: r.height + grown });
        element.style.paddingTop = grown ? `${grown / 2}px` : '';
    }
}
