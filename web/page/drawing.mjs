// The circuit behind the controls, from the tables, on a canvas whose pixels are the device's; and
// the short-circuit lines, placed on the same device pixels as the wires they continue.

import { canvasFont } from './fonts.mjs';
import { deviceLineWidth, devicePixel } from './devicepixels.mjs';
import { place } from './controls.mjs';
import { inkOr, paperOr } from './palette.mjs';

// A canvas resolves its font anew whenever it is set, so it is set only when it changes.
const fontOfContext = new WeakMap();

// A canvas whose pixels are the device's, covering width x height pixels of the layout.
function deviceCanvas(canvas, width, height, scale) {
    const w = Math.round(width * scale);
    const h = Math.round(height * scale);
    const context = canvas.getContext('2d');
    if (canvas.width !== w || canvas.height !== h) {
        // A new size resets the context, its font too.
        canvas.width = w;
        canvas.height = h;
        fontOfContext.delete(context);
    }
    canvas.style.width = `${w / scale}px`;
    canvas.style.height = `${h / scale}px`;
    return context;
}

// Draws a text at its baseline, with the size the tables give per unit of the drawing.
function drawText(context, face, size, text, x, baseline, sx, sy) {
    const font = canvasFont(face, size.em * sy);
    if (fontOfContext.get(context) !== font) {
        context.font = font;
        fontOfContext.set(context, font);
    }
    context.setTransform(size.horizontalScale * sx / sy, 0, 0, 1, x, baseline);
    context.fillText(text, 0, 0);
    context.resetTransform();
}

// The drawing of the circuit shown: circuit 1's shapes are the tables' own, every other one's its
// entry in drawings; each names its texts among the tables' texts and more texts.
function drawingOf(state) {
    const c = state.tables.circuit;
    const d = c.drawings[state.circuit - 1];
    const texts = [...c.texts, ...c.moreTexts];
    return { ...c, ...d, texts: d.texts.map((i) => texts[i]) };
}

// The marks of the last check on the currents' arrows, as the desktop draws them: the arrow in a
// dark magenta and wider, a dashed frame around it, and a filled diamond beside the asked branch
// of a divider; under forced colours the frame and the diamond tell them apart. The page marks
// only the arrows: its tables do not number the resistors and sources of every circuit.
const kMarkColour = '#a0005a';

function drawMarks(state, context, arrows, { width, snapped, centred, segment }) {
    const colour = inkOr(state, kMarkColour);
    context.save();
    context.fillStyle = colour;
    context.strokeStyle = colour;
    for (const mark of state.drawingMarks ?? []) {
        const a = mark.part === 0 ? arrows[mark.index] : undefined;
        if (!a) continue;
        const [ax, ay] = snapped(a.start);
        const [bx, by] = snapped(a.tip);
        context.fillRect(Math.min(ax, bx) - width, Math.min(ay, by) - width,
            Math.abs(ax - bx) + 3 * width, Math.abs(ay - by) + 3 * width);
        segment(a.start, a.tip);
        context.lineWidth = 2 * width;
        context.beginPath();
        for (const corner of [a.tip, a.base1, a.base2]) context.lineTo(...centred(corner));
        context.closePath();
        context.fill();
        context.stroke();
        const points = [a.start, a.tip, a.base1, a.base2].map(centred);
        const gap = 3 * width + 2;
        const left = Math.min(...points.map((p) => p[0])) - gap;
        const top = Math.min(...points.map((p) => p[1])) - gap;
        const right = Math.max(...points.map((p) => p[0])) + gap;
        const bottom = Math.max(...points.map((p) => p[1])) + gap;
        context.setLineDash([4 * width, 3 * width]);
        context.strokeRect(left, top, right - left, bottom - top);
        context.setLineDash([]);
        if (mark.asked) {
            const r = 4 * width + 2;
            context.beginPath();
            context.moveTo(left - r, top);
            context.lineTo(left, top + r);
            context.lineTo(left - r, top + 2 * r);
            context.lineTo(left - 2 * r, top + r);
            context.closePath();
            context.fill();
        }
    }
    context.restore();
}

export function drawCircuit(state) {
    const { client, deviceLines: rule } = state.tables;
    const c = drawingOf(state);
    const scale = state.scale;
    const canvas = state.circuitCanvas;
    const context = deviceCanvas(canvas, client.width, client.height, scale);
    context.fillStyle = paperOr(state, c.background);
    context.fillRect(0, 0, canvas.width, canvas.height);

    // Lines start on their points' pixels of the original layout, zoomed as the controls'
    // edges are, so that a wire meets the short-circuit line that continues it.
    const width = deviceLineWidth(rule, scale);
    const snapped = (p) => p.pixel.map((v) => devicePixel(rule, v, scale));
    const centred = (p) => snapped(p).map((v) => v + width / 2);
    const segment = (a, b) => {
        const [ax, ay] = snapped(a);
        const [bx, by] = snapped(b);
        context.fillRect(Math.min(ax, bx), Math.min(ay, by),
            Math.abs(ax - bx) + width, Math.abs(ay - by) + width);
    };
    const ink = inkOr(state, c.lineColour);
    context.fillStyle = ink;
    context.strokeStyle = ink;
    context.lineWidth = width;
    for (const r of c.resistors) {
        r.corners.forEach((corner, i) => segment(corner, r.corners[(i + 1) % 4]));
        segment(...r.lead1);
        segment(...r.lead2);
    }
    for (const s of c.sources) segment(...s.symbol);
    for (const wire of c.wires) {
        for (let i = 1; i < wire.length; ++i) segment(wire[i - 1], wire[i]);
    }
    const sx = scale * client.width / c.width;
    const sy = scale * client.height / c.height;
    for (const s of c.sources) {
        context.beginPath();
        context.ellipse(s.centre.x * sx + width / 2, s.centre.y * sy + width / 2,
            c.sourceRadius * sx, c.sourceRadius * sy, 0, 0, 2 * Math.PI);
        context.stroke();
    }
    for (const a of c.arrows) {
        segment(a.start, a.tip);
        context.beginPath();
        for (const corner of [a.tip, a.base1, a.base2]) context.lineTo(...centred(corner));
        context.closePath();
        context.fill();
        context.stroke();
    }
    drawMarks(state, context, c.arrows, { width, snapped, centred, segment });
    for (const t of c.texts) {
        context.fillStyle = inkOr(state, t.colour);
        drawText(context, t.face, t.size, t.text, t.anchor.x * sx,
            (t.anchor.y - t.size.baselineAboveBottom) * sy, sx, sy);
    }
}

// The short-circuit lines: each element keeps its place, and one canvas over the window, at the
// lines' place in the stacking order, draws them on the device's pixels, as the wires are drawn;
// an element's own edges, zoomed, would fall between device pixels. It draws the lines the logic
// shows: in the demonstration every voltage source's, for the whole run; in the self-check mode
// the ones the student's replacements give.
export function placeLines(state) {
    if (!state.controlsLayer) return;
    const { client, deviceLines: rule } = state.tables;
    const scale = state.scale;
    const width = deviceLineWidth(rule, scale);
    const context = deviceCanvas(state.linesCanvas, client.width, client.height, scale);
    context.clearRect(0, 0, state.linesCanvas.width, state.linesCanvas.height);
    context.fillStyle = inkOr(state, state.tables.circuit.lineColour);
    state.controls.forEach((control, slot) => {
        if (control.kind !== 'line') return;
        const { x1, y1, x2, y2 } = control.line;
        const left = devicePixel(rule, Math.min(x1, x2), scale);
        const top = devicePixel(rule, Math.min(y1, y2), scale);
        const right = x1 === x2 ? left + width : devicePixel(rule, Math.max(x1, x2), scale);
        const bottom = y1 === y2 ? top + width : devicePixel(rule, Math.max(y1, y2), scale);
        place(state.elements[slot], {
            left: left / scale, top: top / scale,
            width: (right - left) / scale, height: (bottom - top) / scale,
        });
        if (!state.elements[slot].hidden) context.fillRect(left, top, right - left, bottom - top);
    });
}
