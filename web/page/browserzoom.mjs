// The browser's own zoom, which the window follows from its place at the browser's 100 %: for
// zoom.mjs, and for the style sheet that places the window in the first frame (first.mjs).

// Browser zoom and a dense screen both change devicePixelRatio; only the browser's zoom shrinks
// the viewport's width against the outer width of the browser's window, which a desktop browser
// gives in the screen's own pixels. A ratio within a few per cent of 1 is the window's frame. A
// page inside another's frame, as a learning platform shows it, has the outer width of the whole
// browser window, not of its frame: there it fits its frame.
export function browserZoom() {
    if (window.self !== window.top) return 1;
    const ratio = outerWidth / innerWidth;
    if (!Number.isFinite(ratio) || ratio <= 0 || Math.abs(ratio - 1) < 0.05) return 1;
    return Math.min(Math.max(ratio, 0.25), 5);
}
