// Exercise codes on the page: the code of the exercise shown and a link that opens the page on
// it, the form that starts the exercise of a typed code, and the link form
// ueberlagerungssatz.html#aufgabe=042Z-CWS. Only the module reads a code; a text that names no
// exercise changes nothing and gets the module's message.

import { unlessWorkWouldBeLost } from './discard.mjs';
import { make } from './elements.mjs';
import { loadOnAnotherCircuit } from './newload.mjs';
import { outputText, writeText } from './moduletext.mjs';

const kFragment = /^#aufgabe=/i;
// Room for a code with spaces and hyphens in it, and for a few characters too many to be told so.
const kLongestTypedCode = 40;
// The exercise this page showed when it was left: a browser that goes back to it, or reloads it,
// hands back the history entry's state, before the module draws a new exercise over it.
const kLeftOnCode = history.state?.aufgabe ?? null;

function linkTo(code) {
    return `#aufgabe=${encodeURIComponent(code)}`;
}

// The module's call after the calls of every new exercise.
export function showCode(state, code) {
    state.exerciseCode = code;
    try {
        history.replaceState({ ...history.state, aufgabe: code }, '');
    } catch {
        // A page whose history cannot be written starts anew when it comes back.
    }
    const tools = state.lecturer;
    if (!tools) return;
    tools.code.textContent = code;
    tools.link.href = linkTo(code);
}

// Starts the exercise of the text's code as "Wiederholen" starts a new one, or on another circuit
// as the circuit switch does; nothing, or the module's message on why the text names no exercise.
function startCode(state, text) {
    const module = state.module;
    const start = () => module.exports.start_exercise_code(writeText(module, text));
    const circuit = module.exports.code_circuit(writeText(module, text));
    const result = circuit !== 0 && circuit !== state.circuit
        ? loadOnAnotherCircuit(state, start) : start();
    return result === 0 ? null : outputText(module);
}

export function buildCodeTools(state) {
    const texts = state.tables.lecturer;
    const code = make('span', { className: 'lecturer-code' }, state.exerciseCode);
    const link = make('a', { href: linkTo(state.exerciseCode) }, texts.codeLink);
    const input = make('input', { type: 'text', id: 'lecturer-code-input', maxLength: kLongestTypedCode,
        autocomplete: 'off', spellcheck: false });
    const message = make('p', { className: 'lecturer-message', role: 'status' });
    const form = make('form', { className: 'lecturer-from-code' },
        make('label', { htmlFor: input.id }, texts.fromCode), ' ', input, ' ',
        make('button', { type: 'submit' }, texts.startCode));
    const start = () => {
        const problem = startCode(state, input.value);
        // The introduction may still hide the exercise: the message tells it has started.
        message.textContent = problem ?? texts.codeStarted.replace('{Code}', state.exerciseCode);
        message.classList.toggle('lecturer-problem', Boolean(problem));
        input.setAttribute('aria-invalid', problem ? 'true' : 'false');
        if (!problem) input.value = '';
    };
    form.addEventListener('submit', (event) => {
        event.preventDefault();
        unlessWorkWouldBeLost(state, start, () => input.focus());
    });
    Object.assign(state.lecturer, { code, link, input, message });
    return [make('p', { className: 'lecturer-current' }, texts.currentCode, ' ', code, ' ', link),
        form, message];
}

// The page opened by a link with #aufgabe=CODE starts on that exercise. The fragment is only data
// for the module to read; one that names no exercise leaves the random one and says so on top
// of the window until it is closed.
export function startFragmentExercise(state) {
    const hash = location.hash;
    if (!kFragment.test(hash)) {
        // Back on the page, the student finds the exercise left; scripted draws and a circuit
        // named for a test start their own.
        if (typeof kLeftOnCode === 'string' && !/^#(draws|schaltung)=/.test(hash)) startCode(state, kLeftOnCode);
        return;
    }
    let text = hash.replace(kFragment, '');
    try {
        text = decodeURIComponent(text);
    } catch {
        // Not percent-encoding after all: the module reads it as it stands, and says what is wrong.
    }
    const problem = startCode(state, text);
    if (!problem) return;
    const close = make('button', { type: 'button' });
    const banner = make('div', { className: 'lecturer-banner', role: 'alert' }, make('span'), close);
    close.addEventListener('click', () => banner.remove());
    state.lecturer.banner = { banner, text };
    showBanner(state, problem);
    document.body.append(banner);
}

function showBanner(state, problem) {
    const texts = state.tables.lecturer;
    const [message, close] = state.lecturer.banner.banner.children;
    message.textContent = texts.badLink.replace('{Problem}', problem);
    close.textContent = texts.closeMessage;
}

// The message on the link's code, while it is up, in the language of the exercise now shown:
// the module says again what is wrong with the code, which changes nothing.
export function showBannerAgain(state) {
    const shown = state.lecturer.banner;
    if (shown?.banner.isConnected) showBanner(state, startCode(state, shown.text));
}
