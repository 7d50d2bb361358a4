// The page's language: chosen from the browser's preferences by the desktop's rule (language.h)
// before the first frame, and shown by the document's language, which the style sheet follows to
// show the introduction of that language alone (assemble.py). The languages, the default and the
// fallback are the tables' (web/pagetables.cpp); nothing here knows one. This rule and the
// desktop's are tested against one table of cases, tests/language_cases.json.

// The language of a tag ("de-AT", "en", "fr_FR@euro"): the code it starts with, the fallback for
// any other language, or null for a tag that names none.
function languageOfTag(languages, tag) {
    const language = String(tag).split(/[-_.@]/)[0];
    if (language === '' || language === 'C' || language === 'POSIX') return null;
    const lower = language.replace(/[A-Z]/g, (c) => c.toLowerCase());
    return languages.codes.find((code) => lower.startsWith(code)) ?? languages.fallback;
}

// The first of the tags, most wanted first, that names a language decides; with none, the default.
export function preferredLanguage(languages, tags) {
    for (const tag of tags) {
        const code = languageOfTag(languages, tag);
        if (code) return code;
    }
    return languages.default;
}

// The student's preferences as the browser gives them: its list, or its one language where the
// list is empty or missing.
export function browserLanguages() {
    return navigator.languages?.length ? navigator.languages : [navigator.language ?? ''];
}

// The document in the language: its language, its title, the window's name.
export function showLanguage(code, title) {
    document.documentElement.lang = code;
    document.title = title;
    document.getElementById('form1')?.setAttribute('aria-label', title);
}
