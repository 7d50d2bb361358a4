// A whole self-check exercise on each circuit after the first, in the browser BROWSER names
// (chromium or firefox): by the keyboard alone on a desktop's page, and in Chromium by a finger's
// taps on a phone's, from the mode switch on: the exercise of a code typed into the code field,
// each step's idle sources replaced rightly and checked, its row typed and checked, then the
// total's, until "Wiederholen" is left. The answers are what the replay tool's demonstration of
// the same exercise shows: the walk is what is tested, not the numbers.
//
// Environment: BROWSER, PAGE_HTML (the page), PAGE_TABLES (its tables), REPLAY_PROGRAM
// (ueberlagerungssatz-replay).

import assert from 'node:assert/strict';
import { after, before, test } from './shard.mjs';

import { focusSettledOn, launchChromium, launchFirefox, openPage, pageUrl } from './browser.mjs';
import { parseTranscriptLine, replayTranscript } from './exercises.mjs';
import { germanTables } from './tables.mjs';

const tables = germanTables();
const inChromium = process.env.BROWSER === 'chromium';
const draws = [0.05, 0.61, 0.37, 0.93, 0.18, 0.74, 0.42, 0.29];
const check = tables.practice.check;

let launched;
before(async () => {
    launched = inChromium ? await launchChromium() : await launchFirefox();
});
after(async () => {
    await launched?.close();
});

// The step buttons circuit n shows, the steps' then the total's, from its drawing's places.
function stepButtonsOf(n) {
    const placed = new Set(tables.circuit.drawings[n - 1].places.map(([slot]) => slot));
    return [0, 1, 2, 3].filter((index) => {
        const control = tables.controls.find((c) => c.name === `Label1(${index})`);
        return !tables.circuit.placedSlots.includes(control.slot) || placed.has(control.slot);
    });
}

// The exercise the replay tool demonstrates on circuit n: its code, and each row's three currents
// as the table shows them at the end.
function demonstrated(n) {
    const events = ['load', 'dblclick', ...stepButtonsOf(n).map((index) => `click:${index}`)];
    const lines = replayTranscript(process.env.REPLAY_PROGRAM,
        { separator: ',', draws, events, circuit: n, codes: true });
    const code = lines.find((line) => line.startsWith('Code ')).slice('Code '.length);
    const captions = new Map();
    for (const line of lines.filter((l) => l.startsWith('SetCaption cli'))) {
        const { control, value } = parseTranscriptLine(line);
        captions.set(control, value);
    }
    const row = (index) => [1, 2, 3].map((column) => captions.get(`cli${column}(${index})`));
    return { code, rows: new Map(stepButtonsOf(n).map((index) => [index, row(index)])) };
}

// The voltage sources become short circuits, one press; the current source an open circuit, two.
const pressesFor = (source) => (source === 0 ? 2 : 1);

const cellsOf = (page, index) => page.$$eval([1, 2, 3].map((column) =>
    `[data-control="cli${column}(${index})"]`).join(','), (cells) => cells.map((c) => c.textContent));

// ---- By the keyboard alone

// Tab, or Shift+Tab, until the keyboard is on what the selector names. Neither goes past the end
// of the page: from there the browser's own bar takes the keyboard, and Firefox presses no button
// by Enter until the page has it back.
async function pressTabUntil(page, selector, { backwards = false } = {}) {
    for (let i = 0; i < 40; ++i) {
        if (await page.evaluate((s) => document.activeElement?.matches(s), selector)) return;
        if (backwards) await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        if (backwards) await page.keyboard.up('Shift');
    }
    assert.fail(`Tab never reached ${selector}`);
}

async function keyboardWalk(n) {
    const { code, rows } = demonstrated(n);
    const { page, errors } = await openPage(launched.browser,
        `${pageUrl(process.env.PAGE_HTML)}#schaltung=${n}`, { width: 1280, height: 700, wait: false });
    // The introduction has the keyboard from the start.
    await page.waitForSelector('#circuit-choice');
    await focusSettledOn(page, '[data-control="Picture1"]');
    await page.keyboard.press('Enter');
    await focusSettledOn(page, '[data-control="Label1(0)"]');
    await pressTabUntil(page, 'input[name=mode]:checked');
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => !document.querySelector('.practice-panel').hidden);
    await pressTabUntil(page, '#lecturer-code-input');
    await page.keyboard.type(code);
    await page.keyboard.press('Enter');
    await page.waitForFunction((c) => document.querySelector('.lecturer-code').textContent === c, {}, code);
    for (const [index, currents] of rows) {
        const button = `[data-control="Label1(${index})"]`;
        await page.waitForFunction((s) => !document.querySelector(s).disabled, {}, button);
        // Back from the code field or the panel's buttons.
        await pressTabUntil(page, button, { backwards: true });
        await page.keyboard.press('Enter');
        if (index !== 3) {
            // The first idle source has the keyboard; Tab goes on to the next, past the acting one.
            await focusSettledOn(page, '.source-choice');
            const idle = await page.$$eval('.source-choice', (all) =>
                all.filter((b) => b.tabIndex === 0).map((b) => Number(b.dataset.source)));
            assert.ok(idle.length >= 1, `step ${index + 1} replaces a source`);
            for (const [i, source] of idle.entries()) {
                if (i > 0) await page.keyboard.press('Tab');
                assert.equal(await page.evaluate(() => Number(document.activeElement.dataset.source)), source);
                for (let p = 0; p < pressesFor(source); ++p) await page.keyboard.press(' ');
            }
            await pressTabUntil(page, `.practice-buttons button:nth-child(1)`);
            await page.keyboard.press('Enter');
        }
        // Right, the replacement opens the row, whose first field takes the keyboard.
        await focusSettledOn(page, '.answer-field');
        for (const [i, current] of currents.entries()) {
            if (i > 0) await page.keyboard.press('Tab');
            await page.keyboard.type(current);
        }
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.textContent), check);
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.querySelectorAll('.answer-field').length === 0);
        assert.deepEqual(await cellsOf(page, index), currents, `row ${index} right`);
    }
    await finished(page, errors);
}

// Done: "Wiederholen" is the one step button left, and nothing the student did would be lost.
async function finished(page, errors) {
    await page.waitForFunction(() => !document.querySelector('[data-control="Label1(4)"]').disabled);
    assert.deepEqual(await page.$$eval('.step-button', (buttons) => buttons
        .filter((b) => !b.hidden && !b.disabled).map((b) => b.dataset.control)), ['Label1(4)']);
    assert.equal(await page.evaluate(() => document.querySelector('dialog')), null);
    assert.deepEqual(errors, []);
    await page.close();
}

// ---- By touch on a phone

// A tap in the middle of the index-th element the selector matches, scrolled to it first; done
// once the browser has made the tap a click, before which keys typed would go nowhere.
async function tap(page, selector, index = 0) {
    const [x, y] = await page.$$eval(selector, (all, i) => {
        all[i].scrollIntoView({ block: 'center' });
        window.tapClicked = false;
        document.addEventListener('click', () => { window.tapClicked = true; },
            { capture: true, once: true });
        const r = all[i].getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];
    }, index);
    await page.touchscreen.tap(x, y);
    await page.waitForFunction(() => window.tapClicked);
}

async function touchWalk(n) {
    const { code, rows } = demonstrated(n);
    const size = { width: 360, height: 740, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
    const { page, errors } = await openPage(launched.browser,
        `${pageUrl(process.env.PAGE_HTML)}#schaltung=${n}`,
        { ...size, wait: false, beforeLoad: (p) => p.setViewport(size) });
    await page.waitForSelector('#circuit-choice');
    // A double tap on the introduction: two taps within half a second. On a busy machine a pair
    // may come further apart, and then the walk taps again, as a student would, until it goes.
    const [x, y] = await page.$eval('[data-control="Picture1"]', (e) => {
        const r = e.getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];
    });
    for (let taps = 0; taps < 12; ++taps) {
        if (await page.$eval('[data-control="Picture1"]', (e) => e.hidden)) break;
        await page.touchscreen.tap(x, y);
    }
    await page.waitForFunction(() => document.querySelector('[data-control="Picture1"]').hidden);
    await tap(page, 'input[name=mode][value="1"]');
    await page.waitForFunction(() => !document.querySelector('.practice-panel').hidden);
    await tap(page, '#lecturer-code-input');
    await page.keyboard.type(code);
    await tap(page, '.lecturer-from-code button[type="submit"]');
    await page.waitForFunction((c) => document.querySelector('.lecturer-code').textContent === c, {}, code);
    for (const [index, currents] of rows) {
        const button = `[data-control="Label1(${index})"]`;
        await page.waitForFunction((s) => !document.querySelector(s).disabled, {}, button);
        await tap(page, button);
        if (index !== 3) {
            await page.waitForSelector('.source-choice');
            const idle = await page.$$eval('.source-choice', (all) =>
                all.filter((b) => b.tabIndex === 0).map((b) => Number(b.dataset.source)));
            for (const source of idle) {
                for (let p = 0; p < pressesFor(source); ++p) await tap(page, `.source-choice[data-source="${source}"]`);
            }
            await tap(page, '.practice-buttons button:nth-child(1)');
        }
        await page.waitForFunction(() => document.querySelectorAll('.answer-field').length === 3);
        for (const [i, current] of currents.entries()) {
            await tap(page, '.answer-field', i);
            // As a phone's own keyboard puts its text in.
            await page.keyboard.sendCharacter(current);
        }
        await tap(page, '.practice-buttons button:nth-child(1)');
        await page.waitForFunction(() => document.querySelectorAll('.answer-field').length === 0);
        assert.deepEqual(await cellsOf(page, index), currents, `row ${index} right`);
    }
    await finished(page, errors);
}

for (const n of [2, 3, 4, 5, 6, 7]) {
    test(`circuit ${n}: a whole self-check exercise by the keyboard alone`, () => keyboardWalk(n));
    if (inChromium) test(`circuit ${n}: a whole self-check exercise by touch on a phone`, () => touchWalk(n));
}
