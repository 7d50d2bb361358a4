// The self-check mode's answer fields show what was typed, whole and from its first character, in
// every viewport and browser zoom the tests use, in Chromium or Firefox (BROWSER): a field
// outgrows its cell within its reach or gets a smaller font, by the rule both editions share
// (scene/answerfit.h, web/page/answerfit.mjs), and neither the field nor its mark's sign covers
// another value, the row's other fields or the drawing's row headings; no sign meets a focus
// ring.
//
// Environment: BROWSER (chromium or firefox), PAGE_HTML (the page), PAGE_TABLES (its tables),
// ANSWER_FIT_CASES (the case table the desktop's test reads too).

import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, test } from './shard.mjs';

import { fitAnswer } from '../page/answerfit.mjs';
import { launchChromium, launchFirefox, openPage, pageUrl, zoomBrowser } from './browser.mjs';
import { drawsFor } from './exercises.mjs';
import { germanTables } from './tables.mjs';

const tables = germanTables();
const rule = tables.answerFit;
const controlNamed = new Map(tables.controls.map((control) => [control.name, control]));
const inChromium = (process.env.BROWSER ?? 'chromium') === 'chromium';
const worked = drawsFor([0, 1, 2, 3, 4], [12, 10, 5]);
const draws = [...worked, ...worked];

let browser;
before(async () => {
    browser = inChromium ? await launchChromium() : await launchFirefox();
});
after(async () => {
    await browser?.close();
});

test('answer fields fit as the table of cases shared with the desktop says', () => {
    const { cases } = JSON.parse(fs.readFileSync(process.env.ANSWER_FIT_CASES, 'utf8'));
    assert.ok(cases.length > 0);
    for (const c of cases) {
        const scaled = ({ left, width }) => ({ left: left * c.zoom, width: width * c.zoom });
        const fit = fitAnswer(rule, scaled(controlNamed.get(c.control).rect),
            scaled(rule.reaches[c.control]), c.frame, c.pixelSize,
            (size) => c.widthPerPixel * size);
        assert.deepEqual(fit, { left: c.left, width: c.width, pixelSize: c.fittedPixelSize }, c.name);
    }
});

// Answers as students type them: with a unit, with many decimals, and twelve characters, the
// most a field shows whole.
const answers = ['-9,41 mA', '-0,00098', '-0,00259 A', '-12345,678mA'];

const nextFrame = (page) => page.evaluate(() => new Promise(requestAnimationFrame));

// Types the answer into each field of the open row, key by key, and checks the row.
async function typeAndCheck(page, answer) {
    const count = await page.$$eval('.answer-field', (fields) => fields.length);
    for (let i = 0; i < count; ++i) {
        await page.$$eval('.answer-field', (fields, n) => {
            fields[n].focus();
            fields[n].select();
        }, i);
        await page.keyboard.press('Backspace');
        await page.keyboard.type(answer);
    }
    await page.keyboard.press('Enter');
    await nextFrame(page);
}

// Everything that could collide, in the window's layout pixels: each open field with its text's
// overflow and scroll, its sign and the ring it shows with the focus; every value on the window
// (labels with a caption, the step buttons); and the right end of the ink of each row heading of
// the drawing, which the page draws on its canvas.
async function shown(page) {
    return page.evaluate(async (tables) => {
        const form = document.getElementById('form1');
        const frame = form.getBoundingClientRect();
        const zoom = frame.width / tables.client.width;
        const box = (r) => ({ left: (r.left - frame.left) / zoom, top: (r.top - frame.top) / zoom,
            right: (r.right - frame.left) / zoom, bottom: (r.bottom - frame.top) / zoom });
        const fields = [];
        for (const field of document.querySelectorAll('.answer-field')) {
            field.focus();
            const style = getComputedStyle(field);
            const ring = parseFloat(style.outlineOffset) + parseFloat(style.outlineWidth);
            const b = box(field.getBoundingClientRect());
            // Over its cell, which owns it for a screen reader; or on a line of the panel.
            const cell = document.querySelector(`[aria-owns="${field.id}"]`);
            fields.push({ label: cell?.dataset.control ?? field.id, inPanel: cell === null,
                value: field.value,
                box: b, ring: { left: b.left - ring, top: b.top - ring, right: b.right + ring,
                    bottom: b.bottom + ring },
                ringStyle: style.outlineStyle, fontSize: style.fontSize,
                scrollWidth: field.scrollWidth, clientWidth: field.clientWidth,
                scrollLeft: field.scrollLeft,
                sign: box(field.nextElementSibling.getBoundingClientRect()),
                signText: field.nextElementSibling.textContent,
                signOverflow: field.nextElementSibling.scrollWidth
                    > field.nextElementSibling.clientWidth });
        }
        document.activeElement.blur();
        const values = [...document.querySelectorAll('[data-control]')]
            .filter((e) => e.offsetParent !== null && e.textContent.trim() !== ''
                && !['Picture1', 'text1'].includes(e.dataset.control))
            .map((e) => ({ name: e.dataset.control, box: box(e.getBoundingClientRect()) }));
        // The row headings as the page draws them (drawing.mjs), measured in its face.
        const { circuit } = tables;
        const sx = tables.client.width / circuit.width;
        const sy = tables.client.height / circuit.height;
        const context = document.createElement('canvas').getContext('2d');
        await document.fonts.ready;
        const headings = circuit.texts.filter((t) => t.face === 'sans' && /^(\d|Gesamt)/.test(t.text)).map((t) => {
            const face = tables.faces[t.face];
            context.font = `${face.weight} ${t.size.em * sy}px ${face.family}`;
            const ink = context.measureText(t.text).actualBoundingBoxRight;
            return { text: t.text, right: t.anchor.x * sx + ink * t.size.horizontalScale * sx / sy,
                bottom: t.anchor.y * sy };
        });
        return { fields, values, headings };
    }, tables);
}

function overlap(a, b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

function assertFitsAndCoversNothing(seen, where) {
    assert.equal(seen.fields.length, 3, where);
    // Where the window is too small for fields over their cells, they stand in the panel, each on
    // a line of its own, and only their own text has to fit.
    const inPanel = seen.fields.every((f) => f.inPanel);
    assert.ok(inPanel || seen.fields.every((f) => !f.inPanel), `${where}: all in one place`);
    const things = [...seen.values];
    for (const f of seen.fields) {
        const at = `${where}, ${f.label} "${f.value}"`;
        assert.ok(f.scrollWidth <= f.clientWidth, `${at}: ${f.scrollWidth} wide in ${f.clientWidth}`);
        assert.equal(f.scrollLeft, 0, `${at}: shown from its first character`);
        assert.notEqual(f.signText, '', `${at}: checked`);
        assert.ok(!f.signOverflow, `${at}: the sign within its box`);
        assert.equal(f.ringStyle, 'solid', `${at}: the ring shows with the focus`);
        if (inPanel) continue;
        assert.ok(f.box.left >= -1e-6 && f.sign.right <= tables.client.width + 1e-6,
            `${at}: within the window`);
        things.push({ name: `${f.label}'s field`, box: f.box }, { name: `${f.label}'s sign`, box: f.sign });
    }
    for (let i = 0; i < things.length; ++i) {
        for (let j = i + 1; j < things.length; ++j) {
            assert.ok(!overlap(things[i].box, things[j].box),
                `${where}: ${things[i].name} and ${things[j].name} overlap`);
        }
    }
    if (inPanel) return;
    for (const ringed of seen.fields) {
        for (const f of seen.fields) {
            assert.ok(!overlap(ringed.ring, f.sign),
                `${where}: the ring of ${ringed.label} meets the sign of ${f.label}`);
        }
    }
    // The row's first field and its ring begin right of the heading's ink.
    const first = seen.fields[0];
    const heading = seen.headings.find((h) => h.bottom > first.box.top && h.bottom - 20 < first.box.bottom);
    assert.ok(heading, `${where}: the row's heading`);
    assert.ok(heading.right < first.ring.left, `${where}: "${heading.text}" ends at ${heading.right}, the ring of ${first.label} begins at ${first.ring.left}`);
}

// The viewports of the other tests, with the browser's zoom after load as a student sets it.
const settings = [
    { width: 622, height: 444 },
    { width: 930, height: 444 },
    { width: 1280, height: 720 },
    { width: 1920, height: 1080, deviceScaleFactor: 2 },
    { width: 768, height: 1024 },
    { width: 1280, height: 720, browserZoom: 2 },
    { width: 1280, height: 720, browserZoom: 0.5 },
];

for (const setting of settings) {
    const name = `${setting.width} x ${setting.height}${setting.deviceScaleFactor ? ` at ratio ${setting.deviceScaleFactor}` : ''}${setting.browserZoom ? `, zoomed to ${setting.browserZoom * 100} %` : ''}`;
    test(`answer fields show their whole texts and cover nothing in ${name}`, async () => {
        const { page, errors } = await openPage(browser.browser, pageUrl(process.env.PAGE_HTML, draws),
            { width: setting.width, height: setting.height, deviceScaleFactor: setting.deviceScaleFactor ?? 1 });
        await page.waitForSelector('#beside-window fieldset');
        await page.$eval('[data-control="Picture1"]', (p) =>
            p.dispatchEvent(new MouseEvent('dblclick', { bubbles: true })));
        await page.click('input[name=mode][value="1"]');
        if (setting.browserZoom) {
            await zoomBrowser(page, setting.browserZoom);
            await nextFrame(page);
        }
        const reveal = () => page.$eval('.practice-buttons button:nth-child(3)', (b) => b.click());
        const step = (n) => page.$eval(`[data-control="Label1(${n})"]`, (b) => b.click());
        // Step 1, its sources' replacement shown: its fields open.
        await step(0);
        await reveal();
        await page.waitForSelector('.answer-field');
        for (const answer of answers) {
            await typeAndCheck(page, answer);
            assertFitsAndCoversNothing(await shown(page), `${name}, step 1, "${answer}"`);
        }
        // A text longer than the most that shows whole scrolls, which the check above would see.
        await typeAndCheck(page, '-0,000000000000000098');
        const long = await shown(page);
        assert.ok(long.fields.every((f) => f.scrollWidth > f.clientWidth), `${name}: a long text overflows`);
        // The total, with every step's results shown above it.
        await reveal();
        for (const n of [1, 2]) {
            await step(n);
            await reveal();
            await reveal();
        }
        await step(3);
        await page.waitForSelector('.answer-field');
        for (const answer of answers) {
            await typeAndCheck(page, answer);
            assertFitsAndCoversNothing(await shown(page), `${name}, total, "${answer}"`);
        }
        assert.deepEqual(errors, []);
        await page.close();
    });
}
