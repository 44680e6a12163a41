// The page installed and offline: its service worker (sw.js) keeps its files, and one line says
// once the page is ready to open with no network, and when a newer version was taken for the next
// visit.
"use strict";

const horsLigne = { etat: "" }; // "", "pret", "indisponible"

function direHorsLigne(cle) {
  horsLigne.etat = cle;
  $("hors-ligne").textContent = cle ? texte(cle === "pret" ? "horsLignePret" : "horsLigneIndisponible") : "";
  document.documentElement.dataset.horsLigne = cle;
}

function brancherHorsLigne() {
  // Service workers need a secure context: https, or the machine's own address.
  if (!("serviceWorker" in navigator) || !window.isSecureContext) {
    return;
  }
  navigator.serviceWorker
    .register("sw.js")
    .then(() => navigator.serviceWorker.ready)
    .then((inscription) => {
      // Ready once the active worker has cached every file, which it does before it activates.
      if (inscription.active) {
        direHorsLigne("pret");
      }
    })
    .catch(() => direHorsLigne("indisponible"));
}
