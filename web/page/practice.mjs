// The self-check mode on the page: the answer fields over the result cells, their marks, and the
// panel beside the window with "Prüfen", "Tipp", "Lösung zeigen", the hints, the feedback and the
// worked solution.
// Where the panel has its own size (besidewindow.mjs), the open row's fields stand in it instead,
// each beside its column's heading. The logic decides every change; these are its window
// operations and the fields' events.

import { fitAnswerField } from './answerfit.mjs';
import { pressedHere } from './assistance.mjs';
import { focusStepButtonSoon, place } from './controls.mjs';
import { writeText } from './moduletext.mjs';
import { targetRect } from './targets.mjs';

const kMarks = ['', 'right', 'wrong', 'unreadable', 'missing'];
// The page's own button, after the two the logic names.
const kHintButton = 1;
const kRevealButton = 2;
// How wide the sign of a mark is: a source's, in the corner of its place; an answer field's stands
// beside the field as the rule for answer fields places it (answerfit.mjs).
export const kSignWidth = 12;

// The logic's only line break is a carriage return; each line of the panel is a paragraph.
function showLines(element, text, append = false) {
    element[append ? 'append' : 'replaceChildren'](...text.split('\r').filter((line) => line !== '').map((line) => {
        const p = document.createElement('p');
        p.textContent = line;
        return p;
    }));
}

// The rungs of "Tipp" only ever grow by one, or go: a rung already shown stays the element it is,
// so that the log's screen reader hears only the new one. A new rung scrolls into view where the
// texts scroll.
function showRungs(element, text) {
    const rungs = text.split('\r').filter((line) => line !== '');
    const shown = [...element.children].map((p) => p.textContent);
    if (shown.some((line, i) => line !== rungs[i])) element.replaceChildren();
    const before = element.children.length;
    showLines(element, rungs.slice(before).join('\r'), true);
    if (element.children.length > before) element.lastElementChild.scrollIntoView({ block: 'nearest' });
}

function heading(text, id) {
    const h = document.createElement('h2');
    h.id = id;
    h.textContent = text;
    return h;
}

// The feedback and the worked solution under their headings, which scroll on their own where they
// are longer than the panel leaves them, below the buttons that stay in view. Only then the
// keyboard stops on them, to scroll them, and they show a frame (practice.css).
function buildPracticeTexts(state, ...parts) {
    const texts = document.createElement('div');
    texts.className = 'practice-texts';
    texts.setAttribute('role', 'region');
    texts.setAttribute('aria-labelledby', 'practice-feedback-heading practice-solution-heading');
    texts.append(...parts);
    const follow = () => {
        const scrolls = texts.scrollHeight > texts.clientHeight;
        texts.classList.toggle('scrolls', scrolls);
        if (scrolls) texts.tabIndex = 0;
        else texts.removeAttribute('tabindex');
    };
    const observer = new ResizeObserver(follow);
    for (const observed of [texts, ...parts]) observer.observe(observed);
    // From the texts the keyboard goes back to the window, as from the panel's last button.
    texts.addEventListener('keydown', (event) => tabBackToWindow(state, event));
    return texts;
}

// Tab, from the end of the panel, goes on to the window's step controls.
function tabBackToWindow(state, event) {
    if (event.key !== 'Tab' || event.shiftKey || event.altKey || event.ctrlKey || event.metaKey) {
        return;
    }
    const next = state.controlsLayer?.querySelector('.step-button:enabled, .source-choice:enabled');
    if (!next) return;
    event.preventDefault();
    next.focus();
}

function practiceButton(state, caption, press) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = caption;
    button.disabled = true;
    button.addEventListener('click', (event) => {
        if (pressedHere(state, button, event)) press(state.module.exports);
    });
    // From the panel's last button, or the texts after it where they scroll, the keyboard goes
    // back to the window's step controls, before the mode switch and the tools after the window.
    button.addEventListener('keydown', (event) => {
        if (state.practiceButtons.some((other, i) => i > state.practiceButtons.indexOf(button)
            && !other.disabled) || state.practiceTexts.tabIndex === 0) return;
        tabBackToWindow(state, event);
    });
    return button;
}

export function buildPracticePanel(state) {
    const words = state.tables.practice;
    const panel = document.createElement('section');
    panel.className = 'practice-panel';
    panel.setAttribute('aria-label', words.practice);
    panel.hidden = !state.practice;
    const buttons = document.createElement('div');
    buttons.className = 'practice-buttons';
    // In the desktop's order: check, ask for a hint, give up.
    state.practiceButtons = [
        practiceButton(state, words.check, (exports) => exports.check_click()),
        practiceButton(state, words.hint, (exports) => exports.hint_click()),
        practiceButton(state, words.reveal, (exports) => exports.reveal_click()),
    ];
    buttons.append(...state.practiceButtons);
    state.answerRow = document.createElement('div');
    state.answerRow.className = 'answer-row';
    state.feedback = document.createElement('div');
    state.feedback.className = 'feedback';
    state.feedback.setAttribute('role', 'status');
    // Above the feedback, a log that a screen reader reads out a rung at a time as it comes.
    state.hints = document.createElement('div');
    state.hints.className = 'hints';
    state.hints.setAttribute('role', 'log');
    state.hints.setAttribute('aria-label', words.hints);
    state.workedSolution = document.createElement('div');
    state.workedSolution.className = 'worked-solution';
    state.practiceTexts = buildPracticeTexts(state, state.hints,
        heading(words.feedbackHeading, 'practice-feedback-heading'), state.feedback,
        heading(words.solutionHeading, 'practice-solution-heading'), state.workedSolution);
    panel.append(state.answerRow, buttons, state.practiceTexts);
    state.practicePanel = panel;
    return panel;
}

// Hands the field's text to the logic, as UTF-8.
function passAnswer(state, slot, text) {
    state.module.exports.answer_change(slot, writeText(state.module, text));
}

function makeAnswerField(state, slot, accessibleName) {
    const control = state.controls[slot];
    const field = document.createElement('input');
    // The phone's whole keyboard (README.md): a number pad has no minus sign on iOS, nor the
    // letters of a unit, nor both separators. Nothing the keyboard would capitalise or correct
    // changes the text typed.
    field.type = 'text';
    field.inputMode = 'text';
    field.autocomplete = 'off';
    field.spellcheck = false;
    field.setAttribute('autocapitalize', 'off');
    field.setAttribute('autocorrect', 'off');
    field.className = 'answer-field';
    field.setAttribute('aria-label', accessibleName);
    place(field, control.rect);
    field.style.fontSize = `${control.style.pixelSize}px`;
    field.style.fontWeight = control.style.bold ? '700' : '400';
    // The focus ring as the rule has it, clear of the mark's sign.
    const { focusRingWidth, focusRingOffset } = state.tables.answerFit;
    field.style.setProperty('--focus-ring-width', `${focusRingWidth}px`);
    field.style.setProperty('--focus-ring-offset', `${focusRingOffset}px`);
    field.addEventListener('input', () => {
        refit(state, slot);
        passAnswer(state, slot, field.value);
    });
    field.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter') return;
        event.preventDefault();
        // A held Enter, or one that went down on the step button that opened the row, checks
        // nothing: only a press in the field does.
        if (event.repeat || state.keyDownOn !== field) return;
        if (!state.practiceButtons[0].disabled) state.module.exports.check_click();
    });
    return field;
}

// An open field fitted to its text, with its sign beside it (answerfit.mjs); a text that fits is
// shown from its first character, whatever the typing scrolled before.
function refit(state, slot) {
    const open = state.answerFields.get(slot);
    if (!open) return;
    fitAnswerField(state, state.controls[slot], open.field, open.sign);
    if (open.field.value.length <= state.tables.answerFit.mostCharacters) open.field.scrollLeft = 0;
}

// The sign of a mark, kSignWidth wide, its left edge at left, until an answer field's is fitted.
export function makeSign(left, top, height) {
    const sign = document.createElement('span');
    sign.className = 'answer-sign';
    sign.setAttribute('aria-hidden', 'true');
    place(sign, { left, top, width: kSignWidth, height });
    return sign;
}

// A mark (0 none, 1 right, 2 wrong, 3 unreadable, 4 missing) on a control and the sign beside it: in the
// control's colour and border (practice.css) by data-mark, the sign, and for a screen reader the
// mark's word as the control's description. Returns the mark's name, empty for none.
export function showMark(state, element, sign, mark) {
    const name = kMarks[mark] ?? '';
    const { marks, signs } = state.tables.practice;
    if (name) {
        element.dataset.mark = sign.dataset.mark = name;
        element.setAttribute('aria-description', marks[name]);
    } else {
        delete element.dataset.mark;
        delete sign.dataset.mark;
        element.removeAttribute('aria-description');
    }
    sign.textContent = name ? signs[name] : '';
    return name;
}

// Whether the element has the focus, which goes on to the step button once it is gone.
export function keepsFocus(state, element) {
    if (element.contains(document.activeElement)) focusStepButtonSoon(state);
}

// ---- The logic's window operations

// Where an open field goes in the panel: beside its column's heading, which the drawing shows
// above the cells and a screen reader hears in the field's name.
function makeEntry(state, slot) {
    const { columns, rows } = state.tables.resultTable;
    const row = rows.find((r) => r.cells.includes(slot));
    const heading = document.createElement('span');
    heading.className = 'answer-heading';
    heading.setAttribute('aria-hidden', 'true');
    heading.textContent = columns[1 + row.cells.indexOf(slot)];
    const entry = document.createElement('div');
    entry.className = 'answer-entry';
    entry.append(heading);
    return entry;
}

// Where the open fields stand over their cells: right after the table, in the window's pixels; a
// table's row holds only its cells. Each cell owns its field for a screen reader.
function fieldsInWindow(state) {
    if (!state.fieldsInWindow?.isConnected) {
        state.fieldsInWindow = document.createElement('div');
        state.controlsLayer.querySelector('[role="table"]').after(state.fieldsInWindow);
    }
    return state.fieldsInWindow;
}

// Each open field and its sign over its cell, as high as a target at least at the window's zoom;
// or, where the panel has its own size, in the panel. The field keeps the focus it has.
export function placeAnswerFields(state) {
    const inPanel = state.practice && state.panelOwnSize;
    const zoom = state.windowPlace?.zoom ?? 1;
    for (const [slot, { field, sign, entry }] of state.answerFields) {
        const focused = document.activeElement === field;
        const cell = state.elements[slot];
        if (inPanel && entry.parentElement !== state.answerRow) {
            entry.append(field, sign);
            state.answerRow.append(entry);
            cell.removeAttribute('aria-owns');
        } else if (!inPanel && field.parentElement !== fieldsInWindow(state)) {
            entry.remove();
            state.fieldsInWindow.append(field, sign);
            cell.setAttribute('aria-owns', field.id);
        }
        const r = targetRect(state.controls[slot].rect, zoom);
        field.style.top = `${r.top}px`;
        field.style.height = `${r.height}px`;
        if (focused && document.activeElement !== field) field.focus({ preventScroll: true });
    }
}

export function openAnswerField(state, slot, accessibleName) {
    const label = state.elements[slot];
    const field = makeAnswerField(state, slot, accessibleName);
    const r = state.controls[slot].rect;
    const sign = makeSign(r.left + r.width, r.top, r.height);
    field.style.zIndex = sign.style.zIndex = label.style.zIndex;
    field.id = `answer-${slot}`;
    // The row's first field takes the keyboard once it is in its place, as the step buttons do.
    if (state.answerFields.size === 0) queueMicrotask(() => field.focus());
    state.answerFields.set(slot, { field, sign, entry: makeEntry(state, slot) });
    placeAnswerFields(state);
    refit(state, slot);
}

export function closeAnswerField(state, slot) {
    const open = state.answerFields.get(slot);
    if (!open) return;
    state.answerFields.delete(slot);
    state.elements[slot].removeAttribute('aria-owns');
    keepsFocus(state, open.field);
    open.field.remove();
    open.sign.remove();
    open.entry.remove();
}

export function setAnswerMark(state, slot, mark) {
    const open = state.answerFields.get(slot);
    if (!open) return;
    const name = showMark(state, open.field, open.sign, mark);
    // A mark's border is wider than a plain one.
    refit(state, slot);
    open.field.setAttribute('aria-invalid', String(name === 'wrong' || name === 'unreadable' || name === 'missing'));
}

// What the drawing marks goes after the feedback, for screen readers alone: the drawing shows it.
export function setFeedback(state, text) {
    if (!state.feedback) return;
    showLines(state.feedback, text);
    if (text !== '' && state.drawingMarksSentence) {
        const span = document.createElement('span');
        span.className = 'reader-text';
        span.textContent = state.drawingMarksSentence;
        state.feedback.append(span);
    }
}

export function setHints(state, text) {
    if (state.hints) showRungs(state.hints, text);
}

export function setWorkedSolution(state, text) {
    if (state.workedSolution) showLines(state.workedSolution, text);
}

// "Tipp" acts where "Prüfen" does, and the logic enables only "Prüfen" (its button 0) and "Lösung
// zeigen" (its button 1).
export function setPracticeEnabled(state, button, enabled) {
    const elements = button === 0
        ? [state.practiceButtons[0], state.practiceButtons[kHintButton]]
        : [state.practiceButtons[kRevealButton]];
    for (const element of elements) {
        if (!element) continue;
        if (!enabled) keepsFocus(state, element);
        element.disabled = !enabled;
    }
}
