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

// The smallest WebAssembly module: its magic number and version.
const kEmptyModule = new Uint8Array([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]);

// What a host's policy refuses the page, by its message's name, or null: setting a script's text,
// where the policy requires Trusted Types, or compiling WebAssembly. Asked only once the page
// could not start, since the browser reports each refusal on its console.
function policyRefusal() {
    try {
        document.createElement('script').text = '';
    } catch {
        return 'trustedTypesRequired';
    }
    try {
        new WebAssembly.Module(kEmptyModule);
    } catch {
        return 'webAssemblyRefused';
    }
    return null;
}

// The sentence of a page that could not start: what the host's policy refuses it, where that is
// why, which no reload mends.
export function startFailure(messages) {
    return messages[policyRefusal() ?? 'startFailed'];
}

// Shows the sentence above the window, and tells a screen reader at once.
export function showProblem(text) {
    const problem = document.getElementById('problem');
    problem.textContent = text;
    problem.hidden = false;
}
