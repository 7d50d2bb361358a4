// The page's sentences about itself above the window, kept by name and what fills them in, so
// that a new language says the one shown again in its words.

import { showProblem } from './startup.mjs';

export function showMessage(state, name, values = {}) {
    state.message = { name, values };
    const text = Object.entries(values).reduce(
        (shown, [key, value]) => shown.replace(`{${key}}`, () => value), state.tables.messages[name]);
    showProblem(text);
}

export function showMessageAgain(state) {
    if (state.message) showMessage(state, state.message.name, state.message.values);
}
