// Elements of the page's own, outside the window: made from a tag, properties and children, with
// every text set as text, never parsed as markup.

export function make(tag, properties = {}, ...children) {
    const element = document.createElement(tag);
    for (const [name, value] of Object.entries(properties)) {
        if (name === 'dataset') Object.assign(element.dataset, value);
        else if (name in element) element[name] = value;
        else element.setAttribute(name, value);
    }
    element.append(...children);
    return element;
}
