// The web edition in headless Chromium, opened from the file system and worked with real mouse
// events: after every event the text, enabled state and visibility of every control must be what
// the desktop's logic gives for the same draws (by the replay tool), the drawing must show the
// sources each step replaces, and the drawings must look as the desktop draws them.
//
// Environment: PAGE_HTML (the page), PAGE_TABLES (its tables), REPLAY_PROGRAM
// (ueberlagerungssatz-replay), SCREENSHOTS_PROGRAM (ueberlagerungssatz-screenshots).

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from './shard.mjs';

import { focusSettledOn, launchChromium, openPage, pageUrl } from './browser.mjs';
import { assertShows, drawsFor, expectedStates, replayTranscript, shownStates } from './exercises.mjs';
import { decodePng } from './png.mjs';
import { germanTables, readTables, tablesIn } from './tables.mjs';

const tables = germanTables();
const controlNamed = new Map(tables.controls.map((control) => [control.name, control]));
const worked = drawsFor([0, 1, 2, 3, 4], [12, 10, 5]);

let chromium;
before(async () => {
    chromium = await launchChromium();
});
after(async () => {
    await chromium?.close();
});

// ---- Real mouse events at the places the table gives the controls

function centreOf(name) {
    const r = controlNamed.get(name).rect;
    return [r.left + r.width / 2, r.top + r.height / 2];
}

async function deliver(page, event) {
    if (event === 'dblclick') {
        await page.mouse.click(...centreOf('Picture1'), { count: 2 });
    } else {
        await page.mouse.click(...centreOf(`Label1(${event.slice('click:'.length)})`));
    }
}

// Every event, covered and disabled buttons too: the replay tool delivers only what the window
// would, so where the page let a click through, the two would part.
const wholeExercise = ['click:0', 'click:2', 'dblclick', 'click:1', 'click:3', 'click:0',
    'click:1', 'click:1', 'click:2', 'click:3', 'click:4', 'click:0'];

// An English browser gets the English window, with the point.
const exercises = [
    { name: 'the worked example in a German browser', locale: 'de-DE', language: 'de', separator: ',',
        draws: [...worked, ...drawsFor([5, 4, 3, 2, 1], [24, 1, 17])] },
    { name: 'other values in an English browser', locale: 'en-US', language: 'en', separator: '.',
        draws: [...drawsFor([2, 5, 1, 0, 3], [3, 22, 9]), ...drawsFor([0, 0, 5, 5, 0], [1, 24, 2])] },
];

for (const c of exercises) {
    test(`a whole exercise with the mouse: ${c.name}`, async () => {
        const { page, errors } = await openPage(chromium.browser, pageUrl(process.env.PAGE_HTML, c.draws),
            { locale: c.locale });
        const shown = tablesIn(readTables(), c.language);
        const replayed = (events) => expectedStates(shown, replayTranscript(process.env.REPLAY_PROGRAM,
            { separator: c.separator, draws: c.draws, language: c.language, events }));
        const events = ['load'];
        assertShows(shown, await shownStates(page), replayed(events), 'load');
        for (const event of wholeExercise) {
            await deliver(page, event);
            events.push(event);
            assertShows(shown, await shownStates(page), replayed(events), events.join(' '));
        }
        assert.deepEqual(errors, []);
        await page.close();
    });
}

test('the page is the German window, and asks for nothing but its own file', async () => {
    const page = await chromium.browser.newPage();
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    await page.goto(pageUrl(process.env.PAGE_HTML));
    await page.waitForFunction(
        () => Boolean(document.querySelector('[data-control="cle(0)"]')?.textContent));
    assert.equal(await page.title(), tables.title);
    assert.equal(await page.$eval('html', (html) => html.lang), 'de');
    assert.deepEqual(requests.filter((url) => !url.startsWith('data:') && !url.startsWith('blob:')),
        [pageUrl(process.env.PAGE_HTML)]);
    // The tab shows the program's icon, which the page carries.
    const icons = await page.$$eval('link[rel="icon"]', (links) => links.map((link) => link.href));
    assert.equal(icons.length, 1, `one icon: ${icons.length}`);
    const [, base64] = icons[0].match(/^data:image\/png;base64,(.*)$/) ?? [];
    assert.deepEqual(Buffer.from(base64 ?? '', 'base64'),
        fs.readFileSync(new URL('../../assets/ueberlagerungssatz-32.png', import.meta.url)));
    // Without scripted draws the clock-seeded source fills in E6 values.
    const r = await page.$eval('[data-control="clr(0)"]', (e) => e.textContent);
    assert.match(r, /^(1|1[.,]5|2[.,]2|3[.,]3|4[.,]7|6[.,]8) kOhm$/);
    await page.close();
});

test('nothing under the introduction can be reached: mouse, keyboard or screen reader', async () => {
    const { page } = await openPage(chromium.browser, pageUrl(process.env.PAGE_HTML, worked));
    const before = await shownStates(page);
    await page.mouse.click(...centreOf('Label1(0)'));
    // The tools for lecturers beside the window are not under the introduction.
    for (let i = 0; i < 6; ++i) {
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(
            () => Boolean(document.activeElement.closest('#form1 button'))), false);
    }
    const tree = JSON.stringify(await page.accessibility.snapshot({ root: await page.$('#form1') }));
    assert.doesNotMatch(tree, /"role":"button"/);
    assert.match(tree, /Netzwerkanalyse nach dem Überlagerungsprinzip/);
    // A single click on the panel leaves it up: only the double-click reveals the exercise.
    await page.mouse.click(...centreOf('Picture1'));
    assert.deepEqual(await shownStates(page), before);
    await page.close();
});

test('a screen reader reads every value and the keyboard presses the buttons', async () => {
    const { page } = await openPage(chromium.browser, pageUrl(process.env.PAGE_HTML, worked));
    // The introduction takes the keyboard's Enter for its double-click; the focus moves on to
    // the first step.
    await page.focus('[data-control="Picture1"]');
    await page.keyboard.press('Enter');
    await focusSettledOn(page, '[data-control="Label1(0)"]');
    await page.keyboard.press('Enter');
    const tree = JSON.stringify(await page.accessibility.snapshot({ interestingOnly: false }));
    for (const text of ['"Schritt 1"', '"Schritt 2"', '"Wiederholen"', '"12 mA"', '"1,5 kOhm"',
        '"-2,59"', '"-9,41"', '"I2 in mA, Schritt 1"', '"Spannungsquelle 1 durch Kurzschluss ersetzt"'])
        assert.ok(tree.includes(text), `the screen reader finds ${text}`);
    assert.equal(await page.$eval('[data-control="cli2(0)"]', (e) => e.textContent), '-2,59');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.control), 'Label1(1)',
        'the keyboard goes on with the next step');
    await page.close();
});

// ---- Pixel probes

function isBlack([r, g, b]) {
    return r + g + b < 180;
}

function isWhite([r, g, b]) {
    return r === 255 && g === 255 && b === 255;
}

async function screenshot(page) {
    return decodePng(await page.screenshot({ type: 'png' }));
}

// Where a point of the circuit's logical space lands in a screenshot.
function circuitPixel(x, y, ratio) {
    const c = tables.circuit;
    return [Math.floor(x * tables.client.width / c.width * ratio + 0.5 * ratio),
        Math.floor(y * tables.client.height / c.height * ratio + 0.5 * ratio)];
}

function countIn(image, [left, top], [right, bottom], test) {
    let count = 0;
    for (let y = top; y <= bottom; ++y)
        for (let x = left; x <= right; ++x) count += test(image.rgb(x, y));
    return count;
}

for (const ratio of [1, 2]) {
    test(`the drawing shows the replaced sources at a device pixel ratio of ${ratio}`, async () => {
        const { page } = await openPage(chromium.browser, pageUrl(process.env.PAGE_HTML, worked),
            { deviceScaleFactor: ratio });
        const c = tables.circuit;
        let image = await screenshot(page);
        const circleSide = (s) => {
            const [x, y] = circuitPixel(s.centre.x - c.sourceRadius, s.centre.y, ratio);
            return countIn(image, [x - ratio, y - ratio], [x + ratio, y + ratio], isBlack);
        };
        // The introduction covers the table's heading I3/mA, to the right of the panel too.
        const heading = c.texts.find((t) => t.text === 'I3/mA');
        const headingBox = [circuitPixel(heading.anchor.x, heading.anchor.y - 1100, ratio),
            circuitPixel(31000, heading.anchor.y, ratio)];
        assert.equal(countIn(image, ...headingBox, isBlack), 0, 'heading hidden');

        await deliver(page, 'dblclick');
        await deliver(page, 'click:0');
        image = await screenshot(page);
        assert.ok(countIn(image, ...headingBox, isBlack) > 10, 'heading shown');
        // Voltage source 1 short-circuited: an unbroken line from R(2) down to the bottom wire,
        // solid black on the device's pixels, with white beside it.
        const [middle] = circuitPixel(8470, 0, ratio);
        const [, from] = circuitPixel(0, 9370, ratio);
        const [, to] = circuitPixel(0, 14974, ratio);
        for (let y = from; y <= to; ++y) {
            const shade = image.rgb(middle, y);
            assert.deepEqual(shade, [0, 0, 0], `middle branch at ${y}`);
        }
        assert.ok(isWhite(image.rgb(middle - ratio - 1, (from + to) >> 1)));
        assert.ok(isWhite(image.rgb(middle + 2 * ratio, (from + to) >> 1)));
        assert.equal(circleSide(c.sources[1]), 0, 'voltage source 1 covered');
        assert.equal(circleSide(c.sources[2]), 0, 'voltage source 2 covered');
        assert.ok(circleSide(c.sources[0]) > 0, 'current source shown');

        await deliver(page, 'click:1');
        image = await screenshot(page);
        // The current source open: its branch has a gap between R(0) and the bottom wire.
        const [left] = circuitPixel(2395, 0, ratio);
        let gap = 0;
        for (let y = circuitPixel(0, 9837, ratio)[1]; y <= circuitPixel(0, 14974, ratio)[1]; ++y)
            gap += isWhite(image.rgb(left, y));
        assert.ok(gap > 40 * ratio, `gap of ${gap}`);
        assert.ok(circleSide(c.sources[1]) > 0, 'voltage source 1 shown');

        await deliver(page, 'click:2');
        await deliver(page, 'click:3');
        image = await screenshot(page);
        for (const s of c.sources) assert.ok(circleSide(s) > 0, `source at ${s.centre.x}`);
        const isBlue = ([r, g, b]) => b > 200 && r < 120 && g < 120;
        for (const t of c.texts.filter((t) => t.colour === '#0000ff')) {
            const box = [circuitPixel(t.anchor.x, t.anchor.y - 1400, ratio),
                circuitPixel(t.anchor.x + 700, t.anchor.y, ratio)];
            assert.ok(countIn(image, ...box, isBlue) > 10 * ratio * ratio, t.text);
        }
        const isRed = ([r, g, b]) => r > 200 && g < 100 && b < 100;
        const instruction = controlNamed.get('text1').rect;
        assert.ok(countIn(image, [instruction.left * ratio, instruction.top * ratio],
            [(instruction.left + instruction.width) * ratio, (instruction.top + 30) * ratio],
            isRed) > 20, 'the red instruction');
        await page.close();
    });
}

// ---- Zoom

const zooms = [
    { viewport: [622, 444], zoom: 1, origin: [0, 0] },
    { viewport: [1244, 888], zoom: 2, origin: [0, 0] },
    { viewport: [1000, 444], zoom: 1, origin: [189, 0] },
    { viewport: [933, 1000], zoom: 1.5, origin: [0, 167] },
];

for (const z of zooms) {
    test(`every control at its place zoomed into a ${z.viewport.join(' x ')} viewport`, async () => {
        const [width, height] = z.viewport;
        const { page } = await openPage(chromium.browser, pageUrl(process.env.PAGE_HTML, worked),
            { width, height });
        const boxes = await page.$$eval('[data-control]', (elements) => Object.fromEntries(
            elements.map((e) => {
                const r = e.getBoundingClientRect();
                return [e.dataset.control, [r.left, r.top, r.width, r.height]];
            })));
        for (const control of tables.controls.filter((c) => c.rect && c.visible)) {
            const r = control.rect;
            const want = [z.origin[0] + r.left * z.zoom, z.origin[1] + r.top * z.zoom,
                r.width * z.zoom, r.height * z.zoom];
            boxes[control.name].forEach((value, i) =>
                assert.ok(Math.abs(value - want[i]) < 0.01, `${control.name}: ${boxes[control.name]} for ${want}`));
        }
        await page.close();
    });
}

// The first frame shows the introduction before any script has placed the window: the page's
// style sheet must put it where the script will, or it jumps. The page without its packed rest
// never runs the script that places the window.
for (const z of zooms) {
    test(`the first frame has the introduction in its place in a ${z.viewport.join(' x ')} viewport`, async () => {
        const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ueberlagerungssatz-first-frame-'));
        const file = path.join(folder, 'page.html');
        const html = fs.readFileSync(process.env.PAGE_HTML, 'utf8');
        fs.writeFileSync(file, html.replace(/<script id="packed"[^>]*>.*?<\/script>/s, ''));
        const [width, height] = z.viewport;
        const { page } = await openPage(chromium.browser, pageUrl(file),
            { width, height, wait: false });
        await page.waitForFunction(() => document.getElementById('problem').hidden === false);
        const r = tables.controls.find((c) => c.kind === 'panel').rect;
        const box = await page.$eval('[data-control="Picture1"]', (e) => {
            const b = e.getBoundingClientRect();
            return [b.left, b.top, b.width, b.height];
        });
        const want = [z.origin[0] + r.left * z.zoom, z.origin[1] + r.top * z.zoom, r.width * z.zoom,
            r.height * z.zoom];
        box.forEach((value, i) => assert.ok(Math.abs(value - want[i]) < 0.05, `${box} for ${want}`));
        assert.equal(await page.$eval('#form1', (e) => e.classList.contains('unplaced')), true);
        await page.close();
        fs.rmSync(folder, { recursive: true, force: true });
    });
}

// ---- The same pictures as the desktop's

// The leftmost, top, rightmost and bottom pixel in a box that passes the test, and how many
// pixels pass it; or nothing.
function inkExtent(image, [left, top], [right, bottom], test) {
    let extent = null;
    let count = 0;
    for (let y = Math.max(0, top); y <= Math.min(image.height - 1, bottom); ++y) {
        for (let x = Math.max(0, left); x <= Math.min(image.width - 1, right); ++x) {
            if (!test(image.rgb(x, y))) continue;
            ++count;
            extent ??= [x, y, x, y];
            extent = [Math.min(extent[0], x), Math.min(extent[1], y), Math.max(extent[2], x),
                Math.max(extent[3], y)];
        }
    }
    return extent && { extent, count };
}

// The same place, and about as much ink: a bold face where a regular one belongs shows in the
// amount long before it shows in the extent.
function assertSameInk(desktop, web, box, test, tolerance, what) {
    const want = inkExtent(desktop, ...box, test);
    const got = inkExtent(web, ...box, test);
    assert.ok(want, `the desktop draws ${what}`);
    assert.ok(got && got.extent.every((v, i) => Math.abs(v - want.extent[i]) <= tolerance),
        `${what}: ink at ${got?.extent}, on the desktop at ${want.extent}`);
    // Qt and the browser antialias differently: a tenth more or less ink is their difference.
    const ratio = got.count / want.count;
    assert.ok(ratio > 0.75 && ratio < 1.33, `${what}: ${got.count} pixels of ink, on the desktop ${want.count}`);
}

test('the drawings look as the desktop draws them, text by text', async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ueberlagerungssatz-desktop-'));
    execFileSync(process.env.SCREENSHOTS_PROGRAM, [folder],
        { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: 'pipe' });
    const desktopIntroduction = decodePng(fs.readFileSync(path.join(folder, 'introduction.png')));
    const desktopExercise = decodePng(fs.readFileSync(path.join(folder, 'exercise.png')));
    const { page } = await openPage(chromium.browser, pageUrl(process.env.PAGE_HTML, worked));
    // The drawing itself, without the ring of the keyboard's focus the page starts with.
    await page.evaluate(() => document.activeElement.blur());
    const introduction = await screenshot(page);
    for (const event of ['dblclick', 'click:0', 'click:1', 'click:2', 'click:3']) await deliver(page, event);
    const exercise = await screenshot(page);
    await page.close();

    // Every line of the introduction, in its band of the panel.
    const intro = tables.introduction;
    const panel = controlNamed.get('Picture1').rect;
    const ix = panel.width / intro.width;
    const iy = panel.height / intro.height;
    const isInk = ([r, g, b]) => r + g + b < 3 * 128;
    for (const line of intro.lines) {
        const box = [[Math.round(panel.left + line.x * ix), Math.round(panel.top + line.top * iy)],
            [panel.left + panel.width - 1, Math.round(panel.top + (line.top + line.size.em) * iy)]];
        assertSameInk(desktopIntroduction, introduction, box, isInk, 2,
            `the line '${line.text}'`);
    }

    // Every text of the circuit and the table, in its colour, around its cell.
    const c = tables.circuit;
    const sx = tables.client.width / c.width;
    const sy = tables.client.height / c.height;
    for (const t of c.texts) {
        const cell = t.size.baselineBelowTop + t.size.baselineAboveBottom;
        const width = t.text.length * t.size.em * t.size.horizontalScale;
        const box = [[Math.floor(t.anchor.x * sx) - 2, Math.floor((t.anchor.y - cell) * sy) - 2],
            [Math.ceil((t.anchor.x + width) * sx) + 2, Math.ceil(t.anchor.y * sy) + 2]];
        const inColour = t.colour === '#0000ff' ? ([r, g, b]) => b > 160 && r + g < 240 : isInk;
        assertSameInk(desktopExercise, exercise, box, inColour, 1, `the text '${t.text}'`);
    }

    // Every caption of the finished exercise, within its label; the step buttons with their
    // borders.
    for (const control of tables.controls.filter((c) => c.kind !== 'panel' && c.style)) {
        const r = control.rect;
        const box = [[r.left, r.top], [r.left + r.width - 1, r.top + r.height - 1]];
        const ink = control.style.text === '#ff0000' ? ([r, g, b]) => r > 160 && g + b < 240 : isInk;
        if (inkExtent(desktopExercise, ...box, ink)) {
            assertSameInk(desktopExercise, exercise, box, ink, 1,
                `the caption of ${control.name}`);
        }
    }
    fs.rmSync(folder, { recursive: true, force: true });
});

// ---- Captions on one line

// The page's own scripts for fitting a caption, joined as the build joins them, to run in the
// page beside its faces.
function captionFitScript() {
    const source = ['fonts.mjs', 'captionfit.mjs'].map((name) =>
        fs.readFileSync(new URL(`../page/${name}`, import.meta.url), 'utf8').split('\n')
            .filter((line) => !line.startsWith('import '))
            .map((line) => line.replace(/^export /, '')).join('\n'));
    return `(() => {\n${source.join('\n')}\nuseFaces(${JSON.stringify(tables.faces)});\n`
        + 'return fittedCaption;\n})()';
}

test('captions fit their labels as the table of cases shared with the desktop says', async () => {
    const { cases, stretchTolerance } = JSON.parse(
        fs.readFileSync(process.env.CAPTION_FIT_CASES, 'utf8'));
    assert.ok(cases.length > 0);
    const { page, errors } = await openPage(chromium.browser, pageUrl(process.env.PAGE_HTML));
    const fits = await page.evaluate(async (script, rule, rows) => {
        await document.fonts.ready;
        const fittedCaption = eval(script);
        return rows.map(({ style, caption, box }) => fittedCaption(rule, style, caption, box));
    }, captionFitScript(), tables.captionFit, cases.map((c) => {
        const control = controlNamed.get(c.control);
        return { style: control.style, caption: c.caption,
            box: { width: c.width ?? control.rect.width, height: control.rect.height } };
    }));
    cases.forEach((c, i) => {
        assert.ok(Math.abs(fits[i].stretch - c.stretch) <= stretchTolerance,
            `${c.name}: stretch ${fits[i].stretch}, expected ${c.stretch}`);
        assert.equal(fits[i].pixelSize, c.pixelSize, `${c.name}: pixel size`);
    });
    // And the page draws its captions by it: a step button's caption at the substitute stretch,
    // however large it is laid out.
    const [sx, sy] = await page.$eval('[data-control="Label1(0)"] .caption',
        (caption) => caption.style.transform.match(/[\d.]+/g).map(Number));
    assert.ok(Math.abs(sx / sy - tables.captionFit.substituteStretch / 100) < 1e-9, `${sx} / ${sy}`);
    assert.deepEqual(errors, []);
    await page.close();
});
