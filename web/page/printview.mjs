// The worksheet's print view: the module's pages in place of the window, with a button that
// prints them (or saves them as a PDF, in the browser's print dialog) and one back to the
// exercise. A print style sheet puts each page on a sheet of A4, each exercise in the slot the
// tables give, as the desktop's PDF places it.

import { make } from './elements.mjs';

function buildPrintView(state) {
    const texts = state.tables.lecturer;
    const print = make('button', { type: 'button' }, texts.print);
    const back = make('button', { type: 'button' }, texts.back);
    const pages = make('div', { className: 'sheet-pages' });
    // The PDF's measures, each as a custom property: exerciseHeight is --sheet-exercise-height.
    for (const [name, millimetres] of Object.entries(state.tables.sheet)) {
        const property = name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);
        pages.style.setProperty(`--sheet-${property}`, `${millimetres}mm`);
    }
    const view = make('section', { id: 'sheet-view', ariaLabel: texts.printView, hidden: true },
        make('div', { className: 'sheet-toolbar' }, print, ' ', back, ' ',
            make('span', {}, texts.printHint)),
        pages);
    print.addEventListener('click', () => window.print());
    back.addEventListener('click', () => closePrintView(state));
    view.addEventListener('keydown', (event) => {
        if (event.key === 'Escape') closePrintView(state);
    });
    document.body.append(view);
    return { view, pages, print, returnTo: null, title: '' };
}

// The pages are the module's markup, in which every text is escaped.
export function openPrintView(state, html, returnTo) {
    const tools = state.lecturer;
    tools.printView ??= buildPrintView(state);
    const printView = tools.printView;
    printView.pages.innerHTML = html;
    printView.returnTo = returnTo;
    printView.title = document.title;
    // The title a saved PDF is named after.
    document.title = printView.pages.firstElementChild?.dataset.title ?? document.title;
    printView.view.hidden = false;
    document.documentElement.classList.add('sheet-open');
    scrollTo(0, 0);
    printView.print.focus();
}

export function closePrintView(state) {
    const printView = state.lecturer.printView;
    if (!printView || printView.view.hidden) return;
    printView.view.hidden = true;
    printView.pages.replaceChildren();
    document.documentElement.classList.remove('sheet-open');
    document.title = printView.title;
    scrollTo(0, 0);
    printView.returnTo?.focus();
}
