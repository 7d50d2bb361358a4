// The three embedded faces, by the tables' names for them, with the families and weights the
// page knows them by (the tables' faces, from web/pagetables.cpp). Each is made from bytes the
// page carries, the introduction's in the first script, the others packed, so a face is ready as
// soon as the browser has read it; nothing is fetched.

import { bytesOf } from './packed.mjs';
// Written by assemble.py: the introduction's face, its family, weight and bytes.
import { introductionFace } from './introductionface.mjs';

export const faces = {};

// The introduction's face, before the browser first lays the introduction out: Chromium reads a
// face from bytes in its constructor, where one in the style sheet is read in a task of its own
// that holds the first frame back. A browser without FontFace shows the introduction in a face
// of its own, and the first script says what it lacks.
export function addIntroductionFace() {
    if (typeof FontFace !== 'function' || !document.fonts) return;
    const { family, weight, bytes } = introductionFace;
    document.fonts.add(new FontFace(family, bytesOf(bytes), { weight }));
}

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
