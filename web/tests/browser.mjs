// Debian's Chromium, headless, for the web edition's tests and benchmarks: found on PATH (or
// named by CHROMIUM), with a new empty profile and none of its network services, since the page
// must work offline from a file.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

function chromiumPath() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    try {
        return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
    } catch {
        throw new Error('chromium is not on PATH; install Debian\'s chromium or set CHROMIUM');
    }
}

export async function launchChromium() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ueberlagerungssatz-chromium-'));
    const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
    // Chromium's sandbox refuses to run as root; nowhere else is it turned off.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args });
    return {
        browser,
        async close() {
            await browser.close();
            fs.rmSync(profile, { recursive: true, force: true });
        },
    };
}

export function pageUrl(file, draws) {
    return pathToFileURL(file).href + (draws ? `#draws=${draws.join(',')}` : '');
}

// A new tab in the given locale and viewport, with the page loaded and its exercise drawn.
export async function openPage(browser, url, { locale = 'de-DE', width = 622, height = 444,
    deviceScaleFactor = 1 } = {}) {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
    const session = await page.createCDPSession();
    await session.send('Emulation.setLocaleOverride', { locale });
    await page.setViewport({ width, height, deviceScaleFactor });
    await page.goto(url);
    // The controls join the document only after the introduction's first frame: until then
    // there is no caption to wait for, which must not count as an empty one.
    await page.waitForFunction(
        () => Boolean(document.querySelector('[data-control="cle(0)"]')?.textContent));
    return { page, errors };
}
