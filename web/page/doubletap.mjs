// A double tap, recognised from pointer events: Firefox turns two taps into two clicks and no
// dblclick, so a tablet would have no way to the introduction's double-click.

// The longest of the platforms' default double-click times (Windows' 500 ms), and how far apart
// two taps of one finger may land, in CSS pixels.
const kDoubleTapMilliseconds = 500;
const kDoubleTapDistance = 24;

export function onDoubleTap(element, handler) {
    let lastTap = null;
    element.addEventListener('pointerup', (event) => {
        if (event.pointerType === 'mouse' || !event.isPrimary) return;
        const tap = { time: event.timeStamp, x: event.clientX, y: event.clientY };
        if (lastTap && tap.time - lastTap.time <= kDoubleTapMilliseconds
            && Math.hypot(tap.x - lastTap.x, tap.y - lastTap.y) <= kDoubleTapDistance) {
            lastTap = null;
            handler();
        } else {
            lastTap = tap;
        }
    });
}
