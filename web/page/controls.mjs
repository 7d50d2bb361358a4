// The window's controls, built from the control table, and the logic's three window operations on
// them. A control's element is found by the logic's slot; the logic decides every change.

import { announceChanges, makeAnnouncement, pressedHere, trackKeys } from './assistance.mjs';
import { fittedCaption } from './captionfit.mjs';
import { onDoubleTap } from './doubletap.mjs';
import { showMessage } from './messages.mjs';

export function place(element, rect) {
    element.style.left = `${rect.left}px`;
    element.style.top = `${rect.top}px`;
    element.style.width = `${rect.width}px`;
    element.style.height = `${rect.height}px`;
}

function applyStyle(element, style) {
    element.style.setProperty('--text', style.text);
    element.style.setProperty('--disabled-text', style.disabledText);
    element.style.fontSize = `${style.pixelSize}px`;
    element.style.fontWeight = style.bold ? '700' : '400';
    element.style.textAlign = style.centred ? 'center' : 'left';
    if (style.background) {
        element.style.background = style.background;
        element.classList.add('opaque');
    }
    if (style.border) element.style.boxShadow = `inset 0 0 0 1px ${style.borderColour}`;
    const caption = document.createElement('span');
    caption.className = 'caption';
    element.append(caption);
}

// Captions are laid out this many times larger and shrunk back on the screen: a browser's minimum
// font size, which would enlarge and rewrap the small captions, never reaches them.
const kCaptionMagnification = 4;

// The caption in the substitute face, condensed as the desktop condenses it.
export function fitCaptionOf(state, slot) {
    const control = state.controls[slot];
    const caption = state.elements[slot].firstChild;
    const fit = fittedCaption(state.tables.captionFit, control.style, caption.dataset.text ?? '',
        control.rect);
    const factor = fit.stretch / 100;
    // Laid out wider by the same factor, so that it wraps where the narrower text would.
    caption.style.width = `${100 * kCaptionMagnification / factor}%`;
    caption.style.transform = `scale(${factor / kCaptionMagnification}, ${1 / kCaptionMagnification})`;
    caption.style.fontSize = `${fit.pixelSize * kCaptionMagnification}px`;
}

// The logic's only line break is a carriage return.
function showCaption(element, text) {
    element.firstChild.dataset.text = text;
    element.firstChild.textContent = text.replace(/\r/g, '\n');
}

function facesForLabels(state) {
    return state.facesReady.has('sans') && state.facesReady.has('sansBold');
}

export function fitEveryCaption(state) {
    state.controls.forEach((control, slot) => control.style && fitCaptionOf(state, slot));
}

// Focuses the enabled step button once the logic's operation is over, which may hide the focused
// control before it enables the next one; and before the browser takes the next key or click,
// which would go astray on a busy machine if the focus waited for the next frame.
export function focusStepButtonSoon(state) {
    queueMicrotask(() => {
        state.controlsLayer.querySelector('.step-button:enabled')?.focus({ preventScroll: true });
    });
}

// ---- The logic's window operations

export function setCaption(state, slot, text) {
    showCaption(state.elements[slot], text);
    state.changedCaptions?.add(slot);
    if (facesForLabels(state)) fitCaptionOf(state, slot);
}

export function setEnabled(state, slot, enabled) {
    state.elements[slot].disabled = !enabled;
}

export function setVisible(state, slot, visible) {
    const element = state.elements[slot];
    const hadFocus = element.contains(document.activeElement);
    state.shownByLogic[slot] = visible;
    visible &&= !state.controls[slot]?.absent;
    element.hidden = !visible;
    // What a cover hides on the screen, a screen reader does not read either.
    for (const covered of state.coveredBy.get(slot) ?? []) {
        if (visible) state.elements[covered].setAttribute('aria-hidden', 'true');
        else state.elements[covered].removeAttribute('aria-hidden');
    }
    if (element === state.panel) state.controlsLayer.inert = visible;
    // The introduction shown again gives the keyboard back to the control that had it, where it
    // can still take it; else the keyboard goes on with the step button.
    let back = null;
    if (element === state.panel && !visible) {
        back = state.focusBeforeIntroduction;
        state.focusBeforeIntroduction = null;
        state.form.classList.remove('introduction-again');
    }
    if (!hadFocus || visible) return;
    if (back && canTakeFocus(back)) queueMicrotask(() => back.focus());
    else focusStepButtonSoon(state);
}

function canTakeFocus(element) {
    return element.isConnected && element !== document.body && !element.disabled
        && !element.closest('[hidden], [inert]');
}

// ---- One maker per kind of control

function makeLabel(state, control) {
    const element = document.createElement('div');
    element.className = 'label';
    applyStyle(element, control.style);
    if (control.accessibleName) {
        element.setAttribute('role', 'img');
        element.setAttribute('aria-label', control.accessibleName);
    }
    return element;
}

function makeStepButton(state, control) {
    const element = document.createElement('button');
    element.type = 'button';
    element.className = 'step-button';
    applyStyle(element, control.style);
    const press = (hadFocus) => {
        state.changedCaptions = new Set();
        state.module?.exports.label1_click(control.index);
        announceChanges(state);
        // The exercise just drawn had no scripted draws left: its values mean nothing.
        if (state.module?.exports.scripted_draws_ran_dry()) {
            showMessage(state, 'drawsUsedUp', { hash: location.hash });
        }
        // The clicked button disables itself; the keyboard goes on with the next one.
        if (hadFocus) focusStepButtonSoon(state);
    };
    element.addEventListener('click', (event) => {
        if (pressedHere(state, element, event)) press(document.activeElement === element);
    });
    return element;
}

// A line's element marks its place; drawing.mjs draws it on the lines' canvas.
function makeLine(state, control) {
    const element = document.createElement('div');
    element.className = 'line';
    element.setAttribute('aria-hidden', 'true');
    return element;
}

// The introduction's panel and its drawing are in the page's markup (assemble.py), so that they
// are on the screen before any script has run; the panel becomes a control like the others.
function makePanel(state, control) {
    const introduction = state.tables.introduction;
    const element = state.form.querySelector(`[data-control="${control.name}"]`);
    element.setAttribute('role', 'dialog');
    element.setAttribute('aria-modal', 'true');
    element.setAttribute('aria-label', introduction.title);
    element.tabIndex = 0;
    element.style.background = introduction.background;
    const reveal = () => {
        if (!element.hidden) state.module?.exports.picture1_dblclick();
    };
    element.addEventListener('dblclick', reveal);
    onDoubleTap(element, reveal);
    // A screen reader cannot double-click: its activation is a click of no mouse button's count.
    // A mouse's single click counts 1 and leaves the panel up.
    element.addEventListener('click', (event) => {
        if (event.detail === 0) reveal();
    });
    // The keyboard's way to the double-click, as a screen reader's press is on the desktop. A
    // held key reveals once and does not run on into the step buttons.
    element.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' || event.key === ' ' || event.key === 'Escape') {
            event.preventDefault();
            if (!event.repeat) reveal();
        }
    });
    state.panel = element;
    return element;
}

const makers = { panel: makePanel, label: makeLabel, stepButton: makeStepButton, line: makeLine };

function buildControl(state, control, row) {
    const rows = state.tables.controls;
    const element = makers[control.kind](state, control);
    element.dataset.control = control.name;
    element.style.zIndex = String(rows.length - row);
    if (control.rect) place(element, control.rect);
    if (control.description) element.setAttribute('aria-description', control.description);
    if (control.style) showCaption(element, control.caption);
    if (control.kind === 'stepButton') element.disabled = !control.enabled;
    element.hidden = !control.visible;
    state.elements[control.slot] = element;
    state.controls[control.slot] = control;
    return element;
}

// The introduction alone, the first thing on the screen.
export function buildPanel(state) {
    const row = state.tables.controls.findIndex((control) => control.kind === 'panel');
    state.form.append(buildControl(state, state.tables.controls[row], row));
}

// The introduction of the circuit shown: its sentence on the step buttons names no third step
// on a circuit of two.
function shownIntroduction(state) {
    const { introduction, circuit } = state.tables;
    return circuit.drawings[state.circuit - 1].steps === 2 ? introduction.twoSteps : introduction;
}

// What the introduction says, for a screen reader, once it is on the screen: text in the
// browser's own face, the first such, would make the browser set up its system fonts before the
// first frame.
export function addIntroductionText(state) {
    const text = document.createElement('div');
    text.className = 'reader-text';
    for (const paragraph of shownIntroduction(state).plainText.split('\n')) {
        const p = document.createElement('p');
        p.textContent = paragraph;
        text.append(p);
    }
    state.panel.append(text);
}

// The introduction drawn and read for the circuit shown: the markup has each language's drawing
// for three steps and for two, and the style sheet shows the one the panel names.
export function showCircuitIntroduction(state) {
    state.panel.dataset.steps = String(state.tables.circuit.drawings[state.circuit - 1].steps);
    state.panel.querySelector('.reader-text')?.remove();
    addIntroductionText(state);
}

// Every other control in its initial state, in its layer, which joins the window with
// joinControls.
export function buildControls(state) {
    state.controlsLayer = document.createElement('div');
    state.controlsLayer.id = 'controls';
    // The table lists the controls from the top of the stacking order down; the document keeps
    // the logic's order of slots, which reads better and puts the step buttons in order.
    state.tables.controls.forEach((control, row) => {
        if (control.kind !== 'panel') buildControl(state, control, row);
    });
    for (const element of state.elements) {
        if (element !== state.panel) state.controlsLayer.append(element);
    }
    buildResultTable(state);
    // The lines' canvas, at the place of the topmost line in the stacking order.
    state.linesCanvas = document.createElement('canvas');
    state.linesCanvas.className = 'lines';
    state.linesCanvas.setAttribute('aria-hidden', 'true');
    state.linesCanvas.style.zIndex = String(Math.max(...state.controls
        .filter((control) => control.kind === 'line')
        .map((control) => Number(state.elements[control.slot].style.zIndex))));
    state.controlsLayer.append(state.linesCanvas);
    placeCircuitControls(state);
    // The window's title as the page's heading, over the panel's, for a screen reader that
    // goes by headings; the window has no title bar to show it.
    const heading = document.createElement('h1');
    heading.className = 'reader-text';
    heading.textContent = state.tables.title;
    state.controlsLayer.prepend(heading);
    state.controlsLayer.append(makeAnnouncement(state));
    // Nothing under the introduction can be reached while it is up: no click, no key, no
    // screen reader.
    state.controlsLayer.inert = !state.panel.hidden;
    // A held Enter would press each next step button as it gets the focus, and run a source
    // through its replacements: one step, or one replacement, per press.
    state.controlsLayer.addEventListener('keydown', (event) => {
        if (event.repeat && event.target.matches?.('.step-button, .source-choice')) {
            event.preventDefault();
        }
    });
    trackKeys(state);
}

// The result table as a screen reader reads it: its cells, placed on the window as every control
// is, in rows under the drawing's headings, which are on the canvas and so hidden from readers.
function buildResultTable(state) {
    const { columns, rows } = state.tables.resultTable;
    const readerText = (role, text) => {
        const heading = document.createElement('span');
        heading.className = 'reader-text';
        heading.setAttribute('role', role);
        heading.textContent = text;
        return heading;
    };
    const rowOf = (...children) => {
        const row = document.createElement('div');
        row.setAttribute('role', 'row');
        row.append(...children);
        return row;
    };
    const table = document.createElement('div');
    table.setAttribute('role', 'table');
    state.elements[rows[0].cells[0]].before(table);
    table.append(rowOf(...columns.map((text) => readerText('columnheader', text))));
    for (const { heading, cells } of rows) {
        const elements = cells.map((slot) => state.elements[slot]);
        for (const cell of elements) cell.setAttribute('role', 'cell');
        const row = rowOf(readerText('rowheader', heading), ...elements);
        table.append(row);
        state.resultRows.push({ row, cells });
    }
}

// By the slot of each opaque label, the labels it hides when shown: those wholly inside it and
// below it in the stacking order, where the circuit shown places them.
function coveredLabels(state) {
    const inside = (a, b) => a.left >= b.left && a.top >= b.top
        && a.left + a.width <= b.left + b.width && a.top + a.height <= b.top + b.height;
    const rows = state.tables.controls.map((row) => state.controls[row.slot] ?? row);
    const coveredBy = new Map();
    rows.forEach((cover, coverRow) => {
        if (!cover.style?.background || cover.absent) return;
        const covered = rows.filter((control, row) => row > coverRow && control.rect
            && control.style && !control.absent && inside(control.rect, cover.rect))
            .map((control) => control.slot);
        if (covered.length) coveredBy.set(cover.slot, covered);
    });
    return coveredBy;
}

// The controls whose place depends on the circuit shown, by its components and in its step
// rows, where its drawing places them: circuit 1's where their rows say, another circuit's where
// its places say, and those of a component or a step it lacks hidden whatever the logic shows.
export function placeCircuitControls(state) {
    const { placedSlots, drawings } = state.tables.circuit;
    const { places } = drawings[state.circuit - 1];
    const rowOf = new Map(state.tables.controls.map((row) => [row.slot, row]));
    const placeOf = new Map((places ?? []).map(([slot, ...place]) => [slot, place]));
    for (const slot of placedSlots) {
        const row = rowOf.get(slot);
        const p = placeOf.get(slot);
        let control = row;
        if (places && !p) control = { ...row, absent: true };
        else if (p && row.line) control = { ...row, line: { x1: p[0], y1: p[1], x2: p[2], y2: p[3] } };
        else if (p) control = { ...row, rect: { left: p[0], top: p[1], width: p[2], height: p[3] } };
        state.controls[slot] = control;
        if (control.rect) place(state.elements[slot], control.rect);
    }
    // A step the circuit lacks is no row for a screen reader either.
    for (const { row, cells } of state.resultRows) {
        row.hidden = cells.every((slot) => state.controls[slot]?.absent);
    }
    for (const covered of state.coveredBy.values()) {
        for (const slot of covered) state.elements[slot].removeAttribute('aria-hidden');
    }
    state.coveredBy = coveredLabels(state);
    for (const slot of placedSlots) {
        setVisible(state, slot, state.shownByLogic[slot] ?? rowOf.get(slot).visible);
        if (state.controls[slot].style && facesForLabels(state)) fitCaptionOf(state, slot);
    }
}

export function joinControls(state) {
    state.panel.before(state.controlsLayer);
}

// Every control in its initial state again, with the texts of the language the tables now hold,
// and what a screen reader reads beside them: the window as it was made, for a new load.
export function showInitialControls(state) {
    for (const control of state.tables.controls) {
        const { slot } = control;
        const element = state.elements[slot];
        state.controls[slot] = control;
        if (control.accessibleName) element.setAttribute('aria-label', control.accessibleName);
        if (control.description) element.setAttribute('aria-description', control.description);
        if (control.style) setCaption(state, slot, control.caption);
        if (control.kind === 'stepButton') setEnabled(state, slot, control.enabled);
        setVisible(state, slot, control.visible);
    }
    placeCircuitControls(state);
    state.panel.setAttribute('aria-label', state.tables.introduction.title);
    state.panel.querySelector('.reader-text').remove();
    addIntroductionText(state);
    state.controlsLayer.querySelector('h1').textContent = state.tables.title;
    const { columns, rows } = state.tables.resultTable;
    const headings = [...columns, ...rows.map((row) => row.heading)];
    state.controlsLayer.querySelectorAll('[role="columnheader"], [role="rowheader"]')
        .forEach((heading, i) => { heading.textContent = headings[i]; });
    state.announcement.textContent = '';
}
