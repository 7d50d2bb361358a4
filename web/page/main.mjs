// The web edition's window. The exercise logic is the desktop's C++ logic compiled to WebAssembly;
// these scripts are only the window around it, as the Qt widgets are on the desktop: they build
// the controls from the desktop's control table, draw the circuit and the introduction from the
// desktop's tables, carry out the logic's three window operations, and hand the logic the
// window's events. They decide nothing about the exercise.
//
// Start-up: the introduction is all that can be seen before the double-click, so it alone is in
// the first frame, in the one face it needs; the controls, the circuit and the module come once
// it is on the screen.

import { createState } from './state.mjs';
import { addFaces } from './fonts.mjs';
import { buildControls, buildPanel, fitEveryCaption, joinControls } from './controls.mjs';
import { drawCircuit, placeLines } from './drawing.mjs';
import { draw, followViewport, placeWindow } from './zoom.mjs';
import { startModule } from './module.mjs';
import { buildModeSwitch } from './modeswitch.mjs';
import { buildLecturerTools } from './lecturer.mjs';
import { readPalette } from './palette.mjs';
import { missingFeature, showProblem } from './startup.mjs';

function fromScript(id) {
    return document.getElementById(id).textContent;
}

// Once the introduction is on the screen, so that nothing competes with putting it there: the
// browser's report of the first contentful paint comes when the frame is shown, not when it
// leaves the page, and its pixels are still being drawn two frames later. A browser without the
// report, or a page in a tab in the background, which paints nothing, goes on after its next
// frames or a second.
function afterFirstFrame(work) {
    let done = false;
    const once = () => {
        if (!done) setTimeout(work);
        done = true;
    };
    if (PerformanceObserver.supportedEntryTypes?.includes('paint')) {
        new PerformanceObserver((entries, observer) => {
            if (!entries.getEntriesByName('first-contentful-paint').length) return;
            observer.disconnect();
            once();
        }).observe({ type: 'paint', buffered: true });
        setTimeout(once, 1000);
    } else {
        requestAnimationFrame(() => requestAnimationFrame(once));
    }
}

const parsed = new Promise((resolve) => {
    if (document.readyState === 'loading') addEventListener('DOMContentLoaded', resolve, { once: true });
    else resolve();
});

function start(state, messages) {
    const fontData = JSON.parse(fromScript('fonts'));
    // A browser that reads a face from bytes only later draws the introduction's texts then.
    addFaces(state, fontData, ['serifBold']);
    draw(state);
    followViewport(state);

    afterFirstFrame(() => {
        buildControls(state);
        state.circuitCanvas = document.createElement('canvas');
        state.circuitCanvas.setAttribute('aria-hidden', 'true');
        state.form.prepend(state.circuitCanvas);
        addFaces(state, fontData, ['sans', 'sansBold']).then(() => {
            fitEveryCaption(state);
            joinControls(state);
            // The introduction is drawn at this zoom already.
            placeLines(state);
            drawCircuit(state);
            // The module's bytes follow the script in the page, so that the parser reaches the
            // script, and the introduction, without reading them first.
            return parsed.then(() => startModule(state, fromScript('module').trim()));
        }).then(() => {
            // The strip of tools first: where the window leaves no margin the mode switch joins it.
            buildLecturerTools(state);
            buildModeSwitch(state);
        }).catch((error) => {
            console.error(messages.failed.replace('{error}', String(error)));
            showProblem(messages.startFailed);
        });
    });
}

const state = createState(JSON.parse(fromScript('tables')), document.getElementById('form1'));
const messages = state.tables.messages;
document.getElementById('turn-device').textContent = messages.turnDevice;
// Before anything is in the window, where the viewport's size costs no layout.
placeWindow(state);
readPalette(state);
buildPanel(state);
// The keyboard and a screen reader start on the introduction, as the mouse does: once it is on
// the screen, since focusing lays out the page the first frame would lay out anyway.
afterFirstFrame(() => state.panel.focus({ preventScroll: true }));
const missing = missingFeature();
if (missing) showProblem(messages.missingFeature.replace('{feature}', missing));
else start(state, messages);
