// The page's one state object. Every module reads and changes the window through it, so what the
// page knows at any moment stands in one place.

export function createState(tables, form) {
    return {
        // The build's tables: controls, drawings, rules (web/pagetables.cpp).
        tables,
        // The window element, and the layer of the controls under the introduction, which joins
        // the window once the introduction is on the screen.
        form,
        controlsLayer: null,
        // By the logic's slot: the table row of each control, and its element.
        controls: [],
        elements: [],
        // The labels each cover hides, by slot; the screen reader's announcement of a step, and
        // the slots whose captions the step in progress has changed.
        coveredBy: new Map(),
        announcement: null,
        changedCaptions: null,
        // The introduction's element, the two drawings' canvases and the short-circuit lines'.
        panel: null,
        linesCanvas: null,
        introductionCanvas: null,
        circuitCanvas: null,
        // The faces the texts are drawn and measured in, once each is ready.
        facesReady: new Set(),
        // Device pixels per layout pixel: the zoom times the device pixel ratio; and the browser's
        // own zoom the window was placed for.
        scale: 1,
        browserZoom: 1,
        // The drawings' colours under forced colours, or null for their own (palette.mjs).
        palette: null,
        // The logic, once the WebAssembly module has started: its exports and memory.
        module: null,
    };
}
