// Debian's Chromium and Firefox ESR, headless, for the web edition's tests and benchmarks: found
// on PATH (or named by CHROMIUM and FIREFOX), with a new empty profile and none of their network
// services, since the page must work offline from a file. Firefox is driven through WebDriver
// BiDi.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

function programPath(variable, command, packageName) {
    if (process.env[variable]) return process.env[variable];
    try {
        return execFileSync('sh', ['-c', `command -v ${command}`], { encoding: 'utf8' }).trim();
    } catch {
        throw new Error(`${command} is not on PATH; install Debian's ${packageName} or set ${variable}`);
    }
}

function closing(browser, profile) {
    return {
        browser,
        async close() {
            await browser.close();
            fs.rmSync(profile, { recursive: true, force: true });
        },
    };
}

// extraArgs: more command-line switches, such as --force-high-contrast; preferences: the
// profile's, such as { webkit: { webprefs: { minimum_font_size: 16 } } }; options: more of
// puppeteer's, such as defaultViewport: null for the window's own viewport. The student prefers
// German, as in Firefox; openPage gives a tab other languages.
export async function launchChromium(extraArgs = [], preferences = null, options = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ueberlagerungssatz-chromium-'));
    if (preferences) {
        fs.mkdirSync(path.join(profile, 'Default'));
        fs.writeFileSync(path.join(profile, 'Default', 'Preferences'), JSON.stringify(preferences));
    }
    const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
        '--accept-lang=de-DE,de', ...extraArgs];
    // Chromium's sandbox refuses to run as root; nowhere else is it turned off.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    const browser = await puppeteer.launch({
        executablePath: programPath('CHROMIUM', 'chromium', 'chromium'), headless: true, args,
        ...options });
    return closing(browser, profile);
}

const firefoxes = new WeakSet();

// prefs: more preferences, such as the forced colours'. The student prefers German.
export async function launchFirefox(prefs = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ueberlagerungssatz-firefox-'));
    const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath: programPath('FIREFOX', 'firefox-esr', 'firefox-esr'),
        headless: true,
        userDataDir: profile,
        extraPrefsFirefox: {
            'intl.accept_languages': 'de-DE, de',
            'datareporting.policy.dataSubmissionEnabled': false,
            'app.update.enabled': false,
            ...prefs,
        },
    });
    firefoxes.add(browser);
    return closing(browser, profile);
}

export function isFirefox(browser) {
    return firefoxes.has(browser);
}

export function pageUrl(file, draws) {
    return pathToFileURL(file).href + (draws ? `#draws=${draws.join(',')}` : '');
}

// The browser's zoom changed by the factor after load, as Ctrl+Plus or Ctrl+Minus change it: the
// viewport shrinks or widens by the factor and the device pixel ratio grows or shrinks by it, in
// one step. Resolves once the page has seen the new ratio.
export async function zoomBrowser(page, factor) {
    const viewport = page.viewport();
    const ratio = viewport.deviceScaleFactor ?? 1;
    await page.setViewport({ ...viewport, width: Math.round(viewport.width / factor),
        height: Math.round(viewport.height / factor), deviceScaleFactor: ratio * factor });
    await page.waitForFunction((want) => Math.abs(devicePixelRatio - want) < 1e-6, {},
        ratio * factor);
}

// A new tab with its viewport, and in Chromium its interface locale and the student's preferred
// languages (Firefox's come from its preferences), with the page loaded and its exercise drawn.
// beforeLoad(page) readies the tab further before the page is asked for.
export async function openPage(browser, url, { locale = 'de-DE', languages = locale, width = 622,
    height = 444, deviceScaleFactor = 1, wait = true, beforeLoad = null } = {}) {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
    if (!isFirefox(browser)) {
        const session = await page.createCDPSession();
        await session.send('Emulation.setLocaleOverride', { locale });
        await session.send('Emulation.setUserAgentOverride',
            { userAgent: await browser.userAgent(), acceptLanguage: languages });
    }
    await page.setViewport({ width, height, deviceScaleFactor });
    await beforeLoad?.(page);
    await page.goto(url);
    if (!wait) return { page, errors };
    // The controls join the document only after the introduction's first frame: until then
    // there is no caption to wait for, which must not count as an empty one.
    await page.waitForFunction(
        () => Boolean(document.querySelector('[data-control="cle(0)"]')?.textContent));
    return { page, errors };
}

// Waits until the keyboard is on the control the selector names, where a reveal, a step or a mode
// switch moves it, so that the control a test focuses next, or the key it presses, comes after.
export function focusSettledOn(page, selector) {
    return page.waitForFunction((wanted) => document.activeElement?.matches(wanted), {}, selector);
}

// The violations an axe-core scan of the whole page finds, one line each. axe-core is put into the
// page by the browser's driver, which the page's own policy does not govern.
const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

export async function axeViolations(page) {
    if (!await page.evaluate(() => Boolean(window.axe))) await page.evaluate(axeSource);
    return page.evaluate(async () => {
        const result = await window.axe.run(document);
        return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`);
    });
}
