// The web page's first answer: from opening a draw's link to its first solution shown, in Debian's
// chromium, headless, every file fetched afresh (no cache), .wasm included. Several folders of the
// page are timed in turns, so that each sees the same load; a figure, not a test.
//
//   node bench/premiere-reponse.mjs [--runs N] [--link '#25-50-75-100-3-6-952'] [--phases] SITE...
//
// Each SITE is a built page's folder (build/web/site), served as a static host serves it. Prints
// per folder the median and the range in ms, and the machine's load average. With --phases, also
// the median moment of each step on the way, in the page's own thread: the page's HTML received,
// the .wasm received and compiled, the page read (DOMContentLoaded), the engine instantiated
// there, and the engine's calls made there (the search among them), each from its start to its
// end; a step done elsewhere (in a worker) shows as "-".
import { loadavg } from "node:os";
import { resolve } from "node:path";

// With puppeteer-core as the page's tests install it (npm ci in tests/web).
import { lancerChromium, servir } from "../tests/web/chromium.mjs";

const args = process.argv.slice(2);
let runs = 20;
let lien = "#25-50-75-100-3-6-952";
let phases = false;
const sites = [];
for (let i = 0; i < args.length; ++i) {
  if (args[i] === "--runs") {
    runs = Number(args[++i]);
  } else if (args[i] === "--link") {
    lien = args[++i];
  } else if (args[i] === "--phases") {
    phases = true;
  } else {
    sites.push(resolve(args[i]));
  }
}
if (sites.length === 0 || !(runs > 0)) {
  console.error("usage: node premiere-reponse.mjs [--runs N] [--link '#T1-...-T6-CIBLE'] [--phases] SITE...");
  process.exit(2);
}

// Before the page's scripts: the moments its own thread compiles and instantiates the engine and
// calls it, by wrapping WebAssembly's functions and the engine's factory (MoteurTorvanel, which
// moteur.js assigns) as the page's scripts find them.
function observer() {
  const t = (window.__phases = {});
  const maintenant = () => performance.now();
  const compiler = WebAssembly.compileStreaming;
  WebAssembly.compileStreaming = (...a) =>
    compiler.apply(WebAssembly, a).then((m) => ((t.compile ??= maintenant()), m));
  const instancier = WebAssembly.instantiate;
  WebAssembly.instantiate = (...a) =>
    instancier.apply(WebAssembly, a).then((r) => ((t.instance ??= maintenant()), r));
  let fabrique;
  Object.defineProperty(window, "MoteurTorvanel", {
    configurable: true,
    get: () => fabrique,
    set: (f) => {
      fabrique = (...a) =>
        f(...a).then((m) => {
          const ccall = m.ccall;
          m.ccall = (nom, ...reste) => {
            t[nom + " start"] ??= maintenant();
            const r = ccall(nom, ...reste);
            t[nom + " end"] ??= maintenant();
            return r;
          };
          return m;
        });
    },
  });
}
const etapes = [
  "html",
  "wasm",
  "compile",
  "dcl",
  "instance",
  "tv_langue start",
  "tv_langue end",
  "tv_resoudre start",
  "tv_resoudre end",
  "tv_solution end",
  "first",
];

const serveurs = await Promise.all(sites.map(servir));
const { navigateur, fermer } = await lancerChromium();
const charge = [loadavg()[0]];
const mesures = sites.map(() => []);
const moments = sites.map(() => []);
try {
  // A first opening of each, not counted: the browser's own start.
  for (let tour = -1; tour < runs; ++tour) {
    for (let s = 0; s < sites.length; ++s) {
      const page = await navigateur.newPage();
      await page.setCacheEnabled(false);
      // Nor the service worker's cache: every file from the server.
      await page.setBypassServiceWorker(true);
      if (phases) {
        await page.evaluateOnNewDocument(observer);
      }
      await page.goto(serveurs[s].adresse + lien);
      await page.waitForFunction(() => document.documentElement.dataset.premiereReponse !== undefined, {
        timeout: 60000,
      });
      const ms = Number(await page.evaluate(() => document.documentElement.dataset.premiereReponse));
      if (tour >= 0) {
        mesures[s].push(ms);
        if (phases) {
          moments[s].push(
            await page.evaluate(() => {
              const navigation = performance.getEntriesByType("navigation")[0];
              const wasm = performance.getEntriesByType("resource").find((e) => e.name.endsWith(".wasm"));
              return {
                ...window.__phases,
                html: navigation.responseEnd,
                wasm: wasm?.responseEnd,
                dcl: navigation.domContentLoadedEventStart,
              };
            }),
          );
        }
      }
      await page.close();
    }
  }
} finally {
  await fermer();
  for (const { serveur } of serveurs) {
    serveur.close();
  }
}
charge.push(loadavg()[0]);

const mediane = (valeurs) => {
  const v = [...valeurs].sort((a, b) => a - b);
  return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
};
console.log(`first answer of ${lien}, ${runs} openings each, load average ${charge.map((c) => c.toFixed(1)).join(" → ")}`);
sites.forEach((site, s) => {
  const v = mesures[s];
  console.log(`${site}\tmedian ${mediane(v)} ms\trange ${Math.min(...v)}–${Math.max(...v)} ms`);
  if (phases) {
    const ligne = etapes.map((etape) => {
      const valeurs = moments[s].map((m, i) => (etape === "first" ? v[i] : m[etape])).filter((x) => x !== undefined);
      return `${etape} ${valeurs.length === moments[s].length ? Math.round(mediane(valeurs)) : "-"}`;
    });
    console.log("\t" + ligne.join(" · "));
  }
});
