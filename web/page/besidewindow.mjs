// The column beside the window: the mode switch, and in the self-check mode the panel with its
// two buttons, the feedback and the worked solution. In the demonstration the window keeps the
// place and zoom it has always had, and the mode switch stands in the free margin beside or below
// it; in the self-check mode the window and the panel share the viewport, side by side or one
// above the other, whichever lets them be larger, and zoom together.

// In pixels of the layout, zoomed with the window: the space between the window and the column,
// the panel's width beside the window and its height below it (the other side is the window's).
const kGap = 8;
const kPanelWidthBeside = 300;
const kPanelHeightBelow = 260;

function centred(width, height, box, zoom) {
    return { zoom, left: (width - box.width * zoom) / 2, top: (height - box.height * zoom) / 2 };
}

// How far down the window and what stands below it reach, in pixels of the layout.
export function layoutHeight(state) {
    const { client } = state.tables;
    return client.height + (state.practice && !state.panelBeside ? kGap + kPanelHeightBelow : 0);
}

// The window's zoom and unrounded top left corner in a viewport of width x height. Zoomed by the
// browser beyond the viewport it has (room, of the same width or narrower), the page scrolls:
// where the window and the panel side by side would be wider than that viewport but one above
// the other not, the panel goes below, and the page scrolls only up and down.
export function fitWindow(state, width, height, room = width) {
    const { client } = state.tables;
    if (!state.practice) {
        return centred(width, height, client,
            Math.min(width / client.width, height / client.height));
    }
    const arrangements = [
        { beside: true, width: client.width + kGap + kPanelWidthBeside, height: client.height },
        { beside: false, width: client.width, height: client.height + kGap + kPanelHeightBelow },
    ].map((box) => ({ box, zoom: Math.min(width / box.width, height / box.height) }));
    const fits = ({ box, zoom }) => box.width * zoom <= room + 0.5;
    const [beside, below] = arrangements;
    const best = !fits(beside) && fits(below) ? below
        : beside.zoom >= below.zoom ? beside : below;
    state.panelBeside = best.box.beside;
    return centred(width, height, best.box, best.zoom);
}

// On whole device pixels, rounded towards the window, so that the column never passes the
// viewport's far edge.
function placeColumn(column, left, top, scale, beside) {
    const ratio = window.devicePixelRatio || 1;
    const x = Math.floor(left * ratio) / ratio;
    const y = Math.floor(top * ratio) / ratio;
    column.style.transform = `translate(${x}px, ${y}px) scale(${scale})`;
    column.classList.toggle('below', !beside);
}

// The mode switch alone: in the free margin beside or below the window, as large as the window
// where it fits so, else at its own size. A viewport of about the window's shape has no such
// margin; there the switch joins the strip of tools below the window, where the page scrolls to
// it, and the window keeps the whole viewport.
function placeModeSwitch(state, column, { zoom, left, top }) {
    const { client } = state.tables;
    undock(state, column);
    column.style.width = column.style.height = '';
    column.hidden = false;
    const size = { width: column.offsetWidth, height: column.offsetHeight };
    const right = left + (client.width + kGap) * zoom;
    const bottom = top + (client.height + kGap) * zoom;
    const places = [zoom, 1].flatMap((scale) => [
        { beside: true, scale, left: right, top, fits: right + size.width * scale <= innerWidth
            && top + size.height * scale <= innerHeight },
        { beside: false, scale, left, top: bottom,
            fits: bottom + size.height * scale <= innerHeight },
    ]);
    const place = places.find((p) => p.fits);
    const strip = document.getElementById('lecturer');
    if (place) placeColumn(column, place.left, place.top, place.scale, place.beside);
    else if (strip) dock(column, strip);
    else column.hidden = true;
}

// Moved in the document, the column would drop the keyboard's place in it (a mode radio just
// chosen); it takes it along.
function moveKeepingFocus(column, move) {
    const focused = column.contains(document.activeElement) ? document.activeElement : null;
    move();
    if (focused && document.activeElement !== focused) focused.focus({ preventScroll: true });
}

function dock(column, strip) {
    column.classList.add('docked');
    column.classList.remove('below');
    column.style.transform = '';
    if (column.parentElement !== strip) moveKeepingFocus(column, () => strip.prepend(column));
}

function undock(state, column) {
    if (!column.classList.contains('docked')) return;
    column.classList.remove('docked');
    moveKeepingFocus(column, () => state.form.after(column));
}

function placePanel(state, column, { zoom, left, top }) {
    const { client } = state.tables;
    const beside = state.panelBeside;
    column.style.width = `${beside ? kPanelWidthBeside : client.width}px`;
    column.style.height = `${beside ? client.height : kPanelHeightBelow}px`;
    placeColumn(column, beside ? left + (client.width + kGap) * zoom : left,
        beside ? top : top + (client.height + kGap) * zoom, zoom, beside);
    column.hidden = false;
}

// Notes where the window now is and puts the column beside it.
export function placeBesideWindow(state, place = state.windowPlace) {
    state.windowPlace = place;
    const column = state.besideWindow;
    if (!column || !place) return;
    if (!state.practice) {
        placeModeSwitch(state, column, place);
        return;
    }
    undock(state, column);
    placePanel(state, column, place);
}

export function buildBesideWindow(state) {
    const column = document.createElement('aside');
    column.id = 'beside-window';
    state.form.after(column);
    state.besideWindow = column;
    new MutationObserver(() => placeBesideWindow(state))
        .observe(state.panel, { attributes: true, attributeFilter: ['hidden'] });
    return column;
}
