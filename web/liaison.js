// The binding's functions (web/ULiaison) by name, for the page's own thread and its workers alike.
// The build puts this script after the engine's glue (MoteurTorvanel), in moteur.js.
"use strict";

// An instance of the engine's code, compiled by the page (index.html): a promise of the module.
function instancierMoteur(code) {
  return MoteurTorvanel({
    instantiateWasm(imports, recevoir) {
      WebAssembly.instantiate(code, imports).then((instance) => recevoir(instance));
      return {};
    },
  });
}

const ENCODEUR = new TextEncoder();

// Calls the binding's function with texts written into the engine's memory as one block (the
// binding's TextesDuBloc): their count, each one's length in bytes, then their UTF-8 bytes. Any
// character goes through as it is, a line break or a NUL included, and a text of any length: the
// heap holds them, not the stack, which a long one would overflow.
function avecTextes(m, textes, appel) {
  const octets = textes.map((texte) => ENCODEUR.encode(String(texte)));
  const entete = 4 * (1 + octets.length);
  const taille = entete + octets.reduce((somme, o) => somme + o.length, 0);
  const bloc = m._malloc(taille);
  if (!bloc) {
    throw new Error("out of memory");
  }
  try {
    const mots = new DataView(m.HEAPU8.buffer, bloc, taille);
    mots.setUint32(0, octets.length, true);
    let position = entete;
    octets.forEach((o, i) => {
      mots.setUint32(4 * (1 + i), o.length, true);
      m.HEAPU8.set(o, bloc + position);
      position += o.length;
    });
    return appel(bloc, taille);
  } finally {
    m._free(bloc);
  }
}

const FONCTIONS_MOTEUR = {
  langue: (m, traductions, separateur) => {
    m.ccall("tv_langue", null, ["string", "string"], [traductions, separateur]);
    return "{}";
  },
  bornes: (m) => m.ccall("tv_bornes", "string", [], []),
  // The rules' text (common/UTexteDesRegles) goes first in the block, then the draw's texts.
  resoudre: (m, textes, regles = "") =>
    avecTextes(m, [regles, ...textes], (bloc, taille) =>
      m.ccall("tv_resoudre", "string", ["number", "number"], [bloc, taille]),
    ),
  offrir: (m, distinctes, plusSimples) =>
    m.ccall("tv_offrir", "string", ["number", "number"], [distinctes ? 1 : 0, plusSimples ? 1 : 0]),
  distinctes: (m) => m.ccall("tv_distinctes", "string", [], []),
  // A double: a rank beyond 32 bits stays beyond the last solution.
  solution: (m, rang) => m.ccall("tv_solution", "string", ["number"], [Number(rang)]),
  // The named draw, its large tiles ("" where it takes none) and its seed, from a link as typed:
  // in one block, as texts of any length.
  nouvellePartie: (m, jeu, grandes, graine) =>
    avecTextes(m, [jeu, grandes, graine], (bloc, taille) =>
      m.ccall("tv_nouvelle_partie", "string", ["number", "number"], [bloc, taille]),
    ),
  partieDuTirage: (m, textes, regles = "") =>
    avecTextes(m, [regles, ...textes], (bloc, taille) =>
      m.ccall("tv_partie_du_tirage", "string", ["number", "number"], [bloc, taille]),
    ),
  partieDuJour: (m, numero) => m.ccall("tv_partie_du_jour", "string", ["string"], [String(numero)]),
  numeroDuJour: (m, annee, mois, jour) =>
    m.ccall("tv_numero_du_jour", "string", ["number", "number", "number"], [annee, mois, jour]),
  indice: (m) => m.ccall("tv_indice", "string", [], []),
  juger: (m, reponse, horsDelai) =>
    avecTextes(m, [reponse], (bloc, taille) =>
      m.ccall("tv_juger", "string", ["number", "number", "number"], [bloc, taille, horsDelai ? 1 : 0]),
    ),
  partage: (m, adressePage, secondes) =>
    m.ccall("tv_partage", "string", ["string", "number"], [String(adressePage), Number(secondes)]),
  etape: (m, textes) =>
    avecTextes(m, textes, (bloc, taille) => m.ccall("tv_etape", "string", ["number", "number"], [bloc, taille])),
  feuille: (m, textes) =>
    avecTextes(m, textes, (bloc, taille) => m.ccall("tv_feuille", "string", ["number", "number"], [bloc, taille])),
  textesDePartie: (m) => m.ccall("tv_textes_de_partie", "string", [], []),
};

// The engine of one thread: an instance of its code answering the binding's calls one after the
// other. After a fault (the engine out of memory or out of stack), the instance may be left in
// any state, so it is dropped: that call answers {panne}, and a fresh instance, in the language
// set last, answers the next, so that no fault poisons the calls after it. What the dropped one
// held (the search shown, the game) is gone with it.
class InstanceMoteur {
  constructor(code) {
    this.code = code;
    this.langue = null;
    this.instance = instancierMoteur(code);
    this.file = Promise.resolve();
  }
  appeler(fonction, args) {
    const reponse = this.file.then(() => this.executer(fonction, args));
    this.file = reponse;
    return reponse;
  }
  async executer(fonction, args) {
    try {
      const m = await this.instance;
      const reponse = JSON.parse(FONCTIONS_MOTEUR[fonction](m, ...args));
      if (fonction === "langue") {
        this.langue = args;
      }
      return reponse;
    } catch (panne) {
      this.instance = instancierMoteur(this.code).then((m) => {
        if (this.langue) {
          FONCTIONS_MOTEUR.langue(m, ...this.langue);
        }
        return m;
      });
      return { panne: String(panne) };
    }
  }
}
