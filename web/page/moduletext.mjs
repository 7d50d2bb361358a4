// Texts of any length between the page and the module: the page writes one where the module's
// text_input makes room and names its length in the call that reads it; the module leaves its
// answers where output_text and output_length say.

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// Returns the length in bytes to hand the export that reads the text.
export function writeText(module, text) {
    const bytes = encoder.encode(text);
    const pointer = module.exports.text_input(bytes.length);
    new Uint8Array(module.memory.buffer, pointer, bytes.length).set(bytes);
    return bytes.length;
}

export function outputText(module) {
    const { exports } = module;
    return decoder.decode(new Uint8Array(module.memory.buffer, exports.output_text(),
        exports.output_length()));
}

// The decimal separator of the student's preferred language, as the desktop takes the system's;
// the browser's own interface language may be another.
export function localeSeparator() {
    return new Intl.NumberFormat(navigator.languages?.[0]).formatToParts(1.5)
        .find((part) => part.type === 'decimal').value;
}
