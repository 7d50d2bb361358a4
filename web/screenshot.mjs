// screenshot.mjs: the web edition in headless Chromium, as PNGs for the README: the worked example
// finished, and, with a second file, the self-check mode at its original size beside its panel,
// with a checked row: one answer right, one with the wrong sign, one right, and the feedback.
//
// Usage: node web/screenshot.mjs PAGE OUTPUT.png [PRACTICE.png]

import { launchChromium, openPage, pageUrl } from './tests/browser.mjs';
import { drawsFor } from './tests/exercises.mjs';

const [pageFile, output, practiceOutput] = process.argv.slice(2);
if (!pageFile || !output || process.argv.length > 5) {
    console.error('Usage: node web/screenshot.mjs PAGE OUTPUT.png [PRACTICE.png]');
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

// The window at its original size and the panel beside it: 622 + 8 + 300 pixels wide.
async function practice(browser) {
    const { page } = await openPage(browser, pageUrl(pageFile, [...worked, ...worked]),
        { locale: 'de-DE', width: 930, height: 444 });
    await page.waitForSelector('#beside-window fieldset');
    await page.locator('[data-control="Picture1"]').click({ count: 2 });
    await page.locator('input[name=mode][value="1"]').click();
    await page.locator('[data-control="Label1(0)"]').click();
    await page.locator('.practice-buttons button:nth-child(2)').click();
    await page.locator('[data-control="Label1(1)"]').click();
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

const chromium = await launchChromium();
try {
    await demonstration(chromium.browser);
    if (practiceOutput) await practice(chromium.browser);
} finally {
    await chromium.close();
}
