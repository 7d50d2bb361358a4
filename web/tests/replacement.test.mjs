// The self-check mode's replacement of the idle sources, in the browser BROWSER names (chromium or
// firefox): a whole exercise worked with the keyboard alone and one with the mouse, each with a
// wrong, a missing and a right replacement and one shown by "Lösung zeigen". After every event the
// sources' names, marks and the feedback must be what the desktop's logic gives for the same
// draws and events (by the replay tool), and the lines canvas must draw the lines the logic shows:
// an opened voltage source without its line, a short-circuited current source with its own. And
// an accessibility scan in the phase.
//
// Environment: BROWSER, PAGE_HTML (the page), PAGE_TABLES (its tables), REPLAY_PROGRAM
// (ueberlagerungssatz-replay).

import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, test } from './shard.mjs';

import { axeViolations, focusSettledOn, launchChromium, launchFirefox, openPage, pageUrl } from './browser.mjs';
import { drawsFor, replayTranscript } from './exercises.mjs';
import { germanTables } from './tables.mjs';

const tables = germanTables();
const words = tables.practice;
const lineControls = tables.controls.filter((control) => control.kind === 'line');
// The worked example for the demonstration the page starts in and for the new exercise that the
// switch to "Selbst rechnen" draws.
const worked = drawsFor([0, 1, 2, 3, 4], [12, 10, 5]);
const url = pageUrl(process.env.PAGE_HTML, [...worked, ...worked]);
const inChromium = process.env.BROWSER === 'chromium';

let browser;
before(async () => {
    browser = inChromium ? await launchChromium() : await launchFirefox();
});
after(async () => {
    await browser?.close();
});

const nextFrame = (page) => page.evaluate(() => new Promise(requestAnimationFrame));

// ---- What the desktop's logic shows after the events, by the replay tool

const unquote = (text) => JSON.parse(text.replace(/\\r/g, '\\n'));

function expectedAfter(events) {
    const transcript = replayTranscript(process.env.REPLAY_PROGRAM,
        { separator: ',', draws: worked, events: ['load', 'dblclick', ...events], practice: true });
    const sources = new Map();
    const lines = new Map(lineControls.map((control) => [control.name, control.visible]));
    let feedback = '';
    for (const line of transcript) {
        let m;
        if ((m = line.match(/^OpenSourceChoice source\((\d)\) (".*") (acting|idle)$/))) {
            sources.set(Number(m[1]), { name: unquote(m[2]), mark: 'none', acting: m[3] === 'acting' });
        } else if ((m = line.match(/^SetSourceChoiceName source\((\d)\) (".*")$/))) {
            sources.get(Number(m[1])).name = unquote(m[2]);
        } else if ((m = line.match(/^SetSourceMark source\((\d)\) (\w+)$/))) {
            sources.get(Number(m[1])).mark = m[2];
        } else if ((m = line.match(/^CloseSourceChoice source\((\d)\)$/))) {
            sources.delete(Number(m[1]));
        } else if ((m = line.match(/^SetVisible (Line\S+) (true|false)$/))) {
            lines.set(m[1], m[2] === 'true');
        } else if ((m = line.match(/^SetFeedback (".*")$/))) {
            feedback = unquote(m[1]);
        }
    }
    return { sources, lines, feedback: feedback.split('\n').filter((l) => l !== '') };
}

// ---- What the page shows

async function shown(page) {
    return page.evaluate((lineRows) => {
        const sources = [...document.querySelectorAll('.source-choice')].map((button) => {
            const style = getComputedStyle(button);
            return {
                source: Number(button.dataset.source),
                name: button.getAttribute('aria-label'),
                title: button.title,
                mark: button.dataset.mark ?? 'none',
                description: button.getAttribute('aria-description') ?? '',
                sign: button.nextElementSibling.textContent,
                border: style.borderTopWidth === '0px' ? 'none' : style.borderTopStyle,
                colour: style.borderTopColor,
                tabIndex: button.tabIndex,
            };
        });
        // Which lines the canvas draws: ink in the column of each line along its length.
        const canvas = document.querySelector('canvas.lines');
        const scale = canvas.width / parseFloat(canvas.style.width);
        const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        const drawn = {};
        for (const { name, line } of lineRows) {
            const x = Math.round(line.x1 * scale);
            const top = Math.ceil(Math.min(line.y1, line.y2) * scale) + 2;
            const bottom = Math.floor(Math.max(line.y1, line.y2) * scale) - 2;
            let inked = 0;
            for (let y = top; y <= bottom; ++y) {
                let any = false;
                for (let dx = -1; dx <= 2; ++dx) any ||= pixels.data[(y * canvas.width + x + dx) * 4 + 3] > 0;
                inked += any;
            }
            drawn[name] = inked === 0 ? false : inked === bottom - top + 1 ? true : `${inked} rows`;
        }
        const feedback = [...document.querySelectorAll('#beside-window .feedback p')]
            .map((p) => p.textContent);
        return { sources, drawn, feedback };
    }, lineControls.map(({ name, line }) => ({ name, line })));
}

const kBorders = { none: 'none', right: 'solid', wrong: 'solid', unreadable: 'dashed',
    missing: 'dotted' };

async function assertMatches(page, events, where) {
    const want = expectedAfter(events);
    // The pointer off the drawing: a source under it shows a dotted edge until it is marked.
    await page.mouse.move(1, 1);
    const now = await shown(page);
    assert.deepEqual(now.feedback, want.feedback, `feedback ${where}`);
    assert.deepEqual(now.sources.map((s) => s.source), [...want.sources.keys()].sort(),
        `sources open ${where}`);
    for (const s of now.sources) {
        const w = want.sources.get(s.source);
        const sign = s.mark === 'none' ? '' : words.signs[s.mark];
        const description = s.mark === 'none' ? '' : words.marks[s.mark];
        assert.deepEqual(
            { name: s.name, title: s.title, mark: s.mark, sign: s.sign, description: s.description,
                border: s.border, tabIndex: s.tabIndex },
            { name: w.name, title: w.name, mark: w.mark, sign, description,
                border: kBorders[w.mark], tabIndex: w.acting ? -1 : 0 },
            `source(${s.source}) ${where}`);
    }
    const marked = now.sources.filter((s) => s.mark !== 'none');
    const colours = new Set(marked.map((s) => `${s.mark} ${s.colour}`));
    assert.equal(new Set(marked.map((s) => s.colour)).size, new Set(marked.map((s) => s.mark)).size,
        `a colour per mark ${where}: ${[...colours]}`);
    assert.deepEqual(now.drawn, Object.fromEntries(want.lines), `lines drawn ${where}`);
}

// ---- The two ways to work it

async function focusedName(page) {
    return page.evaluate(() => {
        const e = document.activeElement;
        return e.dataset.control ?? e.getAttribute('aria-label') ?? e.textContent;
    });
}

async function pressTab(page, backwards) {
    if (backwards) await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    if (backwards) await page.keyboard.up('Shift');
}

// Tab (or Shift+Tab) until the element matched takes the focus; returns the names passed.
async function tabTo(page, matches, backwards = false, limit = 40) {
    const passed = [];
    for (let i = 0; i < limit; ++i) {
        await pressTab(page, backwards);
        passed.push(await focusedName(page));
        if (await page.evaluate(matches)) return passed;
    }
    assert.fail(`Tab never reached it: ${passed.join(', ')}`);
}

const keyboard = {
    name: 'the keyboard alone',
    async step(page, index) {
        // After the mode switch the keyboard goes back to the first step button; after a step
        // it is on the next one.
        if (index === 0) await page.focus('[data-control="Label1(0)"]');
        assert.equal(await focusedName(page), `Label1(${index})`);
        await page.keyboard.press('Enter');
        await nextFrame(page);
    },
    async source(page, source, times) {
        const here = await page.evaluate(() => document.activeElement.dataset.source);
        if (here !== String(source)) {
            // From "Prüfen" back to the sources, which come before it.
            await tabTo(page, `document.activeElement.dataset.source === '${source}'`,
                here === undefined || Number(here) > source);
        }
        for (let i = 0; i < times; ++i) await page.keyboard.press(' ');
    },
    async press(page, caption) {
        await tabTo(page, `document.activeElement.textContent === ${JSON.stringify(caption)}`);
        await page.keyboard.press('Enter');
        await nextFrame(page);
    },
};

async function clickAt(page, selector) {
    const [x, y] = await page.$eval(selector, (e) => {
        const r = e.getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];
    });
    await page.mouse.click(x, y);
}

const mouse = {
    name: 'the mouse',
    async step(page, index) {
        await clickAt(page, `[data-control="Label1(${index})"]`);
        await nextFrame(page);
    },
    async source(page, source, times) {
        for (let i = 0; i < times; ++i) await clickAt(page, `.source-choice[data-source="${source}"]`);
    },
    async press(page, caption) {
        // "Prüfen", "Tipp", "Lösung zeigen".
        const index = caption === words.check ? 1 : 3;
        await clickAt(page, `.practice-buttons button:nth-child(${index})`);
        await nextFrame(page);
    },
};

async function practicePage() {
    const opened = await openPage(browser.browser, url, { width: 1280, height: 720 });
    const { page } = opened;
    await page.waitForSelector('#beside-window fieldset');
    await page.focus('[data-control="Picture1"]');
    await page.keyboard.press('Enter');
    await focusSettledOn(page, '[data-control="Label1(0)"]');
    await page.focus('input[name=mode][value="0"]');
    await page.keyboard.press('ArrowDown');
    await nextFrame(page);
    return opened;
}

// A click or Space on an idle source goes on from nothing to a short circuit, to an open
// circuit, to nothing again, as the replay tool writes the choices.
function replaceEvents(choices, source, times) {
    const events = [];
    for (let i = 0; i < times; ++i) {
        choices[source] = (choices[source] + 1) % 3;
        events.push(`replace:${source}=${['none', 'short', 'open'][choices[source]]}`);
    }
    return events;
}

for (const way of [keyboard, mouse]) {
    test(`a whole exercise by ${way.name}: sources replaced wrongly, not at all, rightly and shown`,
        async () => {
            const { page, errors } = await practicePage();
            const events = [];
            let choices;
            const step = async (index) => {
                await way.step(page, index);
                events.push(`click:${index}`);
                choices = [0, 0, 0];
            };
            const replace = async (source, times) => {
                await way.source(page, source, times);
                events.push(...replaceEvents(choices, source, times));
            };
            const press = async (caption) => {
                await way.press(page, caption);
                events.push(caption === words.check ? 'check' : 'reveal');
            };

            // Step 1: the current source acts; the first idle source has the keyboard.
            await step(0);
            await assertMatches(page, events, 'at step 1');
            if (way === keyboard) {
                assert.equal(await focusedName(page), expectedAfter(events).sources.get(1).name);
                // The idle sources in their order, before "Prüfen"; the acting one never.
                const passed = await tabTo(page,
                    `document.activeElement.textContent === ${JSON.stringify(words.check)}`);
                const sources = [...expectedAfter(events).sources.values()];
                assert.equal(passed[0], sources[2].name, passed.join(', '));
                assert.ok(!passed.includes(sources[0].name), passed.join(', '));
                await tabTo(page, 'document.activeElement.dataset.source === "1"', true);
            }
            // Voltage source 1 opened, wrongly, voltage source 2 short-circuited.
            await replace(1, 2);
            await replace(2, 1);
            await assertMatches(page, events, 'after the choices of step 1');
            if (way === mouse) {
                // The acting source says that it acts, and stays as it is; the replay tool has no
                // such event, and the check's feedback follows.
                await clickAt(page, '.source-choice[data-source="0"]');
                assert.deepEqual((await shown(page)).feedback, ['Stromquelle wirkt in diesem '
                    + 'Schritt: Sie bleibt, wie sie ist. Ersetzt werden nur die anderen Quellen.']);
            }
            if (way === keyboard) {
                assert.equal(await page.$eval('#controls [aria-live="polite"]', (e) => e.textContent),
                    expectedAfter(events).sources.get(2).name, 'the new choice is announced');
            }
            await press(words.check);
            await assertMatches(page, events, 'after the wrong check');
            assert.equal(expectedAfter(events).sources.get(1).mark, 'wrong', 'the case is as meant');
            // Back to nothing: the mark goes; checked so, it is missing.
            await replace(1, 1);
            await assertMatches(page, events, 'after the choice changed');
            await press(words.check);
            await assertMatches(page, events, 'after the check of nothing');
            assert.equal(expectedAfter(events).sources.get(1).mark, 'missing');
            await replace(1, 1);
            await press(words.check);
            await assertMatches(page, events, 'after the right check');
            assert.equal(await page.$$eval('.answer-field', (f) => f.length), 3, 'the fields open');
            if (way === keyboard) {
                await nextFrame(page);
                assert.equal(await focusedName(page), 'I1 in Schritt 1, in Milliampere');
            }
            await press(words.reveal);

            // Step 2: voltage source 1 acts; the current source short-circuited, wrongly, draws
            // a line over its place; opened, the line goes.
            await step(1);
            if (way === keyboard) {
                assert.equal(await focusedName(page), expectedAfter(events).sources.get(0).name);
            }
            await replace(0, 1);
            await replace(2, 1);
            await press(words.check);
            await assertMatches(page, events, 'after the wrong check of step 2');
            assert.equal(expectedAfter(events).lines.get('Line2'), true, 'the case is as meant');
            await replace(0, 1);
            await assertMatches(page, events, 'after the current source opened');
            await press(words.check);
            await assertMatches(page, events, 'after the right check of step 2');
            await press(words.reveal);

            // Step 3: the replacement shown, then the row; the total has no sources.
            await step(2);
            await press(words.reveal);
            await assertMatches(page, events, 'after the replacement shown');
            await press(words.reveal);
            await step(3);
            await assertMatches(page, events, 'at the total');
            assert.deepEqual(errors, []);
            await page.close();
        });
}

// ---- An accessibility scan

test('an accessibility scan finds nothing while the sources are replaced and marked', async () => {
    const { page } = await practicePage();
    await mouse.step(page, 0);
    assert.deepEqual(await axeViolations(page), [], 'the phase opened');
    await mouse.press(page, words.check);
    assert.deepEqual(await axeViolations(page), [], 'the sources unreadable');
    await mouse.source(page, 1, 2);
    await mouse.source(page, 2, 1);
    await mouse.press(page, words.check);
    assert.deepEqual(await axeViolations(page), [], 'one wrong, one right');
    await page.close();
});

test('back to the demonstration mid-replacement, the sources are the drawing again', async () => {
    const { page } = await practicePage();
    await mouse.step(page, 0);
    await mouse.source(page, 1, 2);
    await mouse.source(page, 2, 1);
    await mouse.press(page, words.check);
    assert.equal((await shown(page)).drawn['Line1(0)'], false, 'voltage source 1 opened');
    // The checked choices are the student's work: the switch asks before they go.
    await clickAt(page, 'input[name=mode][value="0"]');
    await page.waitForSelector('dialog.discard-dialog[open]');
    await page.click('dialog.discard-dialog button[value="discard"]');
    await page.waitForFunction(() => !document.querySelector('.source-choice'));
    const now = await shown(page);
    assert.deepEqual(now.sources, []);
    // Every line as the control table starts it: the voltage sources' shown, Line2 not.
    assert.deepEqual(now.drawn,
        Object.fromEntries(lineControls.map((control) => [control.name, control.visible])));
    assert.equal(await page.$$eval('.answer-sign', (signs) => signs.length), 0, 'no sign left');
    await page.close();
});
