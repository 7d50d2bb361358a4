// The browser's own zoom since the page opened, which the window follows from its place at load:
// for zoom.mjs.

// At load the window fits the viewport, whatever the browser's zoom is then: a side panel,
// vertical tabs or docked developer tools narrow the viewport and not the window, so nothing
// the page can measure at load tells the browser's zoom from them. Afterwards Ctrl+Plus and
// Ctrl+Minus change devicePixelRatio and shrink or widen the viewport by the same factor, so
// that the viewport's width in device pixels stays; moving the window to a denser screen
// changes devicePixelRatio too, but keeps the viewport's width in pixels of the page, and is
// no zoom. A browser may report the new ratio and the new width in two steps, either first:
// the view before the first step then counts.
export function followBrowserZoom() {
    let zoom = 1;
    const view = () => ({ ratio: window.devicePixelRatio || 1, width: innerWidth });
    let seen = view();
    let before = null;
    const devicePixels = (v) => v.width * v.ratio;
    // Within a few device pixels, for the rounding of the viewport to whole pixels.
    const sameWidth = (a, b) => a.width > 0 && b.width > 0
        && Math.abs(devicePixels(a) - devicePixels(b)) <= 2 * Math.max(a.ratio, b.ratio) + 1;
    const zoomed = (from, to) => from.ratio !== to.ratio && from.width !== to.width
        && sameWidth(from, to);
    // Tells the zoom since load, from the view now; called on every change of the viewport or
    // of the device pixel ratio.
    return () => {
        const now = view();
        if (now.ratio === seen.ratio && now.width === seen.width) return zoom;
        let from = null;
        if (zoomed(seen, now)) from = seen;
        else if (before && zoomed(before, now)) from = before;
        if (from) zoom = Math.min(Math.max(zoom * now.ratio / from.ratio, 0.25), 5);
        before = from ? null : seen;
        seen = now;
        // Many small steps back and forth come back to 1 only nearly.
        if (Math.abs(zoom - 1) < 0.01) zoom = 1;
        return zoom;
    };
}
