// The tools for lecturers, beside the window rather than in it: the exercise's code, starting an
// exercise from a code, worksheets and the Moodle export. Made once the module runs, since each
// of them asks it.

import { make } from './elements.mjs';
import { buildCodeTools, startFragmentExercise } from './codes.mjs';
import { buildSheetButtons } from './sheets.mjs';

function tools(state) {
    const heading = make('h2', { id: 'lecturer-heading' }, state.tables.lecturer.tools);
    return [heading, ...buildCodeTools(state), buildSheetButtons(state)];
}

export function buildLecturerTools(state) {
    state.lecturer = { aside: null, sheetDialog: null, printView: null };
    const aside = make('aside', { id: 'lecturer' }, ...tools(state));
    aside.setAttribute('aria-labelledby', 'lecturer-heading');
    state.lecturer.aside = aside;
    document.body.append(aside);
    startFragmentExercise(state);
}

// The tools made anew in the language the tables now hold, in their place, with the code typed
// so far; the column beside the window, where it stands in the strip, stays. The dialog and the
// print view, which cannot be open now, are made anew when next asked for.
export function showLecturerTexts(state) {
    const { aside, input, sheetDialog, printView } = state.lecturer;
    const typed = input.value;
    for (const part of [...aside.children]) {
        if (part !== state.besideWindow) part.remove();
    }
    aside.append(...tools(state));
    state.lecturer.input.value = typed;
    sheetDialog?.dialog.remove();
    printView?.view.remove();
    Object.assign(state.lecturer, { sheetDialog: null, printView: null });
}
