// The first script. The introduction is in the page's markup, in every language, placed by its
// style sheet, so the browser shows it with no other script to wait for; this script only
// chooses the language, adds the introduction's face, and unpacks the rest of the page and starts
// its main script (main.mjs) once the introduction is on the screen.

import { missingFeature, showProblem, startFailure } from './startup.mjs';
import { bytesOf, runScript, unpack } from './packed.mjs';
import { addIntroductionFace } from './fonts.mjs';
import { browserLanguages, preferredLanguage, showLanguage } from './language.mjs';
// Written by assemble.py: the languages' codes, the default, the fallback and each one's title.
import { pageLanguages } from './pagelanguages.mjs';

function fromScript(id) {
    return document.getElementById(id).textContent;
}

// The packed rest stands after this script in the page.
function parsed() {
    if (document.readyState !== 'loading') return Promise.resolve();
    return new Promise((resolve) => addEventListener('DOMContentLoaded', resolve, { once: true }));
}

// Once the introduction is on the screen, so that nothing competes with putting it there: the
// browser's report of the first contentful paint comes when the frame is shown, not when it
// leaves the page, and its pixels are still being drawn two frames later. A browser without the
// report, or a page in a tab in the background, which paints nothing, goes on after its next
// frames or a second.
function afterFirstFrame(work) {
    let done = false;
    const once = () => {
        if (!done) setTimeout(work);
        done = true;
    };
    if (PerformanceObserver.supportedEntryTypes?.includes('paint')) {
        new PerformanceObserver((entries, observer) => {
            if (!entries.getEntriesByName('first-contentful-paint').length) return;
            observer.disconnect();
            once();
        }).observe({ type: 'paint', buffered: true });
        setTimeout(once, 1000);
    } else {
        requestAnimationFrame(() => requestAnimationFrame(once));
    }
}

// Before the style sheet, which shows the sentence of a page whose scripts are refused where no
// script has said otherwise.
document.documentElement.classList.add('running');

// The student's language, before the style sheet shows the introduction of the document's.
export const firstLanguage = preferredLanguage(pageLanguages, browserLanguages());
showLanguage(firstLanguage, pageLanguages.titles[firstLanguage]);
// The window's name, once the window is in the document.
parsed().then(() => showLanguage(firstLanguage, pageLanguages.titles[firstLanguage]));

addIntroductionFace();

// The tables this script needs, which the main script gets with the others: the messages in
// every language (texts.de.messages, ...). Read only when they are needed, since the first frame
// waits for every line of this script.
export function firstTables() {
    return JSON.parse(fromScript('tables'));
}

// What the main script takes over: the unpacked parts by name, and whether it runs.
export const handOver = { parts: null, mainRunning: false };

afterFirstFrame(() => {
    // Where the style sheet is refused, the class hides nothing.
    parsed().then(() => document.getElementById('scripts-refused').remove());
    const { messages } = firstTables().texts[firstLanguage];
    const missing = missingFeature();
    if (missing) {
        showProblem(messages.missingFeature.replace('{feature}', missing));
        return;
    }
    parsed().then(() => unpack(bytesOf(fromScript('packed').trim()))).then((parts) => {
        handOver.parts = parts;
        runScript(parts.script);
        // A policy that refuses the script says so only on the console.
        if (!handOver.mainRunning) throw new Error('the page\'s policy refused its main script');
    }).catch((error) => {
        console.error(messages.failed.replace('{error}', String(error)));
        showProblem(startFailure(messages));
    });
});
