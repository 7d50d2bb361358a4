// What the web edition's tests share: scripted draws, and what the desktop's logic does with them
// according to the replay tool.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';

// The uniform draws that make a new exercise come out with the given values: E6 positions k
// (0..5, for 1.0 .. 6.8 kOhm) for R0..R4, then source values 1..24 for E0..E2. Each draw sits in
// the middle of its interval.
export function drawsFor(e6Positions, sourceValues) {
    return [...e6Positions.map((k) => (k + 0.5) / 6), ...sourceValues.map((e) => (e - 0.5) / 24)];
}

// The replay tool's transcript for the events, one string per call; with practice, in the
// self-check mode from the load on, and the check's Verdict lines too; with codes, a line
// "Code XXXX-XXX" after the calls of each new exercise; in the language of its code, German
// without one; on circuit 1 unless told. Without draws, the clock draws.
export function replayTranscript(program,
    { separator, draws, events, practice = false, codes = false, language = null, circuit = 1 }) {
    const out = execFileSync(program, ['--decimal-separator', separator,
        ...(language ? ['--language', language] : []), '--circuit', String(circuit),
        ...(draws ? ['--draws', draws.join(',')] : []), ...(practice ? ['--practice'] : []),
        ...(codes ? ['--codes'] : []), ...events],
    { encoding: 'utf8' });
    return out.split('\n').filter((line) => line !== '');
}

// A transcript line taken apart: SetCaption cli2(0) "-2,59" gives
// { call: 'SetCaption', control: 'cli2(0)', value: '-2,59' }; flags become booleans.
export function parseTranscriptLine(line) {
    const [, call, control, rest] = line.match(/^(\w+) (\S+) (.*)$/);
    if (call !== 'SetCaption') return { call, control, value: rest === 'true' };
    const value = rest.slice(1, -1).replace(/\\(.)/g, (_, c) => (c === 'r' ? '\r' : c));
    return { call, control, value };
}

// What the page's window shows: each control's text, whether it is enabled and whether it is
// rendered.
export async function shownStates(page) {
    return page.$$eval('[data-control]', (elements) => elements.map((e) => ({
        name: e.dataset.control,
        text: e.textContent,
        enabled: !e.disabled,
        rendered: getComputedStyle(e).display !== 'none',
    })));
}

// The states of all controls after the replay tool's calls, from their initial states in the
// tables of the window's language (tables.mjs); the self-check mode's calls change none.
export function expectedStates(tables, transcript) {
    const states = new Map(tables.controls.map((c) => [c.name, {
        caption: c.caption, enabled: c.enabled, visible: c.visible }]));
    for (const line of transcript) {
        if (!/^Set(Caption|Enabled|Visible) /.test(line)) continue;
        const { call, control, value } = parseTranscriptLine(line);
        const state = states.get(control);
        if (call === 'SetCaption') state.caption = value;
        else if (call === 'SetEnabled') state.enabled = value;
        else state.visible = value;
    }
    return states;
}

export function assertShows(tables, shown, expected, after) {
    assert.equal(shown.length, tables.controls.length, 'one element per control');
    const controlNamed = new Map(tables.controls.map((control) => [control.name, control]));
    for (const element of shown) {
        const want = expected.get(element.name);
        const where = `${element.name} after ${after}`;
        if (controlNamed.get(element.name).style) {
            assert.equal(element.text, want.caption.replace(/\r/g, '\n'), where);
        }
        assert.equal(element.enabled, want.enabled, `enabled: ${where}`);
        assert.equal(element.rendered, want.visible, `rendered: ${where}`);
    }
}

// The code of an exercise, worked out here from the rule that defines it, not by the program:
// the exercise's number n from the E6 positions and the source values, n in base 32 in six
// characters, then a check character x·d0 + x²·d1 + … + x⁶·d5 in GF(32), the field of 32
// elements with the reduction polynomial x⁵ + x² + 1, where addition is exclusive or; shown
// XXXX-XXX.
const kCodeAlphabet = '0123456789ABCDEFGHJKMNPQRSTVWXYZ';

function fieldProduct(a, b) {
    let product = 0;
    for (; b; b >>= 1) {
        if (b & 1) product ^= a;
        a <<= 1;
        if (a & 32) a ^= 0b100101;
    }
    return product;
}

export function codeOfNumber(number) {
    const digits = [];
    for (let i = 0, n = number; i < 6; ++i, n = Math.floor(n / 32)) digits.unshift(n % 32);
    let weight = 1;
    const check = digits.reduce((sum, d) => {
        weight = fieldProduct(weight, 2);
        return sum ^ fieldProduct(weight, d);
    }, 0);
    const characters = [...digits, check].map((d) => kCodeAlphabet[d]).join('');
    return `${characters.slice(0, 4)}-${characters.slice(4)}`;
}

export function codeOf(e6Positions, sourceValues) {
    const [e0, e1, e2] = sourceValues;
    const resistances = e6Positions.reduce((n, k) => n * 6 + k, 0);
    return codeOfNumber(resistances * 13824 + (e0 - 1) * 576 + (e1 - 1) * 24 + (e2 - 1));
}
