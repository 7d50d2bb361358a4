// "Arbeitsblatt erstellen …" and "Für Moodle exportieren …": a dialog chooses the exercises, at
// random or from typed codes, and the module makes the worksheet's pages for the print view or
// the Moodle quiz for a download. The module checks the choice; the dialog shows its message
// and stays open until the choice is good.

import { make } from './elements.mjs';
import { outputText, writeText } from './moduletext.mjs';
import { openPrintView } from './printview.mjs';
import { languageIndex } from './state.mjs';

// Room for the most codes, each with spaces around it.
const kLongestCodeList = 4000;

function radio(name, value, checked, text) {
    const input = make('input', { type: 'radio', name, value, checked });
    return [input, make('label', {}, input, ' ', text)];
}

function buildDialog(state) {
    const texts = state.tables.lecturer;
    const title = make('h2', { id: 'sheet-dialog-title' });
    const [randomChoice, randomLabel] = radio('sheet-choice', 'random', true, texts.random);
    const count = make('input', { type: 'number', min: 1, max: texts.mostExercises, value: 10,
        ariaLabel: texts.random });
    const [codesChoice, codesLabel] = radio('sheet-choice', 'codes', false, texts.fromCodes);
    const codes = make('textarea', { rows: 3, maxLength: kLongestCodeList, spellcheck: false,
        ariaLabel: texts.fromCodes });
    // A worksheet's alone: one exercise a page, the rest of it free for working.
    const roomToWork = make('input', { type: 'checkbox', name: 'sheet-room' });
    const roomLine = make('p', { className: 'sheet-room' },
        make('label', {}, roomToWork, ' ', texts.roomToWork));
    const message = make('p', { className: 'lecturer-message lecturer-problem', role: 'alert' });
    const submit = make('button', { type: 'submit' });
    const cancel = make('button', { type: 'button' }, texts.cancel);
    const form = make('form', { noValidate: true },
        title,
        make('fieldset', {}, make('legend', {}, texts.choice),
            make('p', {}, randomLabel, ' ', count),
            make('p', {}, codesLabel, make('br'), codes)),
        roomLine,
        message,
        make('p', { className: 'sheet-dialog-buttons' }, submit, ' ', cancel));
    const dialog = make('dialog', { className: 'sheet-dialog' }, form);
    dialog.setAttribute('aria-labelledby', title.id);
    const parts = { dialog, title, submit, message, roomToWork, roomLine, onChosen: null };
    // Typing into a field chooses it.
    count.addEventListener('input', () => { randomChoice.checked = true; });
    codes.addEventListener('input', () => { codesChoice.checked = true; });
    cancel.addEventListener('click', () => dialog.close());
    form.addEventListener('submit', (event) => {
        event.preventDefault();
        const problem = choose(state, randomChoice.checked ? { count: count.value }
            : { codes: codes.value });
        message.textContent = problem ?? '';
        if (problem) return;
        dialog.close();
        parts.onChosen({ roomToWork: !roomLine.hidden && roomToWork.checked });
    });
    document.body.append(dialog);
    return parts;
}

// Has the module choose the exercises: nothing, or its message on what is wrong.
function choose(state, { count, codes }) {
    const module = state.module;
    const { exports } = module;
    const language = languageIndex(state);
    const wrong = codes === undefined
        // Random exercises on the circuit shown; codes carry their own.
        ? exports.choose_random_exercises(/^\s*\d+\s*$/.test(count) ? Number(count) : 0, language,
            state.circuit)
        : exports.choose_exercise_codes(writeText(module, codes), language);
    return wrong ? outputText(module) : null;
}

function made(state, exportName, ...more) {
    const module = state.module;
    // The sheet's numbers as the window's: the language comes last.
    module.exports[exportName](writeText(module, state.separator), ...more, languageIndex(state));
    return outputText(module);
}

function openDialog(state, { title, action, forSheet }, onChosen) {
    const tools = state.lecturer;
    tools.sheetDialog ??= buildDialog(state);
    const parts = tools.sheetDialog;
    parts.title.textContent = title;
    parts.submit.textContent = action;
    parts.message.textContent = '';
    parts.roomLine.hidden = !forSheet;
    parts.onChosen = onChosen;
    parts.dialog.showModal();
}

function downloadQuiz(state, xml) {
    const tools = state.lecturer;
    // The previous file's address is let go only now, so that a download still running keeps it.
    if (tools.quizUrl) URL.revokeObjectURL(tools.quizUrl);
    tools.quizUrl = URL.createObjectURL(new Blob([xml], { type: 'application/xml' }));
    const anchor = make('a', { href: tools.quizUrl, download: state.tables.lecturer.moodleFileName,
        hidden: true });
    document.body.append(anchor);
    anchor.click();
    anchor.remove();
}

export function buildSheetButtons(state) {
    const texts = state.tables.lecturer;
    const worksheet = make('button', { type: 'button' }, texts.makeWorksheet);
    const quiz = make('button', { type: 'button' }, texts.exportMoodle);
    worksheet.addEventListener('click', () => openDialog(state,
        { title: texts.sheetDialogTitle, action: texts.create, forSheet: true },
        ({ roomToWork }) => openPrintView(state,
            made(state, 'worksheet_html', roomToWork ? 1 : 0), worksheet)));
    quiz.addEventListener('click', () => openDialog(state,
        { title: texts.moodleDialogTitle, action: texts.export, forSheet: false },
        () => downloadQuiz(state, made(state, 'moodle_quiz'))));
    return make('p', { className: 'lecturer-sheets' }, worksheet, ' ', quiz);
}
