// The window as a new load makes it, for a switch that starts the exercise anew in another
// language or on another circuit: what the exercise shown has open goes with it, as a new window
// has none of it, every control is in its initial state, the self-check panel new, and load
// raises the load event; the introduction stays away where the student has already put it away.

import { showCircuit } from './circuitshown.mjs';
import { showInitialControls } from './controls.mjs';
import { buildPracticePanel, closeAnswerField } from './practice.mjs';
import { closeSourceChoice } from './sources.mjs';
import { drawWindow } from './zoom.mjs';

export function loadWindowAgain(state, load) {
    const introductionShown = !state.panel.hidden;
    for (const slot of [...state.answerFields.keys()]) closeAnswerField(state, slot);
    for (const source of [...state.sourceChoices.keys()]) closeSourceChoice(state, source);
    showInitialControls(state);
    // A code of the link the page opens with comes before the panel is made.
    state.practicePanel?.replaceWith(buildPracticePanel(state));
    load();
    if (!introductionShown) state.module.exports.picture1_dblclick();
}

// The window loaded anew on another circuit, which start poses in the logic (start_circuit, or a
// code's exercise), and drawn with it; returns what start returns.
export function loadOnAnotherCircuit(state, start) {
    let result;
    loadWindowAgain(state, () => { result = start(); });
    showCircuit(state, state.module.exports.circuit_number());
    drawWindow(state);
    return result;
}
