// The WebAssembly module of the exercise logic: what it imports from the page (the window
// operations, the self-check mode's too, and the clock) and how it starts.

import { showCircuit } from './circuitshown.mjs';
import { setCaption, setEnabled, setVisible } from './controls.mjs';
import { drawCircuit, placeLines } from './drawing.mjs';
import { setMode } from './modeswitch.mjs';
import { closeAnswerField, openAnswerField, setAnswerMark } from './practice.mjs';
import { setFeedback, setHints, setPracticeEnabled, setWorkedSolution } from './practice.mjs';
import { closeSourceChoice, openSourceChoice } from './sources.mjs';
import { setSourceChoiceName, setSourceMark } from './sources.mjs';
import { showCode } from './codes.mjs';
import { writeText } from './moduletext.mjs';
import { showMessage } from './messages.mjs';
import { languageIndex } from './state.mjs';

const decoder = new TextDecoder();

function textAt(state, pointer, length) {
    return decoder.decode(new Uint8Array(state.module.memory.buffer, pointer, length));
}

function pageImports(state) {
    return {
        set_caption(slot, pointer, length) {
            setCaption(state, slot, textAt(state, pointer, length));
        },
        set_enabled(slot, enabled) {
            setEnabled(state, slot, enabled);
        },
        set_visible(slot, visible) {
            setVisible(state, slot, visible);
            // The lines are drawn on one canvas: a line shown or hidden draws it anew.
            if (state.controls[slot]?.kind === 'line') placeLines(state);
        },
        clock_now() {
            return performance.timeOrigin + performance.now();
        },
        set_mode: (mode) => setMode(state, mode),
        open_answer_field: (slot, pointer, length) =>
            openAnswerField(state, slot, textAt(state, pointer, length)),
        close_answer_field: (slot) => closeAnswerField(state, slot),
        set_answer_mark: (slot, mark) => setAnswerMark(state, slot, mark),
        set_feedback: (pointer, length) => setFeedback(state, textAt(state, pointer, length)),
        set_worked_solution: (pointer, length) =>
            setWorkedSolution(state, textAt(state, pointer, length)),
        set_hints: (pointer, length) => setHints(state, textAt(state, pointer, length)),
        set_practice_enabled: (button, enabled) => setPracticeEnabled(state, button, enabled),
        open_source_choice: (source, pointer, length, acting) =>
            openSourceChoice(state, source, textAt(state, pointer, length), acting !== 0),
        set_source_choice_name: (source, pointer, length) =>
            setSourceChoiceName(state, source, textAt(state, pointer, length)),
        set_source_mark: (source, mark) => setSourceMark(state, source, mark),
        close_source_choice: (source) => closeSourceChoice(state, source),
        set_drawing_marks(pointer, count, sentence, length) {
            const codes = new Int32Array(state.module.memory.buffer, pointer, count);
            state.drawingMarks = [...codes].map((c) => ({
                part: c >> 4, index: (c & 15) >> 1, asked: (c & 1) !== 0,
            }));
            state.drawingMarksSentence = textAt(state, sentence, length);
            if (state.circuitCanvas) drawCircuit(state);
        },
        show_code(pointer, length) {
            showCode(state, textAt(state, pointer, length));
        },
    };
}

// For tests and demonstrations: #draws=U1,U2,... gives new exercises these uniform draws in
// [0, 1) instead of random ones. Each draw is a decimal number such as 0.25, as the replay tool
// reads them; a fragment with any other is refused as a whole. Returns the draws, null for no
// such fragment, or false for a refused one.
export function drawsFromFragment(hash, capacity) {
    const match = hash.match(/^#draws=(.*)$/);
    if (!match) return null;
    const items = match[1].split(',');
    const valid = items.length <= capacity
        && items.every((item) => /^\d*\.?\d+$/.test(item) && Number(item) < 1);
    return valid ? items.map(Number) : false;
}

function writeInput(module, bytes) {
    new Uint8Array(module.memory.buffer, module.exports.input_buffer(), bytes.length).set(bytes);
}

// For tests and demonstrations: #schaltung=N poses the exercises on circuit N, 1 up to count,
// and #schaltung=N&draws=U1,U2,... gives them scripted draws as well. Returns the circuit (null
// for no such fragment, false for a refused one) and what the fragment holds for the draws.
export function circuitFromFragment(hash, count) {
    const match = hash.match(/^#schaltung=([^&]*)(&draws=.*)?$/);
    if (!match) return { circuit: null, draws: hash };
    const circuit = /^[1-9]$/.test(match[1]) && Number(match[1]) <= count && Number(match[1]);
    return { circuit, draws: match[2] ? `#${match[2].slice(1)}` : '' };
}

// Starts the module from its bytes, then raises the window's load event.
export async function startModule(state, bytes) {
    const { instance } = await WebAssembly.instantiate(bytes, { page: pageImports(state) });
    // A reactor builds its C++ globals in _initialize, once, before any other export runs.
    instance.exports._initialize();
    const module = { exports: instance.exports, memory: instance.exports.memory };
    state.module = module;
    const exports = module.exports;
    const capacity = exports.input_buffer_size() / Float64Array.BYTES_PER_ELEMENT;
    const count = state.tables.circuit.drawings.length;
    const fragment = circuitFromFragment(location.hash, count);
    const draws = fragment.circuit === false ? null : drawsFromFragment(fragment.draws, capacity);
    if (fragment.circuit === false) {
        showMessage(state, 'ignoredCircuit', { hash: location.hash, count: String(count) });
    } else if (draws === false) {
        showMessage(state, 'ignoredDraws', { hash: location.hash, capacity: String(capacity) });
    } else if (draws) {
        writeInput(module, new Uint8Array(new Float64Array(draws).buffer));
        exports.use_scripted_draws(draws.length);
    }
    if (fragment.circuit) showCircuit(state, fragment.circuit);
    loadForm(state);
}

// The window's load event: a new exercise in the page's language and mode, with its decimal
// separator.
export function loadForm(state) {
    const { exports } = state.module;
    exports.form_load(writeText(state.module, state.separator), state.practice ? 1 : 0,
        languageIndex(state), state.circuit);
    if (exports.circuit_number() !== state.circuit) showCircuit(state, exports.circuit_number());
    if (exports.scripted_draws_ran_dry()) showMessage(state, 'drawsUsedUp', { hash: location.hash });
}
