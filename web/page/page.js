// The web edition's window. The exercise logic is the desktop's C++ logic compiled to WebAssembly;
// this script is only the window around it, as the Qt widgets are on the desktop: it builds the
// controls from the desktop's control table, draws the circuit and the introduction from the
// desktop's tables, carries out the logic's three window operations, and hands the logic the
// window's events. It decides nothing about the exercise.
'use strict';

(() => {
    const tables = JSON.parse(document.getElementById('tables').textContent);
    const client = tables.client;
    const form = document.getElementById('form1');
    // The controls under the introduction join the window once it is on the screen.
    const controlsLayer = document.createElement('div');
    controlsLayer.id = 'controls';

    function bytesOf(base64) {
        const text = atob(base64);
        const bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
        return bytes;
    }

    // The three embedded faces, by the tables' names for them.
    const faces = {
        sans: { family: 'page-sans', weight: '400' },
        sansBold: { family: 'page-sans', weight: '700' },
        serifBold: { family: 'page-serif', weight: '700' },
    };
    const fontData = JSON.parse(document.getElementById('fonts').textContent);
    const fontsReady = Promise.all(Object.entries(faces).map(([name, face]) => {
        const fontFace = new FontFace(face.family, bytesOf(fontData[name]), { weight: face.weight });
        document.fonts.add(fontFace);
        return fontFace.load();
    }));
    let fontsLoaded = false;

    function canvasFont(faceName, em) {
        const face = faces[faceName];
        return `${face.weight} ${em}px ${face.family}`;
    }

    // ---- The controls

    const elementOfSlot = [];
    const controlOfSlot = [];
    let panel = null;
    let moduleExports = null;
    const measuring = document.createElement('canvas').getContext('2d');
    let measuringFont = '';

    function place(element, rect) {
        element.style.left = `${rect.left}px`;
        element.style.top = `${rect.top}px`;
        element.style.width = `${rect.width}px`;
        element.style.height = `${rect.height}px`;
    }

    function applyStyle(element, style) {
        element.style.setProperty('--text', style.text);
        element.style.setProperty('--disabled-text', style.disabledText);
        element.style.fontSize = `${style.pixelSize}px`;
        element.style.fontWeight = style.bold ? '700' : '400';
        element.style.textAlign = style.centred ? 'center' : 'left';
        if (style.background) element.style.background = style.background;
        if (style.border) element.style.boxShadow = `inset 0 0 0 1px ${style.borderColour}`;
        const caption = document.createElement('span');
        caption.className = 'caption';
        element.append(caption);
    }

    // The caption in the substitute face, condensed as the desktop condenses it. A caption on one
    // line condenses further until it fits its label, and below the narrowest stretch gets
    // smaller instead; only the instruction has more than one line, and it always breaks.
    function fitCaption(element, control) {
        const caption = element.firstChild;
        const { substitute, narrowest } = tables.labelStretch;
        let factor = substitute / 100;
        let size = control.style.pixelSize;
        const text = caption.textContent;
        if (text !== '' && !text.includes('\n')) {
            // Setting a canvas's font resolves it anew, even the same one.
            const font = canvasFont(control.style.bold ? 'sansBold' : 'sans', size);
            if (measuringFont !== font) measuring.font = measuringFont = font;
            const fitting = control.rect.width / measuring.measureText(text).width;
            if (fitting < factor) {
                factor = Math.max(fitting, narrowest / 100);
                size *= fitting / factor;
            }
        }
        // Laid out wider by the same factor, so that it wraps where the narrower text would.
        caption.style.width = `${100 / factor}%`;
        caption.style.transform = `scaleX(${factor})`;
        caption.style.fontSize = `${size}px`;
    }

    // The logic's only line break is a carriage return.
    function showCaption(element, text) {
        element.firstChild.textContent = text.replace(/\r/g, '\n');
    }

    function setCaption(slot, text) {
        const element = elementOfSlot[slot];
        showCaption(element, text);
        if (fontsLoaded) fitCaption(element, controlOfSlot[slot]);
    }

    // Focuses the enabled step button with the next frame, which lays the window out anyway:
    // focusing at once would lay it out inside the click.
    function focusStepButtonSoon() {
        requestAnimationFrame(() => {
            controlsLayer.querySelector('.step-button:enabled')?.focus({ preventScroll: true });
        });
    }

    function makeLabel(control) {
        const element = document.createElement('div');
        element.className = 'label';
        applyStyle(element, control.style);
        if (control.accessibleName) {
            element.setAttribute('role', 'img');
            element.setAttribute('aria-label', control.accessibleName);
        }
        return element;
    }

    function makeStepButton(control) {
        const element = document.createElement('button');
        element.type = 'button';
        element.className = 'step-button';
        applyStyle(element, control.style);
        element.addEventListener('click', () => {
            const hadFocus = document.activeElement === element;
            moduleExports.label1_click(control.index);
            // The clicked button disables itself; the keyboard goes on with the next one.
            if (hadFocus) focusStepButtonSoon();
        });
        return element;
    }

    function makeLine(control) {
        const element = document.createElement('div');
        element.className = 'line';
        element.style.background = control.colour;
        element.setAttribute('aria-hidden', 'true');
        return element;
    }

    let introductionCanvas = null;

    function makePanel(control) {
        const element = document.createElement('div');
        element.setAttribute('role', 'dialog');
        element.setAttribute('aria-modal', 'true');
        element.setAttribute('aria-label', tables.introduction.title);
        element.tabIndex = 0;
        element.style.background = tables.introduction.background;
        introductionCanvas = document.createElement('canvas');
        introductionCanvas.setAttribute('aria-hidden', 'true');
        const text = document.createElement('div');
        text.className = 'reader-text';
        for (const paragraph of tables.introduction.plainText.split('\n')) {
            const p = document.createElement('p');
            p.textContent = paragraph;
            text.append(p);
        }
        element.append(introductionCanvas, text);
        const reveal = () => moduleExports?.picture1_dblclick();
        element.addEventListener('dblclick', reveal);
        // The keyboard's way to the double-click, as a screen reader's press is on the desktop.
        element.addEventListener('keydown', (event) => {
            if (event.key === 'Enter' || event.key === ' ') {
                event.preventDefault();
                reveal();
            }
        });
        panel = element;
        return element;
    }

    const makers = { panel: makePanel, label: makeLabel, stepButton: makeStepButton, line: makeLine };

    // The table lists the controls from the top of the stacking order down; the document keeps
    // the logic's order of slots, which reads better and puts the step buttons in order.
    tables.controls.forEach((control, row) => {
        const element = makers[control.kind](control);
        element.dataset.control = control.name;
        element.style.zIndex = String(tables.controls.length - row);
        if (control.rect) place(element, control.rect);
        if (control.description) element.setAttribute('aria-description', control.description);
        if (control.style) showCaption(element, control.caption);
        if (control.kind === 'stepButton') element.disabled = !control.enabled;
        element.hidden = !control.visible;
        elementOfSlot[control.slot] = element;
        controlOfSlot[control.slot] = control;
    });
    for (const element of elementOfSlot) {
        (element === panel ? form : controlsLayer).append(element);
    }
    // Nothing under the introduction can be reached while it is up: no click, no key, no
    // screen reader.
    controlsLayer.inert = !panel.hidden;

    // ---- The logic's window operations, imported by the module

    let memory = null;
    const decoder = new TextDecoder();
    const pageImports = {
        set_caption(slot, pointer, length) {
            setCaption(slot, decoder.decode(new Uint8Array(memory.buffer, pointer, length)));
        },
        set_enabled(slot, enabled) {
            elementOfSlot[slot].disabled = !enabled;
        },
        set_visible(slot, visible) {
            const element = elementOfSlot[slot];
            const hadFocus = element.contains(document.activeElement);
            element.hidden = !visible;
            if (element === panel) controlsLayer.inert = visible;
            // The keyboard goes on with the step button.
            if (hadFocus && !visible) focusStepButtonSoon();
        },
        clock_now() {
            return performance.timeOrigin + performance.now();
        },
    };

    // ---- Zoom and drawing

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

    // The window's rule for lines on the device, the desktop's own from the module: a place lies
    // on the first device pixel wholly at or after it, and every line is the same whole number of
    // pixels wide.
    function devicePixel(layoutPixels, scale) {
        return moduleExports.device_pixel(layoutPixels, scale);
    }

    function lineWidth(scale) {
        return moduleExports.device_line_width(scale);
    }

    // Draws a text at its baseline, with the size the tables give per unit of the drawing. A
    // canvas resolves its font anew whenever it is set, so it is set only when it changes.
    const fontOfContext = new WeakMap();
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

    const circuitCanvas = document.createElement('canvas');
    circuitCanvas.setAttribute('aria-hidden', 'true');
    form.prepend(circuitCanvas);

    function drawCircuit(scale) {
        const c = tables.circuit;
        const context = deviceCanvas(circuitCanvas, client.width, client.height, scale);
        context.fillStyle = c.background;
        context.fillRect(0, 0, circuitCanvas.width, circuitCanvas.height);

        // Lines start on their points' pixels of the original layout, zoomed as the controls'
        // edges are, so that a wire meets the short-circuit line that continues it.
        const width = lineWidth(scale);
        const snapped = (p) => p.pixel.map((v) => devicePixel(v, scale));
        const centred = (p) => snapped(p).map((v) => v + width / 2);
        const segment = (a, b) => {
            const [ax, ay] = snapped(a);
            const [bx, by] = snapped(b);
            context.fillRect(Math.min(ax, bx), Math.min(ay, by),
                Math.abs(ax - bx) + width, Math.abs(ay - by) + width);
        };
        context.fillStyle = c.lineColour;
        context.strokeStyle = c.lineColour;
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
        for (const t of c.texts) {
            context.fillStyle = t.colour;
            drawText(context, t.face, t.size, t.text, t.anchor.x * sx,
                (t.anchor.y - t.size.baselineAboveBottom) * sy, sx, sy);
        }
    }

    function drawIntroduction(scale) {
        const intro = tables.introduction;
        const rect = controlOfSlot.find((control) => control.kind === 'panel').rect;
        const context = deviceCanvas(introductionCanvas, rect.width, rect.height, scale);
        const sx = rect.width * scale / intro.width;
        const sy = rect.height * scale / intro.height;
        context.fillStyle = intro.background;
        context.fillRect(0, 0, introductionCanvas.width, introductionCanvas.height);
        const bar = intro.bar;
        context.fillStyle = bar.colour;
        context.fillRect(bar.left * sx, bar.top * sy, (bar.right - bar.left) * sx,
            (bar.bottom - bar.top) * sy);
        for (const line of intro.lines) {
            context.fillStyle = line.colour;
            drawText(context, intro.face, line.size, line.text, line.x * sx,
                (line.top + line.size.baselineBelowTop) * sy, sx, sy);
        }
    }

    function placeLines(scale) {
        const width = lineWidth(scale);
        for (const control of controlOfSlot) {
            if (control.kind !== 'line') continue;
            const { x1, y1, x2, y2 } = control.line;
            const left = devicePixel(Math.min(x1, x2), scale);
            const top = devicePixel(Math.min(y1, y2), scale);
            const right = x1 === x2 ? left + width : devicePixel(Math.max(x1, x2), scale);
            const bottom = y1 === y2 ? top + width : devicePixel(Math.max(y1, y2), scale);
            place(elementOfSlot[control.slot], {
                left: left / scale, top: top / scale,
                width: (right - left) / scale, height: (bottom - top) / scale,
            });
        }
    }

    // The whole window zooms uniformly into the viewport, centred, on whole device pixels.
    // Returns the device pixels per pixel of the layout.
    function placeWindow() {
        const ratio = window.devicePixelRatio || 1;
        const zoom = Math.min(innerWidth / client.width, innerHeight / client.height);
        const left = Math.round((innerWidth - client.width * zoom) / 2 * ratio) / ratio;
        const top = Math.round((innerHeight - client.height * zoom) / 2 * ratio) / ratio;
        form.style.width = `${client.width}px`;
        form.style.height = `${client.height}px`;
        form.style.transform = `translate(${left}px, ${top}px) scale(${zoom})`;
        const scale = zoom * ratio;
        if (moduleExports) placeLines(scale);
        return scale;
    }

    function layout() {
        const scale = placeWindow();
        if (!fontsLoaded) return;
        drawIntroduction(scale);
        if (moduleExports) drawCircuit(scale);
    }

    let resolutionQuery = null;
    function watchResolution() {
        resolutionQuery?.removeEventListener('change', onResolutionChange);
        resolutionQuery = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
        resolutionQuery.addEventListener('change', onResolutionChange);
    }
    function onResolutionChange() {
        watchResolution();
        layout();
    }
    addEventListener('resize', layout);
    watchResolution();

    // ---- The module

    // For tests and demonstrations: #draws=U1,U2,... gives new exercises these uniform draws in
    // [0, 1) instead of random ones.
    function scriptedDraws(capacity) {
        const match = location.hash.match(/^#draws=(.+)$/);
        if (!match) return null;
        const draws = match[1].split(',').map(Number);
        if (draws.length > capacity || draws.some((d) => !(d >= 0 && d < 1))) {
            console.error(tables.messages.ignoredDraws.replace('{hash}', location.hash)
                .replace('{capacity}', String(capacity)));
            return null;
        }
        return draws;
    }

    function writeInput(exports, bytes) {
        new Uint8Array(memory.buffer, exports.input_buffer(), bytes.length).set(bytes);
    }

    async function startModule() {
        const packed = bytesOf(document.getElementById('module').textContent.trim());
        const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
        const { instance } = await WebAssembly.instantiate(
            await new Response(stream).arrayBuffer(), { page: pageImports });
        const exports = instance.exports;
        memory = exports.memory;
        const draws = scriptedDraws(exports.input_buffer_size() / Float64Array.BYTES_PER_ELEMENT);
        if (draws) {
            writeInput(exports, new Uint8Array(new Float64Array(draws).buffer));
            exports.use_scripted_draws(draws.length);
        }
        // The decimal separator of the browser's locale, as the desktop takes the system's.
        const separator = new Intl.NumberFormat().formatToParts(1.5)
            .find((part) => part.type === 'decimal').value;
        const encoded = new TextEncoder().encode(separator);
        writeInput(exports, encoded);
        moduleExports = exports;
        exports.form_load(encoded.length);
    }

    fontsReady.then(() => {
        fontsLoaded = true;
        controlOfSlot.forEach((control) => control.style && fitCaption(elementOfSlot[control.slot], control));
        // Nothing but the introduction can be seen or reached before the double-click: the
        // module and the circuit under it, whose lines follow the module's rule, come once it is
        // on the screen.
        requestAnimationFrame(() => {
            drawIntroduction(placeWindow());
            setTimeout(() => {
                panel.before(controlsLayer);
                startModule()
                    .then(layout)
                    .catch((error) => console.error(
                        tables.messages.failed.replace('{error}', String(error))));
            });
        });
    });
})();
