// The game's service worker: it keeps this build's page, program and packs, so that the game
// plays offline once it has been opened. Files named by their content's hash are served from the
// cache; the page itself is asked of the network first (a new build is seen at once) and comes
// from the cache when there is none. A new build is a new worker (its list below changes): it
// fetches its own files, takes over and drops the old build's cache.
"use strict";
const VERSION = /*PC_VERSION*/"";
const SHELL = /*PC_SHELL*/[];
const CACHE = "puppycare-" + VERSION;
const HASHED = /\.[0-9a-f]{10,}\.[a-z0-9]+$/;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((c) => c.addAll(SHELL)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith("puppycare-") && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// A hashed file never changes: the cache's copy, else the network's, kept for next time.
async function hashed(request) {
  const cache = await caches.open(CACHE);
  const hit = await cache.match(request);
  if (hit) return hit;
  const res = await fetch(request);
  if (res.ok && res.status === 200) cache.put(request, res.clone());
  return res;
}

// The page and the other unhashed files: the network's answer, else the cache's.
async function fresh(request, isPage) {
  const cache = await caches.open(CACHE);
  try {
    const res = await fetch(request);
    if (res.ok) cache.put(isPage ? "./" : request, res.clone());
    return res;
  } catch (e) {
    const hit = await cache.match(isPage ? "./" : request, { ignoreSearch: true });
    if (hit) return hit;
    throw e;
  }
}

self.addEventListener("fetch", (event) => {
  const req = event.request;
  if (req.method !== "GET") return;
  const url = new URL(req.url);
  if (url.origin !== self.location.origin) return;
  const isPage = req.mode === "navigate";
  if (!isPage && HASHED.test(url.pathname)) event.respondWith(hashed(req));
  else event.respondWith(fresh(req, isPage));
});
