// What the page needs of the browser beyond plain script, and its one sentence when it cannot
// start: a student sees why, not just a window that does nothing.

// Each as the message names it.
const needs = [
    ['WebAssembly', () => typeof WebAssembly === 'object'
        && typeof WebAssembly.instantiate === 'function'],
    ['DecompressionStream', () => typeof DecompressionStream === 'function'],
    ['FontFace', () => typeof FontFace === 'function' && Boolean(document.fonts)],
];

// The first thing the browser lacks, or null.
export function missingFeature() {
    return needs.find(([, has]) => !has())?.[0] ?? null;
}

// Shows the sentence above the window, and tells a screen reader at once.
export function showProblem(text) {
    const problem = document.getElementById('problem');
    problem.textContent = text;
    problem.hidden = false;
}
