// The built page's folder served as a static host serves it, and Debian's chromium, headless, to
// open it: for the page's test and for timing its first answer (bench/premiere-reponse.mjs).
import { createServer } from "node:http";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join } from "node:path";
import puppeteer from "puppeteer-core";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
};

// Serves the folder on 127.0.0.1, at a free port, each file read afresh at each request and never
// cached: { serveur, adresse }.
export async function servir(site) {
  const serveur = createServer((requete, reponse) => {
    const chemin = new URL(requete.url, "http://localhost").pathname;
    const fichier = join(site, chemin === "/" ? "index.html" : chemin);
    try {
      const contenu = readFileSync(fichier);
      reponse.writeHead(200, {
        "Content-Type": types[extname(fichier)] || "application/octet-stream",
        "Cache-Control": "no-store",
      });
      reponse.end(contenu);
    } catch {
      reponse.writeHead(404);
      reponse.end();
    }
  });
  await new Promise((fait) => serveur.listen(0, "127.0.0.1", fait));
  return { serveur, adresse: `http://127.0.0.1:${serveur.address().port}/` };
}

// Chromium, headless, with a profile of its own in a temporary folder (as root, as CI runs it,
// without the sandbox, which needs a user of its own): { navigateur, fermer }, fermer closing it
// and removing the profile.
export async function lancerChromium() {
  const profil = mkdtempSync(join(tmpdir(), "torvanel-chromium-"));
  const navigateur = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: [
      ...(process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : []),
      "--disable-gpu",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-first-run",
      `--user-data-dir=${profil}`,
    ],
  });
  const fermer = async () => {
    await navigateur.close();
    rmSync(profil, { recursive: true, force: true });
  };
  return { navigateur, fermer };
}
