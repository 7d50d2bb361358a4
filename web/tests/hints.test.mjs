// "Tipp" in the self-check panel, in the browser BROWSER names (chromium or firefox): its place
// beside "Prüfen" and "Lösung zeigen" and its enabled state, which follows "Prüfen"'s; the rungs
// it shows above the feedback, by keyboard, mouse and touch, as the desktop's logic gives them for
// the same draws and events (by the replay tool); and what a screen reader hears of them.
//
// Environment: BROWSER, PAGE_HTML (the page), PAGE_TABLES (its tables), REPLAY_PROGRAM
// (ueberlagerungssatz-replay).

import assert from 'node:assert/strict';
import { after, before, test } from './shard.mjs';

import { focusSettledOn, launchChromium, launchFirefox, openPage, pageUrl } from './browser.mjs';
import { drawsFor, replayTranscript } from './exercises.mjs';
import { germanTables } from './tables.mjs';

const words = germanTables().practice;
// The worked example for the demonstration the page starts in, the new exercise that the switch
// to "Selbst rechnen" draws, and the one a language switch draws.
const worked = drawsFor([0, 1, 2, 3, 4], [12, 10, 5]);
const url = pageUrl(process.env.PAGE_HTML, [...worked, ...worked, ...worked]);
const inChromium = process.env.BROWSER === 'chromium';

let browser;
before(async () => {
    browser = inChromium ? await launchChromium() : await launchFirefox();
});
after(async () => {
    await browser?.close();
});

// What the desktop's logic last set for the call after the events, its lines; null for no call.
function lastCall(call, events, language = null) {
    const lines = replayTranscript(process.env.REPLAY_PROGRAM, { separator: ',', draws: worked,
        events: ['load', 'dblclick', ...events], practice: true, language });
    const line = lines.findLast((l) => l.startsWith(`${call} `));
    if (!line) return null;
    const value = line.slice(call.length + 1);
    return value.startsWith('"') ? JSON.parse(value).split('\r').filter((l) => l !== '') : value;
}

async function practicePage(size, language = null) {
    const opened = await openPage(browser.browser, url, size);
    const { page } = opened;
    await page.waitForSelector('#beside-window fieldset');
    if (language) await page.click(`input[name=language][value="${language}"]`);
    await page.$eval('[data-control="Picture1"]', (p) =>
        p.dispatchEvent(new MouseEvent('dblclick', { bubbles: true })));
    await page.click('input[name=mode][value="1"]');
    return opened;
}

function buttons(page) {
    return page.$$eval('.practice-buttons button', (all) => all.map((b) => {
        const r = b.getBoundingClientRect();
        return { caption: b.textContent, disabled: b.disabled, left: r.left, right: r.right,
            top: r.top, bottom: r.bottom, parent: b.parentElement.className };
    }));
}

const rungs = (page) => page.$$eval('.hints p', (ps) => ps.map((p) => p.textContent));
const rungCount = (page, n) =>
    page.waitForFunction((want) => document.querySelectorAll('.hints p').length === want, {}, n);

async function focused(page) {
    return page.evaluate(() => {
        const e = document.activeElement;
        return e.dataset.control ?? e.getAttribute('aria-label') ?? e.textContent;
    });
}

async function pressTabUntil(page, wanted, limit = 12) {
    const passed = [];
    for (let i = 0; i < limit; ++i) {
        await page.keyboard.press('Tab');
        passed.push(await focused(page));
        if (passed.at(-1) === wanted) return;
    }
    assert.fail(`Tab never reached ${wanted}: ${passed.join(', ')}`);
}

// Before a step, in its replacement, with its row open, and with the row shown: "Tipp" is enabled
// exactly where the logic enables "Prüfen"; the three stand in one row, none over another, each a
// finger's target at least, on a wide screen and on a phone held upright.
for (const size of [{ width: 1280, height: 720 }, { width: 360, height: 740 }]) {
    test(`"Tipp" stands beside "Prüfen" and "Lösung zeigen", enabled with "Prüfen", ${size.width} x ${size.height}`, async () => {
        const { page, errors } = await practicePage(size);
        const stages = [[], ['click:0'], ['click:0', 'reveal'], ['click:0', 'reveal', 'reveal']];
        const seen = [];
        for (const [i, events] of stages.entries()) {
            if (i === 1) await page.click('[data-control="Label1(0)"]');
            if (i > 1) await page.click('.practice-buttons button:nth-child(3)');
            // In the desktop's order: check, ask for a hint, give up.
            const [check, hint, reveal] = await buttons(page);
            assert.deepEqual([check.caption, hint.caption, reveal.caption],
                [words.check, 'Tipp', words.reveal]);
            assert.equal(hint.parent, check.parent);
            assert.equal(hint.top, check.top, 'in the same row');
            assert.ok(check.right <= hint.left && hint.right <= reveal.left, 'side by side');
            assert.ok(hint.right - hint.left >= 24 && hint.bottom - hint.top >= 24, 'a target');
            const enabled = lastCall('SetPracticeEnabled check', events) === 'true';
            assert.equal(!check.disabled, enabled, events.join(' '));
            assert.equal(!hint.disabled, enabled, events.join(' '));
            seen.push(enabled);
        }
        assert.deepEqual(seen, [false, true, true, false]);
        // A tap on it in the next step's replacement gives its first rung.
        await page.click('[data-control="Label1(1)"]');
        const box = await (await page.$('.practice-buttons button:nth-child(2)')).boundingBox();
        await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
        await rungCount(page, 1);
        assert.deepEqual(await rungs(page),
            lastCall('SetHints', ['click:0', 'reveal', 'reveal', 'click:1', 'hint']));
        assert.deepEqual(errors, []);
        await page.close();
    });
}

// Tab reaches "Tipp" after the step's sources and "Prüfen"; Space and Enter press it. Each press
// adds its rung below the earlier ones, above the feedback, as the only change to the log a
// screen reader reads out; the press after the last rung shows the replacement, as "Lösung
// zeigen" does, and clears them.
test('the keyboard presses "Tipp", and each rung joins the log above the feedback', async () => {
    const { page, errors } = await practicePage({ width: 1280, height: 720 });
    await page.focus('[data-control="Label1(0)"]');
    await page.keyboard.press('Enter');
    await focusSettledOn(page, '.source-choice');
    await pressTabUntil(page, words.hint);
    await page.$eval('.hints', (log) => {
        window.logChanges = { added: 0, removed: 0 };
        new MutationObserver((records) => records.forEach((r) => {
            window.logChanges.added += r.addedNodes.length;
            window.logChanges.removed += r.removedNodes.length;
        })).observe(log, { childList: true, subtree: true, characterData: true });
    });
    const events = ['click:0'];
    for (const [n, key] of [[1, ' '], [2, 'Enter'], [3, ' ']]) {
        await page.keyboard.press(key);
        events.push('hint');
        await rungCount(page, n);
        assert.deepEqual(await rungs(page), lastCall('SetHints', events), `after ${n} presses`);
    }
    assert.deepEqual(await page.evaluate(() => window.logChanges), { added: 3, removed: 0 });
    assert.equal(await focused(page), words.hint);
    const log = await page.$eval('.hints', (e) => {
        const heading = document.getElementById('practice-feedback-heading');
        return { role: e.getAttribute('role'), name: e.getAttribute('aria-label'),
            above: e.getBoundingClientRect().bottom <= heading.getBoundingClientRect().top
                && Boolean(e.compareDocumentPosition(heading) & Node.DOCUMENT_POSITION_FOLLOWING) };
    });
    assert.deepEqual(log, { role: 'log', name: 'Tipps', above: true });
    if (inChromium) {
        const logs = [];
        const walk = (node) => {
            if (node.role === 'log') logs.push({ name: node.name, live: node.live, atomic: node.atomic });
            node.children?.forEach(walk);
        };
        walk(await page.accessibility.snapshot());
        assert.deepEqual(logs, [{ name: 'Tipps', live: 'polite', atomic: false }]);
    }
    await page.keyboard.press('Enter');
    events.push('hint');
    await rungCount(page, 0);
    assert.deepEqual(lastCall('SetHints', events), []);
    assert.deepEqual(await page.$$eval('.feedback p', (ps) => ps.map((p) => p.textContent)),
        lastCall('SetFeedback', events));
    assert.deepEqual(errors, []);
    await page.close();
});

test('in English the button is "Hint", its log "Hints", and the rungs English', async () => {
    const { page, errors } = await practicePage({ width: 1280, height: 720 }, 'en');
    await page.click('[data-control="Label1(0)"]');
    await page.click('.practice-buttons button:nth-child(2)');
    await rungCount(page, 1);
    assert.equal(await page.$eval('.practice-buttons button:nth-child(2)', (b) => b.textContent), 'Hint');
    assert.equal(await page.$eval('.hints', (e) => e.getAttribute('aria-label')), 'Hints');
    assert.deepEqual(await rungs(page), lastCall('SetHints', ['click:0', 'hint'], 'en'));
    assert.deepEqual(errors, []);
    await page.close();
});

// Where the rungs are longer than the panel leaves them, the newest scrolls into view.
test('a new rung beyond the panel\'s room scrolls into view', async () => {
    const { page, errors } = await practicePage({ width: 1280, height: 720 });
    await page.click('[data-control="Label1(0)"]');
    await page.click('.practice-buttons button:nth-child(3)');
    for (let n = 1; n <= 7; ++n) {
        await page.click('.practice-buttons button:nth-child(2)');
        await rungCount(page, n);
    }
    await page.waitForSelector('.practice-texts.scrolls');
    const inView = await page.$eval('.practice-texts', (texts) => {
        const box = texts.getBoundingClientRect();
        const rung = texts.querySelector('.hints p:last-child').getBoundingClientRect();
        return rung.top >= box.top && rung.bottom <= box.bottom;
    });
    assert.ok(inView, 'the newest rung is in view');
    assert.deepEqual(errors, []);
    await page.close();
});
