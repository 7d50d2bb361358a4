// The page's tools for lecturers in headless Chromium: exercise codes typed in or given by a
// link, the worksheet's print view printed to PDF and read back with pdftotext, and the Moodle
// file downloaded. Values come from the exercise's known numbers, the code's own rule
// (exercises.mjs) and the desktop's logic through the replay and worksheet tools.
//
// Environment: PAGE_HTML (the page), REPLAY_PROGRAM (ueberlagerungssatz-replay), WORKSHEET_PROGRAM
// (ueberlagerungssatz-arbeitsblatt).

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from './shard.mjs';

import { launchChromium, openPage, pageUrl, zoomBrowser } from './browser.mjs';
import { codeOf, drawsFor, parseTranscriptLine, replayTranscript } from './exercises.mjs';

// The worked example: E = (12, 10, 5), R = (1.0, 1.5, 2.2, 3.3, 4.7).
const worked = { e6: [0, 1, 2, 3, 4], sources: [12, 10, 5] };
const workedCode = '042Z-CWS';
const workedLabels = {
    'clr(0)': '1 kOhm', 'clr(1)': '1,5 kOhm', 'clr(2)': '2,2 kOhm', 'clr(3)': '3,3 kOhm',
    'clr(4)': '4,7 kOhm', 'cle(0)': '12 mA', 'cle(1)': '10 V', 'cle(2)': '5 V',
};
// Its currents: step 1 Iq alone, steps 2 and 3 a voltage source over R2 + R3 + R4 = 10.2 kOhm.
const workedTable = [['12', '-2,59', '-9,41'], ['0', '-0,98', '0,98'], ['0', '0,49', '-0,49'],
    ['12,00', '-3,08', '-8,92']];
const valueLabels = Object.keys(workedLabels);
const other = { e6: [5, 4, 3, 2, 1], sources: [24, 1, 17] };

let chromium;
before(async () => {
    chromium = await launchChromium();
});
after(async () => {
    await chromium?.close();
});

async function open(hash = '', draws, options = {}) {
    const url = pageUrl(process.env.PAGE_HTML, draws) + hash;
    const opened = await openPage(chromium.browser, url, options);
    await opened.page.waitForSelector('#lecturer');
    return opened;
}

async function captions(page) {
    return page.$$eval('[data-control]', (elements) => Object.fromEntries(
        elements.map((e) => [e.dataset.control, e.textContent])));
}

async function shownCode(page) {
    return page.$eval('.lecturer-code', (e) => e.textContent);
}

async function typeCode(page, text) {
    await page.$eval('#lecturer-code-input', (input) => { input.value = ''; });
    await page.type('#lecturer-code-input', text);
    await page.click('.lecturer-from-code button');
}

function assertLabels(shown, labels, where) {
    for (const [name, text] of Object.entries(labels)) assert.equal(shown[name], text, `${name} ${where}`);
}

// The captions the window shows after the replay tool's events, from empty labels.
function replayedCaptions(events) {
    const shown = {};
    for (const line of replayTranscript(process.env.REPLAY_PROGRAM, { separator: ',', events })) {
        const { call, control, value } = parseTranscriptLine(line);
        if (call === 'SetCaption') shown[control] = value.replace(/\r/g, '\n');
    }
    return shown;
}

// The E6 positions and source values the value labels show.
function keyShown(shown) {
    const e6 = ['1', '1,5', '2,2', '3,3', '4,7', '6,8'];
    return {
        e6: [0, 1, 2, 3, 4].map((i) => e6.indexOf(shown[`clr(${i})`].replace(' kOhm', ''))),
        sources: [0, 1, 2].map((i) => Number(shown[`cle(${i})`].replace(/ (mA|V)$/, ''))),
    };
}

// ---- Codes

test('a typed code starts its exercise with the values it stands for, and its steps', async () => {
    const { page, errors } = await open('', drawsFor(other.e6, other.sources));
    assert.equal(await shownCode(page), codeOf(other.e6, other.sources));
    await typeCode(page, '042z cws');
    assertLabels(await captions(page), workedLabels, 'after the code');
    assert.equal(await shownCode(page), workedCode);
    assert.equal(await page.$eval('.lecturer-message', (e) => e.textContent),
        'Die Aufgabe 042Z-CWS ist gestartet.');
    assert.match(await page.$eval('#lecturer a', (a) => a.href), /ueberlagerungssatz\.html#aufgabe=042Z-CWS$/);
    await page.$eval('[data-control="Picture1"]', (e) => e.dispatchEvent(new MouseEvent('dblclick')));
    for (let step = 0; step < 4; ++step) await page.click(`[data-control="Label1(${step})"]`);
    const shown = await captions(page);
    workedTable.forEach((row, i) => row.forEach((value, j) =>
        assert.equal(shown[`cli${j + 1}(${i})`], value, `cli${j + 1}(${i})`)));
    assert.deepEqual(errors, []);
    await page.close();
});

test('the page and the replay tool give a code the same exercise', async () => {
    const { page } = await open();
    for (const key of [other, { e6: [0, 0, 0, 0, 0], sources: [1, 1, 1] },
        { e6: [5, 5, 5, 5, 5], sources: [24, 24, 24] }, { e6: [2, 5, 1, 0, 3], sources: [3, 22, 9] }]) {
        const code = codeOf(key.e6, key.sources);
        await typeCode(page, code);
        const shown = await captions(page);
        const expected = replayedCaptions(['load', `code:${code}`]);
        for (const name of valueLabels) assert.equal(shown[name], expected[name], `${name} of ${code}`);
        assert.deepEqual(keyShown(shown), key);
        assert.equal(await shownCode(page), code);
    }
    await page.close();
});

test('"Wiederholen" shows the new exercise\'s code', async () => {
    const draws = [...drawsFor(worked.e6, worked.sources), ...drawsFor(other.e6, other.sources)];
    const { page } = await open('', draws);
    assert.equal(await shownCode(page), workedCode);
    await page.$eval('[data-control="Picture1"]', (e) => e.dispatchEvent(new MouseEvent('dblclick')));
    for (let step = 0; step < 5; ++step) await page.click(`[data-control="Label1(${step})"]`);
    assert.equal(await shownCode(page), codeOf(other.e6, other.sources));
    await page.close();
});

test('going back to the page, or reloading it, keeps the exercise it showed', async () => {
    const { page } = await open();
    await page.waitForFunction(() => (document.querySelector('.lecturer-code')?.textContent ?? '') !== '');
    const left = await shownCode(page);
    const labels = await captions(page);
    await typeCode(page, codeOf(other.e6, other.sources));
    const started = await shownCode(page);
    assert.notEqual(started, left);
    await page.goto('about:blank');
    await page.goBack();
    await page.waitForSelector('#lecturer');
    await page.waitForFunction((code) => document.querySelector('.lecturer-code')?.textContent === code,
        {}, started);
    await page.reload();
    await page.waitForSelector('#lecturer');
    await page.waitForFunction((code) => document.querySelector('.lecturer-code')?.textContent === code,
        {}, started);
    assert.equal((await captions(page))['cle(0)'], '24 mA');
    assert.notDeepEqual(await captions(page), labels);
    await page.close();
});

test('zoomed by the browser beyond the viewport, the window keeps the tools below it', async () => {
    for (const browserZoom of [1, 2]) {
        const { page } = await openPage(chromium.browser, pageUrl(process.env.PAGE_HTML),
            { width: 622, height: 444 });
        await page.waitForSelector('#lecturer');
        if (browserZoom !== 1) {
            await zoomBrowser(page, browserZoom);
            await page.waitForFunction(() => document.documentElement.classList.contains('browser-zoomed'));
        }
        const [form, strip] = await page.$$eval(['#form1', '#lecturer'].join(','), (elements) =>
            elements.map((e) => {
                const box = e.getBoundingClientRect();
                return { top: box.top + scrollY, bottom: box.bottom + scrollY };
            }));
        assert.ok(strip.top >= form.bottom - 0.5, `zoom ${browserZoom}: strip at ${strip.top}, window to ${form.bottom}`);
        await page.close();
    }
});

const badCodes = [
    { text: '042Z-CWF', message: 'Das Prüfzeichen am Ende passt nicht: ein Zeichen ist wohl vertippt oder vertauscht.' },
    { text: '042Z-C', message: 'Ein Code hat sieben Zeichen, zum Beispiel 042Z-CWS.' },
    { text: '<img src=x onerror="window.hacked=1">', message: 'Das Zeichen „<“ (U+003C) an Stelle 1 gehört zu keinem Code: erlaubt sind 0 bis 9 und A bis Z außer U.' },
    { text: 'PDKG-00S', message: 'Zu diesem Code gibt es keine Aufgabe.' },
    { text: '36M9-G0H', message: 'Zu diesem Code gibt es keine Aufgabe: Er liegt hinter den Aufgaben seiner Schaltung.' },
];

test('a bad code shows its message and changes nothing', async () => {
    const { page } = await open('', drawsFor(other.e6, other.sources));
    const before = await captions(page);
    for (const c of badCodes) {
        await typeCode(page, c.text);
        assert.equal(await page.$eval('.lecturer-message', (e) => e.textContent), c.message, c.text);
        assert.equal(await page.$eval('.lecturer-message', (e) => e.checkVisibility()), true);
        assert.deepEqual(await captions(page), before, c.text);
        assert.equal(await shownCode(page), codeOf(other.e6, other.sources));
    }
    assert.equal(await page.evaluate(() => window.hacked), undefined);
    await page.close();
});

for (const hash of ['#aufgabe=042Z-CWS', '#aufgabe=042z%20cws']) {
    test(`${hash} opens the page on that exercise`, async () => {
        const { page, errors } = await open(hash);
        assertLabels(await captions(page), workedLabels, `after ${hash}`);
        assert.equal(await shownCode(page), workedCode);
        assert.equal(await page.$('.lecturer-banner'), null);
        assert.deepEqual(errors, []);
        await page.close();
    });
}

const badFragments = [
    { hash: '#aufgabe=042Z-CWF', problem: badCodes[0].message },
    { hash: '#aufgabe=<script>window.hacked=1</script>', problem: badCodes[2].message },
    { hash: '#aufgabe=%3Cimg%20src%3Dx%20onerror%3D%22window.hacked%3D1%22%3E', problem: badCodes[2].message },
    // A broken escape stays as it stands, its % the first character no code holds.
    { hash: '#aufgabe=%E0%A4%A', problem: badCodes[2].message.replace('„<“ (U+003C)', '„%“ (U+0025)') },
    { hash: '#aufgabe=', problem: badCodes[1].message },
];

for (const c of badFragments) {
    test(`a bad link ${c.hash} says so and leaves the random exercise`, async () => {
        const { page } = await open(c.hash);
        const banner = await page.$('.lecturer-banner[role="alert"]');
        assert.ok(banner, 'a message');
        assert.equal(await banner.evaluate((e) => e.checkVisibility()), true);
        assert.equal(await banner.evaluate((e) => e.firstChild.textContent),
            `Der Link nennt keine Aufgabe: ${c.problem} Die Seite zeigt eine zufällige Aufgabe.`);
        assert.equal(await page.evaluate(() => window.hacked), undefined);
        assert.equal(await page.$$eval('img, script:not([id]):not([type])', (e) => e.length), 1);
        // A whole random exercise: every value a draw can give, and its own code.
        const shown = await captions(page);
        const key = keyShown(shown);
        assert.ok(key.e6.every((k) => k >= 0) && key.sources.every((e) => e >= 1 && e <= 24),
            JSON.stringify(key));
        assert.equal(await shownCode(page), codeOf(key.e6, key.sources));
        await page.close();
    });
}

// ---- Worksheets and the Moodle quiz

async function chooseCodes(page, button, codes) {
    await page.click(`.lecturer-sheets button:nth-of-type(${button})`);
    await page.click('.sheet-dialog input[value="codes"]');
    await page.$eval('.sheet-dialog textarea', (area) => { area.value = ''; });
    await page.type('.sheet-dialog textarea', codes);
    await page.click('.sheet-dialog button[type="submit"]');
}

const temporary = fs.mkdtempSync(path.join(os.tmpdir(), 'ueberlagerungssatz-lecturer-'));
after(() => fs.rmSync(temporary, { recursive: true, force: true }));

function pdfPages(file) {
    const pages = Number(execFileSync('pdfinfo', [file], { encoding: 'utf8' })
        .match(/^Pages:\s+(\d+)$/m)[1]);
    return Array.from({ length: pages }, (_, i) => execFileSync('pdftotext',
        ['-f', String(i + 1), '-l', String(i + 1), file, '-'], { encoding: 'utf8' }));
}

// Where the words that mark a sheet's parts stand on a page, in points, as pdftotext places
// them: the header, each heading and code, the task, the table's headings and last row, the
// instructions' last step and the footer. The solutions' worked steps are left out: their lines
// are as high as each edition's text layout makes them.
const landmarkWords = new Set(['Name:', 'Aufgabe', 'Lösung', 'Code', 'Berechnen', 'Schritt',
    'I1/mA', 'I3/mA', 'Gesamt:', '4.', 'Seite']);

function landmarks(file, page, until = null) {
    const words = execFileSync('pdftotext', ['-bbox', '-f', String(page), '-l', String(page), file, '-'],
        { encoding: 'utf8' });
    const found = [];
    for (const [, x, y, word] of words.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)<\/word>/g)) {
        if (word === until) break;
        if (landmarkWords.has(word)) found.push({ word, x: Number(x), y: Number(y) });
    }
    return found;
}

// The print view's pages against the desktop's PDF: the same marks at the same places.
function assertSamePlaces(printed, desktop, page, until = null) {
    const ours = landmarks(printed, page, until);
    const theirs = landmarks(desktop, page, until);
    assert.deepEqual(ours.map((mark) => mark.word), theirs.map((mark) => mark.word), `page ${page}`);
    ours.forEach((mark, i) => {
        const where = `page ${page}, ${mark.word} at ${mark.x}, ${mark.y} against ${theirs[i].x}, ${theirs[i].y}`;
        assert.ok(Math.abs(mark.x - theirs[i].x) < 1 && Math.abs(mark.y - theirs[i].y) < 1.5, where);
    });
}

// Text with its line breaks and spacing evened out, so that wrapping does not matter.
function even(text) {
    return text.replace(/\s+/g, ' ').trim();
}

function bare(text) {
    return text.replace(/\s+/g, '');
}

// Lines of the worked solution of 042Z-CWS, each checked by hand against its numbers.
const workedSolutionLines = [
    'I1 = Iq = 12 mA',
    'R2 + R3 + R4 = 2,2 kOhm + 3,3 kOhm + 4,7 kOhm = 10,2 kOhm',
    'I2 = −Iq · R2 / (R2 + R3 + R4) = −12 mA · 2,2 kOhm / 10,2 kOhm = −2,59 mA',
    'I3 = −Iq · (R3 + R4) / (R2 + R3 + R4) = −12 mA · 8 kOhm / 10,2 kOhm = −9,41 mA',
    'I2 = −Uq1 / (R2 + R3 + R4) = −10 V / 10,2 kOhm = −0,98 mA',
    'I3 = −Uq2 / (R2 + R3 + R4) = −5 V / 10,2 kOhm = −0,49 mA',
    "I1 = I1' + I1'' + I1''' = Iq + 0 + 0 = 12 mA + 0 mA + 0 mA = 12,00 mA",
    "I2 = I2' + I2'' + I2''' = (−Iq · R2 − Uq1 + Uq2) / (R2 + R3 + R4) = (−12 mA · 2,2 kOhm − 10 V + 5 V) / 10,2 kOhm = −3,08 mA",
];

function workedOutTable(code) {
    const shown = replayedCaptions(['load', `code:${code}`, 'dblclick', 'click:0', 'click:1',
        'click:2', 'click:3']);
    return [0, 1, 2, 3].map((row) => [1, 2, 3].map((column) => shown[`cli${column}(${row})`]));
}

// The one file that the download start begins saves: its name and its text.
async function downloaded(page, start) {
    const downloads = fs.mkdtempSync(path.join(temporary, 'downloads-'));
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior',
        { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
    const finished = new Promise((resolve) => session.on('Browser.downloadProgress',
        (event) => event.state === 'completed' && resolve()));
    await start();
    await finished;
    const names = fs.readdirSync(downloads);
    assert.equal(names.length, 1, `one file: ${names.join(', ')}`);
    return { name: names[0], text: fs.readFileSync(path.join(downloads, names[0]), 'utf8') };
}

function desktopTool(args) {
    execFileSync(process.env.WORKSHEET_PROGRAM, args,
        { env: { ...process.env, LC_ALL: 'de_DE.UTF-8', LANG: 'de_DE.UTF-8' }, stdio: 'ignore' });
}

test('the print view prints the codes, the empty and the filled tables and every worked solution',
    async () => {
        const { page, errors } = await open();
        const otherCode = codeOf(other.e6, other.sources);
        await chooseCodes(page, 1, `${workedCode}, ${otherCode.toLowerCase()}`);
        await page.waitForSelector('#sheet-view:not([hidden])');
        assert.equal(await page.$eval('#form1', (e) => e.checkVisibility()), false, 'no window');
        const file = path.join(temporary, 'blatt.pdf');
        fs.writeFileSync(file, await page.pdf({ preferCSSPageSize: true }));
        const [sheet, solutionPage, ...more] = pdfPages(file);
        assert.equal(more.length, 0, 'one sheet page for two exercises, one for their solutions');
        // The solution page holds the first solution, then the second.
        const second = solutionPage.indexOf('Lösung zu Aufgabe 2');
        assert.ok(second > 0, 'both solutions on one page');
        const solutions = [solutionPage.slice(0, second), solutionPage.slice(second)];
        assert.match(execFileSync('pdfinfo', [file], { encoding: 'utf8' }), /Page size:.*\(A4\)/);

        for (const text of ['Aufgabe 1', 'Aufgabe 2', `Code ${workedCode}`, `Code ${otherCode}`])
            assert.ok(even(sheet).includes(text), text);
        for (const label of [...Object.values(workedLabels), '6,8 kOhm', '24 mA', '17 V'])
            assert.ok(bare(sheet).includes(bare(label)), label);
        assert.ok(!sheet.includes('-3,08'), 'the sheet\'s tables are empty');

        const tables = [workedTable, workedOutTable(otherCode)];
        [workedCode, otherCode].forEach((code, i) => {
            const text = even(solutions[i]);
            assert.ok(text.includes(`Lösung zu Aufgabe ${i + 1}`) && text.includes(`Code ${code}`));
            for (const value of tables[i].flat()) assert.ok(text.split(' ').includes(value), `${code}: ${value}`);
        });
        for (const line of workedSolutionLines) assert.ok(even(solutions[0]).includes(line), line);

        // The desktop's worksheet tool makes the same pages, word for word.
        const desktop = path.join(temporary, 'desktop.pdf');
        desktopTool(['--codes', `${workedCode},${otherCode}`, '--output', desktop]);
        const words = (text) => even(text).split(' ').sort();
        assert.deepEqual(pdfPages(desktop).map(words), [sheet, solutionPage].map(words));
        // Both pages stand where the desktop's stand: the exercises in their slots, the header,
        // the footer, and the first solution's heading and table.
        assertSamePlaces(file, desktop, 1);
        assertSamePlaces(file, desktop, 2, 'Lösungsweg,');

        await page.click('#sheet-view .sheet-toolbar button:nth-of-type(2)');
        assert.equal(await page.$eval('#form1', (e) => e.checkVisibility()), true, 'back to the window');
        assert.equal(await page.$('#sheet-view .sheet-page'), null);
        assert.deepEqual(errors, []);
        await page.close();
    });

// A student's browser in English: the sheets and the quiz are the desktop tool's in English, whose
// words its own tests check, the numbers with the English separator.
test('in English the print view and the Moodle download are the desktop tool\'s with --language en',
    async () => {
        const { page, errors } = await open('', undefined, { locale: 'en-GB', languages: 'en-GB' });
        const otherCode = codeOf(other.e6, other.sources);
        const codes = `${workedCode},${otherCode}`;
        await chooseCodes(page, 1, codes);
        await page.waitForSelector('#sheet-view:not([hidden])');
        const file = path.join(temporary, 'sheet-en.pdf');
        fs.writeFileSync(file, await page.pdf({ preferCSSPageSize: true }));
        const desktop = path.join(temporary, 'desktop-en.pdf');
        desktopTool(['--codes', codes, '--output', desktop, '--language', 'en']);
        const words = (text) => even(text).split(' ').sort();
        assert.deepEqual(pdfPages(file).map(words), pdfPages(desktop).map(words));
        assert.ok(even(pdfPages(file)[1]).includes('-2.59'), 'the English separator');
        await page.click('#sheet-view .sheet-toolbar button:nth-of-type(2)');

        const { text } = await downloaded(page, () => chooseCodes(page, 2, codes));
        const quiz = path.join(temporary, 'desktop-en.xml');
        desktopTool(['--codes', codes, '--moodle', quiz, '--language', 'en']);
        assert.equal(text, fs.readFileSync(quiz, 'utf8'));
        assert.deepEqual(errors, []);
        await page.close();
    });

test('the dialog says what is wrong with a choice and stays open', async () => {
    const { page } = await open();
    await chooseCodes(page, 1, `${workedCode}, 042Z-CWF`);
    assert.equal(await page.$eval('.sheet-dialog .lecturer-message', (e) => e.textContent),
        `Der 2. Code: ${badCodes[0].message}`);
    assert.equal(await page.$eval('.sheet-dialog', (d) => d.open), true);
    await page.click('.sheet-dialog input[value="random"]');
    for (const count of ['0', '41', 'zehn']) {
        await page.$eval('.sheet-dialog input[type="number"]', (input) => { input.value = ''; });
        await page.type('.sheet-dialog input[type="number"]', count);
        await page.click('.sheet-dialog button[type="submit"]');
        assert.equal(await page.$eval('.sheet-dialog .lecturer-message', (e) => e.textContent),
            'Bitte 1 bis 40 Aufgaben wählen.', count);
    }
    assert.equal(await page.$('#sheet-view:not([hidden])'), null, 'no print view');
    await page.$eval('.sheet-dialog input[type="number"]', (input) => { input.value = '3'; });
    await page.click('.sheet-dialog button[type="submit"]');
    await page.waitForSelector('#sheet-view:not([hidden])');
    const codes = await page.$$eval('.sheet-exercise .sheet-code', (e) => e.map((c) => c.textContent));
    assert.equal(codes.length, 3);
    // Random exercises whose codes are what their values give, by the code's own rule.
    for (const shown of codes) {
        const code = shown.replace('Code ', '');
        const key = keyShown(replayedCaptions(['load', `code:${code}`]));
        assert.equal(codeOf(key.e6, key.sources), code);
    }
    await page.close();
});

test('the Moodle download is the desktop\'s quiz file, and reads back as XML', async () => {
    const { page } = await open();
    const otherCode = codeOf(other.e6, other.sources);
    const { name, text: quiz } = await downloaded(page,
        () => chooseCodes(page, 2, `${workedCode}; ${otherCode}`));
    assert.equal(name, 'moodle-aufgaben.xml');

    const desktop = path.join(temporary, 'desktop.xml');
    desktopTool(['--codes', `${workedCode},${otherCode}`, '--moodle', desktop]);
    assert.equal(quiz, fs.readFileSync(desktop, 'utf8'));

    const read = await page.evaluate((xml) => {
        const document = new DOMParser().parseFromString(xml, 'application/xml');
        return {
            error: document.querySelector('parsererror')?.textContent ?? null,
            names: [...document.querySelectorAll('question > name > text')].map((e) => e.textContent),
            question: document.querySelector('question > questiontext > text')?.textContent,
        };
    }, quiz);
    assert.equal(read.error, null);
    assert.deepEqual(read.names, [workedCode, otherCode]);
    const answers = [...read.question.matchAll(/\{1:NUMERICAL:=([-\d.e]+):[\d.e-]+[^{}]*\}/g)]
        .map((m) => Number(m[1]));
    const known = workedTable.flat().map((value) => Number(value.replace(',', '.')));
    assert.equal(answers.length, known.length);
    answers.forEach((answer, i) => assert.ok(Math.abs(answer - known[i]) < 0.005, `${answer} ${known[i]}`));
    await page.close();
});

test('with room to work each exercise has a sheet page of its own, as the desktop tool\'s --space',
    async () => {
        const { page, errors } = await open();
        // Only the worksheet's dialog offers it.
        const box = '.sheet-dialog input[name="sheet-room"]';
        await page.click('.lecturer-sheets button:nth-of-type(2)');
        assert.equal(await page.$eval(box, (e) => e.checkVisibility()), false, 'in the quiz\'s dialog');
        await page.click('.sheet-dialog button[type="button"]');
        await page.click('.lecturer-sheets button:nth-of-type(1)');
        assert.equal(await page.$eval(box, (e) => e.checkVisibility()), true, 'in the sheet\'s dialog');
        assert.equal(await page.$eval(box, (e) => e.checked), false, 'unchecked at first');
        assert.equal(await page.$eval(`${box}`, (e) => e.closest('label').textContent.trim()),
            'Platz zum Rechnen (eine Aufgabe je Seite)');
        await page.click(box);
        await page.click('.sheet-dialog input[value="codes"]');
        await page.$eval('.sheet-dialog textarea', (area) => { area.value = ''; });
        await page.type('.sheet-dialog textarea', '042Z-CWS 32DA-1EY');
        await page.click('.sheet-dialog button[type="submit"]');
        await page.waitForSelector('#sheet-view:not([hidden])');

        // One exercise on each sheet page, the two solutions together on theirs.
        const codesByPage = await page.$$eval('#sheet-view .sheet-page', (pages) => pages.map(
            (p) => [...p.querySelectorAll('.sheet-code')].map((c) => c.textContent)));
        assert.deepEqual(codesByPage,
            [['Code 042Z-CWS'], ['Code 32DA-1EY'], ['Code 042Z-CWS', 'Code 32DA-1EY']]);
        const file = path.join(temporary, 'platz.pdf');
        fs.writeFileSync(file, await page.pdf({ preferCSSPageSize: true }));
        const printed = pdfPages(file);
        assert.equal(printed.length, 3);
        assert.ok(even(printed[0]).includes('Aufgabe 1') && !even(printed[0]).includes('Aufgabe 2'));
        assert.ok(even(printed[1]).includes('Aufgabe 2') && !even(printed[1]).includes('Aufgabe 1'));

        // The desktop's worksheet tool with --space makes the same pages, word for word.
        const desktop = path.join(temporary, 'platz-desktop.pdf');
        desktopTool(['--codes', '042Z-CWS,32DA-1EY', '--space', '--output', desktop]);
        const words = (text) => even(text).split(' ').sort();
        assert.deepEqual(pdfPages(desktop).map(words), printed.map(words));
        assert.deepEqual(errors, []);
        await page.close();
    });
