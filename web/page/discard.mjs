// Before a mode switch, a language switch or a code throws away the student's work on the
// exercise: a modal question, in the desktop's words. "Abbrechen" has the focus, and it
// and Escape leave everything as it was; a screen reader reads the question as the dialog opens.

import { make } from './elements.mjs';

function ask(state, discard, cancel) {
    const words = state.tables.practice.discard;
    const title = make('h2', { id: 'discard-title' }, words.title);
    const question = make('p', { id: 'discard-question' }, words.question);
    const confirm = make('button', { type: 'button', value: 'discard' }, words.confirm);
    const keep = make('button', { type: 'button', value: 'cancel' }, words.cancel);
    const dialog = make('dialog', { className: 'discard-dialog', role: 'alertdialog' }, title,
        question, make('p', { className: 'discard-buttons' }, confirm, ' ', keep));
    dialog.setAttribute('aria-labelledby', title.id);
    dialog.setAttribute('aria-describedby', question.id);
    for (const button of [confirm, keep]) {
        button.addEventListener('click', () => dialog.close(button.value));
    }
    // A key held from before the question does not answer it.
    dialog.addEventListener('keydown', (event) => {
        if (event.repeat) event.preventDefault();
    });
    dialog.addEventListener('close', () => {
        dialog.remove();
        if (dialog.returnValue === 'discard') discard();
        else cancel?.();
    }, { once: true });
    document.body.append(dialog);
    dialog.showModal();
    keep.focus();
}

// Runs go at once where no work would be lost, else once the student lets it go; cancel, if
// given, once the student keeps it.
export function unlessWorkWouldBeLost(state, go, cancel = null) {
    if (!state.module?.exports.holds_work()) go();
    else ask(state, go, cancel);
}
