// The whole window zooms uniformly into the viewport, centred, on whole device pixels, and is
// drawn anew whenever the viewport or the device pixel ratio changes.

import { drawCircuit, drawIntroduction, placeLines } from './drawing.mjs';
import { fitWindow, placeBesideWindow } from './besidewindow.mjs';

// Sets the window's zoom and state.scale, the device pixels per pixel of the layout.
export function placeWindow(state) {
    const { form } = state;
    const { client } = state.tables;
    const ratio = window.devicePixelRatio || 1;
    const fit = fitWindow(state, innerWidth, innerHeight);
    const zoom = fit.zoom;
    const left = Math.round(fit.left * ratio) / ratio;
    const top = Math.round(fit.top * ratio) / ratio;
    form.style.width = `${client.width}px`;
    form.style.height = `${client.height}px`;
    form.style.transform = `translate(${left}px, ${top}px) scale(${zoom})`;
    state.scale = zoom * ratio;
    placeBesideWindow(state, { zoom, left, top });
}

// Everything whose faces are ready, at the zoom placeWindow set.
export function draw(state) {
    placeLines(state);
    const ready = state.facesReady;
    if (ready.has('serifBold')) drawIntroduction(state);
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
}
