// The three embedded faces, by the tables' names for them, with the families and weights the
// page knows them by (the tables' faces, from web/pagetables.cpp). The introduction's face is in the
// page's style sheet; the others are made from bytes the page carries packed, so a face is ready
// as soon as the browser has read it; nothing is fetched.

export const faces = {};

export function useFaces(table) {
    Object.assign(faces, table);
}

export function canvasFont(faceName, em) {
    const face = faces[faceName];
    return `${face.weight} ${em}px ${face.family}`;
}

// Adds the faces, bytes by name, to the document. Marks the ones the browser could read at once
// ready (Chromium reads a face from bytes in its constructor); returns a promise for all of them.
export function addFaces(state, fontData) {
    const loading = Object.entries(fontData).map(([name, bytes]) => {
        const face = faces[name];
        const fontFace = new FontFace(face.family, bytes, { weight: face.weight });
        document.fonts.add(fontFace);
        if (fontFace.status === 'loaded') state.facesReady.add(name);
        return fontFace.load().then(() => state.facesReady.add(name));
    });
    return Promise.all(loading);
}
