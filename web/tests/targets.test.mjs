// The self-check mode at the sizes of phones, tablets and desktops, upright and turned, in the
// browser BROWSER names (chromium or firefox): in step 1's replacement of the sources and in its
// row of answers every answer field, button, radio button, source to replace and the circuit
// switch is a target of at least 24 x 24 CSS pixels (WCAG 2.2, 2.5.8) that no other overlaps, and
// the feedback and the worked solution read at 14 pixels at least; the window stays in the
// viewport, beside or above the panel, and the page scrolls only up and down. And the answer
// fields ask for the whole keyboard, which has a minus sign, and keep the text as typed.
//
// Environment: BROWSER, PAGE_HTML (the page), PAGE_TABLES (its tables).

import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, test } from './shard.mjs';

import { axeViolations, focusSettledOn, launchChromium, launchFirefox, openPage, pageUrl } from './browser.mjs';
import { drawsFor } from './exercises.mjs';
import { germanTables } from './tables.mjs';

const tables = germanTables();
const words = tables.practice;
// The worked example for the demonstration the page starts in and for the new exercise that the
// switch to "Selbst rechnen" draws.
const worked = drawsFor([0, 1, 2, 3, 4], [12, 10, 5]);
const url = pageUrl(process.env.PAGE_HTML, [...worked, ...worked]);
const inChromium = process.env.BROWSER === 'chromium';

// CSS pixels (WCAG 2.2, 2.5.8), and the least size of the panel's text.
const kTarget = 24;
const kText = 14;

let browser;
before(async () => {
    browser = inChromium ? await launchChromium() : await launchFirefox();
});
after(async () => {
    await browser?.close();
});

const nextFrame = (page) => page.evaluate(() => new Promise(requestAnimationFrame));

// A click in the middle of the control, the index-th the selector matches.
async function clickAt(page, selector, index = 0) {
    const [x, y] = await page.$$eval(selector, (all, i) => {
        const r = all[i].getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];
    }, index);
    await page.mouse.click(x, y);
    await nextFrame(page);
}

// The page in "Selbst rechnen", chosen by the keyboard as the switch may stand in the strip of
// tools below the window.
async function practicePage(width, height, deviceScaleFactor = 1) {
    const { page, errors } = await openPage(browser.browser, url, { width, height, deviceScaleFactor });
    await page.waitForSelector('#beside-window fieldset');
    await page.focus('[data-control="Picture1"]');
    await page.keyboard.press('Enter');
    await focusSettledOn(page, '[data-control="Label1(0)"]');
    await page.focus('input[name=mode][value="0"]');
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => !document.querySelector('.practice-panel').hidden);
    await nextFrame(page);
    return { page, errors };
}

// Every target shown, with its box in CSS pixels; the panel's text with its size as shown, its
// computed size times the zoom of what holds it; and the boxes of the window and the column.
async function measure(page) {
    return page.evaluate(() => {
        const box = (e) => {
            const r = e.getBoundingClientRect();
            return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
                height: r.height };
        };
        const shown = (e) => e.getClientRects().length > 0;
        const name = (e) => e.dataset.control ?? (e.dataset.source && `source ${e.dataset.source}`)
            ?? (e.type === 'radio' ? `radio ${e.value}` : null) ?? (e.tagName === 'SELECT' ? e.id : null)
            ?? e.getAttribute('aria-label') ?? e.textContent;
        const targets = [...document.querySelectorAll(['#form1 .step-button', '.source-choice',
            '.answer-field', '#beside-window button', '#beside-window input[type="radio"]',
            '#circuit-choice'].join(','))]
            .filter(shown).map((e) => ({ name: name(e), ...box(e) }));
        const zoomOf = (e) => {
            let zoom = 1;
            for (let a = e; a; a = a.parentElement) {
                const transform = getComputedStyle(a).transform;
                if (transform !== 'none') zoom *= new DOMMatrix(transform).a;
            }
            return zoom;
        };
        const text = [...document.querySelectorAll('.feedback p, .worked-solution p')].map((p) => ({
            text: p.textContent.slice(0, 30),
            size: parseFloat(getComputedStyle(p).fontSize) * zoomOf(p),
        }));
        const hint = document.getElementById('turn-device');
        const strip = box(document.getElementById('lecturer'));
        return { targets, text, window: box(document.getElementById('form1')),
            column: box(document.getElementById('beside-window')),
            hint: shown(hint) && getComputedStyle(hint).display !== 'none' ? box(hint) : null,
            stripTop: strip.top,
            // Without the scroll bar, where it takes room of its own.
            viewport: [document.documentElement.clientWidth, innerHeight],
            pageWidth: document.documentElement.scrollWidth, scrolled: scrollX };
    });
}

const overlap = (a, b) => a.left < b.right - 0.01 && b.left < a.right - 0.01
    && a.top < b.bottom - 0.01 && b.top < a.bottom - 0.01;

// Targets of 24 x 24 pixels at least, up to the rounding of the layout's pixels, each apart from
// every other and within the page's width.
function assertTargets(now, where, wanted) {
    const names = now.targets.map((t) => t.name);
    for (const name of wanted) assert.ok(names.includes(name), `${name} shown ${where}: ${names}`);
    for (const t of now.targets) {
        assert.ok(t.width >= kTarget - 0.01 && t.height >= kTarget - 0.01,
            `${t.name} ${where}: ${t.width.toFixed(2)} x ${t.height.toFixed(2)}`);
        assert.ok(t.left >= -0.01 && t.right <= now.viewport[0] + 0.01, `${t.name} ${where} in the width`);
    }
    now.targets.forEach((a, i) => now.targets.slice(i + 1).forEach((b) =>
        assert.ok(!overlap(a, b), `${a.name} and ${b.name} apart ${where}`)));
}

function assertLayout(now, where) {
    const [width, height] = now.viewport;
    const w = now.window;
    assert.ok(w.left >= -0.01 && w.top >= -0.01 && w.right <= width + 0.01 && w.bottom <= height + 0.01,
        `the window in the viewport ${where}: ${JSON.stringify(w)}`);
    assert.ok(!overlap(w, now.column), `the panel beside or below the window ${where}`);
    assert.ok(now.stripTop >= now.column.bottom - 0.5 && now.stripTop >= w.bottom - 0.5,
        `the strip of tools below the window and the panel ${where}`);
    assert.ok(!now.hint || !overlap(now.hint, now.column), `the request to turn off the panel ${where}`);
    assert.ok(now.pageWidth <= width && now.scrolled === 0,
        `no sideways scrolling ${where}: ${now.pageWidth} in ${width}, scrolled by ${now.scrolled}`);
}

function assertText(now, where) {
    assert.ok(now.text.length > 0, `text in the panel ${where}`);
    for (const line of now.text) {
        assert.ok(line.size >= kText - 0.01, `"${line.text}" ${where} at ${line.size.toFixed(2)} px`);
    }
}

const kViewports = [
    [360, 640], [390, 844], [640, 360], [844, 390], [768, 1024], [1024, 768], [1280, 800],
    [1920, 1080], [390, 844, 3],
];

const stepButtons = tables.controls.filter((c) => c.kind === 'stepButton').map((c) => c.name);

for (const [width, height, ratio = 1] of kViewports) {
    test(`in a ${width} x ${height} viewport${ratio === 1 ? '' : ` at ${ratio} device pixels a pixel`}, `
        + 'every target of step 1 is a finger\'s and the panel\'s text reads', async () => {
        const { page, errors } = await practicePage(width, height, ratio);
        await clickAt(page, '[data-control="Label1(0)"]');
        // The replacement: voltage source 1 opened, wrongly, and checked, so that the feedback
        // says why.
        await clickAt(page, '.source-choice[data-source="1"]');
        await clickAt(page, '.source-choice[data-source="1"]');
        await clickAt(page, '.source-choice[data-source="2"]');
        await clickAt(page, '.practice-buttons button:nth-child(1)');
        let now = await measure(page);
        assertTargets(now, 'in the replacement', [...stepButtons, 'radio 0', 'radio 1',
            'circuit-choice', words.check, words.reveal, 'source 0', 'source 1', 'source 2']);
        assertText(now, 'in the replacement');
        assertLayout(now, 'in the replacement');

        // The replacement shown opens the row; its answers typed, one wrong, and checked.
        await clickAt(page, '.practice-buttons button:nth-child(3)');
        await page.waitForFunction(() => document.querySelectorAll('.answer-field').length === 3);
        for (const [i, text] of ['12', '2,59', '-9,41 mA'].entries()) {
            await clickAt(page, '.answer-field', i);
            await page.keyboard.type(text);
        }
        await clickAt(page, '.practice-buttons button:nth-child(1)');
        now = await measure(page);
        const fields = [1, 2, 3].map((n) => `I${n} in Schritt 1, in Milliampere`);
        assertTargets(now, 'in the row of answers', [...stepButtons, ...fields, words.check, words.reveal]);
        assertText(now, 'in the row of answers');
        assertLayout(now, 'in the row of answers');
        assert.deepEqual(await axeViolations(page), [], 'the row of answers checked');

        // The row shown: the worked solution.
        await clickAt(page, '.practice-buttons button:nth-child(3)');
        now = await measure(page);
        assert.ok(await page.$$eval('.worked-solution p', (ps) => ps.length) > 0, 'the worked solution');
        assertText(now, 'with the worked solution');
        assertTargets(now, 'with the worked solution', stepButtons);
        assert.deepEqual(errors, []);
        await page.close();
    });
}

// On a phone the fields stand in the panel, on a desktop over their cells: either way the whole
// keyboard, which has digits, both separators, a minus sign and the letters of a unit, and
// nothing that changes what was typed.
for (const [width, height] of [[390, 844], [1280, 800]]) {
    test(`in a ${width} x ${height} viewport the answer fields ask for the whole keyboard and keep what is typed`,
        async () => {
            const { page, errors } = await practicePage(width, height);
            await clickAt(page, '[data-control="Label1(0)"]');
            await clickAt(page, '.practice-buttons button:nth-child(3)');
            await page.waitForFunction(() => document.querySelectorAll('.answer-field').length === 3);
            const attributes = await page.$$eval('.answer-field', (all) => all.map((f) => ({
                type: f.getAttribute('type'), inputmode: f.getAttribute('inputmode'),
                autocapitalize: f.getAttribute('autocapitalize'), autocorrect: f.getAttribute('autocorrect'),
                autocomplete: f.getAttribute('autocomplete'), spellcheck: f.getAttribute('spellcheck'),
                pattern: f.getAttribute('pattern') })));
            for (const a of attributes) {
                assert.deepEqual(a, { type: 'text', inputmode: 'text', autocapitalize: 'off',
                    autocorrect: 'off', autocomplete: 'off', spellcheck: 'false', pattern: null });
            }
            const typed = ['-0,00259 A', '12.5 mA', '-2,59µA'];
            for (const [i, text] of typed.entries()) {
                await clickAt(page, '.answer-field', i);
                await page.keyboard.type(text);
            }
            assert.deepEqual(await page.$$eval('.answer-field', (all) => all.map((f) => f.value)), typed);
            assert.deepEqual(errors, []);
            await page.close();
        });
}

// A phone turned while a row is typed: its fields go from the panel to their cells and back, with
// what was typed and the keyboard's place.
test('turned while typing, the fields keep their text and the focus', async () => {
    const { page, errors } = await practicePage(390, 844);
    await clickAt(page, '[data-control="Label1(0)"]');
    await clickAt(page, '.practice-buttons button:nth-child(3)');
    await page.waitForFunction(() => document.querySelectorAll('.answer-field').length === 3);
    for (const [i, text] of ['12', '-2,59'].entries()) {
        await clickAt(page, '.answer-field', i);
        await page.keyboard.type(text);
    }
    const shown = () => page.evaluate(() => ({
        inPanel: [...document.querySelectorAll('.answer-field')].map((f) => Boolean(f.closest('.practice-panel'))),
        values: [...document.querySelectorAll('.answer-field')].map((f) => f.value),
        focused: document.activeElement.getAttribute('aria-label'),
    }));
    const typed = ['12', '-2,59', ''];
    const focused = 'I2 in Schritt 1, in Milliampere';
    assert.deepEqual(await shown(), { inPanel: [true, true, true], values: typed, focused });
    for (const [width, height, inPanel] of [[1024, 768, false], [844, 390, true], [1280, 800, false]]) {
        await page.setViewport({ width, height });
        await page.waitForFunction((want) => [...document.querySelectorAll('.answer-field')]
            .every((f) => Boolean(f.closest('.practice-panel')) === want), {}, inPanel);
        assert.deepEqual(await shown(), { inPanel: [inPanel, inPanel, inPanel], values: typed, focused },
            `${width} x ${height}`);
        assertTargets(await measure(page), `turned to ${width} x ${height}`, []);
    }
    await page.keyboard.type('5');
    assert.equal(await page.$eval('.answer-field:focus', (f) => f.value), '-2,595');
    assert.deepEqual(errors, []);
    await page.close();
});

// The tools below the window on a phone are a finger's targets too: the strip's, the worksheet
// dialog's and the print view's. An inline link in its sentence needs no more than its line.
test('on a phone every control of the tools for lecturers is a finger\'s target', async () => {
    const { page, errors } = await openPage(browser.browser, url, { width: 390, height: 844 });
    await page.waitForSelector('#lecturer button');
    const boxes = (selector) => page.$$eval(selector, (all) => all
        .filter((e) => e.getClientRects().length > 0).map((e) => {
            const r = e.getBoundingClientRect();
            return { name: `${e.type} ${e.value || e.textContent}`, width: r.width, height: r.height };
        }));
    const assertAll = async (selector, count) => {
        const shown = await boxes(selector);
        assert.equal(shown.length, count, `${selector}: ${JSON.stringify(shown)}`);
        for (const t of shown) {
            assert.ok(t.width >= kTarget - 0.01 && t.height >= kTarget - 0.01,
                `${t.name}: ${t.width.toFixed(2)} x ${t.height.toFixed(2)}`);
        }
    };
    await assertAll('#lecturer button, #lecturer input', 4);
    await page.click('#lecturer button[type="button"]');
    await page.waitForSelector('.sheet-dialog[open]');
    await assertAll('.sheet-dialog button, .sheet-dialog input', 6);
    await page.click('.sheet-dialog button[type="submit"]');
    await page.waitForSelector('#sheet-view:not([hidden]) .sheet-toolbar');
    await assertAll('.sheet-toolbar button', 2);
    assert.deepEqual(errors, []);
    await page.close();
});
