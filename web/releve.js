// The record of the games played, kept in the browser's storage: each game's day or seed, rules,
// points, distance, time and hints; the count, the points, the exact answers and the streaks of
// days played, a chart of the last 30 days' points; exported as a JSON file and imported back;
// cleared once confirmed. A storage that is full or refused leaves the page working and says so.
"use strict";

const CLE_RELEVE = "torvanel-releve";
const FORMAT_RELEVE = "torvanel-releve";
const JOURS_DU_GRAPHIQUE = 30;

const releve = { parties: [], numero: 0 };

function stockageLocal() {
  try {
    return window.localStorage; // a getter that throws where storage is refused
  } catch (e) {
    return null;
  }
}

// Why the storage failed, in the page's words.
function raisonDuStockage(erreur) {
  return erreur && (erreur.name === "QuotaExceededError" || erreur.code === 22)
    ? texte("stockagePlein")
    : texte("stockageRefuse");
}

function direEtatReleve(message) {
  $("etat-releve").textContent = message;
  document.documentElement.dataset.etatReleve = String(++releve.numero);
}

function estDate(texte) {
  return typeof texte === "string" && /^\d{4}-\d\d-\d\d$/.test(texte);
}

// A game of the record as it is kept, or null for anything else (an imported file's).
function partieDuReleve(p) {
  const entier = (n) => Number.isSafeInteger(n) && n >= 0;
  const chaine = (t) => typeof t === "string" && t.length <= 200;
  if (
    !p || typeof p !== "object" || !entier(p.quand) || !estDate(p.jourJoue) ||
    !(p.jour === null || entier(p.jour)) || !(p.graine === null || chaine(p.graine)) ||
    !(p.grandes === null || entier(p.grandes)) || !chaine(p.tirage) || !chaine(p.regles) ||
    !entier(p.points) || !chaine(p.distance) || typeof p.exact !== "boolean" ||
    typeof p.valide !== "boolean" || !entier(p.secondes) || !entier(p.indices)
  ) {
    return null;
  }
  const { quand, jourJoue, jour, graine, grandes, tirage, regles, points, distance, exact, valide, secondes, indices } = p;
  return { quand, jourJoue, jour, graine, grandes, tirage, regles, points, distance, exact, valide, secondes, indices };
}

function lireReleve() {
  const stockage = stockageLocal();
  if (!stockage) {
    releve.parties = [];
    direEtatReleve(texte("releveNonGarde", texte("stockageRefuse")));
    return;
  }
  let texteGarde = null;
  try {
    texteGarde = stockage.getItem(CLE_RELEVE);
  } catch (erreur) {
    direEtatReleve(texte("releveNonGarde", raisonDuStockage(erreur)));
  }
  releve.parties = [];
  if (texteGarde) {
    try {
      releve.parties = JSON.parse(texteGarde).parties.map(partieDuReleve).filter(Boolean);
    } catch (e) {
      direEtatReleve(texte("releveIllisible"));
    }
  }
}

// Writes the record; false, with the reason said, if the storage will not take it.
function ecrireReleve() {
  const stockage = stockageLocal();
  try {
    if (!stockage) {
      throw new Error("no storage");
    }
    stockage.setItem(CLE_RELEVE, texteDuReleve());
    return true;
  } catch (erreur) {
    direEtatReleve(texte("releveNonGarde", raisonDuStockage(erreur)));
    return false;
  }
}

function texteDuReleve() {
  return JSON.stringify({ format: FORMAT_RELEVE, version: 1, parties: releve.parties });
}

// A game answered: kept in the record, and the game's verdict says whether it could be.
function enregistrerPartie(partie, verdict, secondes) {
  const entree = {
    quand: Date.now(),
    jourJoue: texteDate(new Date()),
    jour: partie.jour ? Number(partie.jour) : null,
    graine: partie.graine !== "" && !partie.jour ? partie.graine : null,
    grandes: partie.grandes >= 0 ? partie.grandes : null,
    tirage: partie.plaquettes.concat([partie.cible]).join(" "),
    regles: partie.regles || "",
    points: verdict.points,
    distance: verdict.distance || "",
    exact: Boolean(verdict.exact),
    valide: Boolean(verdict.valide),
    secondes: Math.max(0, Math.floor(secondes)),
    indices: verdict.indices || 0,
  };
  releve.parties.push(entree);
  const garde = ecrireReleve();
  $("releve-partie").textContent = garde ? "" : $("etat-releve").textContent;
  afficherReleve();
}

// Days as whole numbers, one apart from the next, whatever the time zone.
function numeroDeDate(texte) {
  const [annee, mois, jour] = texte.split("-").map(Number);
  return Math.round(Date.UTC(annee, mois - 1, jour) / 86400000);
}

function dateDuNumero(numero) {
  const date = new Date(numero * 86400000);
  const deux = (n) => String(n).padStart(2, "0");
  return String(date.getUTCFullYear()).padStart(4, "0") + "-" + deux(date.getUTCMonth() + 1) + "-" + deux(date.getUTCDate());
}

// The count, the points, the exact answers, and the streaks of days on which a game was played:
// the current one goes on while the last day played is today or yesterday.
function chiffresDuReleve(parties, aujourdhui) {
  const jours = [...new Set(parties.map((p) => numeroDeDate(p.jourJoue)))].sort((a, b) => a - b);
  let plusLongue = 0;
  let serie = 0;
  for (let i = 0; i < jours.length; ++i) {
    serie = i > 0 && jours[i] === jours[i - 1] + 1 ? serie + 1 : 1;
    plusLongue = Math.max(plusLongue, serie);
  }
  const dernier = jours.at(-1);
  const enCours = dernier !== undefined && numeroDeDate(aujourdhui) - dernier <= 1 ? serie : 0;
  return {
    parties: parties.length,
    points: parties.reduce((somme, p) => somme + p.points, 0),
    exactes: parties.filter((p) => p.exact).length,
    serie: enCours,
    plusLongue,
  };
}

const SVG = "http://www.w3.org/2000/svg";

function elementSvg(nom, attributs, contenu) {
  const element = document.createElementNS(SVG, nom);
  for (const [cle, valeur] of Object.entries(attributs)) {
    element.setAttribute(cle, String(valeur));
  }
  if (contenu !== undefined) {
    element.textContent = contenu;
  }
  return element;
}

// The points of each of the last 30 days, today's last, as bars.
function graphiqueDuReleve(parties, aujourdhui) {
  const fin = numeroDeDate(aujourdhui);
  const points = new Array(JOURS_DU_GRAPHIQUE).fill(0);
  for (const p of parties) {
    const rang = numeroDeDate(p.jourJoue) - (fin - JOURS_DU_GRAPHIQUE + 1);
    if (rang >= 0 && rang < JOURS_DU_GRAPHIQUE) {
      points[rang] += p.points;
    }
  }
  const haut = Math.max(10, ...points);
  const [largeur, hauteur, marge, bas] = [300, 120, 24, 16];
  const pas = (largeur - marge) / JOURS_DU_GRAPHIQUE;
  const total = points.reduce((a, b) => a + b, 0);
  const svg = elementSvg("svg", {
    viewBox: `0 0 ${largeur} ${hauteur}`,
    role: "img",
    "aria-labelledby": "titre-graphique",
    class: "graphique",
  });
  svg.append(elementSvg("title", { id: "titre-graphique" }, texte("graphiqueNom", total, JOURS_DU_GRAPHIQUE)));
  svg.append(elementSvg("line", { x1: marge, y1: hauteur - bas, x2: largeur, y2: hauteur - bas, class: "axe" }));
  svg.append(elementSvg("text", { x: marge - 4, y: 10, "text-anchor": "end", class: "echelle" }, haut));
  svg.append(elementSvg("text", { x: marge - 4, y: hauteur - bas, "text-anchor": "end", class: "echelle" }, 0));
  points.forEach((valeur, rang) => {
    const h = ((hauteur - bas - 6) * valeur) / haut;
    const barre = elementSvg("rect", {
      x: (marge + rang * pas + 1).toFixed(1),
      y: (hauteur - bas - h).toFixed(1),
      width: (pas - 2).toFixed(1),
      height: h.toFixed(1),
      class: "barre",
      "data-points": valeur,
    });
    barre.append(elementSvg("title", {}, texte("barreNom", dateCourte(dateDuNumero(fin - JOURS_DU_GRAPHIQUE + 1 + rang)), valeur)));
    svg.append(barre);
  });
  svg.append(elementSvg("text", { x: marge, y: hauteur - 2, class: "echelle" }, dateCourte(dateDuNumero(fin - JOURS_DU_GRAPHIQUE + 1))));
  svg.append(elementSvg("text", { x: largeur, y: hauteur - 2, "text-anchor": "end", class: "echelle" }, dateCourte(aujourdhui)));
  return svg;
}

function dateCourte(texte) {
  const [annee, mois, jour] = texte.split("-").map(Number);
  return new Intl.DateTimeFormat(etat.langue === "fr" ? "fr-FR" : "en-GB", { day: "numeric", month: "short", timeZone: "UTC" }).format(
    new Date(Date.UTC(annee, mois - 1, jour)),
  );
}

// One game of the record on one line.
function ligneDuReleve(p) {
  const quoi = p.jour ? texte("releveJour", p.jour) : p.graine !== null ? texte("releveGraine", p.graine, p.grandes) : p.tirage;
  const resultat = !p.valide
    ? texte("releveInvalide")
    : p.exact
      ? texte("releveExact", p.points)
      : texte("releveDistance", p.points, p.distance);
  const indices = p.indices === 0 ? "" : " · " + (p.indices === 1 ? texte("releveIndice1") : texte("releveIndices", p.indices));
  const regles = p.regles ? " · " + p.regles : "";
  return `${dateCourte(p.jourJoue)} · ${quoi}${regles} · ${resultat} · ${p.secondes} s${indices}`;
}

function afficherReleve() {
  const aujourdhui = texteDate(new Date());
  const chiffres = chiffresDuReleve(releve.parties, aujourdhui);
  $("releve-parties").textContent = String(chiffres.parties);
  $("releve-points").textContent = String(chiffres.points);
  $("releve-exactes").textContent = String(chiffres.exactes);
  $("releve-serie").textContent = texte(chiffres.serie === 1 ? "jours1" : "jours", chiffres.serie);
  $("releve-plus-longue").textContent = texte(chiffres.plusLongue === 1 ? "jours1" : "jours", chiffres.plusLongue);
  $("graphique-releve").replaceChildren(graphiqueDuReleve(releve.parties, aujourdhui));
  lignes($("dernieres-parties"), releve.parties.slice(-10).reverse().map(ligneDuReleve));
  $("effacer-releve").disabled = releve.parties.length === 0;
  $("exporter-releve").disabled = releve.parties.length === 0;
}

function exporterReleve() {
  const fichier = new Blob([texteDuReleve()], { type: "application/json" });
  const lien = document.createElement("a");
  lien.href = URL.createObjectURL(fichier);
  lien.download = "torvanel-releve-" + texteDate(new Date()) + ".json";
  document.body.append(lien);
  lien.click();
  lien.remove();
  setTimeout(() => URL.revokeObjectURL(lien.href), 60000);
}

// A file exported before: its games join the record, each once.
async function importerReleve(fichier) {
  let parties;
  try {
    const lu = JSON.parse(await fichier.text());
    if (!lu || lu.format !== FORMAT_RELEVE || !Array.isArray(lu.parties)) {
      throw new Error("format");
    }
    parties = lu.parties.map(partieDuReleve);
    if (parties.includes(null)) {
      throw new Error("game");
    }
  } catch (e) {
    direEtatReleve(texte("importRefuse", fichier.name));
    return;
  }
  const connues = new Set(releve.parties.map((p) => JSON.stringify(p)));
  const nouvelles = parties.filter((p) => {
    const cle = JSON.stringify(p);
    return !connues.has(cle) && connues.add(cle);
  });
  const avant = releve.parties;
  releve.parties = avant.concat(nouvelles).sort((a, b) => a.quand - b.quand);
  if (ecrireReleve()) {
    direEtatReleve(texte("importFait", nouvelles.length, parties.length - nouvelles.length));
  } else {
    releve.parties = avant;
  }
  afficherReleve();
}

function effacerReleve() {
  const avant = releve.parties;
  releve.parties = [];
  if (ecrireReleve()) {
    direEtatReleve(texte("releveEfface"));
  } else {
    releve.parties = avant;
  }
  $("confirmer-effacement").hidden = true;
  afficherReleve();
  $("effacer-releve").focus();
}

function brancherReleve() {
  lireReleve();
  afficherReleve();
  $("exporter-releve").addEventListener("click", exporterReleve);
  $("importer-releve").addEventListener("click", () => $("fichier-releve").click());
  $("fichier-releve").addEventListener("change", () => {
    const [fichier] = $("fichier-releve").files;
    if (fichier) {
      importerReleve(fichier).finally(() => ($("fichier-releve").value = ""));
    }
  });
  $("effacer-releve").addEventListener("click", () => {
    $("question-effacement").textContent = texte("questionEffacement", releve.parties.length);
    $("confirmer-effacement").hidden = false;
    $("garder-releve").focus();
  });
  $("effacer-vraiment").addEventListener("click", effacerReleve);
  $("garder-releve").addEventListener("click", () => {
    $("confirmer-effacement").hidden = true;
    $("effacer-releve").focus();
  });
  // Another tab's games, as they are kept.
  window.addEventListener("storage", (evenement) => {
    if (evenement.key === CLE_RELEVE) {
      lireReleve();
      afficherReleve();
    }
  });
}
