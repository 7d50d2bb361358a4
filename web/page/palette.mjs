// The drawings' colours: the tables' own, or under forced colours (high contrast) the system's,
// so that every line and text of the circuit keeps its meaning on the student's background. A
// canvas is not recoloured by the browser, so the page picks the colours itself.

const forcedColours = matchMedia('(forced-colors: active)');

// A system colour as the browser resolves it now.
function systemColour(name) {
    const probe = document.createElement('span');
    probe.style.color = name;
    probe.style.forcedColorAdjust = 'none';
    document.body.append(probe);
    const resolved = getComputedStyle(probe).color;
    probe.remove();
    return resolved;
}

// Sets state.palette: null for the tables' colours, or the system's paper and ink.
export function readPalette(state) {
    state.palette = forcedColours.matches
        ? { paper: systemColour('Canvas'), ink: systemColour('CanvasText') }
        : null;
}

export function paperOr(state, colour) {
    return state.palette?.paper ?? colour;
}

export function inkOr(state, colour) {
    return state.palette?.ink ?? colour;
}

export function followPalette(state, redraw) {
    forcedColours.addEventListener('change', () => {
        readPalette(state);
        redraw();
    });
}
