// The page in the student's language: chosen from the browser's preferred languages by the
// desktop's rule (the first that names a language decides, a language the page does not speak
// gets the fallback), in the first frame already, and switched by the keyboard beside the
// window: every text at once, the document's language with them, and a new exercise, asked first
// where typed answers would go. Every text is checked against the tables of its language and the
// window against the desktop's logic in that language (the replay tool); answers are read in the
// decimal separator the numbers show. Runs in the browser BROWSER names, chromium or firefox.
//
// Environment: BROWSER, PAGE_HTML (the page), PAGE_TABLES (its tables), REPLAY_PROGRAM
// (ueberlagerungssatz-replay), LANGUAGE_CASES (the case table the desktop's test reads too).

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from './shard.mjs';

import { preferredLanguage } from '../page/language.mjs';
import { axeViolations, focusSettledOn, launchChromium, launchFirefox, openPage, pageUrl } from './browser.mjs';
import { assertShows, codeOf, drawsFor, expectedStates, replayTranscript, shownStates } from './exercises.mjs';
import { readTables, tablesIn } from './tables.mjs';

const all = readTables();
const inChromium = process.env.BROWSER === 'chromium';
// Exercises by their E6 positions and source values, drawn one after the other.
const exercises = [
    [[0, 1, 2, 3, 4], [12, 10, 5]],
    [[5, 4, 3, 2, 1], [24, 1, 17]],
    [[2, 5, 1, 0, 3], [3, 22, 9]],
];
const draws = exercises.flatMap((values) => drawsFor(...values));

let plain;
before(async () => {
    plain = inChromium ? await launchChromium() : await launchFirefox();
});
after(async () => {
    await plain?.close();
});

test('the language is chosen as the table of cases shared with the desktop says', () => {
    const { cases } = JSON.parse(fs.readFileSync(process.env.LANGUAGE_CASES, 'utf8'));
    assert.ok(cases.length > 0);
    // What the first script is given of the tables (assemble.py).
    const languages = { codes: all.languages.all.map((language) => language.code),
        default: all.languages.default, fallback: all.languages.fallback };
    for (const c of cases) assert.equal(preferredLanguage(languages, c.tags), c.language, c.name);
});

// A tab of a browser that prefers the languages: Chromium's tab says so itself, Firefox's
// preferences are its whole browser's.
async function withLanguages(languages, work) {
    if (inChromium) {
        return work((url, options = {}) => openPage(plain.browser, url,
            { locale: languages[0], languages: languages.join(','), ...options }));
    }
    const browser = await launchFirefox({ 'intl.accept_languages': languages.join(', ') });
    try {
        return await work((url, options = {}) => openPage(browser.browser, url, options));
    } finally {
        await browser.close();
    }
}

// Every text the page shows or names for a screen reader, as it stands in the document: the
// text of each rendered element, the names and descriptions of the rendered ones, the title.
function shownTexts(page) {
    return page.evaluate(() => {
        const texts = [];
        const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            const element = node.parentElement;
            if (node.textContent.trim() === '' || element.closest('script, noscript')) continue;
            if (element.checkVisibility()) texts.push(node.textContent.trim());
        }
        for (const element of document.querySelectorAll('[aria-label], [aria-description], [title]')) {
            if (!element.checkVisibility()) continue;
            for (const name of ['aria-label', 'aria-description', 'title']) {
                if (element.getAttribute(name)) texts.push(element.getAttribute(name));
            }
        }
        return { texts, title: document.title, language: document.documentElement.lang };
    });
}

const strings = (value) => (typeof value === 'string' ? [value]
    : Object.values(value ?? {}).flatMap(strings));
const linesOf = (text) => text.split(/[\r\n]/).map((line) => line.trim()).filter((line) => line);

// Every text shown must be one of the language's tables, a caption the logic gave in it, the
// exercise's code, or the language switch's own: its legend and each language's own name. A text
// of several lines, each of them.
function assertAllIn(code, shown, captions, exerciseCode) {
    const known = new Set([...strings(all.texts[code]), ...captions].flatMap(linesOf));
    known.add(all.languages.choiceTitle);
    for (const language of all.languages.all) known.add(language.ownName);
    known.add(exerciseCode);
    for (const text of shown.texts) {
        for (const line of linesOf(text)) assert.ok(known.has(line), `'${line}' is no text of '${code}'`);
    }
    assert.equal(shown.language, code);
    assert.equal(shown.title, all.texts[code].title);
}

// The window as the desktop's logic draws it in the language, its controls in their initial
// states from the language's tables; the captions it gave.
function assertWindow(code, states, { separator, events, draws: given, practice = false }) {
    const shown = tablesIn(all, code);
    const expected = expectedStates(shown, replayTranscript(process.env.REPLAY_PROGRAM,
        { separator, draws: given, events, practice, language: code }));
    assertShows(shown, states, expected, `${events.join(' ')} in '${code}'`);
    return [...expected.values()].map((state) => state.caption);
}

// Records every text drawn on the window's canvases: the circuit's names and the table's
// headings (and not what axe-core draws to look at the page).
async function recordDrawnTexts(page) {
    await page.evaluateOnNewDocument(() => {
        const fillText = CanvasRenderingContext2D.prototype.fillText;
        window.drawnTexts = [];
        CanvasRenderingContext2D.prototype.fillText = function (text, ...rest) {
            if (this.canvas.closest?.('#form1')) window.drawnTexts.push(String(text));
            return fillText.call(this, text, ...rest);
        };
    });
}

// Each text once, however often the circuit was drawn.
const unique = (texts) => [...new Set(texts)].sort();
const drawnTexts = (page) => page.evaluate(() => window.drawnTexts.splice(0)).then(unique);
const circuitTexts = (code) => unique(tablesIn(all, code).circuit.texts.map((t) => t.text));

// The page without its packed rest: nothing but the first script runs, so what stands on the
// screen is the first frame, and the sentence that the page could not start.
function firstFrameFile(folder) {
    const file = path.join(folder, 'page.html');
    const html = fs.readFileSync(process.env.PAGE_HTML, 'utf8');
    fs.writeFileSync(file, html.replace(/<script id="packed"[^>]*>.*?<\/script>/s, ''));
    return file;
}

// The document's language as it is set before the body is read, which no frame can come before.
async function watchLanguage(page) {
    await page.evaluateOnNewDocument(() => {
        new MutationObserver(() => {
            if (!document.body) window.languageBeforeBody = document.documentElement.lang;
        }).observe(document, { subtree: true, attributeFilter: ['lang'] });
    });
}

// The rule's rows: the preferences, the language they choose and the decimal separator of the
// first of them.
const choices = [
    { languages: ['en-US'], code: 'en', separator: '.' },
    { languages: ['de-DE', 'en'], code: 'de', separator: ',' },
    { languages: ['fr'], code: 'en', separator: ',' },
    { languages: ['fr-FR', 'de-DE'], code: 'en', separator: ',' },
];

for (const { languages, code, separator } of choices) {
    test(`a browser that prefers ${languages.join(', ')} gets the first frame and every text in '${code}'`, async () => {
        const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ueberlagerungssatz-languages-'));
        try {
            await withLanguages(languages, async (open) => {
                const { page: first } = await open(pageUrl(firstFrameFile(folder)),
                    { wait: false, beforeLoad: watchLanguage });
                await first.waitForFunction(() => document.getElementById('problem').hidden === false);
                assert.equal(await first.evaluate(() => window.languageBeforeBody), code,
                    'the document\'s language, set before the body is read');
                const framed = await shownTexts(first);
                const texts = tablesIn(all, code);
                const lines = texts.introduction.lines.map((line) => line.text.trim()).filter((t) => t);
                assert.deepEqual(framed.texts.filter((t) => t !== texts.messages.startFailed).sort(),
                    [texts.title, ...lines].sort(), 'the introduction of one language, and the window\'s name');
                assert.ok(framed.texts.includes(texts.messages.startFailed));
                assertAllIn(code, framed, [], '');
                // Each line where the language's tables place it, as shares of the drawing: its
                // left edge, and its middle, where a line without height of its own stands.
                const intro = texts.introduction;
                const placed = await first.$$eval('.introduction', (drawings) => {
                    const shown = drawings.filter((d) => d.checkVisibility());
                    return shown.map((d) => {
                        const r = d.getBoundingClientRect();
                        return [...d.children].slice(1).map((line) => {
                            const l = line.getBoundingClientRect();
                            return [(l.left - r.left) / r.width, (l.top - r.top) / r.height];
                        });
                    });
                });
                assert.equal(placed.length, 1, 'one introduction shown');
                assert.equal(placed[0].length, intro.lines.length);
                intro.lines.forEach((line, i) => {
                    const middle = line.top + (line.size.baselineBelowTop + line.size.baselineAboveBottom) / 2;
                    const [left, top] = placed[0][i];
                    assert.ok(Math.abs(left - line.x / intro.width) < 0.002
                        && Math.abs(top - middle / intro.height) < 0.002,
                    `'${line.text}' at ${left}, ${top}`);
                });
                await first.close();

                const url = pageUrl(process.env.PAGE_HTML, draws);
                const { page, errors } = await open(url, { beforeLoad: recordDrawnTexts });
                const captions = assertWindow(code, await shownStates(page),
                    { separator, events: ['load'], draws });
                assertAllIn(code, await shownTexts(page), captions, codeOf(...exercises[0]));
                assert.deepEqual(await drawnTexts(page), circuitTexts(code));
                assert.equal(await page.$eval('input[name=language]:checked', (r) => r.value), code);
                assert.deepEqual(await axeViolations(page), []);
                assert.deepEqual(errors, []);
                await page.close();
            });
        } finally {
            fs.rmSync(folder, { recursive: true, force: true });
        }
    });
}

const checkedLanguage = (page) => page.$eval('input[name=language]:checked', (r) => r.value);

// From German by the arrow keys to English and back: each time every text, the window and the
// drawing in the new language, with the next exercise; the introduction stays where it was.
for (const introduction of ['up', 'put away']) {
    test(`the arrow keys switch the language, with the introduction ${introduction}`, async () => {
        const { page, errors } = await openPage(plain.browser, pageUrl(process.env.PAGE_HTML, draws),
            { beforeLoad: recordDrawnTexts, width: 1280, height: 720 });
        const events = ['load'];
        if (introduction === 'put away') {
            await page.focus('[data-control="Picture1"]');
            await page.keyboard.press('Enter');
            await focusSettledOn(page, '[data-control="Label1(0)"]');
            events.push('dblclick');
        }
        await page.waitForSelector('input[name=language]');
        await page.focus('input[name=language]:checked');
        await drawnTexts(page);
        for (const [exercise, key, code, separator] of [[1, 'ArrowDown', 'en', '.'],
            [2, 'ArrowUp', 'de', ',']]) {
            await page.keyboard.press(key);
            await page.waitForFunction((want) => document.documentElement.lang === want, {}, code);
            const captions = assertWindow(code, await shownStates(page),
                { separator, events, draws: drawsFor(...exercises[exercise]) });
            assertAllIn(code, await shownTexts(page), captions, codeOf(...exercises[exercise]));
            assert.equal(await page.$eval('.lecturer-code', (e) => e.textContent),
                codeOf(...exercises[exercise]), 'the new exercise\'s code');
            assert.deepEqual(await drawnTexts(page), circuitTexts(code));
            assert.deepEqual(await page.evaluate(() => [document.activeElement.name,
                document.activeElement.value, document.activeElement.checked]),
            ['language', code, true], 'the keyboard stays on the language chosen');
            assert.deepEqual(await axeViolations(page), [], `in '${code}'`);
        }
        assert.deepEqual(errors, []);
        await page.close();
    });
}

// In "Selbst rechnen", an answer typed and checked: the switch asks in the language shown, since
// checked work is work too; kept, nothing changes, and the keyboard is back on the language
// shown; let go, the new language starts a new exercise in the same mode.
test('the language switch asks before checked answers are lost', async () => {
    const { page, errors } = await openPage(plain.browser, pageUrl(process.env.PAGE_HTML, draws),
        { width: 1280, height: 720 });
    const discard = tablesIn(all, 'de').practice.discard;
    await page.focus('[data-control="Picture1"]');
    await page.keyboard.press('Enter');
    await page.waitForSelector('input[name=mode]');
    await focusSettledOn(page, '[data-control="Label1(0)"]');
    await page.click('input[name=mode][value="1"]');
    await page.focus('[data-control="Label1(0)"]');
    await page.keyboard.press('Enter');
    // Step 1's idle sources, the voltage sources, each short-circuited; checked, the row opens.
    await page.waitForFunction(() => document.activeElement.matches('.source-choice'));
    await page.keyboard.press(' ');
    await page.keyboard.press('Tab');
    await page.keyboard.press(' ');
    await page.click('.practice-buttons button');
    await page.waitForFunction(() => document.activeElement.matches('.answer-field'));
    await page.keyboard.type('12');
    await page.keyboard.press('Enter');
    await page.waitForSelector('.answer-field[data-mark]');
    const values = () => page.$$eval('.answer-field', (fields) => fields.map((f) => f.value));

    await page.focus('input[name=language]:checked');
    await page.keyboard.press('ArrowDown');
    await page.waitForSelector('dialog.discard-dialog[open]');
    assert.equal(await page.$eval('dialog.discard-dialog h2', (h) => h.textContent), discard.title);
    assert.deepEqual(await axeViolations(page), [], 'the question');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.querySelector('dialog.discard-dialog'));
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    assert.equal(await checkedLanguage(page), 'de');
    assert.deepEqual(await page.evaluate(() => [document.activeElement.name,
        document.activeElement.value]), ['language', 'de']);
    assert.deepEqual(await values(), ['12', '', '']);

    await page.keyboard.press('ArrowDown');
    await page.waitForSelector('dialog.discard-dialog[open]');
    await page.click('dialog.discard-dialog button[value="discard"]');
    await page.waitForFunction(() => document.documentElement.lang === 'en');
    assert.equal(await checkedLanguage(page), 'en');
    assert.deepEqual(await values(), []);
    assert.equal(await page.$eval('input[name=mode]:checked', (r) => r.value), '1');
    const captions = assertWindow('en', await shownStates(page),
        { separator: '.', events: ['load', 'dblclick'], draws: drawsFor(...exercises[2]), practice: true });
    assertAllIn('en', await shownTexts(page), captions, codeOf(...exercises[2]));
    assert.deepEqual(errors, []);
    await page.close();
});

// Under an Arabic locale the numbers show U+066B ARABIC DECIMAL SEPARATOR (in English, which the
// page speaks for Arabic): the student types the answers as the table shows them, and they are
// read.
test('answers typed with the separator the numbers show are read, the Arabic one too', async () => {
    const worked = drawsFor(...exercises[0]);
    await withLanguages(['ar-EG'], async (open) => {
        const { page, errors } = await open(pageUrl(process.env.PAGE_HTML, [...worked, ...worked]),
            { width: 1280, height: 720 });
        assert.equal(await page.$eval('[data-control="clr(1)"]', (e) => e.textContent), '1\u066b5 k\u03a9');
        await page.focus('[data-control="Picture1"]');
        await page.keyboard.press('Enter');
        await page.waitForSelector('input[name=mode]');
        await page.click('input[name=mode][value="1"]');
        await page.focus('[data-control="Label1(0)"]');
        await page.keyboard.press('Enter');
        // The replacement shown opens the row.
        await page.waitForFunction(() => document.activeElement.matches('.source-choice'));
        await page.click('.practice-buttons button:nth-child(3)');
        await page.waitForFunction(() => document.querySelectorAll('.answer-field').length === 3);
        const fields = await page.$$('.answer-field');
        for (const [i, text] of ['12', '-2\u066b59', '-9\u066b41 mA'].entries()) await fields[i].type(text);
        await page.click('.practice-buttons button:nth-child(1)');
        await page.waitForSelector('#beside-window .feedback p');
        assert.deepEqual(await page.$$eval('#beside-window .feedback p', (ps) => ps.map((p) => p.textContent)),
            ['Correct! All three currents are right.']);
        assert.deepEqual(errors, []);
        await page.close();
    });
});
