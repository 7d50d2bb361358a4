// The mode switch beside the window, native radio buttons: "Vorführen" or "Selbst rechnen". A
// choice goes to the logic, which starts a new exercise and sets the mode it shows.

import { buildBesideWindow, placeBesideWindow } from './besidewindow.mjs';
import { unlessWorkWouldBeLost } from './discard.mjs';
import { make } from './elements.mjs';
import { buildPracticePanel } from './practice.mjs';
import { drawWindow } from './zoom.mjs';

// A radio button, or the circuit, of a switch beside the window chosen: act starts the new
// exercise, and the page follows it.
export function chooseBesideWindow(state, control, act) {
    if (control.type === 'radio') control.checked = true;
    const fromStrip = state.besideWindow?.classList.contains('docked');
    const scrolled = scrollY;
    const byKeyboard = control.matches(':focus-visible');
    act();
    // Chosen in the strip below the window, the exercise is up there: back to it.
    if (fromStrip) scrollTo({ top: 0 });
    // Where the page moved, or the keyboard is on the switch, the whole switch stays in view
    // wherever it went.
    if (byKeyboard || scrollY !== scrolled) {
        control.closest('fieldset, .circuit-switch').scrollIntoView({ block: 'nearest' });
    }
}

function radio(state, value, caption) {
    const label = document.createElement('label');
    const input = document.createElement('input');
    input.type = 'radio';
    input.name = 'mode';
    input.value = String(value);
    input.checked = value === (state.practice ? 1 : 0);
    const choose = () => chooseBesideWindow(state, input, () => state.module?.exports.mode_click(value));
    input.addEventListener('change', () => {
        if (!input.checked) return;
        // The mode shown stays chosen until the student lets the work go.
        const current = state.modeRadios[state.practice ? 1 : 0];
        if (current) current.checked = true;
        unlessWorkWouldBeLost(state, choose, () => current?.focus());
    });
    label.append(input, ` ${caption}`);
    state.modeRadios[value] = input;
    return label;
}

// The column with the mode switch and the self-check panel, once the logic runs.
export function buildModeSwitch(state) {
    const words = state.tables.practice;
    const column = buildBesideWindow(state);
    const fieldset = document.createElement('fieldset');
    fieldset.className = 'mode-switch';
    const legend = document.createElement('legend');
    legend.textContent = words.legend;
    fieldset.append(legend, radio(state, 0, words.demonstration), radio(state, 1, words.practice));
    state.modeSwitch = fieldset;
    // With the circuit switch below it (circuitswitch.mjs).
    state.exerciseSwitches = make('div', { className: 'exercise-switches' }, fieldset);
    // The panel first in the document, the switches above it on the screen (practice.css): the
    // keyboard goes from the answer fields to "Prüfen", and the switches come after the exercise.
    column.append(buildPracticePanel(state), state.exerciseSwitches);
    placeBesideWindow(state);
}

// The switch's words in the language the tables now hold.
export function showModeSwitchTexts(state) {
    const words = state.tables.practice;
    state.modeSwitch.querySelector('legend').textContent = words.legend;
    [words.demonstration, words.practice].forEach((caption, mode) => {
        state.modeRadios[mode].parentElement.lastChild.textContent = ` ${caption}`;
    });
}

// ---- The logic's window operation

export function setMode(state, mode) {
    state.practice = mode === 1;
    const radio = state.modeRadios[mode];
    if (radio) radio.checked = true;
    if (state.practicePanel) state.practicePanel.hidden = !state.practice;
    // The window and the panel share the viewport now, or the window has it to itself again.
    drawWindow(state);
}
