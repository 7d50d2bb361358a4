// The tools for lecturers, beside the window rather than in it: the exercise's code, starting an
// exercise from a code, worksheets and the Moodle export. Made once the module runs, since each
// of them asks it.

import { make } from './elements.mjs';
import { buildCodeTools, startFragmentExercise } from './codes.mjs';
import { buildSheetButtons } from './sheets.mjs';

export function buildLecturerTools(state) {
    const texts = state.tables.lecturer;
    state.lecturer = { aside: null, sheetDialog: null, printView: null };
    const heading = make('h2', { id: 'lecturer-heading' }, texts.tools);
    const aside = make('aside', { id: 'lecturer' }, heading, ...buildCodeTools(state),
        buildSheetButtons(state));
    aside.setAttribute('aria-labelledby', heading.id);
    state.lecturer.aside = aside;
    document.body.append(aside);
    startFragmentExercise(state);
}
