// The WebAssembly module of the exercise logic: what it imports from the page (the three window
// operations and the clock) and how it starts.

import { bytesOf } from './fonts.mjs';
import { setCaption, setEnabled, setVisible } from './controls.mjs';

const decoder = new TextDecoder();

function pageImports(state) {
    return {
        set_caption(slot, pointer, length) {
            const bytes = new Uint8Array(state.module.memory.buffer, pointer, length);
            setCaption(state, slot, decoder.decode(bytes));
        },
        set_enabled(slot, enabled) {
            setEnabled(state, slot, enabled);
        },
        set_visible(slot, visible) {
            setVisible(state, slot, visible);
        },
        clock_now() {
            return performance.timeOrigin + performance.now();
        },
    };
}

// For tests and demonstrations: #draws=U1,U2,... gives new exercises these uniform draws in
// [0, 1) instead of random ones.
function scriptedDraws(state, capacity) {
    const match = location.hash.match(/^#draws=(.+)$/);
    if (!match) return null;
    const draws = match[1].split(',').map(Number);
    if (draws.length > capacity || draws.some((d) => !(d >= 0 && d < 1))) {
        console.error(state.tables.messages.ignoredDraws.replace('{hash}', location.hash)
            .replace('{capacity}', String(capacity)));
        return null;
    }
    return draws;
}

function writeInput(module, bytes) {
    new Uint8Array(module.memory.buffer, module.exports.input_buffer(), bytes.length).set(bytes);
}

// Unpacks and starts the module, then raises the window's load event.
export async function startModule(state, packedBase64) {
    const packed = bytesOf(packedBase64);
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
    const { instance } = await WebAssembly.instantiate(
        await new Response(stream).arrayBuffer(), { page: pageImports(state) });
    const module = { exports: instance.exports, memory: instance.exports.memory };
    state.module = module;
    const exports = module.exports;
    const draws = scriptedDraws(state, exports.input_buffer_size() / Float64Array.BYTES_PER_ELEMENT);
    if (draws) {
        writeInput(module, new Uint8Array(new Float64Array(draws).buffer));
        exports.use_scripted_draws(draws.length);
    }
    // The decimal separator of the student's preferred language, as the desktop takes the
    // system's; the browser's own interface language may be another.
    const separator = new Intl.NumberFormat(navigator.languages?.[0]).formatToParts(1.5)
        .find((part) => part.type === 'decimal').value;
    const encoded = new TextEncoder().encode(separator);
    writeInput(module, encoded);
    exports.form_load(encoded.length);
}
