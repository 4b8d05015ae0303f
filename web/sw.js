// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
'use strict';

// Keeps the whole page after the first visit, so that it starts with no
// network. Its cache is named after the build (finish_page.py writes BUILD
// and FILES): a new build fills a cache of its own while the old one goes on
// serving, and takes over only when no page of the old one is open, so that a
// page never gets a new .js beside an old .wasm.
const BUILD = '@BUILD@';
const FILES = '@FILES@';
const PREFIX = `pralvix ${self.registration.scope} `;
const CACHE = PREFIX + BUILD;

self.addEventListener('install', event => {
    // Past the browser's HTTP cache, which may still hold the last build.
    const requests = FILES.map(file => new Request(file, { cache: 'no-cache' }));
    event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(requests)));
});

self.addEventListener('activate', event => {
    event.waitUntil((async () => {
        for (const name of await caches.keys()) {
            if (name.startsWith(PREFIX) && name !== CACHE)
                await caches.delete(name);
        }
        await self.clients.claim();
    })());
});

self.addEventListener('fetch', event => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith((async () => {
        const kept = await (await caches.open(CACHE)).match(request, { ignoreSearch: true });
        return kept || fetch(request);
    })());
});
