// The page on every circuit after the first, named by #schaltung=N, in the browser BROWSER names
// (chromium or firefox): the drawing has ink along every line of the circuit's shapes in the
// tables the desktop draws from, its components' labels stand where those tables place them, the
// controls of components it lacks stay hidden, a whole demonstration shows what the replay tool
// gives for the same circuit and draws, an axe scan finds nothing, and a switch of the language
// keeps the circuit with its controls in their places; in the self-check mode the source choices
// stand over the circuit's covers. A fragment naming no
// circuit is refused visibly, as bad draws are.
//
// Environment: BROWSER, PAGE_HTML (the page), PAGE_TABLES (its tables), REPLAY_PROGRAM
// (ueberlagerungssatz-replay).

import assert from 'node:assert/strict';
import { after, before, test } from './shard.mjs';

import { axeViolations, launchChromium, launchFirefox, openPage, pageUrl } from './browser.mjs';
import { assertShows, expectedStates, replayTranscript, shownStates } from './exercises.mjs';
import { germanTables } from './tables.mjs';

const tables = germanTables();
const controlNamed = new Map(tables.controls.map((control) => [control.name, control]));
const inChromium = process.env.BROWSER === 'chromium';
const draws = [0.05, 0.61, 0.37, 0.93, 0.18, 0.74, 0.42, 0.29, 0.88, 0.11, 0.56, 0.67,
    0.31, 0.83, 0.14, 0.49, 0.97, 0.22, 0.65, 0.08, 0.52, 0.36, 0.71, 0.19];
// Firefox takes one circuit, the one whose voltage source lies in a wire.
const circuits = inChromium ? [2, 3, 4, 5, 6, 7] : [7];

let browser;
let launched;
before(async () => {
    launched = inChromium ? await launchChromium() : await launchFirefox();
    browser = launched.browser;
});
after(async () => {
    await launched?.close();
});

const circuitUrl = (hash) => pageUrl(process.env.PAGE_HTML) + hash;

// Opened on circuit n; the load is done once the first resistor's value shows, which every
// circuit has.
async function openCircuit(n) {
    const { page, errors } = await openPage(browser,
        circuitUrl(`#schaltung=${n}&draws=${draws.join(',')}`), { wait: false });
    await page.waitForFunction(
        () => Boolean(document.querySelector('[data-control="clr(0)"]')?.textContent));
    return { page, errors };
}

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

// Each label of the circuit's components stands where the tables place it, shown or hidden, on
// the window at its original size; the controls of components it lacks are hidden.
async function assertPlaces(page, placed, absent) {
    const places = await page.$$eval('[data-control]', (elements) => elements.map((e) => ({
        name: e.dataset.control, hidden: e.hidden,
        ...Object.fromEntries(['left', 'top', 'width', 'height']
            .map((side) => [side, parseFloat(e.style[side])])) })));
    for (const shown of places) {
        const control = controlNamed.get(shown.name);
        const place = placed.get(control.slot);
        if (absent.has(shown.name)) assert.equal(shown.hidden, true, shown.name);
        if (!place || control.kind === 'line') continue;
        // The style keeps a few decimals of a third of a pixel.
        const sides = [shown.left, shown.top, shown.width, shown.height];
        sides.forEach((side, i) => assert.ok(Math.abs(side - place[i]) < 1e-3,
            `${shown.name}: ${sides} for ${place}`));
    }
}

// Every step button, disabled ones too: the replay tool delivers only what the window would.
const events = ['dblclick', 'click:0', 'click:1', 'click:2', 'click:3', 'click:4', 'click:0'];

for (const n of circuits) {
    const drawing = tables.circuit.drawings[n - 1];
    const placed = new Map(drawing.places.map(([slot, ...place]) => [slot, place]));
    const absent = new Set(tables.circuit.componentSlots.filter((slot) => !placed.has(slot))
        .map((slot) => tables.controls.find((control) => control.slot === slot).name));

    test(`circuit ${n}: a whole demonstration shows the replay tool's captions`, async () => {
        const { page, errors } = await openCircuit(n);
        const replayed = (delivered) => {
            const states = expectedStates(tables, replayTranscript(process.env.REPLAY_PROGRAM, {
                separator: ',', draws, events: ['load', ...delivered], circuit: n }));
            // What the circuit lacks has no place on the window, whatever the logic shows.
            for (const name of absent) states.get(name).visible = false;
            return states;
        };
        assertShows(tables, await shownStates(page), replayed([]), 'load');
        for (let i = 0; i < events.length; ++i) {
            await deliver(page, events[i]);
            const delivered = events.slice(0, i + 1);
            assertShows(tables, await shownStates(page), replayed(delivered), delivered.join(' '));
        }
        assert.equal(await page.$eval('#problem', (e) => e.hidden), true, 'no message');
        assert.deepEqual(await axeViolations(page), []);
        assert.deepEqual(errors, []);
        await page.close();
    });

    test(`circuit ${n}: ink along every line, and the labels where the tables place them`,
        async () => {
            const { page } = await openCircuit(n);
            await deliver(page, 'dblclick');
            const c = { ...tables.circuit, ...drawing };
            const mid = (a, b) => [(a.pixel[0] + b.pixel[0]) / 2, (a.pixel[1] + b.pixel[1]) / 2];
            const samples = [];
            for (const r of c.resistors) {
                r.corners.forEach((p, i) => samples.push(['resistor', mid(p, r.corners[(i + 1) % 4])]));
                samples.push(['lead', mid(...r.lead1)], ['lead', mid(...r.lead2)]);
            }
            for (const s of c.sources) {
                samples.push(['source', mid(...s.symbol)]);
                const left = (s.centre.x - c.sourceRadius) * tables.client.width / c.width;
                samples.push(['source circle', [left, s.centre.pixel[1]]]);
            }
            for (const w of c.wires) {
                for (let i = 1; i < w.length; ++i) samples.push(['wire', mid(w[i - 1], w[i])]);
            }
            for (const a of c.arrows) samples.push(['arrow', mid(a.start, a.tip)]);
            const inkless = await page.$eval('#form1 > canvas', (canvas, points, width) => {
                if (canvas.width !== width) return ['the canvas is not at the original size'];
                const context = canvas.getContext('2d');
                // Ink within a pixel of the point, for the rounding of a line to the device; a
                // circle's edge is smoothed and may be grey, never the white paper.
                const dark = ([x, y]) => {
                    const data = context.getImageData(Math.round(x) - 1, Math.round(y) - 1, 3, 3).data;
                    for (let i = 0; i < data.length; i += 4) {
                        if (data[i] + data[i + 1] + data[i + 2] < 600) return true;
                    }
                    return false;
                };
                return points.filter(([, p]) => !dark(p)).map(([what, p]) => `${what} at ${p}`);
            }, samples, tables.client.width);
            assert.deepEqual(inkless, []);
            await assertPlaces(page, placed, absent);
            await page.close();
        });

    test(`circuit ${n}: a switch of the language keeps the circuit`, async () => {
        const { page } = await openCircuit(n);
        await deliver(page, 'dblclick');
        await page.waitForSelector('input[name=language]');
        await page.focus('input[name=language]:checked');
        await page.keyboard.press('ArrowDown');
        await page.waitForFunction(() => document.documentElement.lang === 'en');
        await assertPlaces(page, placed, absent);
        // A circuit's own values, each label by a component it has.
        const captions = await page.$$eval('[data-control^="clr("], [data-control^="cle("]',
            (elements) => elements.filter((e) => !e.hidden).map((e) => e.dataset.control));
        assert.deepEqual(captions.sort(), [...placed.keys()].map((slot) => tables.controls
            .find((control) => control.slot === slot).name)
            .filter((name) => /^cl[re]\(/.test(name)).sort());
        await page.close();
    });
}

// In the self-check mode, the choice for each source of the first step stands over the cover the
// circuit places by that source, and no source it lacks gets one.
for (const n of inChromium ? [2, 7] : []) {
    test(`circuit ${n}: the source choices stand over the circuit's covers`, async () => {
        const drawing = tables.circuit.drawings[n - 1];
        const placed = new Map(drawing.places.map(([slot, ...place]) => [slot, place]));
        const covers = tables.controls.filter((control) => /^Label2\(/.test(control.name)
            && placed.has(control.slot)).map((control) => [control.index, placed.get(control.slot)]);
        const { page } = await openCircuit(n);
        await page.waitForSelector('input[name=mode]');
        await page.click('input[name=mode][value="1"]');
        await page.waitForFunction(() => !document.querySelector('[data-control="Picture1"]').hidden);
        await page.click('[data-control="Picture1"]', { count: 2 });
        await page.click('[data-control="Label1(0)"]');
        await page.waitForSelector('.source-choice');
        const choices = await page.$$eval('.source-choice', (buttons) => buttons.map((b) =>
            [Number(b.dataset.source), ...['left', 'top', 'width', 'height']
                .map((side) => parseFloat(b.style[side]))]));
        assert.deepEqual(choices.map(([source]) => source).sort(),
            covers.map(([source]) => source).sort());
        for (const [source, ...sides] of choices) {
            const place = new Map(covers).get(source);
            sides.forEach((side, i) => assert.ok(Math.abs(side - place[i]) < 1e-3,
                `source ${source}: ${sides} for ${place}`));
        }
        await page.close();
    });
}

// Each refused as a whole: the circuits are 1 to 7, one digit.
for (const fragment of ['0', '8', '02', '2x', '', '-1', '8&draws=0.5']) {
    test(`the circuit '${fragment}' is refused visibly and circuit 1 posed`, async () => {
        const hash = `#schaltung=${fragment}`;
        const { page } = await openPage(browser, circuitUrl(hash));
        const problem = await page.$eval('#problem', (e) => (e.hidden ? null : e.textContent));
        assert.equal(problem,
            tables.messages.ignoredCircuit.replace('{hash}', hash).replace('{count}', '7'));
        // Circuit 1 is the one with the current source's value.
        assert.match(await page.$eval('[data-control="cle(0)"]', (e) => e.textContent), / mA$/);
        await page.close();
    });
}
