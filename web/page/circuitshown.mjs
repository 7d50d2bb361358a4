// The circuit shown: drawn anew with its controls in their places, and chosen in the circuit
// switch (circuitswitch.mjs) once there is one.

import { placeCircuitControls, showCircuitIntroduction } from './controls.mjs';
import { drawCircuit, placeLines } from './drawing.mjs';

export function showCircuit(state, circuit) {
    state.circuit = circuit;
    if (state.circuitSelect) state.circuitSelect.value = String(circuit);
    showCircuitIntroduction(state);
    placeCircuitControls(state);
    placeLines(state);
    if (state.facesReady.has('sans') && state.facesReady.has('sansBold')) drawCircuit(state);
}
