// The page's service worker: it keeps the page's files (the page, its scripts, its style, its
// translations, the engine and its .wasm, the icons) in a cache named after their version, so
// that once visited the page opens and plays with no network. The build writes the version, a
// digest of the files (web/version_hors_ligne.py): new files make a new worker, which the browser
// installs at the next visit; it fetches them all into its own cache and, once active, drops the
// older caches.
"use strict";

const VERSION = "@VERSION@";
const FICHIERS = @FICHIERS@;
const CACHE = "torvanel-" + VERSION;

self.addEventListener("install", (evenement) => {
  // Fetched afresh, past any HTTP cache, so that the cache holds this version's files.
  evenement.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FICHIERS.map((fichier) => new Request(fichier, { cache: "reload" }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (evenement) => {
  evenement.waitUntil(
    caches
      .keys()
      .then((noms) => Promise.all(noms.filter((nom) => nom.startsWith("torvanel-") && nom !== CACHE).map((nom) => caches.delete(nom))))
      .then(() => self.clients.claim()),
  );
});

// The page's files from the cache, whatever the address's query; anything else from the network.
self.addEventListener("fetch", (evenement) => {
  const requete = evenement.request;
  if (requete.method !== "GET" || new URL(requete.url).origin !== self.location.origin) {
    return;
  }
  evenement.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(requete, { ignoreSearch: true }))
      .then((gardee) => gardee || fetch(requete)),
  );
});

// The page asks which version serves it.
self.addEventListener("message", (evenement) => {
  if (evenement.data === "version" && evenement.source) {
    evenement.source.postMessage({ version: VERSION });
  }
});
