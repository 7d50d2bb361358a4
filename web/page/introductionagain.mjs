// The introduction shown again over the exercise, by the button "Einführung" below the mode and
// the circuit switch: a view of the exercise only, which the logic never hears of. It goes as at
// the start, by the logic's double-click (controls.mjs), and the keyboard goes back where it was.

import { placeBesideWindow } from './besidewindow.mjs';
import { setVisible } from './controls.mjs';
import { make } from './elements.mjs';

export function showIntroductionAgain(state, focused = document.activeElement) {
    if (!state.panel.hidden) return;
    state.focusBeforeIntroduction = focused;
    state.form.classList.add('introduction-again');
    setVisible(state, state.elements.indexOf(state.panel), true);
    // A screen reader reads the panel as at the start: its name, then its text. On a phone the
    // button may stand below the window, out of sight of it.
    state.panel.focus({ preventScroll: true });
    const { top, bottom } = state.panel.getBoundingClientRect();
    if (top < 0 || bottom > innerHeight) state.panel.scrollIntoView({ block: 'nearest' });
}

// Where the self-check panel keeps its own size, as on a phone, the column beside the window is
// the panel's to the last pixel: there the button stands in the strip of tools below, after the
// circuit switch (circuitswitch.mjs), and below the circuit switch again once the column is
// placed otherwise. It takes the keyboard along.
function placeIntroductionButton(state) {
    const button = state.introductionButton;
    const strip = state.lecturer?.aside;
    const inStrip = Boolean(strip) && state.besideWindow.classList.contains('own-size');
    const focused = document.activeElement === button;
    if (inStrip && button.parentElement !== strip) {
        if (state.circuitSwitch.parentElement === strip) state.circuitSwitch.after(button);
        else strip.prepend(button);
    } else if (!inStrip && button.parentElement !== state.exerciseSwitches) {
        state.exerciseSwitches.append(button);
    } else {
        return;
    }
    if (focused && document.activeElement !== button) button.focus({ preventScroll: true });
    // The column's size has changed.
    if (!inStrip) placeBesideWindow(state);
}

// After the circuit switch, whose place it follows.
export function buildIntroductionButton(state) {
    const button = make('button', { type: 'button', className: 'introduction-again' },
        state.tables.practice.introduction);
    // A press of the mouse or a finger focuses the button before it clicks: the keyboard was
    // where it was before, in the field the student typed into, say.
    let focusedBeforePress = null;
    button.addEventListener('pointerdown', () => { focusedBeforePress = document.activeElement; });
    button.addEventListener('click', (event) => {
        const pressed = event.detail > 0 ? focusedBeforePress : null;
        focusedBeforePress = null;
        showIntroductionAgain(state, pressed ?? document.activeElement);
    });
    state.introductionButton = button;
    state.exerciseSwitches.append(button);
    placeBesideWindow(state);
    placeIntroductionButton(state);
    new MutationObserver(() => placeIntroductionButton(state))
        .observe(state.besideWindow, { attributes: true, attributeFilter: ['class'] });
}

export function showIntroductionButtonText(state) {
    state.introductionButton.textContent = state.tables.practice.introduction;
}
