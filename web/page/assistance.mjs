// What the keyboard and a screen reader need beside the controls themselves: where each Enter or
// Space went down, so that only the control it went down on acts on it, and the announcement of
// what a step changed.

// Whether a click is the button's own: a mouse's, a screen reader's, or that of a key that went
// down on it. An Enter or Space pressed on another control, which moved the focus here before
// the key came up or repeated, presses nothing here.
export function pressedHere(state, button, event) {
    return event.detail !== 0 || !state.keyDownOn || state.keyDownOn === button;
}

// Notes where each Enter or Space goes down, for pressedHere, until the task after it comes up:
// a button's click by Space follows the keyup.
export function trackKeys(state) {
    const pressing = (event) => event.key === 'Enter' || event.key === ' ';
    document.addEventListener('keydown', (event) => {
        if (pressing(event) && !event.repeat) state.keyDownOn = event.target;
    }, true);
    document.addEventListener('keyup', (event) => {
        if (!pressing(event)) return;
        const released = state.keyDownOn;
        setTimeout(() => {
            if (state.keyDownOn === released) state.keyDownOn = null;
        });
    }, true);
}

// Tells a screen reader, politely, what a step changed, in the logic's order: the instruction
// and every new value, each with what it stands for.
export function announceChanges(state) {
    const parts = [];
    for (const slot of state.changedCaptions) {
        const text = state.elements[slot].firstChild.dataset.text;
        if (!text) continue;
        const description = state.controls[slot].description;
        const spoken = text.replace(/\r/g, ' ');
        parts.push(description ? `${description}: ${spoken}` : spoken);
    }
    state.changedCaptions = null;
    state.announcement.textContent = parts.map((part) => (/[.:!?]$/.test(part) ? part : `${part}.`))
        .join(' ');
}

// The polite live region that announceChanges, and a source's new choice, speak through.
export function makeAnnouncement(state) {
    state.announcement = document.createElement('div');
    state.announcement.className = 'reader-text';
    state.announcement.setAttribute('aria-live', 'polite');
    return state.announcement;
}
