// webpage.mjs: the web edition's figures in headless Chromium, each beside its goal: the size of
// the single file, its first contentful paint in each language the page speaks, with the browser
// preferring that language, against the cheapest page that shows the same introduction as plain
// HTML text, and the script time of a step click.
//
// Usage: node bench/webpage.mjs PAGE TABLES [ROUNDS]

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { launchChromium, pageUrl } from '../web/tests/browser.mjs';
import { tablesIn } from '../web/tests/tables.mjs';

const [pageFile, tablesFile, roundsText = '21'] = process.argv.slice(2);
const rounds = Number(roundsText);
if (!pageFile || !tablesFile || !Number.isInteger(rounds) || rounds < 1) {
    console.error('Usage: node bench/webpage.mjs PAGE TABLES [ROUNDS]');
    process.exit(2);
}
let tables;
try {
    fs.accessSync(pageFile);
    tables = JSON.parse(fs.readFileSync(tablesFile, 'utf8'));
} catch (error) {
    console.error(`webpage.mjs: ${error.message}`);
    process.exit(2);
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The introduction's lines in a language as plain paragraphs, and nothing else.
function baselinePage(code) {
    const shown = tablesIn(tables, code);
    const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;');
    const lines = shown.introduction.lines.map((line) => `<p>${escape(line.text)}</p>`).join('\n');
    return `<!DOCTYPE html>\n<html lang="${code}">\n<meta charset="utf-8">\n<title>${escape(shown.title)}</title>\n${lines}\n</html>\n`;
}

// One load's first contentful paint, in milliseconds from the start of its navigation: as the
// browser's trace records it, to the microsecond, and as the page itself reads it. Chromium
// rounds the page's reading up to a multiple of 4 ms, and at about 55 ms that step is 7 % of
// the figure, too coarse to tell 1.05x from 1.12x; the trace holds the same two moments
// unrounded. The load is followed from the DevTools side, so nothing of this harness runs in
// the page before its first paint: a script sent in at the load event would otherwise hold up
// the frame of whichever page finishes loading before it paints. The browser prefers the
// language of the code.
async function firstContentfulPaint(browser, url, code) {
    const page = await browser.newPage();
    try {
        const session = await page.createCDPSession();
        await session.send('Emulation.setUserAgentOverride',
            { userAgent: await browser.userAgent(), acceptLanguage: code });
        await session.send('Page.enable');
        await session.send('Page.setLifecycleEventsEnabled', { enabled: true });
        await page.tracing.start({ categories: ['loading', 'blink.user_timing'] });
        let timer;
        const painted = new Promise((resolve, reject) => {
            session.on('Page.lifecycleEvent', (event) => {
                if (event.name === 'firstContentfulPaint') resolve();
            });
            timer = setTimeout(() => reject(new Error(`${url} did not paint within 30 s`)), 30000);
        });
        await session.send('Page.navigate', { url });
        await painted.finally(() => clearTimeout(timer));
        const reported = await page.evaluate(() => new Promise((resolve) => {
            new PerformanceObserver((entries) => {
                const paint = entries.getEntriesByName('first-contentful-paint')[0];
                if (paint) resolve(paint.startTime);
            }).observe({ type: 'paint', buffered: true });
        }));
        const { traceEvents } = JSON.parse(new TextDecoder().decode(await page.tracing.stop()));
        const paint = traceEvents.find((event) => event.name === 'firstContentfulPaint');
        const start = traceEvents.find((event) => event.name === 'navigationStart'
            && event.args?.data?.navigationId === paint?.args?.data?.navigationId);
        if (!paint || !start) throw new Error(`the trace of ${url} lacks its navigation or paint`);
        return { traced: (paint.ts - start.ts) / 1000, reported };
    } finally {
        await page.close();
    }
}

// The mean script time of a step click, from the click event to the updated document, over
// batches of whole exercises; the browser's clock is too coarse for a single click.
async function clickTimes(browser, url) {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForFunction(
        () => (document.querySelector('[data-control="cle(0)"]')?.textContent ?? '') !== '');
    await page.evaluate(() => document.querySelector('[data-control="Picture1"]')
        .dispatchEvent(new MouseEvent('dblclick', { bubbles: true })));
    const batches = await page.evaluate(() => {
        const buttons = [0, 1, 2, 3, 4].map(
            (i) => document.querySelector(`[data-control="Label1(${i})"]`));
        const means = [];
        for (let batch = 0; batch < 11; ++batch) {
            const start = performance.now();
            for (let exercise = 0; exercise < 200; ++exercise) {
                for (const button of buttons) button.click();
            }
            means.push((performance.now() - start) / (200 * buttons.length));
        }
        return means;
    });
    await page.close();
    return batches;
}

const codes = tables.languages.all.map(({ code }) => code);
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ueberlagerungssatz-'));
const baselineFiles = Object.fromEntries(codes.map((code) => {
    const file = path.join(folder, `introduction-${code}.html`);
    fs.writeFileSync(file, baselinePage(code));
    return [code, file];
}));

const chromium = await launchChromium();
try {
    const bytes = fs.statSync(pageFile).size;
    console.log(`page size: ${(bytes / 1024).toFixed(1)} KB (goal: at most 250 KB)`);

    const ours = Object.fromEntries(codes.map((code) => [code, []]));
    const baseline = Object.fromEntries(codes.map((code) => [code, []]));
    // Alternating, so that the machine's ups and downs meet every page alike.
    for (let round = 0; round < rounds; ++round) {
        for (const code of codes) {
            ours[code].push(await firstContentfulPaint(chromium.browser, pageUrl(pageFile), code));
            baseline[code].push(
                await firstContentfulPaint(chromium.browser, pageUrl(baselineFiles[code]), code));
        }
    }
    const traced = (loads) => median(loads.map((load) => load.traced));
    const reported = (loads) => median(loads.map((load) => load.reported));
    for (const code of codes) {
        console.log(`first contentful paint, '${code}': ${traced(ours[code]).toFixed(1)} ms, plain `
            + `HTML introduction ${traced(baseline[code]).toFixed(1)} ms, median of ${rounds} each `
            + `from the browser's trace: ${(traced(ours[code]) / traced(baseline[code])).toFixed(2)}x `
            + `(goal: at most 1.1x); as the pages read it in 4 ms steps `
            + `${reported(ours[code]).toFixed(0)} ms and ${reported(baseline[code]).toFixed(0)} ms`);
    }

    const clicks = await clickTimes(chromium.browser, pageUrl(pageFile));
    console.log(`step click, event to updated document: ${(median(clicks) * 1000).toFixed(1)} µs `
        + `median of 11 batches of 1000 clicks (goal: well under 1 ms)`);
} finally {
    await chromium.close();
    fs.rmSync(folder, { recursive: true, force: true });
}
