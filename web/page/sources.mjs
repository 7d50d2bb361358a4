// The self-check mode's replacement of the idle sources before a step's currents. Each source
// (0 the current source, 1 and 2 the voltage sources) becomes a button over its place in the
// drawing, the rectangle of its cover, which hands a click, Space or Enter to the logic. The
// button itself is transparent: what a choice looks like, the logic draws through the covers and
// the short-circuit lines. Its mark shows as an answer field's does.

import { place } from './controls.mjs';
import { kSignWidth, keepsFocus, makeSign, showMark } from './practice.mjs';

// How high the sign of a source's mark is, in the top right corner of its place, inside the
// mark's border.
const kSignHeight = 16;
const kSignInset = 2;

function coverOf(state, source) {
    return state.controls.find((control) => control?.name === `Label2(${source})`);
}

function makeSourceButton(state, source, accessibleName, acting) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'source-choice';
    button.dataset.source = String(source);
    setName(button, accessibleName);
    // The acting source only says that it acts, to a click; the keyboard goes by it.
    if (acting) button.tabIndex = -1;
    button.addEventListener('click', () => {
        const before = button.getAttribute('aria-label');
        state.module.exports.source_click(source);
        // The new choice, for a screen reader, which need not read a changed name by itself.
        const now = button.getAttribute('aria-label');
        if (button.isConnected && now !== before) state.announcement.textContent = now;
    });
    return button;
}

function setName(button, accessibleName) {
    button.setAttribute('aria-label', accessibleName);
    button.title = accessibleName;
}

// ---- The logic's window operations

export function openSourceChoice(state, source, accessibleName, acting) {
    const cover = coverOf(state, source);
    // A source the circuit lacks has no cover on the window to choose on.
    if (!cover || cover.absent || state.sourceChoices.has(source)) return;
    const button = makeSourceButton(state, source, accessibleName, acting);
    const r = cover.rect;
    place(button, r);
    const sign = makeSign(r.left + r.width - kSignWidth - kSignInset, r.top + kSignInset,
        kSignHeight);
    // Above the cover and the short-circuit lines, which it leaves to be seen.
    button.style.zIndex = sign.style.zIndex = String(Number(state.linesCanvas.style.zIndex) + 1);
    // In the reading and Tab order after the instruction that asks for the choices, in the
    // order of the sources, and before the table with its answer fields.
    const table = state.controlsLayer.querySelector('[role="table"]');
    table.before(button, sign);
    const firstIdle = !acting && ![...state.sourceChoices.values()].some((open) => !open.acting);
    state.sourceChoices.set(source, { button, sign, acting });
    // The first idle source takes the keyboard, as the row's first answer field does.
    if (firstIdle) queueMicrotask(() => button.isConnected && button.focus());
}

export function setSourceChoiceName(state, source, accessibleName) {
    const open = state.sourceChoices.get(source);
    if (open) setName(open.button, accessibleName);
}

export function setSourceMark(state, source, mark) {
    const open = state.sourceChoices.get(source);
    if (open) showMark(state, open.button, open.sign, mark);
}

export function closeSourceChoice(state, source) {
    const open = state.sourceChoices.get(source);
    if (!open) return;
    state.sourceChoices.delete(source);
    keepsFocus(state, open.button);
    open.button.remove();
    open.sign.remove();
}
