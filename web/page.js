// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
'use strict';

// Starts the program in this page and stands in for what a desktop gives it:
// a task bar for the minimised window, a word when it has ended (a program in
// a page cannot end the page), and what a browser's screen reader reads in
// place of the drawing. The program's side is ui/platform/webpage.cpp and
// ui/screenreader/webmirror.cpp.
globalThis.pralvixPage = (() => {
    const panels = ['loading', 'unsupported', 'failed', 'ended', 'screen'];
    const element = id => document.getElementById(id);
    const script = document.currentScript;
    const programName = script?.dataset.program;
    let program = null;
    let state = 'loading';

    const show = panel => {
        state = panel;
        for (const id of panels)
            element(id).hidden = id !== panel;
        element('taskbar').hidden = true;
        element('mirror').hidden = panel !== 'screen';
    };

    const fail = reason => {
        element('reason').textContent = reason || '未知错误';
        show('failed');
    };

    // The program's .wasm, asked for as the page loads (not after the fonts,
    // which Qt's loader fetches first), compiled as it arrives, with how much
    // has arrived shown: on a slow phone it takes a while.
    const megabytes = bytes => (bytes / 1048576).toFixed(1);
    const progress = (arrived, total) => {
        const bar = element('progress');
        const text = element('progress-text');
        if (!bar || !text)
            return;
        if (total > 0) {
            bar.max = total;
            bar.value = Math.min(arrived, total);
            text.textContent = `已载入 ${megabytes(Math.min(arrived, total))} MB，共 ${megabytes(total)} MB`;
        } else {
            text.textContent = `已载入 ${megabytes(arrived)} MB`;
        }
        if (total > 0 && arrived >= total)
            text.textContent = '程序已下载，正在启动……';
    };
    const download = name => (async () => {
        const file = `${name}.wasm`;
        let response;
        try {
            response = await (globalThis.pralvixDownload ?? fetch(file));
        } catch {
            throw new Error(`无法连接到服务器，程序文件 ${file} 未能下载。请检查网络后重试。`);
        }
        if (!response.ok)
            throw new Error(`服务器未能提供程序文件 ${file}（HTTP ${response.status}）。`);
        // The size as built; the size on the wire may be compressed. Counted
        // on a copy of the stream: the browser compiles the response fetch()
        // returned, which it can keep compiled for the next visit.
        const total = Number(script?.dataset.wasmBytes) || 0;
        let arrived = 0;
        const counting = (async () => {
            const reader = response.clone().body?.getReader();
            for (let part = await reader?.read(); part && !part.done; part = await reader.read()) {
                arrived += part.value.byteLength;
                progress(arrived, total);
            }
        })().catch(() => {}); // a broken download is reported by the compiler
        try {
            // (A server that does not say what a .wasm is still gets it run.)
            const typed = (response.headers.get('Content-Type') ?? '').startsWith('application/wasm');
            if (typed && typeof WebAssembly.compileStreaming === 'function')
                return await WebAssembly.compileStreaming(response);
            return await WebAssembly.compile(await response.arrayBuffer());
        } catch (error) {
            await counting;
            if (error instanceof TypeError && !arrived)
                throw new Error(`程序文件 ${file} 下载中断。请检查网络后重试。`);
            throw new Error(`程序文件 ${file} 不完整或已损坏（${error.message}）。`);
        }
    })();
    const webAssembly = typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function';
    const module = webAssembly && programName ? download(programName) : null;
    module?.catch(() => {}); // reported by start(), once it awaits it

    // Where the browser keeps the page for use without a network: once the
    // program has started and the page is idle, so that making the copy does
    // not compete with the start.
    const keepOffline = () => {
        if (!script?.dataset.worker || !('serviceWorker' in navigator) || !window.isSecureContext)
            return;
        const idle = window.requestIdleCallback ?? (work => setTimeout(work, 0));
        setTimeout(() => idle(() => {
            navigator.serviceWorker.register(script.dataset.worker).catch(() => {});
        }, { timeout: 5000 }), 1000);
    };

    // A phone's keyboard shrinks only the visual viewport: the program's
    // element shrinks with it, so that the program fits its window above the
    // keyboard and the box being typed in stays in view.
    const followKeyboard = () => {
        const viewport = window.visualViewport;
        if (!viewport)
            return;
        const fit = () => {
            if (Math.abs(viewport.scale - 1) > 0.01)
                return; // a pinch zoom, not a keyboard
            const covered = window.innerHeight - viewport.height - viewport.offsetTop;
            const footer = element('footer').offsetHeight;
            element('screen').style.bottom = covered > footer ? `${covered}px` : '';
        };
        viewport.addEventListener('resize', fit);
        fit();
    };

    // On a narrow screen the footer wraps, and the program's room shrinks by
    // what it takes beyond one line, so that every link stays reachable.
    const followFooter = () => {
        const footer = element('footer');
        const fit = () => {
            const extra = footer.offsetHeight - parseFloat(getComputedStyle(footer).lineHeight);
            document.documentElement.style.setProperty('--footer-extra', `${Math.max(0, extra)}px`);
        };
        fit();
        if (typeof ResizeObserver === 'function')
            new ResizeObserver(fit).observe(footer);
    };

    const start = async entry => {
        if (!webAssembly) {
            show('unsupported');
            return;
        }
        const screen = element('screen');
        // Laid out (not shown), so that the program can fit its window to it
        // (ui/platform/webpage.cpp) before it shows.
        screen.style.visibility = 'hidden';
        screen.hidden = false;
        followFooter();
        followKeyboard();
        try {
            if (typeof qtLoad !== 'function' || typeof entry() !== 'function')
                throw new Error('页面文件不全（qtloader.js 或程序的 .js 未能载入）。');
            await qtLoad({
                qt: {
                    containerElements: [screen],
                    entryFunction: entry(),
                    preload: ['fonts.json'],
                    ...(module ? { module } : {}),
                    onLoaded: () => {
                        screen.style.visibility = '';
                        show('screen');
                        keepOffline();
                    },
                    onExit: exit => (exit.crashed ? fail(exit.text) : ended()),
                },
                // The program itself: qtLoad() resolves to nothing once main()
                // has handed its event loop to the browser.
                preRun: [instance => { program = instance; }],
            });
        } catch (error) {
            fail(error && error.message ? error.message : String(error));
        }
    };

    const ended = () => {
        if (state === 'ended' || state === 'failed')
            return;
        show('ended');
        silence(); // the program's last word is not the page's
        element('restart').focus();
    };

    const minimised = () => {
        element('taskbar').hidden = false;
        element('restore').focus();
    };

    const restore = () => {
        element('taskbar').hidden = true;
        program?.restoreWindow();
    };

    // The mirror: for each shown window of the program, HTML elements of the
    // roles, names and values its controls have, lying where they are drawn
    // (a finger exploring the screen finds them), unseen and untouchable by
    // the pointer, which the drawing takes. What a screen reader does to them
    // goes to the program, whose rules decide.
    //
    // The page's focus is in one of two places. A pointer on the drawing
    // hands it to Qt, which keeps its own focus in its canvas and its hidden
    // text input, as ever. Otherwise (from the start, and whenever the focus
    // comes into the mirror: Tab, a screen reader's own keys) it stays in
    // the mirror: Qt's focus follows the mirror's and the mirror's follows
    // Qt's, and nothing of Qt's own can take the focus, so that a screen
    // reader never lands in elements it cannot name.
    const mirrored = new Map(); // id -> element
    const typed = new WeakSet(); // boxes typed in since the program last wrote them
    let inMirror = true;
    let shownWindows = [];
    let ready = false;
    let loadedAt = document.readyState === 'complete' ? performance.now() : null;
    window.addEventListener('load', () => { loadedAt = performance.now(); }, { once: true });
    const roleTags = { textbox: 'input', button: 'button', checkbox: 'input', link: 'a',
                       status: 'div', text: 'div', combobox: 'select', spinbox: 'input',
                       list: 'div' };
    // Controls named by their label, not by what they hold.
    const labelled = new Set(['textbox', 'checkbox', 'status', 'combobox', 'spinbox', 'list']);
    const place = (node, [x, y, w, h]) => {
        Object.assign(node.style, { left: `${x}px`, top: `${y}px`, width: `${w}px`, height: `${h}px` });
    };
    // The desktop's keys that a browser's element does not handle itself:
    // Enter in a box computes, Escape closes a box, Alt+1 ... Alt+5 switch,
    // F2 opens 选配标准电阻.
    const keyFor = (event, role) => {
        if (event.ctrlKey || event.metaKey || event.isComposing)
            return null;
        if (event.altKey) // by the key's place: Option+1 on a Mac types "¡"
            return /^Digit[0-9]$/.test(event.code) ? event.code.slice(5) : null;
        if (event.key === 'Enter' && ['textbox', 'spinbox', 'list', 'box'].includes(role))
            return 'Enter';
        return event.key === 'Escape' || event.key === 'F2' ? event.key : null;
    };
    const make = item => {
        const node = document.createElement(roleTags[item.role]);
        node.dataset.role = item.role;
        node.id = `mirrored-${item.id}`;
        const id = item.id;
        node.addEventListener('focus', () => program?.mirrorFocus(id));
        node.addEventListener('keydown', event => {
            // Ctrl+Z in a box the user has not typed in since the program
            // wrote it is the program's: it gives back the branches a choice
            // of 选配标准电阻 replaced. After typing, it is the browser's.
            if (item.role === 'textbox' && (event.ctrlKey || event.metaKey) && !event.altKey
                && !event.shiftKey && event.code === 'KeyZ' && !typed.has(node)) {
                event.preventDefault();
                program?.mirrorKey('Undo', false, false);
                return;
            }
            const key = keyFor(event, item.role);
            if (!key)
                return;
            event.preventDefault();
            program?.mirrorKey(key, event.altKey, event.shiftKey);
        });
        switch (item.role) {
        case 'textbox':
            node.type = 'text';
            node.autocomplete = 'off';
            node.spellcheck = false;
            node.addEventListener('input', () => {
                typed.add(node);
                const kept = program?.mirrorWrite(id, node.value);
                if (typeof kept === 'string' && kept !== node.value)
                    node.value = kept;
            });
            break;
        case 'spinbox':
            // The program takes each number within its range; what it holds
            // comes back once the user leaves the field.
            node.type = 'number';
            node.step = 1;
            node.addEventListener('input', () => program?.mirrorWrite(id, node.value));
            node.addEventListener('change', () => {
                const kept = program?.mirrorWrite(id, node.value);
                if (typeof kept === 'string' && kept !== node.value)
                    node.value = kept;
            });
            break;
        case 'combobox':
            node.addEventListener('change', () => program?.mirrorChoose(id, node.selectedIndex));
            break;
        case 'list': {
            // A list box whose current row the program keeps: the arrows
            // move it there, and the page shows where it went. A tap
            // makes a row current; Enter (or a double tap) takes it.
            node.setAttribute('role', 'listbox');
            const moves = { ArrowDown: 1, ArrowUp: -1, PageDown: 5, PageUp: -5 };
            node.addEventListener('keydown', event => {
                const count = node.childElementCount;
                if (!count || event.altKey || event.ctrlKey || event.metaKey)
                    return;
                const current = Number(node.dataset.current);
                const next = event.key === 'Home' ? 0 : event.key === 'End' ? count - 1
                    : event.key in moves ? Math.min(count - 1, Math.max(0, current + moves[event.key]))
                    : null;
                if (next === null)
                    return;
                event.preventDefault();
                node.dataset.current = next; // the next key goes on from there
                program?.mirrorChoose(id, next);
            });
            const row = event => [...node.children].indexOf(event.target.closest('[role=option]'));
            node.addEventListener('click', event => {
                if (row(event) >= 0)
                    program?.mirrorChoose(id, row(event));
            });
            node.addEventListener('dblclick', event => {
                if (row(event) >= 0)
                    program?.mirrorKey('Enter', false, false);
            });
            break;
        }
        case 'checkbox':
            node.type = 'checkbox';
            node.addEventListener('change', () => program?.mirrorAct(id));
            break;
        case 'link':
            node.href = '#';
            // fall through
        case 'button':
            if (item.role === 'button')
                node.type = 'button';
            node.addEventListener('click', event => {
                event.preventDefault();
                program?.mirrorAct(id);
            });
            break;
        case 'status':
            node.setAttribute('role', 'status');
            node.setAttribute('aria-live', 'off'); // it follows the pointer: read on request
            break;
        }
        return node;
    };
    const update = (node, item) => {
        // A status bar is read by its name (Orca's read-status-bar).
        if (labelled.has(item.role))
            node.setAttribute('aria-label', item.name);
        if ((!labelled.has(item.role) || item.role === 'status') && node.textContent !== item.name)
            node.textContent = item.name;
        if (item.description)
            node.setAttribute('aria-description', item.description);
        else
            node.removeAttribute('aria-description');
        if (item.role === 'textbox') {
            if (node.value !== item.value) {
                node.value = item.value;
                typed.delete(node);
            }
            node.readOnly = !!item.readonly;
        }
        if (item.role === 'checkbox')
            node.checked = !!item.checked;
        if (item.role === 'spinbox') {
            Object.assign(node, { min: item.minimum, max: item.maximum });
            if (document.activeElement !== node || !node.validity.valid)
                node.value = item.value;
        }
        if (item.role === 'combobox' || item.role === 'list')
            choices(node, item);
        if ('disabled' in node)
            node.disabled = !!item.disabled;
        if (item.role !== 'text' && item.role !== 'status')
            node.tabIndex = 0;
        place(node, item.place);
    };
    // A combo box's options, or a list's rows, as the program has them: the
    // elements kept where their text is, the current one marked.
    const choices = (node, item) => {
        const list = item.role === 'list';
        const rows = node.children;
        while (rows.length > item.choices.length)
            rows[rows.length - 1].remove();
        item.choices.forEach((text, i) => {
            let row = rows[i];
            if (!row) {
                row = document.createElement(list ? 'div' : 'option');
                if (list) {
                    row.setAttribute('role', 'option');
                    row.id = `${node.id}-${i}`;
                }
                node.append(row);
            }
            if (row.textContent !== text)
                row.textContent = text;
            if (list)
                row.setAttribute('aria-selected', String(i === item.current));
        });
        node.dataset.current = item.current;
        if (!list)
            node.selectedIndex = item.current;
        else if (item.current >= 0)
            node.setAttribute('aria-activedescendant', `${node.id}-${item.current}`);
        else
            node.removeAttribute('aria-activedescendant');
    };
    // Keeps node after previous in parent, moving it only when it is not.
    const order = (parent, node, previous) => {
        const expected = previous ? previous.nextSibling : parent.firstChild;
        if (node !== expected)
            parent.insertBefore(node, expected);
        return node;
    };
    // The window's controls in the order Tab walks them, as on the desktop:
    // its value boxes and the result box in its own order, then its other
    // controls as they are read.
    const tabOrder = items => {
        const focusable = items.filter(item => item.role !== 'text' && item.role !== 'status');
        return [...focusable.filter(item => item.tab).sort((a, b) => a.tab - b.tab),
                ...focusable.filter(item => !item.tab)];
    };
    const mirrorItem = item => {
        let node = mirrored.get(item.id);
        if (!node || node.dataset.role !== item.role) {
            node?.remove();
            node = make(item);
        }
        update(node, item);
        mirrored.set(item.id, node);
        return node;
    };
    // Firefox's engine, whose boxes a screen reader says otherwise ("like
    // Gecko" in other browsers' names has no version after it).
    const gecko = /\bGecko\/\d/.test(navigator.userAgent);
    let opener = null; // what had the focus when a box opened over the window
    let boxOpening = 0; // from a box appearing to the window behind becoming inert
    const mirror = json => {
        const root = element('mirror');
        let lastGroup = null;
        let closed = false;
        const before = new Set(shownWindows.filter(shown => shown.dialog).map(shown => shown.id));
        const height = shownWindows.find(shown => !shown.dialog)?.place[3];
        shownWindows = JSON.parse(json);
        const opened = shownWindows.some(shown => shown.dialog && !mirrored.has(shown.id));
        // Rolled up to its title strip or down again ("+"): the controls that
        // went or came are not said by the screen reader, what happened is.
        const now = shownWindows.find(shown => !shown.dialog)?.place[3];
        if (ready && height && now && Math.max(height, now) > 2 * Math.min(height, now))
            announce(now < height ? '窗口已卷起。' : '窗口已展开。');
        // What went goes first: the rest then keeps its places, and the
        // control with the focus is not moved (a moved element loses it).
        const wanted = new Set(shownWindows.flatMap(shown => [shown.id,
                                                              ...shown.items.map(item => item.id)]));
        for (const [id, node] of mirrored) {
            if (!wanted.has(id)) {
                closed ||= before.has(id);
                node.remove();
                mirrored.delete(id);
            }
        }
        const active = document.activeElement;
        for (const shown of shownWindows) {
            const group = mirrored.get(shown.id) ?? document.createElement('div');
            group.id = `mirrored-${shown.id}`;
            group.setAttribute('role', shown.alert ? 'alertdialog' : shown.dialog ? 'dialog' : 'group');
            if (shown.dialog && !opened && !boxOpening)
                group.setAttribute('aria-modal', 'true');
            // A box's title is its first text: a screen reader says a
            // dialog it comes into by what it holds, and Orca leaves out
            // the name unless it is there. A box that is an alert is said by
            // its title, then its message, as it opens. Modal once its
            // button has the focus: Firefox takes what lies outside a modal
            // box out of what a screen reader sees, and Orca, finding the
            // control it was on gone, says only the button.
            let title = null;
            if (shown.dialog) {
                title = group.querySelector(':scope > [data-role=title]');
                if (!title) {
                    title = document.createElement('div');
                    title.dataset.role = 'title';
                    title.id = `mirrored-${shown.id}-title`;
                    group.prepend(title);
                }
                title.textContent = shown.name;
                group.setAttribute('aria-labelledby', title.id);
                if (shown.alert)
                    group.setAttribute('aria-describedby', shown.items
                        .filter(item => item.role === 'text').map(item => `mirrored-${item.id}`)
                        .join(' '));
                group.removeAttribute('aria-label');
            } else {
                group.setAttribute('aria-label', shown.name);
            }
            group.inert = !!shown.blocked && !boxOpening && !opened; // a box is open over it
            mirrored.set(shown.id, group);
            lastGroup = order(root, group, lastGroup);
            // Tab follows the elements' order in the page, and a screen
            // reader reads them in the order the group owns them: the
            // window's reading order. (No positive tabindex: the page's own
            // links then come after the window, and Tab leaves it.)
            if (shown.alert) {
                // A box's button lies in an application of its own: a
                // screen reader stays in the mode it was in (typing in a
                // box) when the focus comes to it, instead of switching and
                // saying the box again. Not in Firefox, which says the box
                // as the focus comes into it, by what lies around the
                // button: Orca stops at an application there, and says only
                // the button.
                let controls = group.querySelector(':scope > [data-role=controls]');
                if (!controls) {
                    controls = document.createElement('div');
                    controls.dataset.role = 'controls';
                    if (!gecko)
                        controls.setAttribute('role', 'application');
                    group.append(controls);
                }
                let lastText = group.querySelector(':scope > [data-role=title]');
                let lastControl = null;
                for (const item of shown.items) {
                    const node = mirrorItem(item);
                    if (item.role === 'text')
                        lastText = order(group, node, lastText);
                    else
                        lastControl = order(controls, node, lastControl);
                }
                continue;
            }
            const sequence = tabOrder(shown.items);
            let last = title;
            for (const item of [...sequence, ...shown.items.filter(item => !sequence.includes(item))])
                last = order(group, mirrorItem(item), last);
            const owned = [...(title ? [title.id] : []),
                           ...shown.items.map(item => `mirrored-${item.id}`)].join(' ');
            if (group.getAttribute('aria-owns') !== owned)
                group.setAttribute('aria-owns', owned);
        }
        if (active !== document.activeElement && usable(active) && root.contains(active))
            focusElement.call(active); // moved all the same: it keeps the focus
        quietQt();
        if (!ready) {
            // The first time a second after the page has loaded: a screen
            // reader says the page as it finishes loading, takes what has
            // the focus then as where it is, and would not say the box when
            // the focus comes to it; and a moment after the controls are
            // there, so that it knows the box's name.
            ready = true;
            // The message says where the focus is: a screen reader that
            // has just read the page may take the box for where it already
            // was, and not say it.
            const begin = () => setTimeout(() => {
                if (inMirror && focusLost())
                    followProgram();
                const at = document.activeElement;
                const where = at?.dataset.role === 'textbox'
                    ? `，${at.getAttribute('aria-label')}：${at.value}` : '';
                announce(`Pralvix 已就绪${where}。`);
            }, Math.max(100, loadedAt + 1000 - performance.now()));
            if (loadedAt !== null)
                begin();
            else
                window.addEventListener('load', begin, { once: true });
            return;
        }
        if (opened) {
            // A box opening is said first (a screen reader says an alert as
            // it appears), then the focus goes to its button: the other way
            // round, Orca says the box twice. The window behind becomes inert
            // a moment after that: Firefox takes an inert window out of what
            // a screen reader sees, and Orca, finding the control it came
            // from gone as the focus arrives, says only the button.
            if (inMirror)
                opener = lastFocus;
            clearTimeout(boxOpening);
            boxOpening = setTimeout(() => {
                if (inMirror)
                    followProgram();
                boxOpening = setTimeout(() => {
                    boxOpening = 0;
                    for (const shown of shownWindows) {
                        const group = mirrored.get(shown.id);
                        group.inert = !!shown.blocked;
                        if (shown.dialog)
                            group.setAttribute('aria-modal', 'true');
                    }
                }, 150);
            }, 150);
        } else if (closed && inMirror && !shownWindows.some(shown => shown.dialog)
            && opener && usable(opener) && focusLost()) {
            // Back where the box was opened from, as a box gives the focus
            // back on the desktop.
            const back = opener;
            opener = null;
            focusOn(back);
        } else if (inMirror && focusLost()) {
            followProgram();
        }
    };

    // Whether the page's focus is nowhere a screen reader can work: on a
    // control that went away or that a box now covers, or on Qt's own
    // elements; on the page itself only where the control it was last on
    // went: a screen reader reading on in the page's text takes the focus
    // from a control on purpose, and it stays there.
    let lastFocus = null; // the mirror's control the page's focus was last on
    const usable = node => !!node && node.isConnected && !node.closest('[inert], [hidden]');
    const focusLost = () => {
        const active = document.activeElement;
        if (isQt(active))
            return true;
        if (active && active !== document.body)
            return !usable(active);
        return !lastFocus || !usable(lastFocus);
    };
    const isQt = node => {
        if (node?.tagName === 'INPUT' && node.parentElement === document.body)
            return true;
        for (; node; node = node.parentNode ?? node.host) { // through Qt's shadow root
            if (node.id === 'screen')
                return true;
        }
        return false;
    };
    // Puts the page's focus where Qt's is: in the box open over the window,
    // else in the window; on the first control Tab reaches there when Qt has
    // none.
    const followProgram = () => {
        const top = shownWindows.findLast(shown => !shown.blocked);
        if (!top)
            return;
        const target = mirrored.get(top.focus) ?? mirrored.get(tabOrder(top.items)[0]?.id);
        if (target && target !== document.activeElement)
            focusOn(target);
    };
    const focusOn = target => {
        const item = shownWindows.flatMap(shown => shown.items)
            .find(candidate => mirrored.get(candidate.id) === target);
        target.focus();
        // The caret where the program has it (a box's text is not selected
        // when the focus comes to it other than by Tab).
        if (item?.role === 'textbox' && typeof item.caret === 'number')
            target.setSelectionRange(item.caret, item.caret);
    };
    // A box open over the window has the keys wherever the page's focus is,
    // as on the desktop: a screen reader in browse mode takes the focus from
    // its button to its text as it reads it, and Escape still closes it.
    const keyToBox = event => {
        if (!shownWindows.some(shown => shown.dialog)
            || (event.target !== document.body && event.target !== document.documentElement))
            return;
        const key = keyFor(event, 'box');
        if (!key || event.altKey)
            return;
        event.preventDefault();
        program?.mirrorKey(key, false, event.shiftKey);
    };
    // Tab in a box open over the window stays in it, as on the desktop.
    const tabInBox = event => {
        if (event.key !== 'Tab' || event.ctrlKey || event.altKey || event.metaKey)
            return;
        const box = event.target.closest?.('#mirror [role=alertdialog], #mirror [role=dialog]');
        if (!box)
            return;
        const controls = [...box.querySelectorAll('[tabindex="0"]')]
            .filter(node => usable(node) && !node.disabled);
        const at = controls.indexOf(event.target);
        if (!controls.length)
            return;
        event.preventDefault();
        const step = event.shiftKey ? -1 : 1;
        controls[(at + step + controls.length) % controls.length].focus();
    };
    // Qt's own mirror waits for a button of its own, in English; the page's
    // mirror stands in its place from the start. Qt's elements take the focus
    // only from a pointer: Tab never reaches them, and while the focus is in
    // the mirror Qt's hidden text input, which it focuses for a value box,
    // cannot take it (it would be a text field without a name to a screen
    // reader, and a trap for Tab).
    const quietQt = () => {
        const host = document.querySelector('#screen #qt-shadow-container');
        for (const node of host?.shadowRoot?.querySelectorAll('*') ?? []) {
            if (node.matches('.qt-window-a11y-container button'))
                node.style.display = 'none';
            else if (node.tabIndex >= 0)
                node.tabIndex = -1;
        }
        for (const input of document.querySelectorAll('body > input')) {
            input.setAttribute('aria-hidden', 'true');
            input.tabIndex = -1;
            input.inert = inMirror;
        }
    };
    // Qt moves the page's focus to its window's element when a window of its
    // own is activated, and to its hidden input when a value box gets the
    // focus. While the focus is in the mirror those moves stay in Qt: the
    // page's focus would land in elements a screen reader cannot name, and
    // follow back from there with every control said twice.
    const focusElement = HTMLElement.prototype.focus;
    HTMLElement.prototype.focus = function (...options) {
        if (inMirror && isQt(this))
            return undefined;
        return focusElement.apply(this, options);
    };
    const pointerOnDrawing = () => {
        inMirror = false;
        quietQt();
    };
    const focusIn = event => {
        if (element('mirror').contains(event.target)) {
            lastFocus = event.target;
            if (!inMirror) {
                inMirror = true;
                quietQt();
            }
        } else if (inMirror && isQt(event.target) && shownWindows.length) {
            followProgram(); // Qt took the focus for a window of its own
        }
    };
    // The browser drops the focus of an element that went (hidden, removed)
    // a moment later, on its own: then it is put where Qt's is. (Not when
    // the element is still there: a screen reader moved on from it.)
    const focusOut = event => {
        if (inMirror && !event.relatedTarget && !usable(event.target))
            setTimeout(() => focusLost() && followProgram(), 0);
    };

    // WebKit (Safari's engine, every browser on an iPhone) gives Shift+Tab
    // the key "Unidentified"; Qt takes that for no key, and the browser then
    // moves the focus out of the program, so that what the user types next
    // reaches no box. In Qt's elements it is handed on as the Tab it is.
    const tabAsTab = event => {
        const target = event.composedPath()[0];
        if (event.key !== 'Unidentified' || event.code !== 'Tab' || !isQt(target))
            return;
        event.preventDefault();
        event.stopImmediatePropagation();
        target.dispatchEvent(new KeyboardEvent(event.type, {
            key: 'Tab', code: 'Tab', shiftKey: event.shiftKey, ctrlKey: event.ctrlKey,
            altKey: event.altKey, metaKey: event.metaKey, bubbles: true, cancelable: true,
            composed: true }));
    };

    // What the program says away from the focus (a new result, a branch
    // switched), read politely. Two regions in turn: a screen reader takes
    // the same text set again in one region for no change, and the same
    // result twice is said twice. What was said leaves the page at the
    // user's next key or tap (a timer lost it unsaid on a loaded machine),
    // so that reading the page never meets it as if it were content.
    let saying = 0;
    let turn = 0;
    let messages = 0; // how many were said: a key clears only what was there before it
    const regions = () => [element('said'), element('said-again')];
    const silence = () => regions().forEach(region => { region.textContent = ''; });
    const announce = message => {
        clearTimeout(saying);
        silence();
        turn = 1 - turn;
        ++messages;
        saying = setTimeout(() => { regions()[turn].textContent = message; }, 100);
    };
    const said = () => {
        const at = messages;
        if (regions().some(region => region.textContent))
            setTimeout(() => at === messages && silence(), 300);
    };

    window.addEventListener('DOMContentLoaded', () => {
        element('restore').addEventListener('click', restore);
        element('restart').addEventListener('click', () => location.reload());
        element('retry').addEventListener('click', () => location.reload());
        element('screen').addEventListener('pointerdown', pointerOnDrawing, true);
        document.addEventListener('focusin', focusIn, true);
        document.addEventListener('focusout', focusOut, true);
        document.addEventListener('keydown', tabAsTab, true);
        document.addEventListener('keyup', tabAsTab, true);
        document.addEventListener('keydown', tabInBox);
        document.addEventListener('keydown', keyToBox);
        document.addEventListener('keydown', said, true);
        document.addEventListener('pointerdown', said, true);
        // Qt's hidden text input, from the moment Qt adds it: a screen
        // reader reading the page as it loads would meet a nameless entry.
        new MutationObserver(quietQt).observe(document.body, { childList: true });
    });

    return { start, ended, minimised, restore, mirror, announce };
})();
