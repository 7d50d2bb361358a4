// The circuit switch below the mode switch, in the browser BROWSER names (chromium or firefox):
// the keyboard alone reaches it by Tab and chooses by the arrow keys, and the window follows with
// the circuit's own controls; "Wiederholen" and a switch of the language keep the circuit, whose
// names the switch shows in the page's language; a choice that would lose the student's work asks
// first, and kept, nothing changes; on a phone the switch is a finger's target beside the mode
// switch and the window, overlapping neither. A code on another circuit, by the page's link or
// typed, shows that circuit with the code's values, and the switch shows it.
//
// Environment: BROWSER, PAGE_HTML (the page), PAGE_TABLES (its tables), REPLAY_PROGRAM
// (ueberlagerungssatz-replay).

import assert from 'node:assert/strict';
import { after, before, test } from './shard.mjs';

import { focusSettledOn, launchChromium, launchFirefox, openPage, pageUrl, zoomBrowser } from './browser.mjs';
import { replayTranscript } from './exercises.mjs';
import { readTables, tablesIn } from './tables.mjs';

const all = readTables();
const tables = tablesIn(all, 'de');
const inChromium = process.env.BROWSER === 'chromium';
const url = pageUrl(process.env.PAGE_HTML);

// The names as the desktop's text tables have them, for the circuits a test looks at.
const knownNames = {
    de: { 1: 'Stromquelle und zwei Spannungsquellen', 4: 'Kettenschaltung' },
    en: { 1: 'Current source and two voltage sources', 4: 'Ladder network' },
};

let launched;
before(async () => {
    launched = inChromium ? await launchChromium() : await launchFirefox();
});
after(async () => {
    await launched?.close();
});

// The controls circuit n lacks, by name: those whose place depends on the circuit and that its
// drawing places nowhere.
function absentOn(n) {
    const placed = new Set(tables.circuit.drawings[n - 1].places?.map(([slot]) => slot)
        ?? tables.circuit.placedSlots);
    return tables.circuit.placedSlots.filter((slot) => !placed.has(slot))
        .map((slot) => tables.controls.find((control) => control.slot === slot).name).sort();
}

// What the window shows of circuit n: the switch's choice, and a value by each of its resistors
// and sources, none by a component it lacks.
async function waitForCircuit(page, n) {
    const values = tables.circuit.placedSlots
        .map((slot) => tables.controls.find((control) => control.slot === slot).name)
        .filter((name) => /^cl[re]\(/.test(name));
    const absent = new Set(absentOn(n));
    await page.waitForFunction((wanted, shown) => {
        if (document.getElementById('circuit-choice')?.value !== wanted) return false;
        const now = [...document.querySelectorAll('[data-control^="clr("], [data-control^="cle("]')]
            .filter((e) => !e.hidden && e.textContent !== '').map((e) => e.dataset.control);
        return JSON.stringify(now.sort()) === JSON.stringify(shown);
    }, {}, String(n), values.filter((name) => !absent.has(name)).sort());
}

// The page with its introduction put away by the keyboard.
async function openIntroductionAway(options = {}) {
    const { page, errors } = await openPage(launched.browser, url, { width: 1280, height: 600, ...options });
    await page.waitForSelector('#circuit-choice');
    await page.focus('[data-control="Picture1"]');
    await page.keyboard.press('Enter');
    await focusSettledOn(page, '[data-control="Label1(0)"]');
    return { page, errors };
}

test('the keyboard alone reaches the circuit switch and chooses, and the window follows',
    async () => {
        assert.notDeepEqual(absentOn(2), [], 'circuit 2 lacks a component');
        const { page, errors } = await openIntroductionAway();
        await waitForCircuit(page, 1);
        await page.focus('input[name=mode]:checked');
        await page.keyboard.press('Tab');
        await focusSettledOn(page, '#circuit-choice');
        // The browser's own focus ring, where the keyboard is.
        assert.deepEqual(await page.$eval('#circuit-choice', (s) => ({
            visible: s.matches(':focus-visible'), ring: getComputedStyle(s).outlineStyle !== 'none',
        })), { visible: true, ring: true });
        for (const [key, n] of [['ArrowDown', 2], ['ArrowDown', 3], ['ArrowDown', 4], ['ArrowUp', 3]]) {
            await page.keyboard.press(key);
            await waitForCircuit(page, n);
            assert.equal(await page.evaluate(() => document.activeElement.id), 'circuit-choice', key);
        }
        assert.equal(await page.$('dialog'), null, 'nothing to lose, no question');
        // Circuit 4 again, through a whole demonstration and "Wiederholen".
        await page.keyboard.press('ArrowDown');
        await waitForCircuit(page, 4);
        const absent = new Set(absentOn(4));
        for (let index = 0; index < 4; ++index) {
            const button = `Label1(${index})`;
            if (absent.has(button)) continue;
            await page.waitForFunction((name) =>
                !document.querySelector(`[data-control="${name}"]`).disabled, {}, button);
            await page.click(`[data-control="${button}"]`);
        }
        await page.waitForFunction(() => !document.querySelector('[data-control="Label1(4)"]').disabled);
        await page.click('[data-control="Label1(4)"]');
        await page.waitForFunction(() => document.querySelector('[data-control="Label1(4)"]').disabled);
        await waitForCircuit(page, 4);
        assert.deepEqual(errors, []);
        await page.close();
    });

test('a circuit chosen while work would be lost asks first; kept, the work and the circuit stay',
    async () => {
        const { page, errors } = await openIntroductionAway();
        await page.click('input[name=mode][value="1"]');
        await page.waitForFunction(() => !document.querySelector('.practice-panel').hidden);
        await page.click('[data-control="Label1(0)"]');
        await page.waitForSelector('.source-choice');
        // A replacement chosen is work: the voltage source 1 is idle in step 1.
        await page.click('.source-choice[data-source="1"]');
        const sources = () => page.$$eval('.source-choice', (buttons) => buttons.map((b) => b.textContent));
        const chosen = await sources();
        await page.select('#circuit-choice', '3');
        await page.waitForSelector('dialog.discard-dialog[open]');
        assert.equal(await page.evaluate(() => document.activeElement.value), 'cancel');
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => !document.querySelector('dialog.discard-dialog'));
        await focusSettledOn(page, '#circuit-choice');
        await waitForCircuit(page, 1);
        assert.deepEqual(await sources(), chosen);

        await page.select('#circuit-choice', '3');
        await page.waitForSelector('dialog.discard-dialog[open]');
        await page.click('dialog.discard-dialog button[value="discard"]');
        await waitForCircuit(page, 3);
        assert.equal(await page.$$eval('.source-choice', (buttons) => buttons.length), 0);
        // The mode stays; the introduction stays away.
        assert.equal(await page.$eval('input[name=mode]:checked', (r) => r.value), '1');
        assert.equal(await page.$eval('.practice-panel', (p) => p.hidden), false);
        assert.equal(await page.$eval('[data-control="Picture1"]', (p) => p.hidden), true);
        assert.deepEqual(errors, []);
        await page.close();
    });

test('the switch names every circuit by its number and name in the page\'s language, and a '
    + 'switch of the language keeps the circuit', async () => {
    const { page, errors } = await openIntroductionAway();
    const shown = () => page.$eval('.circuit-switch', (box) => ({
        title: box.querySelector('label').textContent,
        labelled: box.querySelector('select').labels[0] === box.querySelector('label'),
        options: [...box.querySelectorAll('option')].map((o) => [o.value, o.textContent]),
    }));
    const wanted = (code) => ({
        title: { de: 'Schaltung', en: 'Circuit' }[code],
        labelled: true,
        options: tablesIn(all, code).circuit.names.map((name, i) => [String(i + 1), `${i + 1} ${name}`]),
    });
    for (const code of ['de', 'en']) {
        assert.equal(wanted(code).options.length, 7);
        for (const [n, name] of Object.entries(knownNames[code])) {
            assert.deepEqual(wanted(code).options[n - 1], [n, `${n} ${name}`]);
        }
    }
    assert.deepEqual(await shown(), wanted('de'));
    await page.select('#circuit-choice', '4');
    await waitForCircuit(page, 4);
    await page.focus('input[name=language]:checked');
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => document.documentElement.lang === 'en');
    assert.deepEqual(await shown(), wanted('en'));
    await waitForCircuit(page, 4);
    assert.deepEqual(errors, []);
    await page.close();
});

const overlap = (a, b) => a.left < b.right - 0.01 && b.left < a.right - 0.01
    && a.top < b.bottom - 0.01 && b.top < a.bottom - 0.01;

// On a phone held upright, at two device pixels a pixel and zoomed by the browser, in both modes:
// the select a finger's target within the page's width (zoomed, the page scrolls to it), its box
// clear of the mode switch's and the window's.
test('on a phone the circuit switch overlaps neither the mode switch nor the window', async () => {
    const { page, errors } = await openIntroductionAway({ width: 360, height: 740,
        deviceScaleFactor: 2, beforeLoad: (p) => p.setViewport({ width: 360, height: 740,
            deviceScaleFactor: 2, hasTouch: true, isMobile: true }) });
    const measure = () => page.evaluate(() => {
        const box = (selector) => {
            const r = document.querySelector(selector).getBoundingClientRect();
            return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
                height: r.height };
        };
        return { select: box('#circuit-choice'), circuitSwitch: box('.circuit-switch'),
            modeSwitch: box('.mode-switch'), window: box('#form1'),
            width: document.documentElement.scrollWidth };
    });
    const assertApart = (now, where) => {
        assert.ok(now.select.width >= 24 - 0.01 && now.select.height >= 24 - 0.01,
            `the select ${where}: ${now.select.width} x ${now.select.height}`);
        assert.ok(now.circuitSwitch.left >= -0.01 && now.circuitSwitch.right <= now.width + 0.01,
            `the switch within the width ${where}: ${JSON.stringify(now.circuitSwitch)}`);
        assert.ok(!overlap(now.circuitSwitch, now.modeSwitch), `apart from the mode switch ${where}`);
        assert.ok(!overlap(now.circuitSwitch, now.window), `apart from the window ${where}`);
    };
    assertApart(await measure(), 'in the demonstration');
    await page.$eval('input[name=mode][value="1"]', (r) => r.click());
    await page.waitForFunction(() => !document.querySelector('.practice-panel').hidden);
    assertApart(await measure(), 'in the self-check mode');
    await zoomBrowser(page, 1.5);
    assertApart(await measure(), 'zoomed by the browser');
    assert.deepEqual(errors, []);
    await page.close();
});

// An exercise on circuit 4, the ladder of five resistors and the voltage sources 1 and 2: its E6
// positions and source values, their captions, and its code's number worked out by hand: circuit
// N's block starts at (N - 1) * 6^5 * 24^3; in it the E6 positions are base-6 digits, R0 first,
// times 24 to the power of the circuit's sources, plus each source's value - 1 as a base-24 digit.
const kE6 = [1, 1.5, 2.2, 3.3, 4.7, 6.8];
const ladder = { positions: [1, 3, 0, 5, 2], sources: [7, 19] };
const ladderCaptions = [
    ...ladder.positions.map((k, i) => [`clr(${i})`, `${String(kE6[k]).replace('.', ',')} kOhm`]),
    ['cle(1)', `${ladder.sources[0]} V`], ['cle(2)', `${ladder.sources[1]} V`]];
const ladderNumber = 3 * 6 ** 5 * 24 ** 3
    + ladder.positions.reduce((n, k) => n * 6 + k, 0) * 24 ** 2
    + ladder.sources.reduce((n, e) => n * 24 + (e - 1), 0);

// The code's check character is the replay tool's: the exercise drawn on circuit 4 with the
// draws in the middle of those values' intervals, its code's first six characters the number in
// base 32.
function ladderCode() {
    const draws = [...ladder.positions.map((k) => (k + 0.5) / 6),
        ...ladder.sources.map((e) => (e - 0.5) / 24)];
    const line = replayTranscript(process.env.REPLAY_PROGRAM,
        { separator: ',', draws, events: ['load'], codes: true, circuit: 4 })
        .find((l) => l.startsWith('Code '));
    const code = line.slice('Code '.length);
    const alphabet = '0123456789ABCDEFGHJKMNPQRSTVWXYZ';
    let digits = '';
    for (let n = ladderNumber, i = 0; i < 6; ++i, n = Math.floor(n / 32)) digits = alphabet[n % 32] + digits;
    assert.equal(code.replace('-', '').slice(0, 6), digits, `${code} names the number ${ladderNumber}`);
    return code;
}

async function assertLadder(page, code) {
    await waitForCircuit(page, 4);
    const shown = await page.$$eval('[data-control^="clr("], [data-control^="cle("]', (elements) =>
        elements.filter((e) => !e.hidden).map((e) => [e.dataset.control, e.textContent]));
    assert.deepEqual(shown.sort(), [...ladderCaptions].sort());
    assert.equal(await page.$eval('.lecturer-code', (c) => c.textContent), code);
}

test('the page\'s link to a code on circuit 4 opens on circuit 4 with the code\'s values', async () => {
    const code = ladderCode();
    // Circuit 4 has no current source, whose value the load is otherwise told by.
    const { page, errors } = await openPage(launched.browser, `${url}#aufgabe=${code}`,
        { width: 1280, height: 600, wait: false });
    await assertLadder(page, code);
    assert.equal(await page.$('.lecturer-banner'), null, 'no message on the link');
    assert.deepEqual(errors, []);
    await page.close();
});

test('a code on circuit 4 typed on circuit 1 shows circuit 4 with the code\'s values', async () => {
    const code = ladderCode();
    const { page, errors } = await openIntroductionAway();
    await waitForCircuit(page, 1);
    await page.type('#lecturer-code-input', code);
    await page.keyboard.press('Enter');
    await assertLadder(page, code);
    // The introduction stays away, as after "Wiederholen".
    assert.equal(await page.$eval('[data-control="Picture1"]', (p) => p.hidden), true);
    assert.deepEqual(errors, []);
    await page.close();
});
