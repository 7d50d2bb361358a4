// The rest of the page, packed: the main script, the tables, faces and style sheets the first
// frame does not need and the logic's module travel as one gzip stream behind the first script,
// since the browser reads every byte of the page before its first frame, and these pack to half
// their size. The stream holds four bytes of the directory's length, the directory ([name, length]
// pairs as JSON), then the parts in its order.

// Made on first use: the first script runs before the first frame, and needs none.
let decoder = null;

export function textOf(bytes) {
    decoder ??= new TextDecoder();
    return decoder.decode(bytes);
}

export function bytesOf(base64) {
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(base64);
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
}

// The parts by name, each a view of the unpacked bytes.
export async function unpack(packed) {
    const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
    const bytes = new Uint8Array(await new Response(stream).arrayBuffer());
    const directoryEnd = 4 + new DataView(bytes.buffer).getUint32(0, true);
    const parts = {};
    let offset = directoryEnd;
    for (const [name, length] of JSON.parse(textOf(bytes.subarray(4, directoryEnd)))) {
        parts[name] = bytes.subarray(offset, offset + length);
        offset += length;
    }
    if (offset !== bytes.length) throw new Error('the packed parts do not fill the stream');
    return parts;
}

// Adds the packed style sheet, which the page's policy allows by its hash.
export function addStyle(bytes) {
    const style = document.createElement('style');
    style.textContent = textOf(bytes);
    document.head.append(style);
}

// Runs the packed main script as an inline script of the page, which its policy allows by the
// script's hash as it allows the first one. A script runs as it joins the document; its element
// is of no use after that.
export function runScript(bytes) {
    const script = document.createElement('script');
    script.textContent = textOf(bytes);
    document.body.append(script);
    script.remove();
}
