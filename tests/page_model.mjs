// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
// The scenario table against the page's engine, the window's model compiled
// with emscripten, in node: what it holds after each step must be what the
// table says, as for the model in C++ and the desktop window.
//   node page_model.mjs ENGINE.mjs SCENARIOS.txt ROWS.txt
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

const [enginePath, scenarioPath, placesPath] = process.argv.slice(2);
const { default: createEngine } = await import(pathToFileURL(enginePath).href);
// The engine is built for the page alone: node hands it its WebAssembly.
const wasmBinary = readFileSync(enginePath.replace(/\.mjs$/, '.wasm'));

// Where the window puts its elements, in pixels (places.txt): the page hands
// the model the same bounds, in twips.
const places = new Map();
for (const line of readFileSync(placesPath, 'utf8').split('\n')) {
    const [name, ...numbers] = line.trim().split(/\s+/);
    if (name && numbers.length === 4)
        places.set(name, numbers.map((n) => Number(n) * 15));
}

function readScenarios(text) {
    const token = /(\w+)="([^"]*)"|"([^"]*)"|(\S+)/g;
    const scenarios = [];
    text.split('\n').forEach((line, index) => {
        if (!line.trim() || line.startsWith('#'))
            return;
        if (line.startsWith('== ')) {
            scenarios.push({ name: line.slice(3).trim(), steps: [] });
            return;
        }
        const step = { line: index + 1, action: [], expected: { error: '' } };
        for (const m of line.matchAll(token)) {
            if (m[1] !== undefined)
                step.expected[m[1]] = m[2];
            else
                step.action.push(m[4] !== undefined ? m[4] : m[3]);
        }
        scenarios.at(-1).steps.push(step);
    });
    return scenarios;
}

const slotOf = (name) => {
    const m = /^R([1-5])$/.exec(name);
    if (!m)
        throw new Error(`"${name}" is no branch`);
    return Number(m[1]) - 1;
};
const names = (flags) => flags.flatMap((on, i) => (on ? [`R${i + 1}`] : [])).join(' ');
const sorted = (text) => text.split(' ').filter(Boolean).sort().join(' ');

async function run(scenario) {
    // A fresh engine for each scenario, as a fresh page.
    // Handed the WebAssembly by the hook every emscripten reads (newer ones
    // built for the browser alone no longer read wasmBinary).
    const engine = await createEngine({
        instantiateWasm(imports, received) {
            WebAssembly.instantiate(wasmBinary, imports).then((made) => received(made.instance));
            return {};
        },
    });
    const call = (name, ...args) =>
        engine.ccall(`pralvix_${name}`, 'number',
            args.map((a) => (typeof a === 'string' ? 'string' : 'number')), args);
    for (const step of scenario.steps) {
        const [verb, ...words] = step.action;
        const state = () => JSON.parse(engine.UTF8ToString(call('state')));
        let error = '';
        if (verb === 'start') {
        } else if (verb === 'type') {
            call('typed', slotOf(words[0]), words[1]);
        } else if (verb === 'click' || verb === 'alt') {
            call('branch_clicked', slotOf(words[0]));
        } else if (verb === 'flag') {
            const slot = slotOf(words[0]);
            call('flag_changed', slot, state().on[slot] ? 0 : 1);
        } else if (verb === 'calc' || verb === 'enter') {
            if (call('calculate'))
                error = state().error.text;
        } else if (verb === 'fill') {
            call('fill', words.join('\n'));
        } else if (verb === 'undo') {
            call('take_back_fill');
        } else if (verb === 'roll') {
            call('roll', state().rolled ? 450 : 7440);
        } else if (verb === 'hover' && words[0] === 'window') {
            call('moved_over_window');
        } else if (verb === 'hover' && words[0] === 'picture') {
            call('moved_over_picture');
        } else if (verb === 'hover' && words[0] === 'branch') {
            call('moved_over_branch', slotOf(words[1]));
        } else if (verb === 'hover' && words[0] === 'box') {
            const slot = slotOf(words[1]);
            call('moved_over_value_box', slot, ...places.get(`Text1(${slot})`));
        } else if (verb === 'hover') {
            call('moved_over', words[0], ...(places.get(words[0]) ?? [0, 0, 0, 0]));
        } else {
            throw new Error(`line ${step.line}: no step "${verb}"`);
        }
        const s = state();
        const shown = {
            on: names(s.on), boxes: names(s.boxes), crosses: names(s.crosses),
            formula: s.formula, answer: s.resultShown ? s.result : '计算', status: s.status,
            red: [...s.red, ...s.boxRed.flatMap((r, i) => (r ? [`Text1(${i})`] : []))].sort().join(' '),
            frame: s.frame ? s.frame.join(' ') : 'none',
            undo: s.undo ? 'yes' : 'no', rolled: s.rolled ? 'yes' : 'no', error,
        };
        s.texts.forEach((text, i) => { shown[`R${i + 1}`] = text; });
        for (const [key, want] of Object.entries(step.expected)) {
            const expected = key === 'red' ? sorted(want) : want;
            if (shown[key] !== expected)
                return `line ${step.line} (${step.action.join(' ')}): ${key} is "${shown[key]}", the table says "${expected}"`;
        }
    }
    return null;
}

let failed = 0;
const scenarios = readScenarios(readFileSync(scenarioPath, 'utf8'));
for (const scenario of scenarios) {
    const why = await run(scenario);
    console.log(`${why ? 'FAIL' : 'PASS'}: ${scenario.name}${why ? `\n  ${why}` : ''}`);
    failed += why ? 1 : 0;
}
console.log(`${scenarios.length - failed} passed, ${failed} failed`);
process.exit(failed || scenarios.length === 0 ? 1 : 0);
