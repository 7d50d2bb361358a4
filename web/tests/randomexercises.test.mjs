// A thousand random exercises on every circuit through the WebAssembly module's demonstration,
// without a page: every cell of every row shows the current of a nodal analysis written here from
// the circuits' catalogue, sharing nothing with the program's netlists or solver. The exercises
// are those of tests/randomexercises_test.cpp: the same generator, seeds and rule.
//
// Environment: MODULE_WASM (the module), PAGE_TABLES (the tables, for the control names).

import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { germanTables } from './tables.mjs';

const kExercises = 1000;
const kE6 = [1.0, 1.5, 2.2, 3.3, 4.7, 6.8];
const kTotalRow = 3;

// The catalogue. G is the lower wire; [kind, index, from, to]: a voltage source has its + at
// from, a current source drives its current from from to to. Asked: [resistor, from, to], the
// current through the resistor counted positive from from to to.
const R = 'R';
const I = 'I';
const U = 'U';
const kCatalogue = new Map([
    [2, {
        elements: [[U, 1, 'a', 'G'], [R, 0, 'a', 'K'], [R, 1, 'G', 'K'], [U, 2, 'c', 'G'],
            [R, 2, 'c', 'K']],
        asked: [[0, 'a', 'K'], [2, 'c', 'K'], [1, 'G', 'K']],
    }],
    [3, {
        elements: [[U, 1, 'a', 'G'], [R, 0, 'a', 'K'], [R, 1, 'G', 'K'], [I, 0, 'G', 'c'],
            [R, 2, 'c', 'K']],
        asked: [[0, 'a', 'K'], [2, 'c', 'K'], [1, 'G', 'K']],
    }],
    [4, {
        elements: [[U, 1, 'a', 'G'], [R, 0, 'a', 'A'], [R, 1, 'A', 'G'], [R, 2, 'A', 'B'],
            [R, 3, 'B', 'G'], [U, 2, 'c', 'G'], [R, 4, 'c', 'B']],
        asked: [[0, 'a', 'A'], [2, 'A', 'B'], [4, 'c', 'B']],
    }],
    [5, {
        elements: [[U, 1, 'a', 'G'], [R, 0, 'a', 'K'], [R, 1, 'G', 'K'], [I, 0, 'G', 'd'],
            [R, 3, 'd', 'K'], [U, 2, 'c', 'G'], [R, 2, 'c', 'K']],
        asked: [[0, 'a', 'K'], [2, 'c', 'K'], [1, 'G', 'K']],
    }],
    [6, {
        elements: [[U, 1, 'A', 'G'], [R, 0, 'A', 'G'], [R, 1, 'A', 'B'], [R, 2, 'B', 'G'],
            [I, 0, 'G', 'B']],
        asked: [[0, 'A', 'G'], [1, 'A', 'B'], [2, 'B', 'G']],
    }],
    [7, {
        elements: [[I, 0, 'G', 'A'], [R, 0, 'A', 'G'], [U, 1, 'm', 'A'], [R, 1, 'm', 'B'],
            [R, 2, 'B', 'G']],
        asked: [[0, 'A', 'G'], [1, 'm', 'B'], [2, 'B', 'G']],
    }],
]);

const resistorsOf = (net) => net.elements.filter(([kind]) => kind === R)
    .map(([, index]) => index).sort((a, b) => a - b);
// The sources in the order of their steps: Iq, Uq1, Uq2.
const stepsOf = (net) => net.elements.filter(([kind]) => kind !== R)
    .map(([, index]) => index).sort((a, b) => a - b);

// x for A·x = b by Gaussian elimination with partial pivoting.
function solveLinear(a, b) {
    const n = b.length;
    for (let col = 0; col < n; ++col) {
        let pivot = col;
        for (let row = col + 1; row < n; ++row) {
            if (Math.abs(a[row][col]) > Math.abs(a[pivot][col])) pivot = row;
        }
        [a[col], a[pivot]] = [a[pivot], a[col]];
        [b[col], b[pivot]] = [b[pivot], b[col]];
        for (let row = col + 1; row < n; ++row) {
            const factor = a[row][col] / a[col][col];
            for (let k = col; k < n; ++k) a[row][k] -= factor * a[col][k];
            b[row] -= factor * b[col];
        }
    }
    const x = new Array(n).fill(0);
    for (let row = n - 1; row >= 0; --row) {
        let sum = b[row];
        for (let k = row + 1; k < n; ++k) sum -= a[row][k] * x[k];
        x[row] = sum / a[row][row];
    }
    return x;
}

// Modified nodal analysis with only the acting sources on: an idle voltage source stays as 0 V
// (a short circuit), an idle current source is left out (an open circuit). Unknowns: every
// node's voltage but G's, then every voltage source's current. Resistances in kOhm, sources in mA
// and V, currents in mA.
function analyse(net, resistances, sources, acting) {
    const nodes = [...new Set(net.elements.flatMap(([, , from, to]) => [from, to]))]
        .filter((node) => node !== 'G');
    const place = (node) => nodes.indexOf(node); // -1 for G
    const size = nodes.length + net.elements.filter(([kind]) => kind === U).length;
    const a = Array.from({ length: size }, () => new Array(size).fill(0));
    const b = new Array(size).fill(0);
    let next = nodes.length;
    for (const [kind, index, from, to] of net.elements) {
        const p = place(from);
        const q = place(to);
        if (kind === R) {
            const g = 1 / resistances[index];
            if (p >= 0) a[p][p] += g;
            if (q >= 0) a[q][q] += g;
            if (p >= 0 && q >= 0) {
                a[p][q] -= g;
                a[q][p] -= g;
            }
        } else if (kind === I) {
            if (!acting.includes(index)) continue;
            if (p >= 0) b[p] -= sources[index];
            if (q >= 0) b[q] += sources[index];
        } else {
            // Its current leaves from through the source's branch; V(from) − V(to) = E.
            const j = next++;
            if (p >= 0) {
                a[p][j] += 1;
                a[j][p] += 1;
            }
            if (q >= 0) {
                a[q][j] -= 1;
                a[j][q] -= 1;
            }
            b[j] = acting.includes(index) ? sources[index] : 0;
        }
    }
    const x = solveLinear(a, b);
    const voltage = (node) => (place(node) < 0 ? 0 : x[place(node)]);
    return net.asked.map(([resistor, from, to]) =>
        (voltage(from) - voltage(to)) / resistances[resistor]);
}

// The rows of the demonstration: one per step, then the total with every source on.
function expectedRows(net, resistances, sources) {
    const steps = stepsOf(net);
    return [...steps.map((source) => analyse(net, resistances, sources, [source])),
        analyse(net, resistances, sources, steps)];
}

// The 32-bit Mersenne Twister (MT19937), as C++'s std::mt19937.
function mersenneTwister(seed) {
    const state = new Uint32Array(624);
    state[0] = seed >>> 0;
    for (let i = 1; i < 624; ++i) {
        const previous = state[i - 1] ^ (state[i - 1] >>> 30);
        state[i] = (Math.imul(1812433253, previous) + i) >>> 0;
    }
    let index = 624;
    return () => {
        if (index === 624) {
            for (let i = 0; i < 624; ++i) {
                const y = (state[i] & 0x80000000) | (state[(i + 1) % 624] & 0x7fffffff);
                state[i] = state[(i + 397) % 624] ^ (y >>> 1) ^ (y & 1 ? 0x9908b0df : 0);
            }
            index = 0;
        }
        let y = state[index++];
        y ^= y >>> 11;
        y ^= (y << 7) & 0x9d2c5680;
        y ^= (y << 15) & 0xefc60000;
        y ^= y >>> 18;
        return y >>> 0;
    };
}

test('the generator is the Mersenne Twister of C++', () => {
    // std::mt19937 with its default seed 5489 gives 3499211612 first; with circuit 2's seed, these.
    assert.equal(mersenneTwister(5489)(), 3499211612);
    const circuit2 = mersenneTwister(20270107);
    assert.deepEqual([circuit2(), circuit2(), circuit2()], [279053906, 823950853, 1022756654]);
});

// The exercises of a circuit: the draws, and the values that follow from them by the rule E6
// position floor(d·6) per resistor in index order, then floor(d·24) + 1 per source in step order.
function* randomExercises(circuit, net) {
    const next = mersenneTwister(20270105 + circuit);
    for (let n = 0; n < kExercises; ++n) {
        const draws = [];
        const draw = () => {
            draws.push(next() / 4294967296);
            return draws.at(-1);
        };
        const resistances = new Array(5).fill(0);
        const sources = new Array(3).fill(0);
        for (const r of resistorsOf(net)) resistances[r] = kE6[Math.floor(draw() * 6)];
        for (const s of stepsOf(net)) sources[s] = Math.floor(draw() * 24) + 1;
        yield { draws, resistances, sources };
    }
}

function twoDecimals(value) {
    const shown = value.toFixed(2);
    return (shown === '-0.00' ? '0.00' : shown).replace('.', ',');
}

// Two decimals, the German comma, no "-0,00"; within 1e-9 of a half hundredth either neighbour.
const shownForms = (value) => [...new Set([twoDecimals(value - 1e-9), twoDecimals(value + 1e-9)])];

// The module over a page that keeps only each control's caption.
async function captionModule() {
    const wasm = fs.readFileSync(process.env.MODULE_WASM);
    const captions = new Map();
    let memory;
    const ignore = () => {};
    const page = {
        set_caption: (slot, pointer, length) => captions.set(slot,
            new TextDecoder().decode(new Uint8Array(memory.buffer, pointer, length))),
        clock_now: () => 0,
    };
    const imports = WebAssembly.Module.imports(new WebAssembly.Module(wasm));
    for (const { name } of imports) page[name] ??= ignore;
    const { instance } = await WebAssembly.instantiate(wasm, { page });
    instance.exports._initialize();
    memory = instance.exports.memory;
    return { exports: instance.exports, memory: () => memory, captions };
}

function loadExercise(module, draws, circuit) {
    const { exports } = module;
    new Float64Array(module.memory().buffer, exports.input_buffer(), draws.length).set(draws);
    exports.use_scripted_draws(draws.length);
    const separator = new TextEncoder().encode(',');
    const pointer = exports.text_input(separator.length);
    new Uint8Array(module.memory().buffer, pointer, separator.length).set(separator);
    module.captions.clear();
    exports.form_load(separator.length, 0, 0, circuit);
}

const tables = germanTables();
const slotOfName = new Map(tables.controls.map((control) => [control.name, control.slot]));
const columns = ['cli1', 'cli2', 'cli3'];

for (const [circuit, net] of kCatalogue) {
    test(`the module's demonstration on circuit ${circuit} shows a nodal analysis's currents`,
        async () => {
            const module = await captionModule();
            const rows = [...stepsOf(net).keys(), kTotalRow];
            let n = 0;
            for (const exercise of randomExercises(circuit, net)) {
                loadExercise(module, exercise.draws, circuit);
                module.exports.picture1_dblclick();
                for (const row of rows) module.exports.label1_click(row);
                assert.equal(module.exports.scripted_draws_ran_dry(), 0);
                const expected = expectedRows(net, exercise.resistances, exercise.sources);
                rows.forEach((row, i) => columns.forEach((column, c) => {
                    const shown = module.captions.get(slotOfName.get(`${column}(${row})`));
                    const forms = shownForms(expected[i][c]);
                    assert.ok(forms.includes(shown), `circuit ${circuit}, exercise ${n}, row `
                        + `${row}, I${c + 1}: shows ${shown}, the analysis gives ${expected[i][c]}`);
                }));
                // A circuit of two sources leaves the third step's row empty.
                if (rows.length === 3) {
                    for (const column of columns)
                        assert.equal(module.captions.get(slotOfName.get(`${column}(2)`)) ?? '', '');
                }
                ++n;
            }
            assert.equal(n, kExercises);
        });
}
