// The binding's functions (web/ULiaison) by name, for the page's own thread and its workers alike.
// The build puts this script after the engine's glue (MoteurTorvanel), in moteur.js.
"use strict";

// An instance of the engine's code, compiled by the page (index.html): a promise of the module
// that appelerMoteur calls.
function instancierMoteur(code) {
  return MoteurTorvanel({
    instantiateWasm(imports, recevoir) {
      WebAssembly.instantiate(code, imports).then((instance) => recevoir(instance));
      return {};
    },
  });
}

const FONCTIONS_MOTEUR = {
  langue: (m, traductions, separateur) => {
    m.ccall("tv_langue", null, ["string", "string"], [traductions, separateur]);
    return "{}";
  },
  resoudre: (m, textes) => m.ccall("tv_resoudre", "string", ["string"], [textes]),
  offrir: (m, distinctes, plusSimples) =>
    m.ccall("tv_offrir", "string", ["number", "number"], [distinctes ? 1 : 0, plusSimples ? 1 : 0]),
  distinctes: (m) => m.ccall("tv_distinctes", "string", [], []),
  solution: (m, rang) => m.ccall("tv_solution", "string", ["number"], [rang]),
  nouvellePartie: (m, grandes, graine) =>
    m.ccall("tv_nouvelle_partie", "string", ["number", "string"], [grandes, graine]),
  partieDuTirage: (m, textes) => m.ccall("tv_partie_du_tirage", "string", ["string"], [textes]),
  indice: (m) => m.ccall("tv_indice", "string", [], []),
  juger: (m, reponse, horsDelai) =>
    m.ccall("tv_juger", "string", ["string", "number"], [reponse, horsDelai ? 1 : 0]),
  textesDePartie: (m) => m.ccall("tv_textes_de_partie", "string", [], []),
};

// The binding's answer, read; a failure of the engine (out of memory) as {panne}, so that the
// caller is told and later calls are still answered.
function appelerMoteur(m, fonction, args) {
  try {
    return JSON.parse(FONCTIONS_MOTEUR[fonction](m, ...args));
  } catch (panne) {
    return { panne: String(panne) };
  }
}
