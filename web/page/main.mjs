// The web edition's window. The exercise logic is the desktop's C++ logic compiled to WebAssembly;
// these scripts are only the window around it, as the Qt widgets are on the desktop: they build
// the controls from the desktop's control table, draw the circuit and the introduction from the
// desktop's tables, carry out the logic's three window operations, and hand the logic the
// window's events. They decide nothing about the exercise.
//
// Start-up: the introduction is all that can be seen before the double-click, so it alone is in
// the first frame (first.mjs). This script comes packed behind it with the rest, and builds the
// controls, the circuit and the module once the introduction is on the screen.

import { state } from './first.mjs';
import { addFaces, faces } from './fonts.mjs';
import { buildControls, fitEveryCaption, joinControls } from './controls.mjs';
import { drawCircuit, placeLines } from './drawing.mjs';
import { startModule } from './module.mjs';
import { buildModeSwitch } from './modeswitch.mjs';
import { buildLecturerTools } from './lecturer.mjs';
import { showProblem } from './startup.mjs';
import { textOf } from './packed.mjs';

state.mainRunning = true;
const { packed } = state;
const { messages } = state.tables;

Promise.resolve().then(() => {
    Object.assign(state.tables, JSON.parse(textOf(packed.tables)));
    buildControls(state);
    state.circuitCanvas = document.createElement('canvas');
    state.circuitCanvas.setAttribute('aria-hidden', 'true');
    state.form.prepend(state.circuitCanvas);
    return addFaces(state, Object.fromEntries(Object.keys(faces).filter((name) => name in packed)
        .map((name) => [name, packed[name]])));
}).then(() => {
    fitEveryCaption(state);
    joinControls(state);
    // The introduction is drawn at this zoom already.
    placeLines(state);
    drawCircuit(state);
    return startModule(state, packed.module);
}).then(() => {
    // The strip of tools first: where the window leaves no margin the mode switch joins it.
    buildLecturerTools(state);
    buildModeSwitch(state);
}).catch((error) => {
    console.error(messages.failed.replace('{error}', String(error)));
    showProblem(messages.startFailed);
});
