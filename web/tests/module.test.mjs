// The WebAssembly module under Node, without a page: every call it makes to the window must be
// the call the replay tool prints for the same draws and events, in the same order.
//
// Environment: MODULE_WASM (the module), PAGE_TABLES (the tables the page is built from, for the
// control names), REPLAY_PROGRAM (ueberlagerungssatz-replay).

import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { deviceLineWidth, devicePixel } from '../page/devicepixels.mjs';
import { codeOf, codeOfNumber, drawsFor, replayTranscript } from './exercises.mjs';
import { germanTables } from './tables.mjs';

const wasm = fs.readFileSync(process.env.MODULE_WASM);
const tables = germanTables();
const nameOfSlot = new Map(tables.controls.map((control) => [control.slot, control.name]));
const slotOfName = new Map(tables.controls.map((control) => [control.name, control.slot]));

// The module over a surface that writes transcript lines, as the replay tool prints them.
async function recordingModule({ clock = () => Date.now() } = {}) {
    const lines = [];
    let memory;
    const text = (pointer, length) =>
        new TextDecoder().decode(new Uint8Array(memory.buffer, pointer, length));
    const quoted = (value) =>
        '"' + value.replace(/[\\"]/g, (c) => '\\' + c).replace(/\r/g, '\\r') + '"';
    const flag = (value) => (value ? 'true' : 'false');
    const marks = ['none', 'right', 'wrong', 'unreadable', 'missing'];
    const page = {
        set_caption: (slot, pointer, length) =>
            lines.push(`SetCaption ${nameOfSlot.get(slot)} ${quoted(text(pointer, length))}`),
        set_enabled: (slot, enabled) =>
            lines.push(`SetEnabled ${nameOfSlot.get(slot)} ${flag(enabled)}`),
        set_visible: (slot, visible) =>
            lines.push(`SetVisible ${nameOfSlot.get(slot)} ${flag(visible)}`),
        clock_now: clock,
        set_mode: (mode) => lines.push(`SetMode ${mode === 1 ? 'practice' : 'demonstration'}`),
        open_answer_field: (slot, pointer, length) => lines.push(
            `OpenAnswerField ${nameOfSlot.get(slot)} ${quoted(text(pointer, length))}`),
        close_answer_field: (slot) => lines.push(`CloseAnswerField ${nameOfSlot.get(slot)}`),
        set_answer_mark: (slot, mark) =>
            lines.push(`SetAnswerMark ${nameOfSlot.get(slot)} ${marks[mark]}`),
        set_feedback: (pointer, length) =>
            lines.push(`SetFeedback ${quoted(text(pointer, length))}`),
        set_worked_solution: (pointer, length) =>
            lines.push(`SetWorkedSolution ${quoted(text(pointer, length))}`),
        set_hints: (pointer, length) => lines.push(`SetHints ${quoted(text(pointer, length))}`),
        set_practice_enabled: (button, enabled) => lines.push(
            `SetPracticeEnabled ${button === 0 ? 'check' : 'reveal'} ${flag(enabled)}`),
        open_source_choice: (source, pointer, length, acting) => lines.push(
            `OpenSourceChoice source(${source}) ${quoted(text(pointer, length))} ${acting ? 'acting' : 'idle'}`),
        set_source_choice_name: (source, pointer, length) => lines.push(
            `SetSourceChoiceName source(${source}) ${quoted(text(pointer, length))}`),
        set_source_mark: (source, mark) => lines.push(`SetSourceMark source(${source}) ${marks[mark]}`),
        close_source_choice: (source) => lines.push(`CloseSourceChoice source(${source})`),
        set_drawing_marks: (pointer, count) => {
            const codes = [...new Int32Array(memory.buffer, pointer, count)];
            const parts = ['arrow', 'resistor', 'source'];
            const named = codes.map(
                (c) => `${parts[c >> 4]}(${(c & 15) >> 1})${c & 1 ? ' asked' : ''}`);
            lines.push(`SetDrawingMarks ${named.length === 0 ? 'none' : named.join(', ')}`);
        },
        show_code: (pointer, length) => lines.push(`Code ${text(pointer, length)}`),
    };
    const { instance } = await WebAssembly.instantiate(wasm, { page });
    // As the page starts it: the C++ globals first.
    instance.exports._initialize();
    memory = instance.exports.memory;
    return { exports: instance.exports, memory, lines };
}

function writeInput(module, bytes) {
    const buffer = module.exports.input_buffer();
    new Uint8Array(module.memory.buffer, buffer, bytes.length).set(bytes);
}

// A text where the module's text_input makes room for it; returns its length in bytes.
function writeText(module, text) {
    const bytes = new TextEncoder().encode(text);
    const pointer = module.exports.text_input(bytes.length);
    new Uint8Array(module.memory.buffer, pointer, bytes.length).set(bytes);
    return bytes.length;
}

function load(module, separator, draws, practice = false) {
    if (draws) {
        const bytes = new Uint8Array(new Float64Array(draws).buffer);
        writeInput(module, bytes);
        module.exports.use_scripted_draws(draws.length);
    }
    module.exports.form_load(writeText(module, separator), practice ? 1 : 0);
}

// The events of the replay tool, delivered to the module's exports, and source:N, a click on
// source N; what is typed goes through the input buffer as UTF-8, as the page passes it.
function deliver(module, event) {
    const typed = event.match(/^type:([^=]+)=(.*)$/s);
    if (event.startsWith('source:')) {
        module.exports.source_click(Number(event.slice('source:'.length)));
    } else if (typed) {
        module.exports.answer_change(slotOfName.get(typed[1]), writeText(module, typed[2]));
    } else if (event === 'check') {
        module.exports.check_click();
    } else if (event === 'reveal') {
        module.exports.reveal_click();
    } else if (event === 'hint') {
        module.exports.hint_click();
    } else if (event === 'dblclick') {
        module.exports.picture1_dblclick();
    } else {
        module.exports.label1_click(Number(event.slice('click:'.length)));
    }
}

// A click on an idle source as the replay tool writes it: the choice it makes, which follows
// from the one before as a click on a source goes on: nothing, a short circuit, an open circuit,
// nothing again; each step starts with nothing chosen.
const kClickChoices = ['none', 'short', 'open'];

function replayEvents(events) {
    let choices = [0, 0, 0];
    return events.map((event) => {
        if (/^click:[0-4]$/.test(event)) choices = [0, 0, 0];
        if (!event.startsWith('source:')) return event;
        const source = Number(event.slice('source:'.length));
        choices[source] = (choices[source] + 1) % kClickChoices.length;
        return `replace:${source}=${kClickChoices[choices[source]]}`;
    });
}

const worked = drawsFor([0, 1, 2, 3, 4], [12, 10, 5]);
const whole = ['dblclick', 'click:0', 'click:1', 'click:2', 'click:3'];

const cases = [
    { name: 'the worked example in German', separator: ',', draws: worked, events: whole },
    {
        name: 'the smallest and largest draws, in English, and Wiederholen',
        separator: '.',
        draws: [...Array(8).fill(0), ...Array(8).fill(0.9999999999999999)],
        events: [...whole, 'click:4', 'click:0', 'click:1'],
    },
    {
        // Two bytes in UTF-8: the separator crosses the module's boundary as bytes, not as
        // characters.
        name: 'three exercises with the Arabic separator',
        separator: '\u066b',
        draws: [
            ...drawsFor([1, 2, 3, 4, 5], [7, 13, 22]),
            ...drawsFor([3, 3, 3, 3, 3], [24, 24, 24]),
            ...drawsFor([4, 0, 2, 5, 1], [2, 19, 8]),
        ],
        events: [...whole, 'click:4', 'click:0', 'click:1', 'click:2', 'click:3', 'click:4'],
    },
];

// The self-check mode: the idle sources replaced wrongly, left as they are, run through every
// choice, corrected and revealed; right, wrong, unreadable and revealed rows, answers with units,
// signs and letters beyond ASCII (their bytes, not their characters, cross the boundary), a
// field typed into twice, a check on a shown row, and a new exercise.
const practiceCases = [
    {
        name: 'the worked example checked, corrected and revealed, in German',
        separator: ',',
        draws: [...worked, ...drawsFor([5, 4, 3, 2, 1], [24, 1, 17])],
        events: ['dblclick', 'click:0', 'source:1', 'source:1', 'source:2', 'check', 'source:1',
            'check', 'source:1', 'check', 'type:cli1(0)=12',
            'type:cli2(0)=2,59 mA', 'type:cli3(0)=−9,41', 'check', 'type:cli2(0)=-2,59',
            'type:cli3(0)=-9.41 MA', 'check', 'check', 'click:1', 'reveal', 'type:cli1(1)=0',
            'type:cli2(1)=Ä', 'check', 'reveal', 'reveal', 'click:2', 'source:0', 'source:1',
            'check', 'source:0', 'check', 'reveal', 'click:3', 'type:cli1(3)=0,012',
            'type:cli2(3)=1.000,5', 'type:cli3(3)=', 'check', 'reveal', 'click:4', 'click:0',
            'source:2', 'source:1', 'check', 'type:cli1(0)=7', 'check'],
    },
    {
        name: 'other values in English, with the Arabic separator typed',
        separator: '.',
        draws: drawsFor([2, 5, 1, 0, 3], [3, 22, 9]),
        events: ['dblclick', 'click:0', 'check', 'reveal', 'type:cli1(0)=3',
            'type:cli2(0)=\u066b5', 'check', 'reveal', 'click:1', 'check', 'source:0',
            'source:0', 'source:2', 'check', 'check'],
    },
    {
        // Each ladder to its end, where it shows the solution and clears; then the rung for a
        // wrong answer checked.
        name: 'hints on a replacement and a row up to their solutions, and after a check',
        separator: ',',
        draws: worked,
        events: ['dblclick', 'click:0', ...Array(4).fill('hint'), ...Array(8).fill('hint'),
            'click:1', 'reveal', 'type:cli1(1)=5', 'check', 'hint', 'hint'],
    },
];

for (const c of [...cases, ...practiceCases.map((p) => ({ ...p, practice: true }))]) {
    test(`module makes the replay tool's calls: ${c.name}`, async () => {
        const module = await recordingModule();
        load(module, c.separator, c.draws, c.practice);
        for (const event of c.events) deliver(module, event);
        assert.equal(module.exports.scripted_draws_ran_dry(), 0, 'the case gives enough draws');
        const expected = replayTranscript(process.env.REPLAY_PROGRAM, {
            separator: c.separator,
            draws: c.draws,
            events: ['load', ...replayEvents(c.events)],
            practice: c.practice,
            codes: true,
        });
        // The verdicts are the tool's own lines, no call to the window.
        assert.deepEqual(module.lines, expected.filter((line) => !line.startsWith('Verdict ')));
    });
}

test('module ignores an answer for no control or longer than the text it was given', async () => {
    const module = await recordingModule();
    load(module, ',', worked, true);
    module.exports.picture1_dblclick();
    module.exports.label1_click(0);
    for (const source of [1, 2]) module.exports.source_click(source);
    module.exports.check_click();
    module.exports.answer_change(-1, 2);
    module.exports.answer_change(tables.controls.length, 2);
    module.exports.answer_change(slotOfName.get('cli1(0)'), writeText(module, '12') + 1);
    const before = module.lines.length;
    module.exports.check_click();
    // Nothing reached cli1(0): it is checked as the empty field it still is.
    assert.deepEqual(module.lines.slice(before, before + 3), ['SetAnswerMark cli1(0) missing',
        'SetAnswerMark cli2(0) missing', 'SetAnswerMark cli3(0) missing']);
});

test('module switches the mode on the page\'s choice and starts a new exercise', async () => {
    const module = await recordingModule();
    load(module, ',', [...worked, ...worked]);
    module.exports.picture1_dblclick();
    const before = module.lines.length;
    for (const mode of [0, 2, -1]) module.exports.mode_click(mode);
    assert.equal(module.lines.length, before, 'the mode it is in, or no mode: nothing');
    module.exports.mode_click(1);
    const lines = module.lines.slice(before);
    assert.equal(lines[0], 'SetMode practice');
    assert.ok(lines.includes('SetCaption clr(0) "1 kOhm"'), 'a new exercise');
    module.exports.label1_click(0);
    assert.ok(module.lines.includes('OpenSourceChoice source(1) "Spannungsquelle 1: nicht ersetzt" idle'));
});

test('module takes a click on a source only while a step\'s sources are replaced', async () => {
    const module = await recordingModule();
    load(module, ',', worked, true);
    module.exports.picture1_dblclick();
    const silent = (what) => {
        const before = module.lines.length;
        what();
        assert.deepEqual(module.lines.slice(before), []);
    };
    silent(() => module.exports.source_click(1));
    module.exports.label1_click(0);
    for (const source of [-1, 3, 1000]) silent(() => module.exports.source_click(source));
    // The acting source stays as it is, and says so.
    const before = module.lines.length;
    module.exports.source_click(0);
    assert.deepEqual(module.lines.slice(before), ['SetFeedback "Stromquelle wirkt in diesem '
        + 'Schritt: Sie bleibt, wie sie ist. Ersetzt werden nur die anderen Quellen."']);
    module.exports.reveal_click();
    silent(() => module.exports.source_click(2));
});

test('module draws from the clock the page gives it', async () => {
    let readings = 0;
    const module = await recordingModule({
        clock: () => {
            readings += 1;
            return 1.7e12 + readings * 0.001; // a microsecond apart: one tick of a coarse clock
        },
    });
    load(module, ',');
    // One reading to seed, then one before each of the eight draws.
    assert.equal(readings, 9);
    const resistances = module.lines.slice(0, 5).map((line) => line.match(/"(.*) kOhm"/)[1]);
    for (const r of resistances) assert.ok(['1', '1,5', '2,2', '3,3', '4,7', '6,8'].includes(r), r);
    const sources = module.lines.slice(5, 8).map((line) => Number(line.match(/"(\d+) (mA|V)"/)[1]));
    for (const e of sources) assert.ok(e >= 1 && e <= 24, String(e));
});

test('module needs nothing from the page but its window operations and the clock', () => {
    const imports = WebAssembly.Module.imports(new WebAssembly.Module(wasm));
    assert.deepEqual(
        imports.map((i) => `${i.module}.${i.name}`).sort(),
        ['page.clock_now', 'page.close_answer_field', 'page.close_source_choice',
            'page.open_answer_field', 'page.open_source_choice', 'page.set_answer_mark',
            'page.set_caption', 'page.set_drawing_marks', 'page.set_enabled',
            'page.set_feedback', 'page.set_hints',
            'page.set_mode',
            'page.set_practice_enabled', 'page.set_source_choice_name', 'page.set_source_mark',
            'page.set_visible', 'page.set_worked_solution', 'page.show_code']);
});

test('module ignores a button index outside 0..4', async () => {
    const module = await recordingModule();
    load(module, ',', worked);
    module.exports.picture1_dblclick();
    const before = module.lines.length;
    for (const index of [-1, 5, 1000]) module.exports.label1_click(index);
    assert.equal(module.lines.length, before);
});

test('module tells when a test gave it too few draws', async () => {
    const module = await recordingModule();
    load(module, ',', worked.slice(0, 7));
    assert.equal(module.exports.scripted_draws_ran_dry(), 1);
});

// Fixed rows of the rule for lines on the device: the first device pixel wholly at or after a
// place, and a width of the zoomed pixel rounded, never below one. The page draws the circuit by
// it before the module has started, from the tables' data.
test('the page places lines on the device as the desktop does', () => {
    const rule = tables.deviceLines;
    const places = [
        [300, 1, 300], [300, 2, 600], [299, 1.5, 449], [300, 1.5, 450], [164.5, 2, 329],
        [0.1 * 3, 10, 3], [7, 1.137, 8], [7, 1.05, 8],
    ];
    for (const [layoutPixels, scale, device] of places)
        assert.equal(devicePixel(rule, layoutPixels, scale), device, `${layoutPixels} at ${scale}`);
    const widths = [[0.4, 1], [1, 1], [1.4, 1], [1.5, 2], [2, 2], [2.5, 3], [3.2, 3]];
    for (const [scale, width] of widths)
        assert.equal(deviceLineWidth(rule, scale), width, `width at ${scale}`);
});

// ---- Exercise codes

function startCode(module, text) {
    return module.exports.start_exercise_code(writeText(module, text));
}

function output(module) {
    const { exports } = module;
    return new TextDecoder().decode(
        new Uint8Array(module.memory.buffer, exports.output_text(), exports.output_length()));
}

test('module starts the exercise of a code as the replay tool does, in the middle of one too',
    async () => {
        const codes = [codeOf([0, 1, 2, 3, 4], [12, 10, 5]), codeOf([5, 5, 5, 5, 5], [24, 24, 24]),
            ' 0000 000 ', '36gf-zzn'];
        const module = await recordingModule();
        load(module, ',', worked);
        const events = ['dblclick', 'click:0', 'click:1'];
        for (const event of events) deliver(module, event);
        for (const code of codes) {
            assert.equal(startCode(module, code), 0, code);
            events.push(`code:${code}`);
            deliver(module, 'click:0');
            events.push('click:0');
        }
        assert.deepEqual(module.lines, replayTranscript(process.env.REPLAY_PROGRAM,
            { separator: ',', draws: worked, events: ['load', ...events], codes: true }));
    });

// A code on another circuit loads that circuit's window with the code's exercise, in the mode and
// language shown; code_circuit tells the page beforehand, and changes nothing.
test('module poses a code on another circuit on that circuit, with the code\'s values', async () => {
    // Circuit 4's block, its five E6 positions 1, 3, 0, 5, 2 and its two sources' values 7 and 19.
    const ladder = codeOfNumber(3 * 107495424 + [1, 3, 0, 5, 2].reduce((n, k) => n * 6 + k, 0) * 576
        + 6 * 24 + 18);
    const module = await recordingModule();
    load(module, ',', worked);
    deliver(module, 'dblclick');
    deliver(module, 'click:0');
    const before = module.lines.length;
    assert.equal(module.exports.code_circuit(writeText(module, ladder)), 4);
    assert.equal(module.exports.code_circuit(writeText(module, '042Z-CWF')), 0);
    assert.equal(module.lines.length, before, 'no call to the window');
    assert.equal(startCode(module, ladder), 0);
    assert.equal(module.exports.circuit_number(), 4);
    const calls = module.lines.slice(before);
    assert.deepEqual(calls.filter((line) => /^SetCaption cl[re]\(\d\) "[^"]/.test(line)), [
        'SetCaption clr(0) "1,5 kOhm"', 'SetCaption clr(1) "3,3 kOhm"', 'SetCaption clr(2) "1 kOhm"',
        'SetCaption clr(3) "6,8 kOhm"', 'SetCaption clr(4) "2,2 kOhm"', 'SetCaption cle(1) "7 V"',
        'SetCaption cle(2) "19 V"']);
    assert.deepEqual(calls.filter((line) => line.startsWith('Code ')), [`Code ${ladder}`]);
    // Back on circuit 1 by a code of it.
    assert.equal(startCode(module, codeOf([0, 1, 2, 3, 4], [12, 10, 5])), 0);
    assert.equal(module.exports.circuit_number(), 1);
});

// What each problem is called, in the words of the one table of texts.
const badCodes = [
    { text: '042Z-CWF', problem: 3, message: 'Das Prüfzeichen am Ende passt nicht: ein Zeichen ist wohl vertippt oder vertauscht.' },
    { text: '042Z-CW', problem: 2, message: 'Ein Code hat sieben Zeichen, zum Beispiel 042Z-CWS.' },
    { text: '', problem: 2, message: 'Ein Code hat sieben Zeichen, zum Beispiel 042Z-CWS.' },
    { text: '042Z-CWU', problem: 1, message: 'Das Zeichen „U“ (U+0055) an Stelle 8 gehört zu keinem Code: erlaubt sind 0 bis 9 und A bis Z außer U.' },
    { text: '<b>42</b>', problem: 1, message: 'Das Zeichen „<“ (U+003C) an Stelle 1 gehört zu keinem Code: erlaubt sind 0 bis 9 und A bis Z außer U.' },
    { text: '\u041e42Z-CWS', problem: 1, message: 'Das Zeichen „\u041e“ (U+041E) an Stelle 1 sieht aus wie ein Zeichen eines Codes, ist aber keines: Bitte den Code mit der Tastatur eintippen, mit 0 bis 9 und A bis Z außer U.' },
    // Past the last circuit's block, and the first number after circuit 2's values.
    { text: codeOfNumber(7 * 107495424), problem: 4, message: 'Zu diesem Code gibt es keine Aufgabe.' },
    { text: codeOfNumber(107495424 + 6 ** 3 * 24 ** 2), problem: 5, message: 'Zu diesem Code gibt es keine Aufgabe: Er liegt hinter den Aufgaben seiner Schaltung.' },
];

test('module changes nothing for a text that names no exercise, and says why', async () => {
    const module = await recordingModule();
    load(module, ',', worked);
    module.exports.picture1_dblclick();
    module.exports.label1_click(0);
    const before = module.lines.length;
    for (const c of badCodes) {
        assert.equal(startCode(module, c.text), c.problem, c.text);
        assert.equal(output(module), c.message, c.text);
    }
    assert.equal(module.lines.length, before, 'no call to the window');
});

// The page's lecturer tools read a list of codes by the module's rule, which is the desktop's: a
// tab parts codes as a comma does, and spaces join the words of one code.
test('module reads a list of codes as the desktop does', async () => {
    const module = await recordingModule();
    const list = '042z cws\t36GF ZZN 0000-000';
    assert.equal(module.exports.choose_exercise_codes(writeText(module, list), 0), 0, output(module));
    module.exports.moodle_quiz(writeText(module, '.'), 0);
    const names = [...output(module).matchAll(/<name><text>([^<]*)<\/text><\/name>/g)]
        .map((match) => match[1]);
    assert.deepEqual(names, ['042Z-CWS', '36GF-ZZN', '0000-000']);
});

// Random exercises for sheets are drawn on the circuit asked for: circuit 4's codes lie in its
// block, which starts at 3 * 6^5 * 24^3, among its 6^5 * 24^2 exercises. A number no circuit has
// draws on circuit 1.
test('module draws the random exercises of a sheet on the circuit asked for', async () => {
    const module = await recordingModule();
    const alphabet = '0123456789ABCDEFGHJKMNPQRSTVWXYZ';
    const numberOf = (code) => [...code.replace('-', '').slice(0, 6)]
        .reduce((n, c) => n * 32 + alphabet.indexOf(c), 0);
    const block = 6 ** 5 * 24 ** 3;
    for (const [circuit, first, count] of [[4, 3 * block, 6 ** 5 * 24 ** 2], [0, 0, block]]) {
        assert.equal(module.exports.choose_random_exercises(5, 0, circuit), 0, output(module));
        module.exports.moodle_quiz(writeText(module, '.'), 0);
        const codes = [...output(module).matchAll(/<name><text>([0-9A-Z]{4}-[0-9A-Z]{3})/g)]
            .map((match) => match[1]);
        assert.equal(codes.length, 5);
        for (const code of codes) {
            assert.ok(numberOf(code) >= first && numberOf(code) < first + count, `${circuit}: ${code}`);
        }
    }
});

// After the load event on circuit 1, a new exercise on each other circuit makes the calls the
// replay tool makes for that circuit from its load on, with the draws left over.
const circuitDraws = [0.05, 0.61, 0.37, 0.93, 0.18, 0.74, 0.42, 0.29, 0.88, 0.11, 0.56, 0.67];
// The number of sources of each circuit, from the catalogue.
const sourceCounts = new Map([[2, 2], [3, 2], [4, 2], [5, 3], [6, 2], [7, 2]]);
for (const [circuit, sources] of sourceCounts) {
    test(`module starts an exercise on circuit ${circuit} as the replay tool does`, async () => {
        const module = await recordingModule();
        load(module, ',', [...worked, ...circuitDraws]);
        assert.equal(module.exports.circuit_number(), 1);
        module.lines.length = 0;
        assert.equal(module.exports.start_circuit(circuit), 0);
        assert.equal(module.exports.circuit_number(), circuit);
        // A circuit of two sources has no step for a third: its buttons are 0, 1 and the total.
        const events = ['dblclick', 'click:0', 'click:1', ...(sources === 3 ? ['click:2'] : []),
            'click:3'];
        for (const event of events) deliver(module, event);
        assert.equal(module.exports.scripted_draws_ran_dry(), 0, 'the case gives enough draws');
        // Every circuit's exercise has its code, which the module shows as the tool prints it.
        assert.deepEqual(module.lines, replayTranscript(process.env.REPLAY_PROGRAM, {
            separator: ',', draws: circuitDraws, events: ['load', ...events], circuit, codes: true,
        }));
    });
}

test('module refuses a circuit it does not know and keeps the exercise shown', async () => {
    const module = await recordingModule();
    assert.equal(module.exports.start_circuit(2), 1, 'before the load event');
    assert.equal(module.exports.circuit_number(), 0);
    load(module, ',', [...worked, ...circuitDraws]);
    assert.equal(module.exports.start_circuit(3), 0);
    const before = module.lines.length;
    for (const number of [0, -1, 8, 2 ** 31 - 1, -(2 ** 31)]) {
        assert.equal(module.exports.start_circuit(number), 1, String(number));
    }
    assert.equal(module.exports.circuit_number(), 3);
    assert.equal(module.lines.length, before, 'no call to the window');
});

test('module loads the circuit the page names, and circuit 1 for a number no circuit has', async () => {
    for (const [circuit, posed] of [[4, 4], [7, 7], [0, 1], [8, 1], [-3, 1]]) {
        const module = await recordingModule();
        module.exports.form_load(writeText(module, ','), 0, 0, circuit);
        assert.equal(module.exports.circuit_number(), posed, String(circuit));
    }
});
