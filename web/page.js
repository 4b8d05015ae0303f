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
            response = await fetch(file);
        } catch {
            throw new Error(`无法连接到服务器，程序文件 ${file} 未能下载。请检查网络后重试。`);
        }
        if (!response.ok)
            throw new Error(`服务器未能提供程序文件 ${file}（HTTP ${response.status}）。`);
        // The size as built; the size on the wire may be compressed.
        const total = Number(script?.dataset.wasmBytes) || 0;
        let arrived = 0;
        let body = response.body;
        if (body && typeof TransformStream === 'function') {
            body = body.pipeThrough(new TransformStream({
                transform(chunk, controller) {
                    arrived += chunk.byteLength;
                    progress(arrived, total);
                    controller.enqueue(chunk);
                },
            }));
        }
        const counted = new Response(body, { headers: { 'Content-Type': 'application/wasm' } });
        try {
            if (typeof WebAssembly.compileStreaming === 'function')
                return await WebAssembly.compileStreaming(counted);
            return await WebAssembly.compile(await counted.arrayBuffer());
        } catch (error) {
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
    const mirrored = new Map(); // id -> element
    const roleTags = { textbox: 'input', button: 'button', checkbox: 'input', link: 'a',
                       status: 'div', text: 'div' };
    const place = (node, [x, y, w, h]) => {
        Object.assign(node.style, { left: `${x}px`, top: `${y}px`, width: `${w}px`, height: `${h}px` });
    };
    const make = item => {
        const node = document.createElement(roleTags[item.role]);
        node.dataset.role = item.role;
        const id = item.id;
        switch (item.role) {
        case 'textbox':
            node.type = 'text';
            node.autocomplete = 'off';
            node.spellcheck = false;
            node.addEventListener('input', () => {
                const kept = program?.mirrorWrite(id, node.value);
                if (typeof kept === 'string' && kept !== node.value)
                    node.value = kept;
            });
            break;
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
        if (item.role === 'textbox' || item.role === 'checkbox')
            node.setAttribute('aria-label', item.name);
        else if (node.textContent !== item.name)
            node.textContent = item.name;
        if (item.description)
            node.setAttribute('aria-description', item.description);
        else
            node.removeAttribute('aria-description');
        if (item.role === 'textbox') {
            if (node.value !== item.value)
                node.value = item.value;
            node.readOnly = !!item.readonly;
        }
        if (item.role === 'checkbox')
            node.checked = !!item.checked;
        if ('disabled' in node)
            node.disabled = !!item.disabled;
        place(node, item.place);
    };
    // Keeps node after previous in parent, moving it only when it is not.
    const order = (parent, node, previous) => {
        const expected = previous ? previous.nextSibling : parent.firstChild;
        if (node !== expected)
            parent.insertBefore(node, expected);
        return node;
    };
    const mirror = json => {
        const root = element('mirror');
        const seen = new Set();
        let lastGroup = null;
        for (const shown of JSON.parse(json)) {
            const group = mirrored.get(shown.id) ?? document.createElement('div');
            group.setAttribute('role', shown.dialog ? 'alertdialog' : 'group');
            group.setAttribute('aria-label', shown.name);
            if (shown.dialog)
                group.setAttribute('aria-modal', 'true');
            else
                group.removeAttribute('aria-modal');
            seen.add(shown.id);
            mirrored.set(shown.id, group);
            lastGroup = order(root, group, lastGroup);
            let lastItem = null;
            for (const item of shown.items) {
                let node = mirrored.get(item.id);
                if (!node || node.dataset.role !== item.role)
                    node = make(item);
                update(node, item);
                seen.add(item.id);
                mirrored.set(item.id, node);
                lastItem = order(group, node, lastItem);
            }
        }
        for (const [id, node] of mirrored) {
            if (!seen.has(id)) {
                node.remove();
                mirrored.delete(id);
            }
        }
        quietQt();
    };
    // Qt's own mirror waits for a button of its own, in English; the page's
    // mirror stands in its place from the start. Qt's text input, where the
    // keys go while the drawing has the focus, would be a text field without
    // a name to a screen reader.
    const quietQt = () => {
        const host = document.querySelector('#screen #qt-shadow-container');
        for (const button of host?.shadowRoot?.querySelectorAll('.qt-window-a11y-container button') ?? [])
            button.style.display = 'none';
        for (const input of document.querySelectorAll('body > input')) {
            input.setAttribute('aria-hidden', 'true');
            input.tabIndex = -1;
        }
    };

    // What the program says away from the focus (a new result, a branch
    // switched), read politely; the same message again is read again.
    let saying = 0;
    const announce = message => {
        const said = element('said');
        said.textContent = '';
        clearTimeout(saying);
        saying = setTimeout(() => { said.textContent = message; }, 100);
    };

    window.addEventListener('DOMContentLoaded', () => {
        element('restore').addEventListener('click', restore);
        element('restart').addEventListener('click', () => location.reload());
        element('retry').addEventListener('click', () => location.reload());
    });

    return { start, ended, minimised, restore, mirror, announce };
})();
