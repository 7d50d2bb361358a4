// The introduction shown again by the button "Einführung" beside the window, in the browser
// BROWSER names (chromium or firefox): over the exercise with what the student typed, put away by
// the double-click and the keys that put it away at the start, the keyboard back where it was and
// nothing of the exercise changed; the circuit's own introduction; on a phone's viewport too.
//
// Environment: BROWSER, PAGE_HTML (the page), SCREENSHOT_DIR (optional: where to put pictures of
// the reopened introduction to look at).

import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from './shard.mjs';

import { focusSettledOn, launchChromium, launchFirefox, openPage, pageUrl } from './browser.mjs';
import { drawsFor } from './exercises.mjs';

// The worked example for the demonstration the page starts in, and for each new exercise after.
const worked = drawsFor([0, 1, 2, 3, 4], [12, 10, 5]);
const url = pageUrl(process.env.PAGE_HTML, [...worked, ...worked, ...worked]);
const inChromium = process.env.BROWSER === 'chromium';
const panelSelector = '[data-control="Picture1"]';
const phone = { width: 360, height: 740 };

let browser;
before(async () => {
    browser = inChromium ? await launchChromium() : await launchFirefox();
});
after(async () => {
    await browser?.close();
});

async function revealedPage(size = {}) {
    const opened = await openPage(browser.browser, url, size);
    const { page } = opened;
    await page.waitForSelector('.introduction-again');
    await page.click(panelSelector, { count: 2 });
    await page.waitForFunction((s) => document.querySelector(s).hidden, {}, panelSelector);
    return opened;
}

// "Selbst rechnen", step 1 opened and its replacement shown, and an answer typed into the row's
// first field, which keeps the keyboard: on a screen wide enough for the fields to stand in the
// window, over their cells.
async function typedRow(size = { width: 1280, height: 720 }) {
    const opened = await revealedPage(size);
    const { page } = opened;
    await page.click('input[name=mode][value="1"]');
    await page.click('[data-control="Label1(0)"]');
    await page.click('.practice-buttons button:nth-child(3)');
    await page.waitForSelector('.answer-field');
    await page.focus('.answer-field');
    await page.keyboard.type('-2,5');
    return opened;
}

// Everything of the exercise a student sees or a screen reader reads, but the introduction and
// its white patch: the controls and the panel beside the window, and what the fields hold.
function exerciseView(page) {
    return page.evaluate(() => {
        const layer = document.getElementById('controls');
        return { layer: layer.innerHTML,
            panel: document.querySelector('.practice-panel')?.innerHTML ?? '',
            fields: [...document.querySelectorAll('.answer-field')].map((f) => f.value) };
    });
}

// The controls of the window, answer fields among them, that a click at their middle would
// reach, or that show, while the introduction is up: none should.
function showingBeside(page) {
    return page.evaluate(() => [...document.querySelectorAll('#controls [data-control], #controls .answer-field')]
        .filter((e) => e.checkVisibility({ visibilityProperty: true }) || (() => {
            const r = e.getBoundingClientRect();
            const top = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
            return r.width > 0 && top !== null && e.contains(top);
        })())
        .map((e) => e.dataset.control ?? e.getAttribute('aria-label')));
}

const introductionShown = (page) =>
    page.$eval(panelSelector, (p) => !p.hidden && document.getElementById('controls').inert);

const closings = {
    'a double-click': (page) => page.click(panelSelector, { count: 2 }),
    Enter: (page) => page.keyboard.press('Enter'),
    Space: (page) => page.keyboard.press(' '),
    Escape: (page) => page.keyboard.press('Escape'),
};

for (const [name, close] of Object.entries(closings)) {
    test(`the button shows the introduction over the typed row; ${name} gives the row back`,
        async () => {
            const { page, errors } = await typedRow();
            const field = await page.evaluate(() => document.activeElement.getAttribute('aria-label'));
            const before = await exerciseView(page);
            assert.equal(await page.$eval('.introduction-again', (b) => b.textContent), 'Einführung');

            await page.click('.introduction-again');
            assert.ok(await introductionShown(page));
            await focusSettledOn(page, panelSelector);
            // Nothing of the window shows beside it, not even what reaches out of its place.
            assert.deepEqual(await showingBeside(page), []);

            await close(page);
            await page.waitForFunction((s) => document.querySelector(s).hidden, {}, panelSelector);
            await focusSettledOn(page, `.answer-field[aria-label="${field}"]`);
            assert.deepEqual(await exerciseView(page), before);
            await page.keyboard.type('9');
            assert.equal(await page.$eval('.answer-field', (f) => f.value), '-2,59');
            assert.deepEqual(errors, []);
            await page.close();
        });
}

// By the keyboard alone: Tab reaches the button, Enter shows the introduction, Escape puts it
// away, and the keyboard is on the button again.
test('by the keyboard the introduction opens from the button and gives the keyboard back to it',
    async () => {
        const { page, errors } = await revealedPage();
        await focusSettledOn(page, '[data-control="Label1(0)"]');
        let steps = 0;
        while (!await page.evaluate(() => document.activeElement.matches('.introduction-again'))) {
            assert.ok(++steps < 20, 'Tab reaches the button');
            await page.keyboard.press('Tab');
        }
        await page.keyboard.press('Enter');
        await focusSettledOn(page, panelSelector);
        assert.ok(await introductionShown(page));
        await page.keyboard.press('Escape');
        await focusSettledOn(page, '.introduction-again');
        assert.equal(await page.$eval(panelSelector, (p) => p.hidden), true);
        assert.deepEqual(errors, []);
        await page.close();
    });

// The circuit shown's introduction, drawn and read: on circuit 2 no third step.
test('on a circuit of two sources the introduction shown again names two steps', async () => {
    const { page, errors } = await revealedPage();
    await page.select('#circuit-choice', '2');
    await page.waitForFunction((s) => document.querySelector(s).dataset.steps === '2', {},
        panelSelector);
    assert.equal(await page.$eval(panelSelector, (p) => p.hidden), true, 'it stays away');
    await page.click('.introduction-again');
    await focusSettledOn(page, panelSelector);
    const shown = await page.$eval(panelSelector, (panel) => ({
        read: panel.querySelector('.reader-text').textContent,
        drawn: [...panel.querySelectorAll('.introduction')].filter((d) => d.checkVisibility())
            .map((d) => d.textContent.replace(/\s+/g, ' ')),
        label: panel.getAttribute('aria-label'),
    }));
    assert.equal(shown.label, 'Netzwerkanalyse nach dem Überlagerungsprinzip');
    assert.ok(shown.read.includes('"Schritt 2" und dann auf "Gesamt"'), shown.read);
    assert.ok(!shown.read.includes('Schritt 3'), shown.read);
    assert.equal(shown.drawn.length, 1);
    assert.ok(!shown.drawn[0].includes('Schritt 3'), shown.drawn[0]);
    assert.deepEqual(errors, []);
    await page.close();
});

// On a phone held upright, in both modes: the button a finger's target inside the viewport, the
// introduction it shows in sight, and Escape gives the keyboard back to the step button it was on.
for (const practice of [false, true]) {
    test(`on a 360 x 740 phone the button works in ${practice ? 'the self-check mode' : 'the demonstration'}`,
        async () => {
            const { page, errors } = await revealedPage(phone);
            if (practice) {
                await page.click('input[name=mode][value="1"]');
                await page.waitForFunction(() => document.getElementById('beside-window')
                    .classList.contains('own-size'));
            }
            await page.focus('[data-control="Label1(0)"]');
            await page.$eval('.introduction-again', (b) => b.scrollIntoView({ block: 'nearest' }));
            const box = await page.$eval('.introduction-again', (b) => {
                const r = b.getBoundingClientRect();
                return { left: r.left, right: r.right, width: r.width, height: r.height };
            });
            assert.ok(box.width >= 24 && box.height >= 24, JSON.stringify(box));
            assert.ok(box.left >= 0 && box.right <= phone.width, JSON.stringify(box));

            await page.tap('.introduction-again');
            await focusSettledOn(page, panelSelector);
            const seen = await page.$eval(panelSelector, (p) => {
                const r = p.getBoundingClientRect();
                return { top: r.top, bottom: r.bottom, innerHeight };
            });
            assert.ok(seen.top >= -1 && seen.bottom <= seen.innerHeight + 1, JSON.stringify(seen));
            if (process.env.SCREENSHOT_DIR) {
                await page.screenshot({ path: path.join(process.env.SCREENSHOT_DIR,
                    `introduction-again-phone-${practice ? 'practice' : 'demonstration'}-${process.env.BROWSER}.png`) });
            }
            await page.keyboard.press('Escape');
            await focusSettledOn(page, '[data-control="Label1(0)"]');
            assert.deepEqual(errors, []);
            await page.close();
        });
}

test('the button speaks the language shown', async () => {
    const { page, errors } = await revealedPage();
    await page.click('input[name=language][value="en"]');
    await page.waitForFunction(() =>
        document.querySelector('.introduction-again').textContent === 'Introduction');
    assert.deepEqual(errors, []);
    await page.close();
});
