// The first frame: the window placed in the viewport and the introduction on it, in the one face
// it needs, from the tables it needs. The browser reads this script and those tables before it
// shows anything; the rest of the page follows them packed, and is unpacked and started once the
// introduction is on the screen (main.mjs).

import { createState } from './state.mjs';
import { addFaces, bytesOf } from './fonts.mjs';
import { addIntroductionText, buildPanel } from './controls.mjs';
import { draw, followViewport, placeWindow } from './zoom.mjs';
import { readPalette } from './palette.mjs';
import { missingFeature, showProblem } from './startup.mjs';
import { runScript, unpack } from './packed.mjs';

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

// The packed rest stands after this script in the page.
const parsed = new Promise((resolve) => {
    if (document.readyState === 'loading') addEventListener('DOMContentLoaded', resolve, { once: true });
    else resolve();
});

function fromBase64(encoded) {
    return Object.fromEntries(Object.entries(encoded).map(([name, text]) => [name, bytesOf(text)]));
}

export const state = createState(JSON.parse(fromScript('tables')), document.getElementById('form1'));
const { messages } = state.tables;
document.getElementById('turn-device').textContent = messages.turnDevice;
// Before anything is in the window, where the viewport's size costs no layout.
placeWindow(state);
readPalette(state);
buildPanel(state);
// The keyboard and a screen reader start on the introduction, as the mouse does: once it is on
// the screen, since focusing lays out the page the first frame would lay out anyway.
afterFirstFrame(() => {
    addIntroductionText(state);
    state.panel.focus({ preventScroll: true });
});
const missing = missingFeature();
if (missing) {
    showProblem(messages.missingFeature.replace('{feature}', missing));
} else {
    // A browser that reads a face from bytes only later draws the introduction's texts then.
    addFaces(state, fromBase64(JSON.parse(fromScript('fonts'))));
    draw(state);
    followViewport(state);
    afterFirstFrame(() => {
        parsed.then(() => unpack(fromScript('packed').trim())).then((parts) => {
            state.packed = parts;
            runScript(parts.script);
            // A policy that refuses the script says so only on the console.
            if (!state.mainRunning) throw new Error('the page\'s policy refused its main script');
        }).catch((error) => {
            console.error(messages.failed.replace('{error}', String(error)));
            showProblem(messages.startFailed);
        });
    });
}
