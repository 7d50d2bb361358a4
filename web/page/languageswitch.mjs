// The language switch beside the mode switch, native radio buttons, one for each language the
// page speaks, each named in its own language. A choice asks first where typed or chosen input
// would be lost, then shows every text of the page in the new language at once and starts a new
// exercise in it, in the mode shown, as the window's load does.

import { placeBesideWindow } from './besidewindow.mjs';
import { showCircuitSwitchTexts } from './circuitswitch.mjs';
import { showBannerAgain } from './codes.mjs';
import { unlessWorkWouldBeLost } from './discard.mjs';
import { make } from './elements.mjs';
import { showIntroductionButtonText } from './introductionagain.mjs';
import { showLanguage } from './language.mjs';
import { showLecturerTexts } from './lecturer.mjs';
import { showMessageAgain } from './messages.mjs';
import { chooseBesideWindow, showModeSwitchTexts } from './modeswitch.mjs';
import { loadForm } from './module.mjs';
import { loadWindowAgain } from './newload.mjs';
import { inLanguage } from './state.mjs';
import { drawWindow } from './zoom.mjs';

// Every text in the language, the window as at its load, and a new exercise; the introduction
// stays away where the student has already put it away.
function switchLanguage(state, language) {
    state.language = language.code;
    state.separator = language.decimalSeparator;
    state.tables = inLanguage(state.allTables, language.code);
    showLanguage(language.code, state.tables.title);
    loadWindowAgain(state, () => {
        showModeSwitchTexts(state);
        showCircuitSwitchTexts(state);
        showIntroductionButtonText(state);
        showLecturerTexts(state);
        loadForm(state);
    });
    showBannerAgain(state);
    showMessageAgain(state);
    // The texts' new lengths move the column beside the window; the circuit has new texts.
    drawWindow(state);
}

function radio(state, language) {
    const input = make('input', { type: 'radio', name: 'language', value: language.code,
        checked: language.code === state.language });
    input.addEventListener('change', () => {
        if (!input.checked) return;
        // The language shown stays chosen until the student lets the work go.
        const current = state.languageRadios.get(state.language);
        current.checked = true;
        unlessWorkWouldBeLost(state,
            () => chooseBesideWindow(state, input, () => switchLanguage(state, language)),
            () => current.focus());
    });
    state.languageRadios.set(language.code, input);
    // Each name in its own language, for a screen reader too.
    return make('label', { lang: language.code }, input, ` ${language.ownName}`);
}

// Where the self-check panel keeps its own size, as on a phone, the column beside the window is
// the panel's to the last pixel: there the switch stands at the top of the strip of tools below,
// where the page scrolls to it, and beside the mode switch again once the column is placed
// otherwise. It takes the keyboard along.
function placeLanguageSwitch(state, fieldset) {
    const column = state.besideWindow;
    const strip = state.lecturer?.aside;
    const inStrip = Boolean(strip) && column.classList.contains('own-size');
    if (fieldset.parentElement === (inStrip ? strip : column)) return;
    const focused = fieldset.contains(document.activeElement) ? document.activeElement : null;
    if (inStrip) strip.prepend(fieldset);
    else column.append(fieldset);
    if (focused && document.activeElement !== focused) focused.focus({ preventScroll: true });
    // The column's size has changed.
    if (!inStrip) placeBesideWindow(state);
}

// The switch below the mode switch, once the logic runs; its legend is in every language.
export function buildLanguageSwitch(state) {
    const { all, choiceTitle } = state.tables.languages;
    const fieldset = make('fieldset', { className: 'language-switch' },
        make('legend', {}, choiceTitle), ...all.map((language) => radio(state, language)));
    state.besideWindow.append(fieldset);
    placeBesideWindow(state);
    placeLanguageSwitch(state, fieldset);
    new MutationObserver(() => placeLanguageSwitch(state, fieldset))
        .observe(state.besideWindow, { attributes: true, attributeFilter: ['class'] });
}
