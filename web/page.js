// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
'use strict';

// Starts the program in this page and stands in for what a desktop gives it:
// a task bar for the minimised window, and a word when it has ended (a
// program in a page cannot end the page). The program's side is
// ui/platform/webpage.cpp.
globalThis.pralvixPage = (() => {
    const panels = ['loading', 'unsupported', 'failed', 'ended', 'screen'];
    const element = id => document.getElementById(id);
    let program = null;
    let state = 'loading';

    const show = panel => {
        state = panel;
        for (const id of panels)
            element(id).hidden = id !== panel;
        element('taskbar').hidden = true;
    };

    const fail = reason => {
        element('reason').textContent = reason || '未知错误';
        show('failed');
    };

    const start = async entry => {
        if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
            show('unsupported');
            return;
        }
        const screen = element('screen');
        // Laid out (not shown), so that the program can fit its window to it
        // (ui/platform/webpage.cpp) before it shows.
        screen.style.visibility = 'hidden';
        screen.hidden = false;
        try {
            if (typeof qtLoad !== 'function' || typeof entry() !== 'function')
                throw new Error('页面文件不全（qtloader.js 或程序的 .js 未能载入）');
            await qtLoad({
                qt: {
                    containerElements: [screen],
                    entryFunction: entry(),
                    preload: ['fonts.json'],
                    onLoaded: () => {
                        screen.style.visibility = '';
                        show('screen');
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

    window.addEventListener('DOMContentLoaded', () => {
        element('restore').addEventListener('click', restore);
        element('restart').addEventListener('click', () => location.reload());
        element('retry').addEventListener('click', () => location.reload());
    });

    return { start, ended, minimised, restore };
})();
