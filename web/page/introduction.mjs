// The introduction on its panel, from the tables, as vector graphics.

import { faces } from './fonts.mjs';
import { inkOr, paperOr } from './palette.mjs';

const svgNamespace = 'http://www.w3.org/2000/svg';

function svgElement(name, attributes) {
    const element = document.createElementNS(svgNamespace, name);
    for (const [attribute, value] of Object.entries(attributes)) element.setAttribute(attribute, value);
    return element;
}

// The introduction in the units of its drawing, stretched over the panel as the desktop stretches
// it: its paper, its bar and a text per line at its baseline. The browser draws it at any zoom and
// on paper as sharp as the device allows, in the first frame, with nothing to fill first; its
// colours come with drawIntroduction.
export function introductionDrawing(intro) {
    const face = faces[intro.face];
    const svg = svgElement('svg', {
        class: 'introduction', viewBox: `0 0 ${intro.width} ${intro.height}`,
        preserveAspectRatio: 'none', 'aria-hidden': 'true',
        'font-family': face.family, 'font-weight': face.weight,
    });
    const { bar } = intro;
    svg.append(svgElement('rect', { width: intro.width, height: intro.height }),
        svgElement('rect', { x: bar.left, y: bar.top, width: bar.right - bar.left, height: bar.bottom - bar.top }));
    for (const line of intro.lines) {
        const text = svgElement('text', {
            transform: `translate(${line.x} ${line.top + line.size.baselineBelowTop}) scale(${line.size.horizontalScale} 1)`,
            'font-size': line.size.em,
        });
        text.textContent = line.text;
        svg.append(text);
    }
    return svg;
}

// The introduction's colours: the tables' own, or the system's under forced colours.
export function drawIntroduction(state) {
    const intro = state.tables.introduction;
    const [paper, bar, ...lines] = state.introductionDrawing.children;
    paper.setAttribute('fill', paperOr(state, intro.background));
    bar.setAttribute('fill', inkOr(state, intro.bar.colour));
    intro.lines.forEach((line, i) => lines[i].setAttribute('fill', inkOr(state, line.colour)));
}
