// The page's tables (PAGE_TABLES, from web/pagetables.cpp) as the tests read them. Every text
// stands in texts, once per language by its code, in the places the rest of the tables would
// hold it: laid over the rest, a language's texts give the tables the page shows in it.

import fs from 'node:fs';

export function readTables(file = process.env.PAGE_TABLES) {
    return JSON.parse(fs.readFileSync(file, 'utf8'));
}

function laidOver(base, texts) {
    if (Array.isArray(texts)) return texts.map((item, i) => laidOver(base?.[i], item));
    if (typeof texts !== 'object' || texts === null) return texts;
    const result = { ...base };
    for (const key of Object.keys(texts)) result[key] = laidOver(base?.[key], texts[key]);
    return result;
}

// The tables in the language of the code, without the texts of the others.
export function tablesIn(all, code) {
    const { texts, ...rest } = all;
    if (!texts[code]) throw new Error(`the tables have no texts in '${code}'`);
    return laidOver(rest, texts[code]);
}

// The tables in German, the language every test's browser prefers unless it says otherwise.
export function germanTables() {
    return tablesIn(readTables(), 'de');
}
