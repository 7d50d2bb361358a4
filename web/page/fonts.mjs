// The three embedded faces, by the tables' names for them, with the families and weights the
// page knows them by (the tables' faces, web/pagefaces.py). The introduction's face is in the
// page's style sheet; the others are made from bytes the page carries, so a face is ready as
// soon as the browser has read it; nothing is fetched.

export const faces = {};

export function useFaces(table) {
    Object.assign(faces, table);
}

export function canvasFont(faceName, em) {
    const face = faces[faceName];
    return `${face.weight} ${em}px ${face.family}`;
}

export function bytesOf(base64) {
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(base64);
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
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
