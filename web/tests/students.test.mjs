// The web edition in the settings students have: high contrast, printing, the browser's zoom, a
// tablet, the keyboard, a screen reader, a browser without what the page needs. Runs in the
// browser BROWSER names, chromium or firefox.
//
// Environment: BROWSER, PAGE_HTML (the page), PAGE_TABLES (its tables).

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createHash } from 'node:crypto';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { after, before, test } from './shard.mjs';

import { axeViolations, isFirefox, launchChromium, launchFirefox, openPage, pageUrl, zoomBrowser } from './browser.mjs';
import { drawsFor } from './exercises.mjs';
import { decodePng } from './png.mjs';
import { germanTables } from './tables.mjs';

const tables = germanTables();
const controlNamed = new Map(tables.controls.map((control) => [control.name, control]));
const worked = drawsFor([0, 1, 2, 3, 4], [12, 10, 5]);
const url = pageUrl(process.env.PAGE_HTML, worked);
const inChromium = process.env.BROWSER === 'chromium';

// The browser with more settings: Chromium's switches and preferences or Firefox's preferences.
function launch({ chromium = [], chromiumPreferences = null, firefox = {} } = {}) {
    return inChromium ? launchChromium(chromium, chromiumPreferences) : launchFirefox(firefox);
}

let plain;
before(async () => {
    plain = await launch();
});
after(async () => {
    await plain?.close();
});

// ---- Pixels

function centreOf(name) {
    const r = controlNamed.get(name).rect;
    return [r.left + r.width / 2, r.top + r.height / 2];
}

async function clickStep(page, index) {
    await page.mouse.click(...centreOf(`Label1(${index})`));
}

async function reveal(page) {
    await page.mouse.click(...centreOf('Picture1'), { count: 2 });
    await page.waitForFunction(() => document.querySelector('[data-control="Picture1"]').hidden);
}

async function screenshot(page) {
    return decodePng(Buffer.from(await page.screenshot({ type: 'png' })));
}

const rgbOf = (text) => text.match(/\d+/g).slice(0, 3).map(Number);
const same = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 8);

// Where a point of the circuit's logical space lands in an image of the window at its own size,
// offset by the window's corner.
function circuitPixel(x, y, [left, top] = [0, 0]) {
    const c = tables.circuit;
    return [left + Math.floor(x * tables.client.width / c.width + 0.5),
        top + Math.floor(y * tables.client.height / c.height + 0.5)];
}

// The short-circuited sources of step 1 seen in an image: both voltage sources' branches an
// unbroken line of ink from their resistors down to the bottom wire, their circles covered, and
// the current source's circle shown.
function assertStep1Circuit(image, ink, paper, corner = [0, 0]) {
    const c = tables.circuit;
    const near = (x, y, colour) => {
        for (let dx = -1; dx <= 1; ++dx) if (same(image.rgb(x + dx, y), colour)) return true;
        return false;
    };
    for (const [x, from] of [[8470, 9370], [15480, 9837]]) {
        const [column, top] = circuitPixel(x, from, corner);
        const [, bottom] = circuitPixel(x, 14974, corner);
        for (let y = top + 1; y < bottom; ++y)
            assert.ok(near(column, y, ink), `the short-circuit line at x = ${x} has ink at ${y}: ${image.rgb(column, y)}`);
    }
    const circleSide = (s) => {
        const [x, y] = circuitPixel(s.centre.x - c.sourceRadius, s.centre.y, corner);
        let count = 0;
        for (let dx = -1; dx <= 1; ++dx) for (let dy = -1; dy <= 1; ++dy) count += !same(image.rgb(x + dx, y + dy), paper);
        return count;
    };
    assert.equal(circleSide(c.sources[1]), 0, 'voltage source 1 covered');
    assert.equal(circleSide(c.sources[2]), 0, 'voltage source 2 covered');
    assert.ok(circleSide(c.sources[0]) > 0, 'the current source shown');
}

// ---- High contrast

test('under forced colours step 1 shows its short circuits and the buttons which is enabled', async () => {
    // Firefox's "override the colours of the page: always", with white on black so that the
    // drawing's own white shows where it is left.
    const browser = await launch({ chromium: ['--force-high-contrast'], firefox: {
        'browser.display.document_color_use': 2,
        'browser.display.use_system_colors': false,
        'browser.display.background_color': '#000000',
        'browser.display.foreground_color': '#ffffff',
    } });
    try {
        const { page } = await openPage(browser.browser, url);
        const system = await page.evaluate(() => {
            const probe = document.createElement('span');
            probe.style.forcedColorAdjust = 'none';
            document.body.append(probe);
            const colour = (name) => {
                probe.style.color = name;
                return getComputedStyle(probe).color;
            };
            return { forced: matchMedia('(forced-colors: active)').matches,
                canvas: colour('Canvas'), canvasText: colour('CanvasText'),
                buttonText: colour('ButtonText'), grayText: colour('GrayText') };
        });
        assert.ok(system.forced, 'forced colours are on');
        await reveal(page);
        await clickStep(page, 0);
        await page.evaluate(() => new Promise(requestAnimationFrame));
        const image = await screenshot(page);
        assertStep1Circuit(image, rgbOf(system.canvasText), rgbOf(system.canvas));
        // The enabled button's border in the text colour, a disabled one's greyed, both unlike
        // the window's paper around them.
        const edge = (name) => {
            const r = controlNamed.get(name).rect;
            return image.rgb(Math.round(r.left + r.width / 2), r.top);
        };
        assert.ok(!same(rgbOf(system.buttonText), rgbOf(system.grayText)));
        assert.ok(same(edge('Label1(1)'), rgbOf(system.buttonText)), `enabled: ${edge('Label1(1)')}`);
        assert.ok(same(edge('Label1(2)'), rgbOf(system.grayText)), `disabled: ${edge('Label1(2)')}`);
        await page.close();
    } finally {
        await browser.close();
    }
});

// ---- Short-circuit lines on the device's pixels

test('the short-circuit lines are solid device pixels, no grey fringe, at any size and density', async () => {
    const fringed = [];
    for (const ratio of [1, 1.25, 1.5, 2]) {
        for (const [width, height] of [[700, 500], [811, 577]]) {
            const { page } = await openPage(plain.browser, url, { width, height, deviceScaleFactor: ratio });
            await page.$eval('[data-control="Picture1"]',
                (panel) => panel.dispatchEvent(new MouseEvent('dblclick', { bubbles: true })));
            await page.waitForFunction(() => document.querySelector('[data-control="Picture1"]').hidden);
            await page.$eval('[data-control="Label1(0)"]', (button) => button.click());
            await page.evaluate(() => new Promise(requestAnimationFrame));
            const image = await screenshot(page);
            const r = await page.$eval('[data-control="Line1(0)"]', (e) => {
                const box = e.getBoundingClientRect();
                return [box.left, box.top, box.width, box.height].map((v) => v * devicePixelRatio);
            });
            const y = Math.round(r[1] + r[3] / 2);
            const row = [];
            for (let x = Math.floor(r[0]) - 2; x <= Math.ceil(r[0] + r[2]) + 2; ++x) row.push(image.rgb(x, y)[0]);
            if (row.some((v) => v > 0 && v < 255)) fringed.push(`${width} x ${height} at ${ratio}: ${row.join(' ')}`);
            assert.ok(row.includes(0), `the line at ${width} x ${height} at ${ratio}`);
            await page.close();
        }
    }
    assert.deepEqual(fringed, []);
});

// ---- Printing

test('step 1 printed without backgrounds shows every line', async () => {
    const { page } = await openPage(plain.browser, url);
    await reveal(page);
    await clickStep(page, 0);
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ueberlagerungssatz-print-'));
    try {
        const pdf = path.join(folder, 'step1.pdf');
        fs.writeFileSync(pdf, await page.pdf({ printBackground: false, format: 'A4',
            margin: { top: 0, right: 0, bottom: 0, left: 0 } }));
        // At 96 dots per inch a dot is a pixel of the layout.
        execFileSync('pdftoppm', ['-png', '-r', '96', '-f', '1', '-l', '1', '-singlefile', pdf,
            path.join(folder, 'step1')]);
        const image = decodePng(fs.readFileSync(path.join(folder, 'step1.png')));
        assertStep1Circuit(image, [0, 0, 0], [255, 255, 255]);
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
        await page.close();
    }
});

// ---- Forced dark mode

// A student who prefers dark pages and lets Chromium darken those that have no dark look of
// their own.
test('a browser\'s own dark mode leaves the values dark on the white drawing', { skip: !inChromium && 'only Chromium darkens pages by itself' }, async () => {
    const browser = await launchChromium(['--enable-features=WebContentsForceDark',
        '--force-dark-mode']);
    try {
        const { page } = await openPage(browser.browser, url);
        await reveal(page);
        const image = await screenshot(page);
        for (const name of ['clr(0)', 'clr(3)', 'cle(1)']) {
            const r = controlNamed.get(name).rect;
            let dark = 0;
            for (let y = r.top; y < r.top + r.height; ++y)
                for (let x = r.left; x < r.left + r.width; ++x) dark += image.rgb(x, y).every((v) => v < 100);
            assert.ok(dark > 10, `${name}: ${dark} dark pixels`);
        }
        await page.close();
    } finally {
        await browser.close();
    }
});

// ---- The browser's zoom and a dense screen

// A 622 x 444 window: zoomed by the browser after load its viewport shrinks and its device pixel
// ratio grows; a screen twice as dense has the same viewport and ratio from the start, and no
// zoom.
const zoomCases = [
    { name: 'the browser zoomed to 200 %', viewport: [311, 222], ratio: 2, browserZoom: 2, device: 2 },
    { name: 'the browser zoomed to 400 %', viewport: [156, 111], ratio: 4, browserZoom: 4, device: 4 },
    { name: 'the browser zoomed to 50 %', viewport: [1244, 888], ratio: 0.5, browserZoom: 0.5, device: 0.5 },
    { name: 'a screen twice as dense', viewport: [311, 222], ratio: 2, browserZoom: 1, device: 1 },
];

for (const z of zoomCases) {
    test(`${z.name}: the texts are ${z.device} times their size at 100 %`, async () => {
        const zoomedLater = z.browserZoom !== 1;
        const { page } = await openPage(plain.browser, url, zoomedLater ? {}
            : { width: z.viewport[0], height: z.viewport[1], deviceScaleFactor: z.ratio });
        if (zoomedLater) {
            await zoomBrowser(page, z.browserZoom);
            // Placed anew for the zoom: the window's device pixels grown or shrunk by it.
            await page.waitForFunction((width) => Math.abs(document.getElementById('form1')
                .getBoundingClientRect().width * devicePixelRatio - width) < 1, {},
            tables.client.width * z.device);
        }
        const shown = await page.$eval('[data-control="Label1(0)"]', (e) => {
            const r = e.getBoundingClientRect();
            return { width: r.width * devicePixelRatio, height: r.height * devicePixelRatio,
                scrolls: document.documentElement.scrollWidth > innerWidth };
        });
        const r = controlNamed.get('Label1(0)').rect;
        assert.ok(Math.abs(shown.width - r.width * z.device) < 1, `width ${shown.width} device pixels`);
        assert.ok(Math.abs(shown.height - r.height * z.device) < 1, `height ${shown.height} device pixels`);
        assert.equal(shown.scrolls, z.device > 1, 'scrolls where the window no longer fits');
        await page.close();
    });
}

// A learning platform shows the page in a frame of its own page: the frame's outer width is the
// whole browser window's, no zoom of the page's.
test('in another page\'s frame the window fits its frame', async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ueberlagerungssatz-frame-'));
    const host = path.join(folder, 'kurs.html');
    fs.writeFileSync(host, `<!DOCTYPE html><title>Kurs</title><body style="margin:0">
<iframe src="${url}" width="622" height="444" style="border:0"></iframe>`);
    const page = await plain.browser.newPage();
    try {
        await page.setViewport({ width: 1200, height: 900 });
        await page.goto(pageUrl(host));
        const frame = await (await page.waitForSelector('iframe')).contentFrame();
        await frame.waitForFunction(
            () => Boolean(document.querySelector('[data-control="cle(0)"]')?.textContent));
        const shown = await frame.$eval('[data-control="Label1(0)"]', (e) => ({
            width: e.getBoundingClientRect().width,
            scrolls: document.documentElement.scrollWidth > innerWidth,
        }));
        const r = controlNamed.get('Label1(0)').rect;
        assert.ok(Math.abs(shown.width - r.width) < 1, `width ${shown.width}`);
        assert.equal(shown.scrolls, false);
    } finally {
        await page.close();
        fs.rmSync(folder, { recursive: true, force: true });
    }
});

// ---- A phone

test('a phone held upright is asked to turn, below the window', async () => {
    for (const [width, height, shown] of [[375, 667, true], [667, 375, false], [622, 444, false]]) {
        const { page } = await openPage(plain.browser, url, { width, height });
        const hint = await page.$eval('#turn-device', (e) => {
            const r = e.getBoundingClientRect();
            const window = document.getElementById('form1').getBoundingClientRect();
            return { visible: r.height > 0, text: e.innerText, top: r.top, bottom: r.bottom,
                windowBottom: window.bottom };
        });
        assert.equal(hint.visible, shown, `${width} x ${height}`);
        if (shown) {
            assert.equal(hint.text, tables.messages.turnDevice);
            assert.ok(hint.top >= hint.windowBottom && hint.bottom <= height, JSON.stringify(hint));
        }
        await page.close();
    }
});

// Chromium's own zoom, its profile's default zoom level, in a window of its own size: at load
// the window fits the viewport whatever the zoom, the step button as many device pixels at 200 %
// as at 100 %; only a zoom after load enlarges it.
test('Chromium\'s own zoom at load keeps the window fitted', { skip: !inChromium && 'Chromium\'s default zoom level' }, async () => {
    const deviceWidth = async (zoom) => {
        // A zoom level is the power of 1.2 that gives the zoom.
        const browser = await launchChromium(['--window-size=622,444'],
            { partition: { default_zoom_level: { x: Math.log(zoom) / Math.log(1.2) } } },
            { defaultViewport: null });
        try {
            const page = await browser.browser.newPage();
            await page.goto(url);
            await page.waitForFunction(
                () => Boolean(document.querySelector('[data-control="cle(0)"]')?.textContent));
            return await page.$eval('[data-control="Label1(0)"]', (e) => ({
                width: e.getBoundingClientRect().width * devicePixelRatio, ratio: devicePixelRatio }));
        } finally {
            await browser.close();
        }
    };
    const [normal, zoomed] = [await deviceWidth(1), await deviceWidth(2)];
    assert.equal(zoomed.ratio, 2, 'the browser zoomed');
    assert.ok(Math.abs(zoomed.width - normal.width) < 1, `${zoomed.width} against ${normal.width}`);
});

// A side panel, vertical tabs or docked developer tools: the viewport narrower than the
// browser's window, at the browser's 100 %. The window fits the viewport, and a zoom after load
// enlarges it from there.
test('beside a side panel the window fits the viewport, and the browser\'s zoom enlarges it', async () => {
    const browser = await launch({ chromium: ['--window-size=1280,800'] });
    try {
        const { page } = await openPage(browser.browser, url, { width: 980, height: 700 });
        const shown = () => page.evaluate(() => {
            const r = document.getElementById('form1').getBoundingClientRect();
            return { outer: outerWidth, right: r.right, bottom: r.bottom, width: r.width * devicePixelRatio,
                scrolls: document.documentElement.scrollWidth > innerWidth };
        });
        const atLoad = await shown();
        assert.ok(atLoad.outer > 980, `a window ${atLoad.outer} pixels wide around the viewport`);
        assert.ok(atLoad.right <= 980 && atLoad.bottom <= 700, JSON.stringify(atLoad));
        assert.equal(atLoad.scrolls, false);
        await zoomBrowser(page, 1.25);
        await page.waitForFunction((width) => Math.abs(document.getElementById('form1')
            .getBoundingClientRect().width * devicePixelRatio - width) < 1, {}, atLoad.width * 1.25);
        assert.equal((await shown()).scrolls, true, 'zoomed beyond the viewport, the page scrolls');
        await page.close();
    } finally {
        await browser.close();
    }
});

// ---- A tablet

test('a double tap on the introduction starts the exercise', async () => {
    const { page } = await openPage(plain.browser, url);
    const [x, y] = centreOf('Picture1');
    await page.touchscreen.tap(x, y);
    await page.touchscreen.tap(x + 3, y + 2);
    await page.waitForFunction(() => document.querySelector('[data-control="Picture1"]').hidden);
    // Two taps far apart are no double tap.
    const second = await openPage(plain.browser, url);
    await second.page.touchscreen.tap(x, y);
    await second.page.touchscreen.tap(x + 200, y);
    await second.page.evaluate(() => new Promise((done) => setTimeout(done, 100)));
    assert.equal(await second.page.$eval('[data-control="Picture1"]', (e) => e.hidden), false);
    await page.close();
    await second.page.close();
});

// ---- The keyboard

test('the introduction has the focus at load and shows its ring above its drawing', async () => {
    const { page } = await openPage(plain.browser, url);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.control), 'Picture1');
    const image = await screenshot(page);
    const r = controlNamed.get('Picture1').rect;
    let blue = 0;
    for (let x = r.left; x < r.left + r.width; ++x) {
        for (const y of [r.top, r.top + 1, r.top + r.height - 2, r.top + r.height - 1])
            blue += same(image.rgb(x, y), [0, 0, 255]);
    }
    assert.ok(blue > 3 * r.width, `${blue} blue pixels along the ring's long sides`);
    await page.close();
});

test('Escape reveals the exercise, and a held Enter advances one step', async () => {
    const { page } = await openPage(plain.browser, url);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.activeElement.dataset.control === 'Label1(0)');
    await page.keyboard.down('Enter');
    for (let i = 0; i < 8; ++i) {
        await page.keyboard.down('Enter');
        await page.evaluate(() => new Promise(requestAnimationFrame));
    }
    await page.keyboard.up('Enter');
    const enabled = await page.$$eval('.step-button', (buttons) =>
        buttons.filter((b) => !b.disabled).map((b) => b.dataset.control));
    assert.deepEqual(enabled, ['Label1(1)']);
    await page.close();
});

test('a screen reader reads the introduction\'s text in the dialog that has the focus', async () => {
    const { page } = await openPage(plain.browser, url);
    const said = await page.evaluate(() => document.activeElement.innerText.replace(/\s+/g, ' '));
    for (const part of ['In diesem Modul lernen Sie ein Verfahren zur Analyse und Synthese elektrischer '
        + 'Netzwerke kennen, den Überlagerungssatz.', 'Netzwerke aus linearen aktiven und passiven'])
        assert.ok(said.includes(part), `'${part}' in '${said}'`);
    if (inChromium) {
        const tree = JSON.stringify(await page.accessibility.snapshot());
        assert.ok(tree.includes('In diesem Modul lernen Sie'), tree);
    }
    await page.close();
});

test('a screen reader\'s activation of the introduction reveals the exercise', async () => {
    const { page } = await openPage(plain.browser, url);
    await page.$eval('[data-control="Picture1"]', (panel) => panel.click());
    await page.waitForFunction(() => document.querySelector('[data-control="Picture1"]').hidden);
    await page.close();
});

test('after a step a screen reader hears the instruction and the values, and reads the table by its headings', async () => {
    const { page } = await openPage(plain.browser, url);
    await reveal(page);
    await clickStep(page, 0);
    const cell = (name) => controlNamed.get(name).description;
    const announced = await page.$eval('[aria-live="polite"]', (e) => e.textContent);
    for (const part of ['1. Schritt:', `${cell('cli1(0)')}: 12.`, `${cell('cli2(0)')}: -2,59.`,
        `${cell('cli3(0)')}: -9,41.`])
        assert.ok(announced.includes(part), `'${part}' in '${announced}'`);
    // The cells' roles and headings as the browser hands them to a screen reader.
    const table = await page.evaluate(() => [...document.querySelectorAll('[role="row"]')].map((row) =>
        [...row.children].map((e) => `${e.getAttribute('role')}:${e.textContent}`)));
    assert.deepEqual(table.slice(0, 2), [
        ['columnheader:Schritt', 'columnheader:I1/mA', 'columnheader:I2/mA', 'columnheader:I3/mA'],
        ['rowheader:1', 'cell:12', 'cell:-2,59', 'cell:-9,41']]);
    if (inChromium) {
        const roles = [];
        const walk = (node) => {
            if (['columnheader', 'rowheader', 'cell'].includes(node.role)) roles.push(`${node.role}:${node.name}`);
            node.children?.forEach(walk);
        };
        walk(await page.accessibility.snapshot({ interestingOnly: false }));
        for (const want of ['columnheader:I2/mA', 'rowheader:1', 'rowheader:Gesamt:', 'cell:-2,59'])
            assert.ok(roles.includes(want), `${want} in ${roles}`);
        // The covered voltage sources' values are not read; the current source's is.
        const tree = JSON.stringify(await page.accessibility.snapshot());
        assert.ok(tree.includes('"12 mA"'));
        assert.ok(!tree.includes('"10 V"') && !tree.includes('"5 V"'), 'covered values not read');
    } else {
        assert.deepEqual(await page.$$eval('[aria-hidden="true"][data-control^="cle("]',
            (labels) => labels.map((e) => e.textContent)), ['10 V', '5 V']);
    }
    await page.close();
});

// ---- A browser without what the page needs

// The sentence's box, its frame drawn across the top of the page.
function framedSentenceShown(image) {
    let frame = 0;
    for (let x = 20; x < 600; ++x) frame += image.rgb(x, 9).every((v) => v < 60);
    let ink = 0;
    for (let y = 14; y < 40; ++y)
        for (let x = 20; x < 600; ++x) ink += image.rgb(x, y).every((v) => v < 100);
    return frame > 560 && ink > 100;
}

test('without script the page says so', async () => {
    const browser = inChromium ? null : await launchFirefox({ 'javascript.enabled': false });
    const page = await (browser ?? plain).browser.newPage();
    try {
        if (inChromium) await page.setJavaScriptEnabled(false);
        await page.setViewport({ width: 622, height: 444 });
        await page.goto(url);
        assert.ok(framedSentenceShown(await screenshot(page)), 'the sentence is on the page');
        if (inChromium) {
            const tree = JSON.stringify(await page.accessibility.snapshot());
            assert.ok(tree.includes(tables.messages.needsScript), tree);
            // Not the sentence for a host that refuses the scripts as well.
            assert.ok(!tree.includes(tables.messages.scriptsRefused), tree);
        }
    } finally {
        await page.close();
        await browser?.close();
    }
});

for (const feature of ['WebAssembly', 'DecompressionStream', 'FontFace']) {
    test(`without ${feature} the page says so`, async () => {
        const page = await plain.browser.newPage();
        await page.evaluateOnNewDocument((name) => {
            delete window[name];
        }, feature);
        await page.goto(url);
        const problem = await page.waitForSelector('#problem:not([hidden])');
        assert.equal(await problem.evaluate((e) => e.textContent),
            tables.messages.missingFeature.replace('{feature}', feature));
        await page.close();
    });
}

// ---- Served over HTTP

// A part of what the page carries packed and inserts itself: the gzip stream of the packed
// block holds a four-byte directory length, the directory of [name, length] pairs, the parts.
function packedPart(html, wanted) {
    const [, base64] = html.match(/<script id="packed" type="application\/octet-stream">(.*?)<\/script>/s);
    const bytes = zlib.gunzipSync(Buffer.from(base64.trim(), 'base64'));
    const directoryEnd = 4 + bytes.readUInt32LE(0);
    let offset = directoryEnd;
    for (const [name, length] of JSON.parse(bytes.subarray(4, directoryEnd).toString('utf8'))) {
        if (name === wanted) return bytes.subarray(offset, offset + length).toString('utf8');
        offset += length;
    }
    throw new Error(`the page carries no packed ${wanted}`);
}

// The strictest policy the page can run under: its own inline blocks and the script and style
// sheet it inserts by their hashes, computed here from the file, and compiling WebAssembly.
function strictPolicy(html, { wasm = true, packed = true, trustedTypes = false } = {}) {
    const hashes = { script: [], style: [] };
    const hash = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;
    for (const [, kind, text] of html.matchAll(/<(script|style)>(.*?)<\/\1>/gs)) hashes[kind].push(hash(text));
    if (packed) hashes.script.push(hash(packedPart(html, 'script')));
    hashes.style.push(hash(packedPart(html, 'style')));
    return `default-src 'none'; script-src ${hashes.script.join(' ')}${wasm ? " 'wasm-unsafe-eval'" : ''}; `
        + `style-src ${hashes.style.join(' ')}; font-src data:; img-src data:`
        + (trustedTypes ? "; require-trusted-types-for 'script'" : '');
}

// Serves the page alone, under the policy (none for null), and lists what the browser asks for.
async function serve(policy, work) {
    const html = fs.readFileSync(process.env.PAGE_HTML, 'utf8');
    const asked = [];
    const server = http.createServer((request, response) => {
        asked.push(request.url);
        if (request.url !== '/') {
            response.writeHead(404).end();
            return;
        }
        const header = policy(html);
        response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8',
            ...(header ? { 'Content-Security-Policy': header } : {}) }).end(html);
    });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    try {
        await work(`http://127.0.0.1:${server.address().port}/#draws=${worked.join(',')}`);
    } finally {
        server.close();
    }
    return asked;
}

test('served with a strict Content-Security-Policy the page works and asks for nothing more', async () => {
    const asked = await serve(strictPolicy, async (address) => {
        const { page, errors } = await openPage(plain.browser, address);
        await reveal(page);
        await clickStep(page, 0);
        assert.match(await page.$eval('[data-control="cli2(0)"]', (e) => e.textContent), /^-2[,.]59$/);
        // The circuit is drawn: the canvas holds ink.
        const image = await screenshot(page);
        const [x, y] = circuitPixel(8470, 6101);
        assert.ok(image.rgb(x, y).every((v) => v < 100), `the upper wire at ${image.rgb(x, y)}`);
        assert.deepEqual(errors, []);
        await page.close();
    });
    assert.deepEqual(asked, ['/'], 'no icon or anything else asked for');
});

// The sentence names what the policy refuses, where the page can tell.
for (const [refused, options, sentence] of [
    ['forbids compiling WebAssembly', { wasm: false }, 'webAssemblyRefused'],
    ['requires Trusted Types', { trustedTypes: true }, 'trustedTypesRequired'],
    ['forbids the script the page unpacks', { packed: false }, 'startFailed']]) {
    test(`a policy that ${refused} gets the sentence that the page cannot start`, async () => {
        await serve((html) => strictPolicy(html, options), async (address) => {
            const { page } = await openPage(plain.browser, address, { wait: false });
            const problem = await page.waitForSelector('#problem:not([hidden])');
            assert.equal(await problem.evaluate((e) => e.textContent), tables.messages[sentence]);
            await page.close();
        });
    });
}

// ---- Served by a host whose own policy refuses the page's scripts

const refused = tables.messages.scriptsRefused;

// Script errors, not the browser's reports of what a policy refused, which Firefox's driver
// passes on as errors too.
function scriptErrors(page) {
    const errors = [];
    page.on('pageerror', (error) => {
        if (!error.message.startsWith('Content-Security-Policy:')) errors.push(error.message);
    });
    return errors;
}

// With "script-src 'none'" the page's style sheet still applies; with "default-src 'none'" it is
// refused too and the page is plain markup.
for (const policy of ["default-src 'none'", "script-src 'none'"]) {
    test(`a host's policy of ${policy} gets the sentence that the page's scripts are refused`, async () => {
        await serve(() => policy, async (address) => {
            const page = await plain.browser.newPage();
            const errors = scriptErrors(page);
            await page.setViewport({ width: 622, height: 444 });
            await page.goto(address);
            const shown = await page.evaluate((text, needsScript) => {
                const sentence = [...document.querySelectorAll('body *')]
                    .find((e) => e.textContent.trim() === text);
                if (!sentence) return null;
                const r = sentence.getBoundingClientRect();
                const top = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
                return { rect: [r.left, r.top, r.right, r.bottom],
                    visible: sentence.checkVisibility({ opacityProperty: true, visibilityProperty: true }),
                    uncovered: sentence.contains(top),
                    fontSize: parseFloat(getComputedStyle(sentence).fontSize),
                    rendered: document.body.innerText.includes(text),
                    needsScriptShown: document.body.innerText.includes(needsScript) };
            }, refused, tables.messages.needsScript);
            assert.ok(shown, 'the sentence is in the page');
            const [left, top, right, bottom] = shown.rect;
            assert.ok(left >= 0 && top >= 0 && right <= 622 && bottom <= 444 && right - left > 200,
                `the sentence at ${shown.rect} within the viewport`);
            assert.ok(shown.visible && shown.uncovered && shown.rendered, JSON.stringify(shown));
            assert.ok(shown.fontSize >= 14, `the sentence's ${shown.fontSize} pixels`);
            assert.ok(!shown.needsScriptShown, 'not the sentence for scripts turned off');
            // Its letters are on the screen.
            const image = await screenshot(page);
            let ink = 0;
            for (let y = Math.ceil(top); y < bottom; ++y)
                for (let x = Math.ceil(left); x < right; ++x) ink += image.rgb(x, y).every((v) => v < 100);
            assert.ok(ink > 300, `${ink} dark pixels in the sentence`);
            // The page without its script lacks what the script adds, such as its headings; the
            // sentence itself must add no finding.
            assert.deepEqual((await axeViolations(page)).filter((v) => v.includes('#scripts-refused')), []);
            assert.deepEqual(errors, []);
            await page.close();
        });
    });
}

// Looked for before every frame the page paints, from its first on.
async function watchForRefusedSentence(page) {
    await page.evaluateOnNewDocument((text) => {
        window.refusedSentenceSeen = { frames: 0, shown: 0 };
        const look = () => {
            window.refusedSentenceSeen.frames += 1;
            if (document.body?.innerText.includes(text)) window.refusedSentenceSeen.shown += 1;
            requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
    }, refused);
}

for (const [where, open] of [['opened from a file', (work) => work(url)],
    ['served without a policy of the host', (work) => serve(() => null, work)]]) {
    test(`${where}, the page never shows the sentence that its scripts are refused`, async () => {
        await open(async (address) => {
            const { page, errors } = await openPage(plain.browser, address, { beforeLoad: watchForRefusedSentence });
            await reveal(page);
            await clickStep(page, 0);
            assert.match(await page.$eval('[data-control="cli2(0)"]', (e) => e.textContent), /^-2[,.]59$/);
            const seen = await page.evaluate(() => window.refusedSentenceSeen);
            assert.ok(seen.frames > 0 && seen.shown === 0, JSON.stringify(seen));
            assert.ok(!await page.evaluate((text) => document.body.innerText.includes(text), refused));
            assert.deepEqual(errors, []);
            await page.close();
        });
    });
}

// ---- Scripted draws

const problemText = (page) => page.$eval('#problem', (e) => (e.hidden ? null : e.textContent));

for (const fragment of [',,,,', '0x0', '0.5,1', '0.5,-0', '.5,0.25.']) {
    test(`the draws '${fragment}' are refused as a whole, visibly`, async () => {
        const hash = `#draws=${fragment}`;
        const { page } = await openPage(plain.browser, pageUrl(process.env.PAGE_HTML) + hash);
        assert.equal(await problemText(page), tables.messages.ignoredDraws.replace('{hash}', hash)
            .replace('{capacity}', '256'));
        // Random values instead, not the ones of draws read as 0.
        assert.match(await page.$eval('[data-control="clr(0)"]', (e) => e.textContent), / kOhm$/);
        await page.close();
    });
}

// A message quotes what the link held, which may be one long word: it breaks inside the word
// rather than reach past a phone's screen.
test('a message quoting a long link stays within a phone\'s width', async () => {
    const hash = `#draws=${'0.123456789'.repeat(24)}`;
    const { page } = await openPage(plain.browser, pageUrl(process.env.PAGE_HTML) + hash,
        { width: 360, height: 640 });
    await page.waitForSelector('#problem:not([hidden])');
    const { scrolls, right } = await page.$eval('#problem', (e) =>
        ({ scrolls: e.scrollWidth > e.clientWidth, right: e.getBoundingClientRect().right }));
    assert.equal(scrolls, false, 'the text reaches past its box');
    assert.ok(right <= 360, `the box ends at ${right}`);
    await page.close();
});

test('draws used up say so when the next exercise needs them', async () => {
    const hash = `#draws=${worked.join(',')}`;
    const { page } = await openPage(plain.browser, pageUrl(process.env.PAGE_HTML) + hash);
    await reveal(page);
    for (let step = 0; step < 4; ++step) await clickStep(page, step);
    assert.equal(await problemText(page), null);
    await clickStep(page, 4);
    assert.equal(await problemText(page), tables.messages.drawsUsedUp.replace('{hash}', hash));
    await page.close();
});

// ---- What a screen reader finds

test('an accessibility scan finds nothing at the introduction, any step or the total', async () => {
    const { page } = await openPage(plain.browser, url);
    assert.deepEqual(await axeViolations(page), [], 'the introduction');
    await reveal(page);
    for (let step = 0; step < 5; ++step) {
        await clickStep(page, step);
        assert.deepEqual(await axeViolations(page), [], `after Label1(${step})`);
    }
    await page.close();
});

// ---- A minimum font size

test('a browser\'s minimum font size of 16 breaks no label', async () => {
    const browser = await launch({ chromiumPreferences: { webkit: { webprefs: { minimum_font_size: 16 } } },
        firefox: { 'font.minimum-size.x-western': 16 } });
    try {
        const { page } = await openPage(browser.browser, url);
        await reveal(page);
        for (let step = 0; step < 4; ++step) await clickStep(page, step);
        const boxes = await page.$$eval('[data-control^="cl"], [data-control^="Label1"]', (labels) =>
            labels.map((label) => {
                const caption = label.firstChild.getBoundingClientRect();
                const box = label.getBoundingClientRect();
                return { name: label.dataset.control, text: label.textContent,
                    caption: [caption.left, caption.width, caption.height], box: [box.left, box.width] };
            }));
        for (const b of boxes) {
            const control = controlNamed.get(b.name);
            // One line each, within its label.
            assert.ok(b.caption[2] < 1.5 * control.style.pixelSize * tables.captionFit.lineHeightPerPixelSize,
                `${b.name} '${b.text}' is ${b.caption[2]} pixels high`);
            assert.ok(b.caption[0] >= b.box[0] - 0.5 && b.caption[0] + b.caption[1] <= b.box[0] + b.box[1] + 0.5,
                `${b.name} '${b.text}' at ${b.caption} in ${b.box}`);
        }
        await page.close();
    } finally {
        await browser.close();
    }
});

// ---- The student's language

test('numbers show the decimal separator of the preferred language, not the interface\'s', async () => {
    // Firefox prefers German by its preferences, under its English interface.
    const { page } = await openPage(plain.browser, url, { locale: 'en-US', languages: 'de-DE' });
    assert.equal(await page.evaluate(() => navigator.languages[0]), 'de-DE');
    assert.equal(await page.$eval('[data-control="clr(1)"]', (e) => e.textContent), '1,5 kOhm');
    await page.close();
});
