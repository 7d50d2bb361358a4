// The introduction shown again over the exercise, by the button "Einführung" below the mode
// switch: a view of the exercise only, which the logic never hears of. It goes as at the start,
// by the logic's double-click (controls.mjs), and the keyboard goes back where it was.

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
    return button;
}

export function showIntroductionButtonText(state) {
    state.introductionButton.textContent = state.tables.practice.introduction;
}
