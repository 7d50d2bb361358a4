// The whole window zooms uniformly into the viewport it has at load, centred, on whole device
// pixels, and the browser's zoom from then on enlarges or shrinks it from there as it does any
// page, with scrolling where it no longer fits. It is drawn anew whenever the viewport, the
// device pixel ratio or the forced colours change.

import { drawCircuit, placeLines } from './drawing.mjs';
import { fitWindow, placeBesideWindow } from './besidewindow.mjs';
import { followPalette } from './palette.mjs';
import { followBrowserZoom } from './browserzoom.mjs';

// Device pixels per layout pixel on paper, for texts about as sharp as the printer's.
const kPrintScale = 4;

// Sets the window's zoom and state.scale, the device pixels per pixel of the layout.
export function placeWindow(state) {
    const { form } = state;
    const { client } = state.tables;
    const ratio = window.devicePixelRatio || 1;
    state.browserZoom = state.zoomSinceLoad?.() ?? 1;
    const browser = state.browserZoom;
    // The zoom that fits the viewport the window would have at the browser's 100 %, centred in
    // the viewport it has, or from its top left corner where it is larger. The self-check mode's
    // panel reaches the viewport's far edge: there it leaves the page's scroll bar its room,
    // where the scroll bar takes room of its own.
    const width = state.practice ? document.documentElement.clientWidth : innerWidth;
    const fit = fitWindow(state, width * browser, innerHeight * browser, width);
    const zoom = fit.zoom;
    const centred = (place, room) =>
        Math.max(0, Math.round((place - room * (browser - 1) / 2) * ratio) / ratio);
    const left = centred(fit.left, width);
    const top = centred(fit.top, innerHeight);
    form.style.width = `${client.width}px`;
    form.style.height = `${client.height}px`;
    form.style.transform = `translate(${left}px, ${top}px) scale(${zoom})`;
    // From now on the script places the window, not the first frame's style (assemble.py).
    form.classList.remove('unplaced');
    const root = document.documentElement;
    root.classList.toggle('browser-zoomed', browser > 1);
    state.scale = zoom * ratio;
    placeBesideWindow(state, { zoom, left, top });
}

// Everything whose faces are ready, at the zoom placeWindow set.
export function draw(state) {
    placeLines(state);
    const ready = state.facesReady;
    if (ready.has('sans') && ready.has('sansBold')) drawCircuit(state);
}

export function drawWindow(state) {
    placeWindow(state);
    draw(state);
}

export function followViewport(state) {
    let resolutionQuery = null;
    const watchResolution = () => {
        resolutionQuery?.removeEventListener('change', onResolutionChange);
        resolutionQuery = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
        resolutionQuery.addEventListener('change', onResolutionChange);
    };
    const onResolutionChange = () => {
        watchResolution();
        drawWindow(state);
    };
    addEventListener('resize', () => drawWindow(state));
    watchResolution();
    followPalette(state, () => draw(state));
    // On paper the window stands at its own size (page.css); the canvases get the printer's
    // sharpness for the time of the printing.
    addEventListener('beforeprint', () => {
        state.scale = kPrintScale;
        draw(state);
    });
    addEventListener('afterprint', () => drawWindow(state));
}
