// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
// 选配标准电阻's search, off the page's thread: a large stock can take the
// engine's whole budget, and typing never waits for it.
import createEngine from './searcher.mjs';

// Listening from the start: a question that comes while the engine loads
// waits for it instead of being lost.
const loading = createEngine();
let numbersSet = '';

self.addEventListener('message', async ({ data }) => {
    const engine = await loading;
    const numbers = JSON.stringify(data.numbers);
    if (numbers !== numbersSet) {
        engine.ccall('pralvix_set_numbers', 'number',
            ['string', 'string', 'string', 'string', 'string', 'number', 'number', 'number',
                'number'], data.numbers);
        numbersSet = numbers;
    }
    const answer = JSON.parse(engine.UTF8ToString(engine.ccall('pralvix_search', 'number',
        ['string', 'number', 'string', 'string', 'string', 'number'], data.fields)));
    self.postMessage({ asked: data.asked, rows: answer.rows });
});
