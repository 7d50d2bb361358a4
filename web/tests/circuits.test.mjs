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

// The middle of a control where circuit n places it.
function centreOf(name, n = 1) {
    const { rect, slot } = controlNamed.get(name);
    const place = tables.circuit.drawings[n - 1].places?.find(([s]) => s === slot)?.slice(1);
    const [left, top, width, height] = place ?? [rect.left, rect.top, rect.width, rect.height];
    return [left + width / 2, top + height / 2];
}

async function deliver(page, event, n) {
    if (event === 'dblclick') {
        await page.mouse.click(...centreOf('Picture1', n), { count: 2 });
    } else {
        await page.mouse.click(...centreOf(`Label1(${event.slice('click:'.length)})`, n));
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

// Every step button the circuit shows, disabled ones too: the replay tool delivers only what the
// window would.
const everyEvent = ['dblclick', 'click:0', 'click:1', 'click:2', 'click:3', 'click:4', 'click:0'];

for (const n of circuits) {
    const drawing = tables.circuit.drawings[n - 1];
    const placed = new Map(drawing.places.map(([slot, ...place]) => [slot, place]));
    const absent = new Set(tables.circuit.placedSlots.filter((slot) => !placed.has(slot))
        .map((slot) => tables.controls.find((control) => control.slot === slot).name));
    const events = everyEvent.filter((e) => !absent.has(`Label1(${e.slice('click:'.length)})`));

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
            await deliver(page, events[i], n);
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
            await deliver(page, 'dblclick', n);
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
        await deliver(page, 'dblclick', n);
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

// A circuit of two sources shows two step rows and buttons and closes up: the totals' results in
// the third step's row, "Gesamt" and "Wiederholen" where the desktop's window places them (in
// pixels at the original size: its twips by 15); one of three sources shows every row.
const closedUp = new Map([
    ['cli1(3)', [412, 224, 45, 21]], ['cli2(3)', [484, 224, 45, 17]],
    ['cli3(3)', [552, 224, 41, 17]], ['Label1(3)', [189, 369, 81, 25]],
    ['Label1(4)', [97, 399, 97, 25]]]);
const stepRows = (steps) => [...steps, 3].flatMap((row) => ['cli1', 'cli2', 'cli3', 'Label1']
    .map((name) => `${name}(${row})`)).concat(['Label1(4)']).sort();
const texts = [...tables.circuit.texts, ...tables.circuit.moreTexts];
const headingThree = tables.circuit.drawings[0].texts.map((i) => texts[i])
    .find((t) => t.text === '3');
for (const [n, steps] of inChromium ? [[2, [0, 1]], [7, [0, 1]], [5, [0, 1, 2]]] : [[7, [0, 1]]]) {
    test(`circuit ${n}: the step rows and buttons of its ${steps.length} sources`, async () => {
        const { page, errors } = await openCircuit(n);
        await deliver(page, 'dblclick', n);
        // Before each step the keyboard goes round the page from its button, and never reaches
        // one the circuit lacks.
        const reached = new Set();
        for (const step of [...steps, 3]) {
            const button = `Label1(${step})`;
            await page.waitForFunction((name) => !document.querySelector(
                `[data-control="${name}"]`).disabled, {}, button);
            await page.focus(`[data-control="${button}"]`);
            for (let i = 0; i < 40; ++i) {
                await page.keyboard.press('Tab');
                reached.add(await page.evaluate(() => document.activeElement?.dataset?.control));
            }
            assert.ok(reached.has(button), `round the page from ${button}`);
            // The round may have scrolled the page to the strip below the window, and Firefox
            // brings a focused control back into view in its own time: the button is pressed as
            // an element, wherever it stands now.
            await page.$eval(`[data-control="${button}"]`, (element) => element.click());
        }
        assert.equal(reached.has('Label1(2)'), steps.length === 3);
        // "Wiederholen" comes on once "Gesamt" has filled the totals' row.
        await page.waitForFunction(() => !document.querySelector('[data-control="Label1(4)"]').disabled);
        const shown = await page.$$eval('[data-control^="Label1("], [data-control^="cli"]',
            (elements) => elements.filter((e) => !e.hidden).map((e) => ({
                name: e.dataset.control, text: e.textContent,
                sides: ['left', 'top', 'width', 'height'].map((side) => parseFloat(e.style[side])) })));
        assert.deepEqual(shown.map((e) => e.name).sort(), stepRows(steps));
        for (const { name, text, sides } of shown) {
            const r = controlNamed.get(name).rect;
            const place = (steps.length === 2 && closedUp.get(name))
                || [r.left, r.top, r.width, r.height];
            sides.forEach((side, i) => assert.ok(Math.abs(side - place[i]) < 0.05,
                `${name}: ${sides} for ${place}`));
            assert.notEqual(text.trim(), '', `${name} filled`);
        }
        // A screen reader reads as many rows as are shown, under as many row headings.
        const rows = await page.$$eval('[role=table] [role=row]',
            (elements) => elements.filter((e) => !e.hidden).length);
        assert.equal(rows, 1 + steps.length + 1);
        // The headings drawn: "Gesamt:" on the line after the last step's.
        const drawn = tables.circuit.drawings[n - 1].texts.map((i) => texts[i]);
        const total = drawn.find((t) => t.text === 'Gesamt:');
        assert.equal(drawn.some((t) => t.text === '3' && t.anchor.y === headingThree.anchor.y),
            steps.length === 3);
        assert.equal(total.anchor.y > headingThree.anchor.y, steps.length === 3);
        assert.deepEqual(await axeViolations(page), []);
        assert.deepEqual(errors, []);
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

// The introduction names the step buttons the circuit has, drawn and read: on circuit 2 no
// "Schritt 3", its lines where the tables place the introduction of two steps; on circuit 5,
// of three sources, the introduction of circuit 1.
for (const [n, introduction] of [[2, tables.introduction.twoSteps], [5, tables.introduction]]) {
    test(`circuit ${n}: the introduction names its ${n === 2 ? 'two' : 'three'} steps`, async () => {
        const { page, errors } = await openCircuit(n);
        const shown = await page.$eval('[data-control="Picture1"]', (panel) => {
            const drawings = [...panel.querySelectorAll('.introduction')]
                .filter((d) => d.checkVisibility());
            return { read: panel.querySelector('.reader-text').textContent,
                drawings: drawings.map((d) => {
                    const r = d.getBoundingClientRect();
                    return [...d.children].slice(1).map((line) => {
                        const l = line.getBoundingClientRect();
                        return { text: line.textContent,
                            at: [(l.left - r.left) / r.width, (l.top - r.top) / r.height] };
                    });
                }) };
        });
        assert.equal(shown.drawings.length, 1, 'one introduction shown');
        const lines = shown.drawings[0];
        const drawn = lines.map((line) => line.text).join(' ').replace(/\s+/g, ' ');
        for (const text of [drawn, shown.read.replace(/\s+/g, ' ')]) {
            assert.equal(text.includes('"Schritt 3"'), n === 5, text);
            assert.ok(text.includes('"Schritt 2"') && text.includes('"Gesamt"'), text);
        }
        assert.deepEqual(lines.map((line) => line.text), introduction.lines.map((line) => line.text));
        introduction.lines.forEach((line, i) => {
            const middle = line.top + (line.size.baselineBelowTop + line.size.baselineAboveBottom) / 2;
            const [left, top] = lines[i].at;
            assert.ok(Math.abs(left - line.x / tables.introduction.width) < 0.002
                && Math.abs(top - middle / tables.introduction.height) < 0.002,
            `'${line.text}' at ${left}, ${top}`);
        });
        assert.deepEqual(errors, []);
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
