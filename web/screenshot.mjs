// screenshot.mjs: the web edition in headless Chromium, as PNGs for the README: the worked example
// finished; with a second file, the self-check mode at its original size beside its panel, with
// a checked row: one answer right, one with the wrong sign, one right, and the feedback; with a
// third, the self-check mode's first step with its sources replaced and checked: voltage source 1
// opened, wrongly, voltage source 2 short-circuited, and the feedback.
//
// Usage: node web/screenshot.mjs PAGE OUTPUT.png [PRACTICE.png [REPLACEMENT.png]]

import { launchChromium, openPage, pageUrl } from './tests/browser.mjs';
import { drawsFor } from './tests/exercises.mjs';

const [pageFile, output, practiceOutput, replacementOutput] = process.argv.slice(2);
if (!pageFile || !output || process.argv.length > 6) {
    console.error('Usage: node web/screenshot.mjs PAGE OUTPUT.png [PRACTICE.png [REPLACEMENT.png]]');
    process.exit(2);
}

const worked = drawsFor([0, 1, 2, 3, 4], [12, 10, 5]);

async function demonstration(browser) {
    const { page } = await openPage(browser, pageUrl(pageFile, worked), { locale: 'de-DE' });
    await page.locator('[data-control="Picture1"]').click({ count: 2 });
    for (let i = 0; i < 4; ++i) await page.locator(`[data-control="Label1(${i})"]`).click();
    await page.screenshot({ path: output });
    await page.close();
}

// The window at its original size and the panel beside it: 622 + 8 + 300 pixels wide, in the
// self-check mode.
async function practicePage(browser) {
    const { page } = await openPage(browser, pageUrl(pageFile, [...worked, ...worked]),
        { locale: 'de-DE', width: 930, height: 444 });
    await page.waitForSelector('#beside-window fieldset');
    await page.locator('[data-control="Picture1"]').click({ count: 2 });
    await page.locator('input[name=mode][value="1"]').click();
    return page;
}

// A click on a source goes on from nothing to a short circuit, then to an open circuit.
async function clickSource(page, source, times) {
    for (let i = 0; i < times; ++i) await page.locator(`.source-choice[data-source="${source}"]`).click();
}

async function practice(browser) {
    const page = await practicePage(browser);
    await page.locator('[data-control="Label1(0)"]').click();
    // The sources' replacement shown by "Lösung zeigen", the third button, then the row.
    await page.locator('.practice-buttons button:nth-child(3)').click();
    await page.locator('.practice-buttons button:nth-child(3)').click();
    await page.locator('[data-control="Label1(1)"]').click();
    // The current source opened, voltage source 2 short-circuited, and checked.
    await clickSource(page, 0, 2);
    await clickSource(page, 2, 1);
    await page.locator('.practice-buttons button:nth-child(1)').click();
    // The row's first field takes the keyboard with the next frame.
    await page.waitForFunction(() => document.activeElement.classList.contains('answer-field'));
    for (const [i, text] of ['0', '0,98', '0,98'].entries()) {
        if (i > 0) await page.keyboard.press('Tab');
        await page.keyboard.type(text);
    }
    await page.keyboard.press('Enter');
    await page.evaluate(() => document.activeElement.blur());
    await page.screenshot({ path: practiceOutput });
    await page.close();
}

async function replacement(browser) {
    const page = await practicePage(browser);
    await page.locator('[data-control="Label1(0)"]').click();
    await clickSource(page, 1, 2);
    await clickSource(page, 2, 1);
    await page.locator('.practice-buttons button:nth-child(1)').click();
    await page.evaluate(() => document.activeElement.blur());
    await page.mouse.move(0, 0);
    await page.screenshot({ path: replacementOutput });
    await page.close();
}

const chromium = await launchChromium();
try {
    await demonstration(chromium.browser);
    if (practiceOutput) await practice(chromium.browser);
    if (replacementOutput) await replacement(chromium.browser);
} finally {
    await chromium.close();
}
