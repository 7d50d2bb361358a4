// The web edition's window. The exercise logic is the desktop's C++ logic compiled to WebAssembly;
// these scripts are only the window around it, as the Qt widgets are on the desktop: they build
// the controls from the desktop's control table, draw the circuit from the desktop's tables,
// carry out the logic's three window operations, and hand the logic the window's events. They
// decide nothing about the exercise.
//
// Start-up: the introduction is all that can be seen before the double-click, so it alone is in
// the first frame, from the page's markup, in the language the first script chose. This script
// comes packed behind it with the rest (first.mjs) and, once the introduction is on the screen,
// places the window, takes the introduction over as the panel among the controls, builds the
// controls and the circuit and starts the module.

import { firstLanguage, firstTables, handOver } from './first.mjs';
import { createState, overlaid } from './state.mjs';
import { addFaces, useFaces } from './fonts.mjs';
import { addIntroductionText, buildPanel } from './controls.mjs';
import { buildControls, fitEveryCaption, joinControls } from './controls.mjs';
import { drawCircuit, placeLines } from './drawing.mjs';
import { draw, followViewport, placeWindow } from './zoom.mjs';
import { startModule } from './module.mjs';
import { buildModeSwitch } from './modeswitch.mjs';
import { buildCircuitSwitch } from './circuitswitch.mjs';
import { buildIntroductionButton } from './introductionagain.mjs';
import { buildLanguageSwitch } from './languageswitch.mjs';
import { buildLecturerTools } from './lecturer.mjs';
import { localeSeparator } from './moduletext.mjs';
import { readPalette } from './palette.mjs';
import { showProblem, startFailure } from './startup.mjs';
import { addStyle, textOf } from './packed.mjs';

handOver.mainRunning = true;
const { parts } = handOver;
const first = firstTables();
const { messages } = first.texts[firstLanguage];

Promise.resolve().then(() => {
    addStyle(parts.style);
    // Every language's texts, the first script's with the rest.
    const tables = overlaid(JSON.parse(textOf(parts.tables)), first);
    useFaces(tables.faces);
    const state = createState(tables, firstLanguage, localeSeparator(),
        document.getElementById('form1'));
    placeWindow(state);
    readPalette(state);
    buildPanel(state);
    // The keyboard and a screen reader start on the introduction, as the mouse does.
    addIntroductionText(state);
    state.panel.focus({ preventScroll: true });
    draw(state);
    followViewport(state);

    buildControls(state);
    state.circuitCanvas = document.createElement('canvas');
    state.circuitCanvas.setAttribute('aria-hidden', 'true');
    state.form.prepend(state.circuitCanvas);
    const packedFaces = Object.keys(tables.faces).filter((name) => name in parts);
    return addFaces(state, Object.fromEntries(packedFaces.map((name) => [name, parts[name]])))
        .then(() => {
            fitEveryCaption(state);
            joinControls(state);
            // The lines at the window's zoom, now that they exist.
            placeLines(state);
            drawCircuit(state);
            return startModule(state, parts.module);
        }).then(() => {
            // The strip of tools first: where the window leaves no margin the mode switch joins it.
            buildLecturerTools(state);
            buildModeSwitch(state);
            buildCircuitSwitch(state);
            buildIntroductionButton(state);
            buildLanguageSwitch(state);
        });
}).catch((error) => {
    console.error(messages.failed.replace('{error}', String(error)));
    showProblem(startFailure(messages));
});
