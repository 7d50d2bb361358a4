// The circuit switch below the mode switch, in the browser BROWSER names (chromium or firefox):
// the keyboard alone reaches it by Tab and chooses by the arrow keys, and the window follows with
// the circuit's own controls; "Wiederholen" and a switch of the language keep the circuit, whose
// names the switch shows in the page's language; a choice that would lose the student's work asks
// first, and kept, nothing changes; on a phone the switch is a finger's target beside the mode
// switch and the window, overlapping neither.
//
// Environment: BROWSER, PAGE_HTML (the page), PAGE_TABLES (its tables).

import assert from 'node:assert/strict';
import { after, before, test } from './shard.mjs';

import { focusSettledOn, launchChromium, launchFirefox, openPage, pageUrl, zoomBrowser } from './browser.mjs';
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
        if (document.getElementById('circuit-choice').value !== wanted) return false;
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
