// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
// The page's view of the window: it hands each DOM event to the window's
// model (the engine, compiled to WebAssembly) and writes back what the model
// holds, touching only what differs. No rule of the window is kept here.
import createEngine from './engine.mjs';

// On a screen narrower than the window, the window scaled to its width.
// (Before the engine loads: the window is drawn without it.)
function fit() {
    const win = document.getElementById('f_Pralvix');
    const scale = win && Math.min(1, document.documentElement.clientWidth / win.offsetWidth);
    if (win) win.style.transform = scale < 1 ? `scale(${scale})` : '';
}
fit();
addEventListener('resize', fit);

const engine = await createEngine();
const call = (name, ...args) => engine.ccall(`pralvix_${name}`, 'number',
    args.map((a) => (typeof a === 'string' ? 'string' : 'number')), args);
const byId = (id) => document.getElementById(id);
const win = byId('f_Pralvix');
const slots = [0, 1, 2, 3, 4];
const boxes = slots.map((i) => byId(`Text1(${i})`));
const branches = slots.map((i) => byId(`Label3(${i})`));
const result = byId('Text2');
const calculateButton = byId('CAL');
const errorBox = byId('errorbox');

// How the visitor's locale writes numbers, as the desktop reads QLocale:
// set_numbers' arguments.
function numberConventions(locale) {
    const part = (parts, type, fallback) => parts.find((p) => p.type === type)?.value ?? fallback;
    const plain = new Intl.NumberFormat(locale);
    const parts = plain.formatToParts(-1234.5);
    const group = part(parts, 'group', '');
    const zero = plain.format(0).codePointAt(0);
    const plus = part(new Intl.NumberFormat(locale, { signDisplay: 'always' }).formatToParts(1),
        'plusSign', '+');
    const exponent = part(new Intl.NumberFormat(locale, { notation: 'scientific' })
        .formatToParts(1000), 'exponentSeparator', 'E');
    let least = 3, higher = 3, top = 100; // no separator: never grouped
    const groups = group ? plain.format(1234567890).split(group) : [];
    if (groups.length >= 2) {
        const digits = (text) => [...text].length;
        least = digits(groups.at(-1));
        higher = groups.length > 2 ? digits(groups.at(-2)) : least;
        for (let length = 1; length <= 10; ++length) {
            if (plain.format(10 ** (length - 1)).includes(group)) {
                top = length - least;
                break;
            }
        }
    }
    return [part(parts, 'decimal', '.'), group, part(parts, 'minusSign', '-'), plus, exponent, zero,
        least, higher, top];
}

// The bounds of an element in the window's twips.
function twips(element) {
    const w = win.getBoundingClientRect();
    const r = element.getBoundingClientRect();
    const scale = w.width / win.offsetWidth;
    return [(r.left - w.left) / scale * 15, (r.top - w.top) / scale * 15,
        r.width / scale * 15, r.height / scale * 15];
}

const setText = (element, text) => { if (element.textContent !== text) element.textContent = text; };
// The attribute, not the property: SVG elements (the crosses) have no
// hidden property, and one set by a script would hide nothing.
const setHidden = (element, hidden) => {
    if (element.hasAttribute('hidden') !== hidden) element.toggleAttribute('hidden', hidden);
};

function state() {
    return JSON.parse(engine.UTF8ToString(call('state')));
}

// Says words away from the focus, in the region not used last, so that the
// same words twice are said twice.
const regions = [byId('said'), byId('said-again')];
function announce(words) {
    regions.reverse();
    regions[1].replaceChildren();
    // A paragraph of its own, not bare text: Orca 43 takes bare text that
    // follows Alt+digit for a browser tab switching, and says nothing.
    const said = document.createElement('p');
    said.textContent = words;
    regions[0].replaceChildren(said);
}

let shownOn = null; // the branches' switches as last shown
let lastBox = boxes[0]; // the value box that had the focus last

// Every element as the model says.
function show() {
    const s = state();
    const { connected, opened, openBox } = win.dataset;
    slots.forEach((i) => {
        const box = boxes[i];
        if (box.value !== s.texts[i])
            box.value = s.texts[i];
        if (!s.boxes[i] && !box.hidden && document.activeElement === box) {
            // The focus goes on as Tab takes it, with the caret at the end.
            const next = [...win.querySelectorAll('input, button, a[href]')]
                .find((e) => e.compareDocumentPosition(box) & Node.DOCUMENT_POSITION_PRECEDING
                    && !e.hidden);
            box.hidden = true;
            next?.focus();
            if (next instanceof HTMLInputElement)
                next.setSelectionRange(next.value.length, next.value.length);
        }
        setHidden(box, !s.boxes[i]);
        box.classList.toggle('red', s.boxRed[i]);
        const pressed = String(s.on[i]);
        if (branches[i].getAttribute('aria-pressed') !== pressed)
            branches[i].setAttribute('aria-pressed', pressed);
        const name = `R${i + 1}${s.on[i] ? '' : openBox}`;
        if (box.getAttribute('aria-label') !== name)
            box.setAttribute('aria-label', name);
        if (shownOn && shownOn[i] !== s.on[i])
            announce(`R${i + 1}${s.on[i] ? connected : opened}`);
        for (const stroke of [1, 2])
            setHidden(byId(`Line${stroke}(${i})`), !s.crosses[i]);
    });
    setText(byId('Label2'), s.formula);
    if (s.resultShown && result.value !== s.result)
        result.value = s.result;
    setHidden(result, !s.resultShown);
    if (s.resultShown && document.activeElement === calculateButton) {
        calculateButton.hidden = true;
        lastBox.focus(); // as the window gives it back: to the box that had it last
    }
    setHidden(calculateButton, s.resultShown);
    setText(byId('lblinfo'), s.status);
    for (const label of win.querySelectorAll('.turns-red'))
        label.classList.toggle('red', s.red.includes(label.id));
    const frame = byId('Shape2');
    if (s.frame) {
        const [left, top, width, height] = s.frame.map((t) => Math.round(t / 15));
        for (const [property, value] of [['left', left], ['top', top], ['width', width],
            ['height', height]]) {
            if (frame.style[property] !== `${value}px`)
                frame.style[property] = `${value}px`;
        }
    }
    setHidden(frame, !s.frame);
    win.classList.toggle('rolled', s.rolled);
    shownOn = s.on;
    return s;
}

function calculate() {
    if (call('calculate')) {
        const { title, text } = state().error;
        setText(byId('errortitle'), title.trim());
        setText(byId('errortext'), text);
        errorBox.showModal(); // the focus goes back where it was as it closes
        return;
    }
    announce(show().result); // every result, the same one again too
}

// The visitor's first language that Intl knows; where none is (WebKitGTK
// says "C" under the POSIX locale, which Intl throws out), Intl's default.
function visitorLocale() {
    for (const tag of navigator.languages ?? [navigator.language]) {
        try {
            if (Intl.NumberFormat.supportedLocalesOf(tag).length) return tag;
        } catch { /* not a language tag */ }
    }
    return undefined;
}
const numbers = numberConventions(visitorLocale());
call('set_numbers', ...numbers);
show();

slots.forEach((i) => {
    boxes[i].addEventListener('input', () => { call('typed', i, boxes[i].value); show(); });
    boxes[i].addEventListener('keydown', (event) => {
        if (event.key === 'Enter' && !event.isComposing) {
            // The key goes no further: the error box's button, focused as
            // the box opens, would take it and close the box at once.
            event.preventDefault();
            calculate();
        }
    });
    branches[i].addEventListener('click', () => { call('branch_clicked', i); show(); });
});
calculateButton.addEventListener('click', calculate);
byId('errorok').addEventListener('click', () => errorBox.close());
byId('Label1').addEventListener('click', () => {
    call('roll', win.offsetHeight * 15);
    show();
});

// "-": the window goes to the task bar, whose button brings it back.
byId('Label9').addEventListener('click', () => {
    win.hidden = true;
    byId('taskbar').hidden = false;
    byId('restore').focus();
});
byId('restore').addEventListener('click', () => {
    byId('taskbar').hidden = true;
    win.hidden = false;
    byId('Label9').focus();
});
// "x" and 关闭 end the program; a new start is a new page.
for (const id of ['Label10', 'Label11']) {
    byId(id).addEventListener('click', () => {
        win.remove();
        byId('ended').hidden = false;
        byId('restart').focus();
    });
}
byId('restart').addEventListener('click', () => location.reload());

// 选配标准电阻: the fields are read at once as typed, the search runs once
// typing pauses, off the page's thread, and only the latest answer shows.
const dialog = byId('standard');
const field = (name) => byId(`sv-${name}`);
const rowsBox = field('results');
const useButton = field('use');
let search = null; // started with the dialog's first question, not before the window draws
let asked = 0;
let pause = 0;
let opener = null;
let answer = [];
const kPauseMs = 120;
const columns = [...dialog.querySelectorAll('.sv-header span')].map((c) => c.textContent);

function fields() {
    const count = Math.min(5, Math.max(1, Math.round(Number(field('count').value)) || 5));
    return [field('target').value, Number(field('series').value), field('stock').value,
        field('lowest').value, field('highest').value, count];
}

function current() {
    const id = rowsBox.getAttribute('aria-activedescendant');
    return id ? Number(id.replace('sv-row-', '')) : -1;
}

function setCurrent(index) {
    [...rowsBox.children].forEach((row, i) => row.setAttribute('aria-selected', String(i === index)));
    if (index >= 0) {
        rowsBox.setAttribute('aria-activedescendant', `sv-row-${index}`);
        rowsBox.children[index].scrollIntoView({ block: 'nearest' });
    } else {
        rowsBox.removeAttribute('aria-activedescendant');
    }
}

function readFields() {
    const stockOnly = Number(field('series').value) === 0;
    field('stock').disabled = !stockOnly;
    field('lowest').disabled = stockOnly;
    field('highest').disabled = stockOnly;
    ++asked;
    answer = [];
    rowsBox.replaceChildren();
    setCurrent(-1);
    useButton.disabled = true;
    const read = JSON.parse(engine.UTF8ToString(engine.ccall('pralvix_read_fields', 'number',
        ['string', 'number', 'string', 'string', 'string', 'number'], fields())));
    setText(field('target-error'), read.errors.target);
    setText(field('stock-error'), read.errors.stock);
    setText(field('lowest-error'), read.errors.range);
    clearTimeout(pause);
    if (read.asks) {
        const question = { asked, fields: fields(), numbers };
        pause = setTimeout(() => searcher().postMessage(question), kPauseMs);
    }
}

function searcher() {
    if (!search) {
        search = new Worker(new URL('search.js', import.meta.url), { type: 'module' });
        search.addEventListener('message', answered);
    }
    return search;
}

function answered({ data }) {
    if (data.asked !== asked)
        return; // the fields have changed since
    answer = data.rows;
    rowsBox.replaceChildren(...answer.map((row, i) => {
        const option = document.createElement('div');
        option.id = `sv-row-${i}`;
        option.className = 'sv-row';
        option.setAttribute('role', 'option');
        const cells = [`${row.count} 个`, row.texts.join(' // '), row.shown, row.deviation,
            row.range];
        for (const text of cells) {
            const cell = document.createElement('span');
            cell.textContent = text;
            // Read through the row's name alone: Orca 48 in Chromium says a
            // row's first cell, not its name, where the cells are read too.
            cell.setAttribute('aria-hidden', 'true');
            option.append(cell);
        }
        // Read whole, each value after its column's name.
        option.setAttribute('aria-label', cells.map((text, c) => (c === 0 ? text
            : `${columns[c]} ${text}`)).join('，'));
        return option;
    }));
    setCurrent(answer.length - 1); // the closest set, of the most values
    useButton.disabled = answer.length === 0;
    dialog.dataset.answered = String(asked);
}

function choose(index) {
    // Closed already: a double click that follows a double tap fills nothing more.
    if (!dialog.open || index < 0 || index >= answer.length)
        return;
    window.pralvixPage.fill(answer[index].texts);
    dialog.close();
}

function openStandardValues() {
    if (dialog.open || errorBox.open)
        return;
    opener = document.activeElement;
    const s = state();
    field('target').value = s.resultShown ? s.result : '';
    field('series').value = '24';
    for (const [name, value] of [['stock', ''], ['lowest', '1'], ['highest', '10M'], ['count', '5']])
        field(name).value = value;
    readFields();
    dialog.showModal();
    field('target').focus();
}

for (const name of ['target', 'stock', 'lowest', 'highest', 'count'])
    field(name).addEventListener('input', readFields);
field('series').addEventListener('change', readFields);
field('count').addEventListener('change', () => { field('count').value = String(fields()[5]); });
dialog.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.isComposing && event.target.matches('input, select')) {
        event.preventDefault(); // 填入 is the dialog's default button
        choose(current());
    } else if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey) {
        // Tab goes round inside the dialog, as in the window's, never out
        // to the browser's own controls.
        const stops = [...dialog.querySelectorAll('input, select, button, [tabindex="0"]')]
            .filter((e) => !e.disabled && e.offsetParent !== null);
        const at = stops.indexOf(document.activeElement);
        const next = event.shiftKey ? (at <= 0 ? stops.length - 1 : at - 1)
            : (at === stops.length - 1 ? 0 : at + 1);
        if (at === -1 || (event.shiftKey ? at === 0 : at === stops.length - 1)) {
            event.preventDefault();
            stops[next]?.focus();
        }
    }
});
rowsBox.addEventListener('keydown', (event) => {
    const last = answer.length - 1;
    const moves = { ArrowDown: current() + 1, ArrowUp: current() - 1, Home: 0, End: last,
        PageDown: last, PageUp: 0 };
    if (event.key in moves && last >= 0) {
        event.preventDefault();
        setCurrent(Math.min(last, Math.max(0, moves[event.key])));
    } else if (event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        choose(current());
    }
});
rowsBox.addEventListener('click', (event) => {
    const row = event.target.closest('[role=option]');
    if (row)
        setCurrent([...rowsBox.children].indexOf(row));
});
rowsBox.addEventListener('dblclick', (event) => {
    const row = event.target.closest('[role=option]');
    if (row)
        choose([...rowsBox.children].indexOf(row));
});
// A double tap fills a row as a double click does: not every phone's
// browser turns two taps into a double click.
let lastTap = null;
rowsBox.addEventListener('pointerup', (event) => {
    const row = event.pointerType === 'touch' && event.target.closest('[role=option]');
    if (!row)
        return;
    const index = [...rowsBox.children].indexOf(row);
    if (lastTap && lastTap.index === index && event.timeStamp - lastTap.at < 500) {
        lastTap = null;
        choose(index);
    } else {
        lastTap = { index, at: event.timeStamp };
    }
});
useButton.addEventListener('click', () => choose(current()));
field('close').addEventListener('click', () => dialog.close());
dialog.addEventListener('close', () => {
    clearTimeout(pause);
    ++asked; // an answer still on its way is for no one
    if (opener && opener.isConnected && !opener.hidden)
        opener.focus(); // Escape too: back to the box F2 was pressed in
});

// The value box that had the focus last, noted as the keys and the pointer
// leave it (a focus event alone is not sent where the page's window lacks
// the system's focus).
for (const type of ['focusin', 'keydown', 'pointerdown']) {
    document.addEventListener(type, () => {
        if (boxes.includes(document.activeElement))
            lastBox = document.activeElement;
    }, true);
}

document.addEventListener('keydown', (event) => {
    if (event.key === 'F2' && !event.altKey && !event.ctrlKey && !event.metaKey) {
        event.preventDefault();
        openStandardValues();
        return;
    }
    if (dialog.open || errorBox.open)
        return; // the window's keys wait while a box of its own is open
    const digit = /^Digit([1-5])$/.exec(event.code);
    if (event.altKey && !event.ctrlKey && !event.metaKey && digit) {
        event.preventDefault();
        call('branch_clicked', Number(digit[1]) - 1);
        show();
    } else if ((event.ctrlKey || event.metaKey) && !event.shiftKey && event.code === 'KeyZ'
        && state().undo) {
        event.preventDefault(); // the branches as they were before the set was filled
        call('take_back_fill');
        show();
    }
});

// The hover feedback: a move over an element that has some, over the bare
// window, or over the drawing; a move over anything else changes nothing.
win.addEventListener('mousemove', (event) => {
    const element = event.target.closest?.('[data-hover]');
    if (event.target === win)
        call('moved_over_window');
    else if (!element)
        return;
    else if (element.dataset.hover === 'label')
        call('moved_over', element.id, ...twips(element));
    else if (element.dataset.hover === 'box')
        call('moved_over_value_box', Number(element.dataset.slot), ...twips(element));
    else if (element.dataset.hover === 'branch')
        call('moved_over_branch', Number(element.dataset.slot));
    else if (element.dataset.hover === 'picture')
        call('moved_over_picture');
    show();
});

// A value box's menu, as the desktop's: the box's own edits, then
// 选配标准电阻…. Opened by the right button, the menu key, or a long press
// where the browser makes one a right click.
const boxMenu = byId('boxmenu');
const menuItems = [...boxMenu.querySelectorAll('[role=menuitem]')];
let menuBox = null; // the box the menu is for
const usable = (item) => item.getAttribute('aria-disabled') !== 'true';

function openBoxMenu(box, x, y) {
    menuBox = box;
    const selected = box.selectionStart !== box.selectionEnd;
    const canPaste = Boolean(navigator.clipboard?.readText);
    for (const item of menuItems) {
        const command = item.dataset.command;
        const off = (['cut', 'copy', 'delete'].includes(command) && !selected)
            || (command === 'paste' && !canPaste) || (command === 'selectAll' && !box.value);
        item.setAttribute('aria-disabled', String(off));
    }
    boxMenu.hidden = false;
    // Where it was asked for, inside the page.
    const { width, height } = boxMenu.getBoundingClientRect();
    boxMenu.style.left = `${Math.max(0, Math.min(x, innerWidth - width))}px`;
    boxMenu.style.top = `${Math.max(0, Math.min(y, innerHeight - height))}px`;
    menuItems.find(usable)?.focus();
}

function closeBoxMenu(backToBox) {
    if (boxMenu.hidden)
        return;
    boxMenu.hidden = true;
    if (backToBox)
        menuBox.focus();
}

async function runBoxCommand(command) {
    const box = menuBox;
    closeBoxMenu(true);
    if (command === 'standard') {
        openStandardValues();
    } else if (command === 'selectAll') {
        box.select();
    } else if (command === 'paste') {
        try {
            const text = await navigator.clipboard.readText();
            box.focus();
            document.execCommand('insertText', false, text); // undoable, as typed
        } catch { /* the visitor did not let the page read the clipboard */ }
    } else {
        document.execCommand(command); // undo, redo, cut, copy, delete: the box's own
    }
}

for (const box of boxes) {
    box.addEventListener('contextmenu', (event) => {
        if (dialog.open || errorBox.open)
            return;
        event.preventDefault();
        const r = box.getBoundingClientRect();
        // From the keyboard: under the box.
        const fromKeys = event.button !== 2 && event.clientX === 0 && event.clientY === 0;
        openBoxMenu(box, fromKeys ? r.left : event.clientX, fromKeys ? r.bottom : event.clientY);
    });
}
boxMenu.addEventListener('click', (event) => {
    const item = event.target.closest('[role=menuitem]');
    if (item && usable(item))
        runBoxCommand(item.dataset.command);
});
boxMenu.addEventListener('keydown', (event) => {
    const open = menuItems.filter(usable);
    const at = open.indexOf(document.activeElement);
    const step = { ArrowDown: 1, ArrowUp: -1 }[event.key];
    if (step) {
        open[(at + step + open.length) % open.length].focus();
    } else if (event.key === 'Home' || event.key === 'End') {
        open.at(event.key === 'Home' ? 0 : -1).focus();
    } else if (event.key === 'Escape' || event.key === 'Tab') {
        closeBoxMenu(true);
    } else if (event.key === 'F2') {
        runBoxCommand('standard'); // for the box, not for the entry
    } else {
        return; // Enter and Space click the item
    }
    event.preventDefault();
    event.stopPropagation();
});
// Anywhere else, and it closes.
document.addEventListener('pointerdown', (event) => {
    if (!boxMenu.contains(event.target))
        closeBoxMenu(false);
}, true);
boxMenu.addEventListener('focusout', (event) => {
    if (!boxMenu.contains(event.relatedTarget) && event.relatedTarget !== menuBox)
        closeBoxMenu(false);
});

// Where the standard-value search hands over the set it chose.
window.pralvixPage = {
    fill(texts) {
        if (call('fill', texts.join('\n')))
            show();
    },
};
// Ready: the focus in R1, where typing a value starts.
if (!document.activeElement || document.activeElement === document.body)
    boxes[0].focus();
document.documentElement.dataset.ready = '1';
// Kept after this visit, for use offline and as an installed app.
if ('serviceWorker' in navigator && window.isSecureContext)
    navigator.serviceWorker.register('sw.js').catch(() => {});
