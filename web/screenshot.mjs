// screenshot.mjs: the web edition in headless Chromium with the worked example finished, as a PNG
// for the README.
//
// Usage: node web/screenshot.mjs PAGE OUTPUT.png

import { launchChromium, openPage, pageUrl } from './tests/browser.mjs';
import { drawsFor } from './tests/exercises.mjs';

const [pageFile, output] = process.argv.slice(2);
if (!pageFile || !output) {
    console.error('Usage: node web/screenshot.mjs PAGE OUTPUT.png');
    process.exit(2);
}

const chromium = await launchChromium();
try {
    const { page } = await openPage(chromium.browser,
        pageUrl(pageFile, drawsFor([0, 1, 2, 3, 4], [12, 10, 5])), { locale: 'de-DE' });
    await page.locator('[data-control="Picture1"]').click({ count: 2 });
    for (let i = 0; i < 4; ++i) await page.locator(`[data-control="Label1(${i})"]`).click();
    await page.screenshot({ path: output });
} finally {
    await chromium.close();
}
