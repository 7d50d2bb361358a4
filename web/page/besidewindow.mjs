// The column beside the window: the mode switch, and in the self-check mode the panel with its
// two buttons, the feedback and the worked solution. In the demonstration the window keeps the
// place and zoom it has always had, and the mode switch stands in the free margin beside or below
// it; in the self-check mode the window and the panel share the viewport, side by side or one
// above the other, whichever lets them be larger, and zoom together. Where together they would be
// smaller than their own size, as on a phone, the panel keeps its own size, whose text reads and
// whose targets a finger hits (practice.css), the window takes the rest of the viewport, and the
// open row's fields stand in the panel (practice.mjs).

import { kTargetSize, sizeStepButtons } from './targets.mjs';
import { placeAnswerFields } from './practice.mjs';

// The panel's measures, from the control table (tables.panel), in pixels of the layout zoomed
// with the window: the space between the window and the column (gap), the panel's width beside
// the window and its height below it (the other side is the window's). At its own size, in CSS
// pixels, the panel beside the window is as wide where the viewport has the room and never
// narrower than narrowestOwnSize; below the window it is as wide as the window and as high as its
// text, and the window leaves it heightBelow at least.

function centred(width, height, box, zoom) {
    return { zoom, left: (width - box.width * zoom) / 2, top: (height - box.height * zoom) / 2 };
}

// The panel beside and below the window, zoomed with it. Each arrangement: the window's zoom and
// unrounded top left corner, its width with the panel's, and the panel's place from the window's
// corner, in CSS pixels, with its size in its own pixels (null: as high as its text) and scale.
function zoomedArrangements(tables, width, height) {
    const { client, panel: { width: panelWidth, heightBelow, gap } } = tables;
    return [
        { beside: true, width: client.width + gap + panelWidth, height: client.height },
        { beside: false, width: client.width, height: client.height + gap + heightBelow },
    ].map((box) => {
        const zoom = Math.min(width / box.width, height / box.height);
        const panel = box.beside
            ? { x: (client.width + gap) * zoom, y: 0, width: panelWidth,
                height: client.height }
            : { x: 0, y: (client.height + gap) * zoom, width: client.width,
                height: heightBelow };
        return { ...centred(width, height, box, zoom), beside: box.beside,
            boxWidth: box.width * zoom, panel: { ...panel, scale: zoom } };
    });
}

// The panel beside and below the window at its own size: the window at the top, the panel
// beside it as high as the viewport, or below it as wide as the window.
function ownSizeArrangements(tables, width, height) {
    const { client, panel: { width: widest, heightBelow, gap, narrowestOwnSize } } = tables;
    const besideZoom = Math.max(0.01, Math.min(height / client.height,
        (width - narrowestOwnSize) / (client.width + gap)));
    const panelWidth = Math.min(widest, width - (client.width + gap) * besideZoom);
    const besideWidth = (client.width + gap) * besideZoom + panelWidth;
    const belowZoom = Math.max(0.01, Math.min(width / client.width,
        (height - heightBelow) / (client.height + gap)));
    return [
        { zoom: besideZoom, left: (width - besideWidth) / 2, top: 0, beside: true,
            boxWidth: besideWidth,
            panel: { x: (client.width + gap) * besideZoom, y: 0, width: panelWidth, height,
                scale: 1 } },
        { zoom: belowZoom, left: (width - client.width * belowZoom) / 2, top: 0, beside: false,
            boxWidth: client.width * belowZoom,
            panel: { x: 0, y: (client.height + gap) * belowZoom, width: client.width * belowZoom,
                height: null, scale: 1 } },
    ];
}

// The window's zoom and unrounded top left corner in a viewport of width x height, and in the
// self-check mode the panel's place (state.panelPlace). Zoomed by the browser beyond the viewport
// it has (room, of the same width or narrower), the page scrolls: where the window and the panel
// side by side would be wider than that viewport but one above the other not, the panel goes
// below, and the page scrolls only up and down.
export function fitWindow(state, width, height, room = width) {
    const { client } = state.tables;
    if (!state.practice) {
        return centred(width, height, client,
            Math.min(width / client.width, height / client.height));
    }
    const fits = (arrangement) => arrangement.boxWidth <= room + 0.5;
    const larger = ([beside, below]) => (!fits(beside) && fits(below) ? below
        : beside.zoom >= below.zoom ? beside : below);
    let best = larger(zoomedArrangements(state.tables, width, height));
    state.panelOwnSize = best.zoom < 1;
    if (state.panelOwnSize) best = larger(ownSizeArrangements(state.tables, width, height));
    state.panelBeside = best.beside;
    state.panelPlace = best.panel;
    return { zoom: best.zoom, left: best.left, top: best.top };
}

// On whole device pixels, rounded towards the window, so that the column never passes the
// viewport's far edge.
function placeColumn(column, left, top, scale) {
    const ratio = window.devicePixelRatio || 1;
    const x = Math.floor(left * ratio) / ratio;
    const y = Math.floor(top * ratio) / ratio;
    column.style.transform = `translate(${x}px, ${y}px) scale(${scale})`;
}

// The mode switch alone: in the free margin beside or below the window, as large as the window
// where it fits so, else at its own size, never smaller. A viewport of about the window's shape
// has no such margin; there the switch joins the strip of tools below the window, where the page
// scrolls to it, and the window keeps the whole viewport.
function placeModeSwitch(state, column, { zoom, left, top }) {
    const { client, panel: { gap } } = state.tables;
    undock(state, column);
    column.style.width = column.style.height = '';
    column.hidden = false;
    setColumnClasses(column, { practice: false, below: false, ownSize: false });
    const size = { width: column.offsetWidth, height: column.offsetHeight };
    // Below the window its parts stand side by side (practice.css), lower than in a column.
    column.classList.add('below');
    const heightBelow = column.offsetHeight;
    column.classList.remove('below');
    const right = left + (client.width + gap) * zoom;
    const bottom = top + (client.height + gap) * zoom;
    const places = [Math.max(zoom, 1), 1].flatMap((scale) => [
        { beside: true, scale, left: right, top, fits: right + size.width * scale <= innerWidth
            && top + size.height * scale <= innerHeight },
        { beside: false, scale, left, top: bottom,
            fits: bottom + heightBelow * scale <= innerHeight },
    ]);
    const place = places.find((p) => p.fits);
    const strip = document.getElementById('lecturer');
    if (place) {
        placeColumn(column, place.left, place.top, place.scale);
        column.classList.toggle('below', !place.beside);
    } else if (strip) {
        dock(column, strip);
    } else {
        column.hidden = true;
    }
}

function setColumnClasses(column, { practice, below, ownSize }) {
    column.classList.toggle('practice', practice);
    column.classList.toggle('below', below);
    column.classList.toggle('own-size', ownSize);
    // Below the window, the panel at its own size is what a phone held upright shows: there the
    // page does not ask for a turn (page.css, practice.css), which would make nothing larger.
    document.documentElement.classList.toggle('panel-below-at-own-size',
        practice && ownSize && below);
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

// Where fitWindow put the panel; zoomed with the window, a panel below it lays out its switch
// and its text side by side.
function placePanel(state, column, { left, top }) {
    const panel = state.panelPlace;
    column.style.width = `${panel.width}px`;
    column.style.height = panel.height === null ? '' : `${panel.height}px`;
    placeColumn(column, left + panel.x, top + panel.y, panel.scale);
    setColumnClasses(column, { practice: true, below: !state.panelBeside,
        ownSize: state.panelOwnSize });
    column.hidden = false;
    placeAnswerFields(state);
}

// What follows the window on the page (the lecturer's strip) starts below it and below the
// panel, also where the browser's zoom or the panel's text makes them taller than the viewport.
function noteBottom(state) {
    const place = state.windowPlace;
    if (!place) return;
    let bottom = place.top + state.tables.client.height * place.zoom;
    const column = state.besideWindow;
    if (state.practice && column && !column.hidden) {
        bottom = Math.max(bottom, column.getBoundingClientRect().bottom + scrollY);
    }
    document.documentElement.style.setProperty('--window-bottom', `${bottom}px`);
}

// Notes where the window now is, sizes its step buttons for its zoom and puts the column beside
// it.
export function placeBesideWindow(state, place = state.windowPlace) {
    state.windowPlace = place;
    const column = state.besideWindow;
    if (place) sizeStepButtons(state, place.zoom);
    if (column && place && !state.practice) placeModeSwitch(state, column, place);
    if (column && place && state.practice) {
        undock(state, column);
        placePanel(state, column, place);
    }
    noteBottom(state);
}

export function buildBesideWindow(state) {
    const column = document.createElement('aside');
    column.id = 'beside-window';
    state.form.after(column);
    state.besideWindow = column;
    document.documentElement.style.setProperty('--target-size', `${kTargetSize}px`);
    new MutationObserver(() => placeBesideWindow(state))
        .observe(state.panel, { attributes: true, attributeFilter: ['hidden'] });
    // A panel as high as its text grows with each feedback.
    new ResizeObserver(() => noteBottom(state)).observe(column);
    return column;
}
