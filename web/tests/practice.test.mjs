// The page's self-check mode in headless Chromium, worked with the keyboard alone and real
// typing: a right, a wrong and a revealed step, with the marks, the feedback in its live region,
// the worked solution and the next step button as the desktop's logic gives them for the same
// draws and answers (by the replay tool); and the mode switch and the panel beside the window at
// several sizes.
//
// Environment: PAGE_HTML (the page), PAGE_TABLES (its tables), REPLAY_PROGRAM
// (ueberlagerungssatz-replay).

import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, test } from './shard.mjs';

import { axeViolations, focusSettledOn, launchChromium, openPage, pageUrl, zoomBrowser } from './browser.mjs';
import { codeOf, drawsFor, replayTranscript } from './exercises.mjs';
import { germanTables } from './tables.mjs';

const tables = germanTables();
const words = tables.practice;
const controlNamed = new Map(tables.controls.map((control) => [control.name, control]));
// The worked example, for the demonstration the page starts in, the new exercise the switch to
// "Selbst rechnen" draws, and the one after "Wiederholen".
const worked = drawsFor([0, 1, 2, 3, 4], [12, 10, 5]);
const draws = [...worked, ...worked, ...worked];

let chromium;
before(async () => {
    chromium = await launchChromium();
});
after(async () => {
    await chromium?.close();
});

const nextFrame = (page) => page.evaluate(() => new Promise(requestAnimationFrame));

async function focused(page) {
    return page.evaluate(() => {
        const e = document.activeElement;
        return e.dataset.control ?? e.getAttribute('aria-label') ?? e.textContent;
    });
}

async function cell(page, name) {
    return page.$eval(`[data-control="${name}"]`, (e) => e.textContent);
}

async function panelLines(page, selector) {
    return page.$$eval(`#beside-window ${selector} p`, (ps) => ps.map((p) => p.textContent));
}

async function marks(page) {
    return page.$$eval('.answer-field', (fields) => fields.map((f) => ({
        name: f.getAttribute('aria-label'),
        mark: f.dataset.mark ?? '',
        sign: f.nextElementSibling.textContent,
        invalid: f.getAttribute('aria-invalid'),
        description: f.getAttribute('aria-description') ?? '',
        border: getComputedStyle(f).borderTopStyle,
    })));
}

// What the desktop's logic last set for the feedback and the worked solution, by the replay tool.
function lastPanelTexts(events) {
    const lines = replayTranscript(process.env.REPLAY_PROGRAM,
        { separator: ',', draws: worked, events: ['load', 'dblclick', ...events], practice: true });
    const last = (call) => {
        const line = lines.findLast((l) => l.startsWith(`${call} `));
        return JSON.parse(line.slice(call.length + 1).replace(/\\r/g, '\\n')).split('\n')
            .filter((l) => l !== '');
    };
    return { feedback: last('SetFeedback'), solution: last('SetWorkedSolution') };
}

// The page at the given size in "Selbst rechnen", its step 1 opened and its replacement shown,
// with the row's fields open.
async function practiceStepOneReplaced(size) {
    const opened = await openPage(chromium.browser, pageUrl(process.env.PAGE_HTML, draws), size);
    const { page } = opened;
    await page.waitForSelector('#beside-window fieldset');
    await page.$eval('[data-control="Picture1"]', (p) =>
        p.dispatchEvent(new MouseEvent('dblclick', { bubbles: true })));
    await page.click('input[name=mode][value="1"]');
    await page.click('[data-control="Label1(0)"]');
    await page.click('.practice-buttons button:nth-child(3)');
    return opened;
}

// Replaces a step's idle sources with the keyboard alone: the first takes the focus when the
// step opens, Space chooses, Tab goes on to the next; presses[i] Spaces for the i-th idle source,
// then "Prüfen". Returns the events the replay tool reads for it: a Space goes on from nothing to
// a short circuit, to an open circuit, to nothing again.
async function replaceByKeyboard(page, step, presses) {
    const idle = [0, 1, 2].filter((source) => source !== step);
    const events = [];
    for (const [i, count] of presses.entries()) {
        if (i > 0) await page.keyboard.press('Tab');
        for (let n = 1; n <= count; ++n) {
            await page.keyboard.press(' ');
            events.push(`replace:${idle[i]}=${['none', 'short', 'open'][n % 3]}`);
        }
    }
    await pressTabUntil(page, words.check);
    await page.keyboard.press('Enter');
    await nextFrame(page);
    return [...events, 'check'];
}

async function pressTabUntil(page, wanted, limit = 12) {
    const passed = [];
    for (let i = 0; i < limit; ++i) {
        await page.keyboard.press('Tab');
        const now = await focused(page);
        passed.push(now);
        if (now === wanted) return passed;
    }
    assert.fail(`Tab never reached ${wanted}: ${passed.join(', ')}`);
}

test('a whole self-check exercise with the keyboard alone: right, wrong and revealed', async () => {
    const { page, errors } = await openPage(chromium.browser, pageUrl(process.env.PAGE_HTML, draws),
        { width: 1280, height: 720 });
    await page.waitForSelector('#beside-window fieldset');
    assert.equal(await page.$eval('#beside-window legend', (l) => l.textContent), words.legend);
    assert.equal(await page.$eval('input[name=mode]:checked', (r) => r.parentElement.textContent.trim()),
        words.demonstration);

    // The introduction, then the mode switch: its arrow keys choose "Selbst rechnen".
    await page.focus('[data-control="Picture1"]');
    await page.keyboard.press('Enter');
    await nextFrame(page);
    assert.equal(await focused(page), 'Label1(0)');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.type), 'radio');
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.$eval('input[name=mode]:checked', (r) => r.parentElement.textContent.trim()),
        words.practice);
    assert.equal(await page.$eval('.practice-panel', (p) => p.hidden), false, 'the panel is shown');
    assert.equal(await page.$eval('.feedback', (f) => f.getAttribute('role')), 'status');

    // Step 1, right: the first idle source takes the keyboard, then, replaced, the first field;
    // Enter checks.
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await focused(page), 'Label1(0)');
    await page.keyboard.press('Enter');
    await nextFrame(page);
    assert.equal(await focused(page), 'Spannungsquelle 1: nicht ersetzt');
    const replaced1 = await replaceByKeyboard(page, 0, [1, 1]);
    await nextFrame(page);
    assert.equal(await focused(page), 'I1 in Schritt 1, in Milliampere');
    assert.equal(await page.$eval('.answer-field', (f) => f.inputMode), 'text');
    for (const [i, text] of ['12', '-2,59', '-9,41 mA'].entries()) {
        if (i > 0) await page.keyboard.press('Tab');
        await page.keyboard.type(text);
    }
    await page.keyboard.press('Enter');
    await nextFrame(page);
    assert.equal(await page.$$eval('.answer-field', (f) => f.length), 0, 'the fields are closed');
    assert.deepEqual([await cell(page, 'cli1(0)'), await cell(page, 'cli2(0)'),
        await cell(page, 'cli3(0)')], ['12', '-2,59', '-9,41']);
    const step1 = ['click:0', ...replaced1, 'type:cli1(0)=12', 'type:cli2(0)=-2,59', 'type:cli3(0)=-9,41 mA',
        'check'];
    const right = lastPanelTexts(step1);
    assert.deepEqual(await panelLines(page, '.feedback'), right.feedback);
    assert.deepEqual(await panelLines(page, '.worked-solution'), right.solution);
    assert.ok(right.solution.includes(
        'I2 = −Iq · R2 / (R2 + R3 + R4) = −12\u00a0mA · 2,2\u00a0kOhm / 10,2\u00a0kOhm = −2,59\u00a0mA'));
    assert.equal(await page.$eval('[data-control="Label1(1)"]', (b) => b.disabled), false);
    assert.equal(await focused(page), 'Label1(1)', 'the keyboard goes on with the next step');

    // Step 2, wrong: a right, a wrong and an unreadable field, each marked beyond its colour.
    await page.keyboard.press('Enter');
    await nextFrame(page);
    assert.equal(await focused(page), 'Stromquelle: nicht ersetzt');
    const replaced2 = await replaceByKeyboard(page, 1, [2, 1]);
    await nextFrame(page);
    assert.equal(await focused(page), 'I1 in Schritt 2, in Milliampere');
    for (const [i, text] of ['0', '0,98', 'abc'].entries()) {
        if (i > 0) await page.keyboard.press('Tab');
        await page.keyboard.type(text);
    }
    await page.keyboard.press('Enter');
    const step2 = ['click:1', ...replaced2, 'type:cli1(1)=0', 'type:cli2(1)=0,98', 'type:cli3(1)=abc', 'check'];
    const wrong = lastPanelTexts([...step1, ...step2]);
    assert.deepEqual(await marks(page), [
        { name: 'I1 in Schritt 2, in Milliampere', mark: 'right', sign: words.signs.right,
            invalid: 'false', description: words.marks.right, border: 'solid' },
        { name: 'I2 in Schritt 2, in Milliampere', mark: 'wrong', sign: words.signs.wrong,
            invalid: 'true', description: words.marks.wrong, border: 'solid' },
        { name: 'I3 in Schritt 2, in Milliampere', mark: 'unreadable',
            sign: words.signs.unreadable, invalid: 'true', description: words.marks.unreadable,
            border: 'dashed' },
    ]);
    const colours = await page.$$eval('.answer-field', (fields) =>
        fields.map((f) => getComputedStyle(f).borderTopColor));
    assert.equal(new Set(colours).size, 3, `three colours: ${colours}`);
    assert.deepEqual(await panelLines(page, '.feedback'), wrong.feedback);
    assert.ok(wrong.feedback.some((line) => line.startsWith('I2: ') && line.includes('Vorzeichen')));
    assert.deepEqual(await panelLines(page, '.worked-solution'), []);
    assert.equal(await page.$eval('[data-control="Label1(2)"]', (b) => b.disabled), true,
        'the next step waits');
    const tree = JSON.stringify(await page.accessibility.snapshot());
    assert.ok(tree.includes(wrong.feedback[0]), 'the live region is read');

    // Revealed: Tab passes "Prüfen" on its way to "Lösung zeigen".
    const passed = await pressTabUntil(page, words.reveal);
    assert.ok(passed.includes(words.check), `Tab reaches ${words.check}: ${passed.join(', ')}`);
    await page.keyboard.press('Enter');
    await nextFrame(page);
    assert.deepEqual([await cell(page, 'cli1(1)'), await cell(page, 'cli2(1)'),
        await cell(page, 'cli3(1)')], ['0', '-0,98', '0,98']);
    const revealed = lastPanelTexts([...step1, ...step2, 'reveal']);
    assert.deepEqual(await panelLines(page, '.feedback'), revealed.feedback);
    assert.deepEqual(await panelLines(page, '.worked-solution'), revealed.solution);
    assert.ok(revealed.solution.includes('I2 = −Uq1 / (R2 + R3 + R4) = −10\u00a0V / 10,2\u00a0kOhm = −0,98\u00a0mA'));
    assert.equal(await page.$eval('.practice-buttons button', (b) => b.disabled), true);
    assert.equal(await focused(page), 'Label1(2)');

    // Step 3 and the total, right, and "Wiederholen": the rest of the exercise.
    for (const [step, row] of [[2, ['0', '0,49', '-0,49']], [3, ['12,00', '-3,08', '-8,92']]]) {
        await page.keyboard.press('Enter');
        await nextFrame(page);
        // The total has no sources to replace.
        if (step === 2) await replaceByKeyboard(page, 2, [2, 1]);
        await nextFrame(page);
        for (const [i, text] of row.entries()) {
            if (i > 0) await page.keyboard.press('Tab');
            await page.keyboard.type(text);
        }
        await page.keyboard.press('Enter');
        await nextFrame(page);
        assert.equal(await focused(page), `Label1(${step + 1})`, `after step ${step + 1}`);
    }
    assert.deepEqual([await cell(page, 'cli1(3)'), await cell(page, 'cli2(3)'),
        await cell(page, 'cli3(3)')], ['12,00', '-3,08', '-8,92']);
    await page.keyboard.press('Enter');
    await nextFrame(page);
    assert.equal(await focused(page), 'Label1(0)');
    assert.equal(await cell(page, 'cli2(0)'), '', 'a new exercise');
    assert.deepEqual(await panelLines(page, '.feedback'), []);
    assert.deepEqual(await panelLines(page, '.worked-solution'), []);
    assert.deepEqual(errors, []);
    await page.close();
});

// Step 1 opened in "Selbst rechnen" by the keyboard, its sources replaced and checked, and a row
// typed: Tab goes on to the panel's buttons, not to the mode switch, whose arrow keys would
// start a new exercise over the row. The switch asks first: Escape keeps the row and the mode,
// "Verwerfen" switches.
test('typed values are not lost to Tab and the mode switch without a question', async () => {
    const { page, errors } = await openPage(chromium.browser,
        pageUrl(process.env.PAGE_HTML, draws), { width: 1280, height: 720 });
    await page.waitForSelector('#beside-window fieldset');
    await page.$eval('[data-control="Picture1"]', (p) =>
        p.dispatchEvent(new MouseEvent('dblclick', { bubbles: true })));
    await page.click('input[name=mode][value="1"]');
    await page.focus('[data-control="Label1(0)"]');
    await page.keyboard.press('Enter');
    await nextFrame(page);
    await replaceByKeyboard(page, 0, [1, 1]);
    await page.waitForFunction(() => document.activeElement.matches('.answer-field'));
    for (const [i, text] of ['12', '-2,59', '-9,41'].entries()) {
        if (i > 0) await page.keyboard.press('Tab');
        await page.keyboard.type(text);
    }
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), words.check);
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), words.hint);
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), words.reveal);
    // And back the same way.
    for (const [i, back] of [words.hint, words.check, 'I3 in Schritt 1, in Milliampere'].entries()) {
        await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Shift');
        assert.equal(await focused(page), back, `Shift+Tab ${i + 1}`);
    }

    const values = () => page.$$eval('.answer-field', (fields) => fields.map((f) => f.value));
    const discard = words.discard;
    await page.focus('input[name=mode][value="1"]');
    await page.keyboard.press('ArrowUp');
    await page.waitForSelector('dialog.discard-dialog[open]');
    assert.deepEqual(await page.$eval('dialog.discard-dialog', (d) => ({
        role: d.getAttribute('role'),
        title: document.getElementById(d.getAttribute('aria-labelledby')).textContent,
        question: document.getElementById(d.getAttribute('aria-describedby')).textContent,
    })), { role: 'alertdialog', title: discard.title, question: discard.question });
    assert.equal(await focused(page), discard.cancel);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.querySelector('dialog.discard-dialog'));
    assert.equal(await page.$eval('input[name=mode]:checked', (r) => r.value), '1');
    assert.deepEqual(await values(), ['12', '-2,59', '-9,41']);

    // A code asks as well; kept, the code stays typed for later.
    const code = codeOf([5, 4, 3, 2, 1], [6, 8, 12]);
    await page.type('#lecturer-code-input', code);
    await page.keyboard.press('Enter');
    await page.waitForSelector('dialog.discard-dialog[open]');
    assert.equal(await focused(page), discard.cancel);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('dialog.discard-dialog'));
    assert.deepEqual(await values(), ['12', '-2,59', '-9,41']);
    assert.equal(await page.$eval('#lecturer-code-input', (i) => i.value), code);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'lecturer-code-input');

    await page.focus('input[name=mode][value="1"]');
    await page.keyboard.press('ArrowUp');
    await page.waitForSelector('dialog.discard-dialog[open]');
    await page.click('dialog.discard-dialog button[value="discard"]');
    await page.waitForFunction(() => document.querySelector('.practice-panel').hidden);
    assert.equal(await page.$eval('input[name=mode]:checked', (r) => r.value), '0');
    assert.deepEqual(await values(), []);
    assert.deepEqual(errors, []);
    await page.close();
});

// A checked answer, and then a finished row, are the student's work: the mode switch asks before
// either is lost, and Escape keeps it. A check that finds what the one before found puts its
// words into the live region anew, for a screen reader to read again.
test('checked answers and a finished row are not lost without a question', async () => {
    const { page, errors } = await openPage(chromium.browser,
        pageUrl(process.env.PAGE_HTML, draws), { width: 1280, height: 720 });
    await page.waitForSelector('#beside-window fieldset');
    await page.$eval('[data-control="Picture1"]', (p) =>
        p.dispatchEvent(new MouseEvent('dblclick', { bubbles: true })));
    await page.click('input[name=mode][value="1"]');
    await page.click('[data-control="Label1(0)"]');
    await page.click('.practice-buttons button:nth-child(3)');
    await page.waitForSelector('.answer-field');
    await page.type('.answer-field', '5');
    const insertions = await page.evaluateHandle(() => {
        const seen = { count: 0 };
        new MutationObserver((records) => {
            seen.count += records.filter((r) => r.addedNodes.length > 0).length;
        }).observe(document.querySelector('.feedback'), { childList: true });
        return seen;
    });
    await page.click('.practice-buttons button:nth-child(1)');
    await page.waitForFunction((seen) => seen.count >= 1, {}, insertions);
    const first = await panelLines(page, '.feedback');
    await page.click('.practice-buttons button:nth-child(1)');
    await page.waitForFunction((seen) => seen.count >= 2, {}, insertions);
    assert.deepEqual(await panelLines(page, '.feedback'), first);
    assert.equal((await marks(page))[0].mark, 'wrong');

    for (const situation of ['a checked answer', 'a finished row']) {
        if (situation === 'a finished row') {
            await page.click('.practice-buttons button:nth-child(3)');
            // The keyboard goes on with the next step button, before the switch takes it.
            await page.waitForFunction(() => document.activeElement.dataset.control === 'Label1(1)');
        }
        await page.focus('input[name=mode][value="1"]');
        await page.keyboard.press('ArrowUp');
        await page.waitForSelector('dialog.discard-dialog[open]');
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => !document.querySelector('dialog.discard-dialog'));
        assert.equal(await page.$eval('input[name=mode]:checked', (r) => r.value), '1', situation);
    }
    assert.equal(await cell(page, 'cli2(0)'), '-2,59');
    assert.deepEqual(errors, []);
    await page.close();
});

// The module's C++ globals are built before it runs: a wrong sign's feedback ends with the node
// rule's reminder, from a table of the logic's, word for word as the replay tool gives it.
test('a check on the page says what the replay tool says, the node rule included', async () => {
    const { page, errors } = await practiceStepOneReplaced({ width: 1280, height: 720 });
    await page.waitForSelector('.answer-field');
    const typed = ['12', '2,59', '-9,41'];
    const fields = await page.$$('.answer-field');
    for (const [i, text] of typed.entries()) await fields[i].type(text);
    await page.click('.practice-buttons button');
    const lines = replayTranscript(process.env.REPLAY_PROGRAM, { separator: ',', draws: worked,
        events: ['load', 'dblclick', 'click:0', 'reveal',
            ...typed.map((text, i) => `type:cli${i + 1}(0)=${text}`), 'check'], practice: true });
    const expected = JSON.parse(lines.findLast((l) => l.startsWith('SetFeedback ')).slice(12))
        .split('\r');
    assert.ok(expected.some((line) => line.includes('I1 + I2 + I3 = 0')), expected.join(' / '));
    assert.deepEqual(await panelLines(page, '.feedback'), expected);
    assert.deepEqual(errors, []);
    await page.close();
});

// A sign mistake marks its current's arrow in the drawing, in the mark's colour, until the row
// is shown; a screen reader hears what is marked after the feedback.
test('a sign mistake marks its arrow in the drawing until the row is shown', async () => {
    const { page, errors } = await practiceStepOneReplaced({ width: 1280, height: 720 });
    await page.waitForSelector('.answer-field');
    const markPixels = () => page.evaluate(() => {
        const canvas = document.querySelector('#form1 > canvas');
        const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        let count = 0;
        for (let i = 0; i < data.length; i += 4) {
            if (data[i] === 0xa0 && data[i + 1] === 0x00 && data[i + 2] === 0x5a) ++count;
        }
        return count;
    });
    assert.equal(await markPixels(), 0);
    const fields = await page.$$('.answer-field');
    for (const [i, text] of ['12', '2,59', '-9,41'].entries()) await fields[i].type(text);
    await page.click('.practice-buttons button');
    await page.waitForFunction(() => document.querySelector('.answer-field[data-mark]'));
    assert.ok(await markPixels() > 100);
    const told = () => page.$$eval('#beside-window .feedback .reader-text',
        (spans) => spans.map((s) => s.textContent));
    assert.deepEqual(await told(), ['In der Zeichnung markiert: der Pfeil von I2.']);
    await page.click('.practice-buttons button:nth-child(3)');
    await page.waitForFunction(() => !document.querySelector('.answer-field'));
    assert.equal(await markPixels(), 0);
    assert.deepEqual(await told(), []);
    assert.deepEqual(errors, []);
    await page.close();
});

// Enter held on the total's step button opens its row once, and checks nothing: its repeats
// land on the row's first field as it takes the focus. The shown step 3's feedback and worked
// solution stay, named by their row below the total's instruction, until the total is checked.
test('a held Enter opens a row and does not check it', async () => {
    const { page } = await openPage(chromium.browser, pageUrl(process.env.PAGE_HTML, draws),
        { width: 1280, height: 720 });
    await page.waitForSelector('#beside-window fieldset');
    await page.$eval('[data-control="Picture1"]', (p) =>
        p.dispatchEvent(new MouseEvent('dblclick', { bubbles: true })));
    await page.click('input[name=mode][value="1"]');
    for (const step of [0, 1, 2]) {
        await page.click(`[data-control="Label1(${step})"]`);
        await page.click('.practice-buttons button:nth-child(3)');
        await page.click('.practice-buttons button:nth-child(3)');
    }
    const step3 = await panelLines(page, '.worked-solution');
    assert.ok(step3.length > 0);
    await page.focus('[data-control="Label1(3)"]');
    await page.keyboard.down('Enter');
    await page.waitForFunction(() => document.activeElement.matches('.answer-field'));
    await page.keyboard.down('Enter');
    await page.keyboard.up('Enter');
    await nextFrame(page);
    assert.deepEqual((await marks(page)).map((m) => m.mark), ['', '', '']);
    assert.deepEqual(await panelLines(page, '.feedback'), ['4. Schritt:', 'Teilströme addieren.',
        'Schritt 3: Die Lösung steht jetzt in der Tabelle, der Lösungsweg darunter.']);
    assert.deepEqual(await panelLines(page, '.worked-solution'), ['Schritt 3:', ...step3]);
    await page.click('.practice-buttons button:nth-child(1)');
    assert.ok((await panelLines(page, '.feedback'))[0].startsWith('I1: '));
    assert.deepEqual(await panelLines(page, '.worked-solution'), []);
    await page.close();
});

// Beside the window at 1280 x 800 a step's worked solution is longer than the panel's room: the
// feedback and the solution scroll in a frame, the keyboard stops there and scrolls them, and Tab
// goes on to the next step. Emptied by a new exercise, they take neither frame nor stop.
test('a worked solution longer than the panel scrolls in a frame the keyboard reaches', async () => {
    const { page, errors } = await practiceStepOneReplaced({ width: 1280, height: 800 });
    await page.click('.practice-buttons button:nth-child(3)');
    // The stop follows the layout.
    await page.waitForSelector('.practice-panel [role="region"][tabindex="0"]');
    assert.deepEqual(await axeViolations(page), [], 'with the worked solution');
    const texts = () => page.evaluate(() => {
        const e = document.activeElement;
        const region = document.querySelector('.practice-panel [role="region"]');
        return { focused: e === region ? 'texts' : e.dataset.control, scrolled: region.scrollTop > 0,
            frame: getComputedStyle(region).borderTopStyle, ring: getComputedStyle(region).outlineStyle,
            stop: region.tabIndex };
    });
    await page.focus('[data-control="Label1(1)"]');
    await page.keyboard.press('Tab');
    assert.deepEqual(await texts(), { focused: 'texts', scrolled: false, frame: 'solid', ring: 'solid', stop: 0 });
    await page.keyboard.press('End');
    await page.waitForFunction(() => document.querySelector('.practice-panel [role="region"]').scrollTop > 0);
    await page.keyboard.press('Tab');
    assert.equal((await texts()).focused, 'Label1(1)', 'Tab goes on to the next step');
    // A finished row is work: the switch asks first.
    await page.click('input[name=mode][value="0"]');
    await page.waitForSelector('dialog.discard-dialog[open]');
    await page.click('dialog.discard-dialog button[value="discard"]');
    await page.waitForFunction(() => !document.querySelector('dialog.discard-dialog'));
    await page.click('input[name=mode][value="1"]');
    await page.waitForFunction(() => document.querySelector('.practice-panel [role="region"]').tabIndex === -1);
    assert.equal((await texts()).frame, 'none', 'no frame without a scroll');
    assert.deepEqual(errors, []);
    await page.close();
});

// A key or a click that comes at once after a press lands where the press moved the focus, however
// late the next frame comes on a busy machine: each press and the look at the focus in one task,
// with nothing but the press's own promises between them.
test('the focus has moved before the browser takes the next key', async () => {
    const { page } = await openPage(chromium.browser, pageUrl(process.env.PAGE_HTML, draws),
        { width: 1280, height: 720 });
    await page.waitForSelector('#beside-window fieldset');
    const pressed = (selector, event) => page.evaluate(async (selector, event) => {
        const control = document.querySelector(selector);
        control.focus();
        if (event === 'click') control.click();
        else control.dispatchEvent(new MouseEvent(event, { bubbles: true }));
        await null;
        const e = document.activeElement;
        return e.dataset.control ?? e.getAttribute('aria-label') ?? e.tagName;
    }, selector, event);
    const reveal = '.practice-buttons button:nth-child(3)';
    assert.equal(await pressed('[data-control="Picture1"]', 'dblclick'), 'Label1(0)', 'the introduction');
    await page.click('input[name=mode][value="1"]');
    for (const [selector, want] of [['[data-control="Label1(0)"]', 'Spannungsquelle 1: nicht ersetzt'],
        [reveal, 'I1 in Schritt 1, in Milliampere'], [reveal, 'Label1(1)']])
        assert.equal(await pressed(selector, 'click'), want, selector);
    await page.close();
});

// ---- The mode switch and the panel beside the window

function overlap(a, b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

async function boxes(page) {
    return page.evaluate(() => {
        const box = (e) => {
            const r = e.getBoundingClientRect();
            return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width };
        };
        return { window: box(document.getElementById('form1')),
            column: box(document.getElementById('beside-window')),
            columnHidden: document.getElementById('beside-window').hidden,
            columnDocked: document.getElementById('beside-window').classList.contains('docked'),
            columnLayoutWidth: document.getElementById('beside-window').offsetWidth };
    });
}

const viewports = [[622, 444], [1000, 444], [1280, 720], [1920, 1080], [768, 1024]];

for (const [width, height] of viewports) {
    test(`mode switch and panel beside the window in a ${width} x ${height} viewport`, async () => {
        const { page } = await openPage(chromium.browser, pageUrl(process.env.PAGE_HTML, draws),
            { width, height });
        await page.waitForSelector('#beside-window fieldset');
        const inView = (b) => b.left >= 0 && b.top >= 0 && b.right <= width + 0.01
            && b.bottom <= height + 0.01;
        const demonstration = await boxes(page);
        assert.ok(inView(demonstration.window));
        // The mode switch stands outside the window: in the margin beside or below it, or where
        // there is none, in the strip of tools below it that the page scrolls to.
        assert.equal(demonstration.columnHidden, false);
        assert.ok(!overlap(demonstration.window, demonstration.column), 'outside the window');
        assert.ok(demonstration.columnDocked || inView(demonstration.column), 'in the margin');
        assert.equal(demonstration.columnDocked, width === 622, 'in the strip only without margin');
        await page.$eval('[data-control="Picture1"]', (p) =>
            p.dispatchEvent(new MouseEvent('dblclick', { bubbles: true })));
        await nextFrame(page);
        const revealed = await boxes(page);
        assert.deepEqual(revealed.column, demonstration.column, 'the introduction moves nothing');
        await page.click('input[name=mode][value="1"]');
        const practice = await boxes(page);
        assert.ok(inView(practice.window) && inView(practice.column), `both in the viewport: ${JSON.stringify(practice)}`);
        assert.ok(!overlap(practice.window, practice.column), 'side by side or one below the other');
        // The panel zooms with the window, so that it reads as well as the window does, and
        // never below its own size, so that it reads at all.
        const zoom = practice.window.width / tables.client.width;
        assert.ok(Math.abs(practice.column.width / practice.columnLayoutWidth - Math.max(zoom, 1)) < 1e-6,
            `panel at ${practice.column.width / practice.columnLayoutWidth}, window at ${zoom}`);
        await page.click('input[name=mode][value="0"]');
        const back = await boxes(page);
        assert.deepEqual(back.window, revealed.window, 'the demonstration\'s place again');
        assert.equal(await page.$eval('.practice-panel', (p) => p.hidden), true);
        await page.close();
    });
}

// A 1920 x 1080 screen with the browser at 200 % after load: a viewport of 955 x 466. The
// window and the panel side by side would be twice the screen's width; the panel goes below the
// window, and the page scrolls only up and down.
test('zoomed to 200 %, the panel stands below the window and the page scrolls one way', async () => {
    const { page } = await openPage(chromium.browser, pageUrl(process.env.PAGE_HTML, draws),
        { width: 1910, height: 932 });
    await page.waitForSelector('#beside-window fieldset');
    await page.click('input[name=mode][value="1"]');
    await zoomBrowser(page, 2);
    await page.waitForFunction(() => document.documentElement.classList.contains('browser-zoomed'));
    const shown = await boxes(page);
    const layout = await page.evaluate(() => ({ width: document.documentElement.scrollWidth,
        height: document.documentElement.scrollHeight, viewport: [innerWidth, innerHeight] }));
    assert.ok(layout.width <= layout.viewport[0], `the page ${layout.width} wide in ${layout.viewport}`);
    assert.ok(shown.column.top >= shown.window.bottom - 0.5, `panel below the window: ${JSON.stringify(shown)}`);
    assert.ok(shown.column.right <= layout.viewport[0] + 0.5, 'the panel within the width');
    await page.close();
});

// As wide as their cells, and as high or, where the zoom would make them smaller than a finger's
// target, higher, about the same middle.
test('answer fields fill their cells in the cells\' font, zoomed with the window', async () => {
    const { page } = await openPage(chromium.browser, pageUrl(process.env.PAGE_HTML, draws),
        { width: 1280, height: 720, deviceScaleFactor: 2 });
    await page.waitForSelector('#beside-window fieldset');
    await page.$eval('[data-control="Picture1"]', (p) =>
        p.dispatchEvent(new MouseEvent('dblclick', { bubbles: true })));
    await page.click('input[name=mode][value="1"]');
    for (const step of [0, 1, 2, 3]) {
        await page.click(`[data-control="Label1(${step})"]`);
        // The sources as replaced by "Lösung zeigen", which opens the fields.
        if (step < 3) await page.click('.practice-buttons button:nth-child(3)');
        const fields = await page.$$eval('.answer-field', (all) => all.map((f) => {
            const r = f.getBoundingClientRect();
            const label = document.querySelector(`[aria-owns="${f.id}"]`);
            const l = label.getBoundingClientRect();
            const style = getComputedStyle(f);
            return { label: label.dataset.control, box: [r.left, r.top, r.width, r.height],
                cell: [l.left, l.top, l.width, l.height], size: style.fontSize,
                weight: style.fontWeight };
        }));
        assert.equal(fields.length, 3);
        for (const f of fields) {
            const [left, top, width, height] = f.box;
            const [cellLeft, cellTop, cellWidth, cellHeight] = f.cell;
            const near = (value, want, what) =>
                assert.ok(Math.abs(value - want) < 0.01, `${f.label}, ${what}: ${f.box} in ${f.cell}`);
            near(left, cellLeft, 'left');
            near(width, cellWidth, 'width');
            near(top + height / 2, cellTop + cellHeight / 2, 'middle');
            // In quarters of the layout's pixels.
            const least = Math.max(cellHeight, 24);
            assert.ok(height >= least - 0.01 && height < least + 0.5, `${f.label}, height: ${f.box} in ${f.cell}`);
            const style = controlNamed.get(f.label).style;
            assert.equal(f.size, `${style.pixelSize}px`, f.label);
            assert.equal(f.weight, style.bold ? '700' : '400', f.label);
        }
        await page.click('.practice-buttons button:nth-child(3)');
    }
    await page.close();
});

// In a viewport without a margin the switch stands in the strip below the window. Chosen there by
// the keyboard, the exercise comes back into view, and with it the whole switch, which keeps the
// focus.
test('after a mode switch that scrolled the page, the whole switch is in view', async () => {
    const [width, height] = [622, 444];
    const { page } = await openPage(chromium.browser, pageUrl(process.env.PAGE_HTML, draws),
        { width, height });
    await page.waitForSelector('#beside-window.docked fieldset');
    await page.$eval('[data-control="Picture1"]', (p) =>
        p.dispatchEvent(new MouseEvent('dblclick', { bubbles: true })));
    await focusSettledOn(page, '[data-control="Label1(0)"]');
    await page.focus('input[name=mode][value="0"]');
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => !document.querySelector('.practice-panel').hidden);
    await nextFrame(page);
    const seen = () => page.$eval('fieldset.mode-switch', (f) => {
        const r = f.getBoundingClientRect();
        return { top: r.top, bottom: r.bottom, left: r.left, right: r.right,
            focus: document.activeElement.name ?? document.activeElement.tagName };
    });
    const assertInView = (box, where) => {
        assert.equal(box.focus, 'mode', `${where}: ${JSON.stringify(box)}`);
        assert.ok(box.top >= 0 && box.left >= 0 && box.bottom <= height + 0.5
            && box.right <= width + 0.5, `${where}, the switch in view: ${JSON.stringify(box)}`);
    };
    assertInView(await seen(), 'in the self-check mode');
    // Back in the demonstration the switch returns to the strip, below the window.
    await page.keyboard.press('ArrowUp');
    await page.waitForFunction(() => document.querySelector('.practice-panel').hidden);
    await nextFrame(page);
    assertInView(await seen(), 'back in the demonstration');
    await page.close();
});
