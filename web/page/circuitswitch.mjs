// The circuit switch below the mode switch, a native select: each circuit by its number and short
// name. A choice asks first where the student's work would be lost, then starts a new exercise on
// the circuit in the mode and language shown, the window as at its load; "Wiederholen" and a
// switch of the language keep the circuit.

import { placeBesideWindow } from './besidewindow.mjs';
import { unlessWorkWouldBeLost } from './discard.mjs';
import { make } from './elements.mjs';
import { chooseBesideWindow } from './modeswitch.mjs';
import { loadOnAnotherCircuit } from './newload.mjs';

function switchCircuit(state, number) {
    loadOnAnotherCircuit(state, () => state.module.exports.start_circuit(number));
}

function optionTexts(state) {
    return state.tables.circuit.names.map((name, i) => `${i + 1} ${name}`);
}

export function buildCircuitSwitch(state) {
    const { menu } = state.tables.circuit;
    const select = make('select', { id: 'circuit-choice' },
        ...optionTexts(state).map((text, i) => make('option', { value: String(i + 1) }, text)));
    select.value = String(state.circuit);
    select.addEventListener('change', () => {
        const chosen = Number(select.value);
        // The circuit shown stays chosen until the student lets the work go.
        select.value = String(state.circuit);
        unlessWorkWouldBeLost(state,
            () => chooseBesideWindow(state, select, () => switchCircuit(state, chosen)),
            () => select.focus());
    });
    state.circuitSwitch = make('div', { className: 'circuit-switch' },
        make('label', { htmlFor: select.id }, menu), select);
    state.circuitSelect = select;
    state.exerciseSwitches.append(state.circuitSwitch);
    placeBesideWindow(state);
    placeCircuitSwitch(state);
    new MutationObserver(() => placeCircuitSwitch(state))
        .observe(state.besideWindow, { attributes: true, attributeFilter: ['class'] });
}

// Where the self-check panel keeps its own size, as on a phone, the column beside the window is
// the panel's to the last pixel: there the switch stands in the strip of tools below, with the
// language switch (languageswitch.mjs), and below the mode switch again once the column is
// placed otherwise. It takes the keyboard along.
function placeCircuitSwitch(state) {
    const box = state.circuitSwitch;
    const strip = state.lecturer?.aside;
    const inStrip = Boolean(strip) && state.besideWindow.classList.contains('own-size');
    if (box.parentElement === (inStrip ? strip : state.exerciseSwitches)) return;
    const focused = box.contains(document.activeElement) ? document.activeElement : null;
    if (inStrip) strip.prepend(box);
    else state.exerciseSwitches.append(box);
    if (focused && document.activeElement !== focused) focused.focus({ preventScroll: true });
    // The column's size has changed.
    if (!inStrip) placeBesideWindow(state);
}

// The switch's words in the language the tables now hold.
export function showCircuitSwitchTexts(state) {
    state.circuitSwitch.querySelector('label').textContent = state.tables.circuit.menu;
    optionTexts(state).forEach((text, i) => { state.circuitSelect.options[i].textContent = text; });
}
