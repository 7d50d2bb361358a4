// The page's one state object. Every module reads and changes the window through it, so what the
// page knows at any moment stands in one place.

import { followBrowserZoom } from './browserzoom.mjs';

export function createState(allTables, language, separator, form) {
    return {
        // The build's tables: controls, drawings, rules (web/pagetables.cpp), with the texts of
        // every language; the same with the texts of the page's language alone, its code, and
        // the decimal separator the numbers show.
        allTables,
        tables: inLanguage(allTables, language),
        language,
        separator,
        // The window element, and the layer of the controls under the introduction, which joins
        // the window once the introduction is on the screen.
        form,
        controlsLayer: null,
        // By the logic's slot: the table row of each control, and its element.
        controls: [],
        elements: [],
        // The result table's rows for a screen reader, each with the slots of its cells.
        resultRows: [],
        // The labels each cover hides, by slot; the screen reader's announcement of a step, and
        // the slots whose captions the step in progress has changed.
        coveredBy: new Map(),
        announcement: null,
        changedCaptions: null,
        // The number of the circuit shown, and by slot whether the logic shows each control: a
        // control by a component the circuit lacks stays hidden all the same.
        circuit: 1,
        shownByLogic: [],
        // The introduction's panel, the circuit's canvas and the short-circuit lines'; the
        // button that shows the introduction again, and where the keyboard was when it did
        // (introductionagain.mjs).
        panel: null,
        introductionButton: null,
        focusBeforeIntroduction: null,
        linesCanvas: null,
        circuitCanvas: null,
        // The faces the texts are drawn and measured in, once each is ready.
        facesReady: new Set(),
        // Device pixels per layout pixel: the zoom times the device pixel ratio; the browser's
        // own zoom since load the window was placed for, and what tells it (browserzoom.mjs).
        scale: 1,
        browserZoom: 1,
        zoomSinceLoad: followBrowserZoom(),
        // The drawings' colours under forced colours, or null for their own (palette.mjs).
        palette: null,
        // The logic, once the WebAssembly module has started: its exports and memory.
        module: null,
        // Where the window is in the viewport: { zoom, left, top }.
        windowPlace: null,
        // The self-check mode (modeswitch.mjs, practice.mjs): whether the logic shows it, the
        // column beside the window, whether the panel in it stands beside or below the window,
        // whether at its own size, and its place from the window's corner, with its size and
        // scale (besidewindow.mjs), the mode switch and its radio buttons by mode, the panel with
        // "Prüfen" and "Lösung zeigen" by button, the row of answers in it, the feedback and the
        // worked solution, and the open answer fields with the signs of their marks and their
        // entries in the row of answers, by the slot of their result label, and what holds them
        // over their cells (practice.mjs); while a step's idle sources are replaced
        // (sources.mjs), the sources' buttons with their signs, by source.
        practice: false,
        besideWindow: null,
        panelBeside: true,
        panelOwnSize: false,
        panelPlace: null,
        modeSwitch: null,
        modeRadios: [],
        // What holds the mode switch and the circuit switch below it, the circuit switch and its
        // select (circuitswitch.mjs).
        exerciseSwitches: null,
        circuitSwitch: null,
        circuitSelect: null,
        // Where the Enter or Space now down, or just released, went down: only the control it
        // went down on acts on it (assistance.mjs).
        keyDownOn: null,
        practicePanel: null,
        practiceButtons: [],
        answerRow: null,
        feedback: null,
        workedSolution: null,
        // The feedback and the worked solution with their headings, which scroll together.
        practiceTexts: null,
        answerFields: new Map(),
        fieldsInWindow: null,
        sourceChoices: new Map(),
        // The code of the exercise shown, as the module last gave it.
        exerciseCode: '',
        // The tools for lecturers beside the window, once they are made (lecturer.mjs): their
        // elements, the dialog that chooses a sheet's exercises, the print view, and the address
        // of the last Moodle file.
        lecturer: null,
        // The language switch's radio buttons by language code (languageswitch.mjs), and the
        // sentence about the page shown above the window, by name (messages.mjs).
        languageRadios: new Map(),
        message: null,
    };
}

// The tables laid over with a language's texts, which stand in the same places (pagetables.cpp):
// objects key by key, lists item by item, the text in place of what stands under it.
export function overlaid(base, over) {
    if (Array.isArray(base) && Array.isArray(over)) {
        return base.map((item, i) => (i < over.length ? overlaid(item, over[i]) : item));
    }
    const isObject = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);
    if (!isObject(base) || !isObject(over)) return over;
    const result = { ...base };
    for (const [key, value] of Object.entries(over)) {
        result[key] = key in base ? overlaid(base[key], value) : value;
    }
    return result;
}

// The tables in one language, without the texts of the others.
export function inLanguage(allTables, code) {
    const { texts, ...rest } = allTables;
    return overlaid(rest, texts[code]);
}

// The page's language as the module numbers languages.
export function languageIndex(state) {
    return state.tables.languages.all.findIndex(({ code }) => code === state.language);
}
