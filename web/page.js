// The page: it hands the boxes' texts to the engine, in a worker (or in the page's own thread for
// a link's first answer), and shows what the engine answers. It computes nothing of the game
// itself: counts, best result, the solutions offered and their steps and expressions all come from
// the engine, as in the window.
"use strict";

const $ = (id) => document.getElementById(id);

// One worker running the engine; calls are answered in order, each by its promise. Calls made
// before the worker starts wait for it.
class Moteur {
  constructor() {
    this.worker = null;
    this.enAttente = [];
    this.attente = new Map();
    this.numero = 0;
  }
  // With that worker, or a new one given the engine's code.
  demarrer(worker = null) {
    if (this.worker) {
      return;
    }
    if (!worker) {
      worker = new Worker("worker.js");
      CODE_MOTEUR.then((code) => worker.postMessage({ code }));
    }
    this.worker = worker;
    this.worker.onmessage = (evenement) => {
      const { numero, reponse } = evenement.data;
      this.attente.get(numero)(reponse);
      this.attente.delete(numero);
    };
    for (const message of this.enAttente) {
      this.worker.postMessage(message);
    }
    this.enAttente = [];
  }
  appeler(fonction, ...args) {
    const numero = ++this.numero;
    return new Promise((resoudre) => {
      this.attente.set(numero, resoudre);
      const message = { numero, fonction, arguments: args };
      if (this.worker) {
        this.worker.postMessage(message);
      } else {
        this.enAttente.push(message);
      }
    });
  }
}

// The page's own instance of the engine, for the first answer of the link it opens with: a search
// and its first solution take milliseconds, less than the worker's thread takes to start.
class MoteurDeLaPage {
  constructor() {
    this.instance = CODE_MOTEUR.then((code) => new InstanceMoteur(code));
  }
  // Answered in the order asked, as the worker answers.
  appeler(fonction, ...args) {
    return this.instance.then(
      (instance) => instance.appeler(fonction, args),
      (panne) => ({ panne: String(panne) }),
    );
  }
}

// The solutions and the pager in one worker; the count of distinct calculations, which reads
// every kept solution, in another, so that the pager never waits for it.
// The first was started by the page's first line (index.html), before anything else loads, unless
// the page opens at a draw's link: it then starts once the link's first answer is shown, so as not
// to slow it. The second starts once the first solution is shown, so as not to slow the page's
// opening.
const moteur = new Moteur();
if (MOTEUR) {
  moteur.demarrer(MOTEUR);
}
let compteurPret = null;
function compteur() {
  if (!compteurPret) {
    compteurPret = new Moteur();
    compteurPret.demarrer();
    compteurPret.appeler("langue", ...langueDuMoteurArguments());
  }
  return compteurPret;
}

let boites = []; // the six tiles' boxes and the target's, once the page is read
const etat = {
  langue: "fr",
  generation: 0, // the search whose answers are shown; older ones' answers are dropped
  tirage: null, // the box texts of the draw shown
  regles: "", // the rules it was solved under, as the engine writes them ("": the default search)
  reglesDuLien: null, // the rules of a link being opened, as written there, until its answer
  rang: -1,
  total: 0,
  solutions: 0,
  distinctes: null,
  premiereReponse: true,
  affichages: 0,
  refus: 0, // the drafts refused so far, so that a test can wait for the next
};

// The text with "%1", "%2", ... replaced by the values in that order, as the engine's Completer.
function completer(modele, valeurs) {
  return modele.replace(/%([1-9])/g, (tout, n) => (n <= valeurs.length ? valeurs[n - 1] : tout));
}

function texte(cle, ...valeurs) {
  return completer(TEXTES[etat.langue][cle], valeurs);
}

function langueDuNavigateur() {
  for (const langue of navigator.languages || [navigator.language || ""]) {
    const code = langue.slice(0, 2).toLowerCase();
    if (code === "fr" || code === "en") {
      return code;
    }
  }
  return "fr";
}

// One of the window's texts in the page's language, as the engine translates it.
function texteDuMoteur(francais, ...valeurs) {
  return completer((TRADUCTIONS[etat.langue] || {})[francais] || francais, valeurs);
}

// The engine writes its texts in the page's language from its next answer on.
function langueDuMoteurArguments() {
  const traductions = Object.entries(TRADUCTIONS[etat.langue] || {})
    .map(([francais, traduction]) => francais + "\t" + traduction)
    .join("\n");
  return [traductions, TEXTES[etat.langue].separateur];
}

function langueDuMoteur() {
  const appels = [moteur.appeler("langue", ...langueDuMoteurArguments())];
  if (compteurPret) {
    appels.push(compteurPret.appeler("langue", ...langueDuMoteurArguments()));
  }
  return Promise.all(appels);
}

function appliquerLangue() {
  document.documentElement.lang = etat.langue;
  document.title = texte("titre");
  for (const element of document.querySelectorAll("[data-texte]")) {
    element.textContent = texte(element.dataset.texte);
  }
  for (const element of document.querySelectorAll("[data-jeu]")) {
    element.textContent = nomDuJeu(element.dataset.jeu);
  }
  for (const element of document.querySelectorAll("[data-nom]")) {
    element.setAttribute("aria-label", texte(element.dataset.nom));
  }
  for (const boite of document.querySelectorAll("[data-plaquette]")) {
    boite.setAttribute("aria-label", texte("plaquette", boite.dataset.plaquette));
  }
  $("langue").lang = etat.langue === "fr" ? "en" : "fr";
  afficherComptes();
  afficherPartie();
  afficherTapotage();
  afficherReleve();
  afficherFeuille();
  direHorsLigne(horsLigne.etat);
}

async function changerLangue() {
  etat.langue = etat.langue === "fr" ? "en" : "fr";
  try {
    sessionStorage.setItem("torvanel-langue", etat.langue);
  } catch (e) {
    // private browsing: the choice lasts as long as the page
  }
  appliquerLangue();
  await langueDuMoteur();
  // The game's texts and the report and best result are the engine's: they are asked for again,
  // the draw shown searched again.
  if (jeu.partie) {
    const textes = await moteur.appeler("textesDePartie");
    if (textes.indices) {
      jeu.indices = textes.indices;
      jeu.verdict = textes.verdict;
      afficherPartie();
    }
  }
  if (etat.tirage) {
    await resoudre(etat.tirage, { regles: etat.regles, rang: Math.max(etat.rang, 0), adresse: false });
  }
}

// A draw in the address: its seven texts joined by "-"; a negative value's own "-" follows.
function adresseDuTirage(textes) {
  return "#" + textes.map((t) => encodeURIComponent(t.trim())).join("-");
}

// The address's parts, each decoded (one that does not decode stays as written), for the engine
// to read as it reads boxes: none for an address with nothing after "#". A rules part
// (separerRegles) is taken off first.
function tirageDeLAdresse(adresse) {
  const morceaux = adresse.replace(/^#/, "").split("-");
  if (morceaux.length === 1 && morceaux[0] === "") {
    return null;
  }
  const textes = [];
  for (let i = 0; i < morceaux.length; ++i) {
    if (morceaux[i] === "" && i + 1 < morceaux.length) {
      textes.push("-" + morceaux[++i]);
    } else {
      textes.push(morceaux[i]);
    }
  }
  return textes.map((t) => {
    try {
      return decodeURIComponent(t);
    } catch (e) {
      return t;
    }
  });
}

function afficherComptes() {
  if (!etat.tirage) {
    return;
  }
  $("nb-solutions").textContent =
    etat.solutions === 1 ? texte("nbSolutions1") : texte("nbSolutions", etat.solutions);
  $("nb-distinctes").textContent =
    etat.distinctes === null
      ? ""
      : "(" + (etat.distinctes === 1 ? texte("nbDistinctes1") : texte("nbDistinctes", etat.distinctes)) + ")";
}

function occupe(oui) {
  $("resoudre").disabled = oui;
  $("resolution").setAttribute("aria-busy", oui ? "true" : "false");
}

// The search, the solutions on offer and the one at that rank, asked for together: the engine
// answers them in turn, with no wait for the page in between.
function demander(source, textes, regles, offre, rang) {
  return [
    source.appeler("resoudre", textes, regles),
    source.appeler("offrir", ...offre),
    source.appeler("solution", rang),
  ];
}

// Those answers may have been asked for already of the page's own engine (at a link's opening);
// the worker then searches the same draw for all that follows.
// A link's draw (duLien) fills the boxes once solved; refused, it leaves them empty, and the line
// says why: what the boxes show is always what was solved.
// The rules are the boxes ticked unless told (a link's, as written there).
async function resoudre(
  textes,
  { regles = reglesCochees(), rang = 0, adresse = true, reponses = null, duLien = false } = {},
) {
  const generation = ++etat.generation;
  $("erreur").textContent = "";
  for (const boite of boites) {
    boite.removeAttribute("aria-invalid");
  }
  occupe(true);
  const offre = [$("distinctes").checked, $("plus-simples").checked];
  if (reponses) {
    moteur.appeler("resoudre", textes, regles);
    moteur.appeler("offrir", ...offre);
  } else {
    reponses = demander(moteur, textes, regles, offre, rang);
  }
  const reponse = await reponses[0];
  if (generation !== etat.generation) {
    return;
  }
  occupe(false);
  etat.reglesDuLien = null;
  if (reponse.erreur || reponse.panne) {
    if (duLien) {
      // A link refused leaves the boxes as the draw solved last was solved.
      cocherRegles(etat.regles);
    }
    etat.tirage = null;
    $("resultats").hidden = true;
    // The window's warning, then why, in the engine's words.
    if (reponse.panne) {
      $("erreur").textContent = texte("panne", reponse.panne);
    } else if (duLien) {
      boites.forEach((boite) => (boite.value = ""));
      $("erreur").textContent = texte("lienSansTirage", raisonDuRefus(reponse));
    } else {
      $("erreur").textContent = texte("saisieRefusee", reponse.erreur, reponse.raison);
      if (reponse.boite >= 0) {
        boites[reponse.boite].setAttribute("aria-invalid", "true");
      }
    }
    document.documentElement.dataset.refus = String(++etat.refus);
    return;
  }
  if (duLien) {
    remplirBoites(textes);
  }
  etat.tirage = textes.slice();
  etat.regles = reponse.regles;
  cocherRegles(reponse.regles);
  etat.solutions = reponse.solutions;
  etat.distinctes = null;
  $("resultats").hidden = false;
  $("meilleur").textContent = reponse.meilleurResultat;
  $("meilleur").classList.toggle("bon", reponse.exact);
  $("lignes-rapport").textContent = reponse.rapport.join(" · ");
  afficherComptes();
  const lien = avecRegles(adresseDuTirage(textes), reponse.regles);
  $("lien").href = lien;
  if (adresse && location.hash !== lien) {
    history.replaceState(null, "", lien);
  }
  const { total } = await reponses[1];
  const solution = await reponses[2];
  if (generation !== etat.generation) {
    return;
  }
  offerte(total);
  if (solution.etapes || total === 0) {
    montrer(solution);
  } else {
    await afficher(total - 1);
  }
  compterDistinctes(textes, reponse.regles, generation);
}

// Why the engine read no draw, in the engine's words, or the page's for rules it does not know.
function raisonDuRefus(reponse) {
  return reponse.erreur === "regles"
    ? texte("reglesRefusees", reponse.valeur, reponse.connues.join(","))
    : reponse.raison;
}

async function compterDistinctes(textes, regles, generation) {
  await compteur().appeler("resoudre", textes, regles);
  const reponse = await compteur().appeler("distinctes");
  // A fault in the counting engine leaves the count unsaid.
  if (generation === etat.generation && reponse.distinctes !== undefined) {
    etat.distinctes = reponse.distinctes;
    afficherComptes();
  }
}

function offerte(total) {
  etat.total = total;
  $("total").value = String(total);
}

// The solutions the check boxes choose, then the one at that rank.
async function offrir(rang = 0) {
  const generation = etat.generation;
  $("solution").setAttribute("aria-busy", "true");
  const { total } = await moteur.appeler("offrir", $("distinctes").checked, $("plus-simples").checked);
  if (generation !== etat.generation) {
    return;
  }
  offerte(total);
  await afficher(Math.min(rang, total - 1));
}

async function afficher(rang) {
  const generation = etat.generation;
  $("solution").setAttribute("aria-busy", "true");
  const reponse = await moteur.appeler("solution", rang);
  if (generation === etat.generation) {
    montrer(reponse);
  }
}

function montrer(reponse) {
  $("solution").setAttribute("aria-busy", "false");
  if (!reponse.etapes) {
    $("numero").value = etat.rang >= 0 ? String(etat.rang + 1) : "";
    return;
  }
  etat.rang = reponse.rang;
  $("numero").value = String(reponse.rang + 1);
  $("total").value = String(reponse.total);
  const liste = $("etapes");
  liste.replaceChildren(
    ...reponse.etapes.map((ligne) => {
      const element = document.createElement("li");
      element.textContent = ligne;
      return element;
    }),
  );
  $("expression").value = reponse.expression;
  $("precedente").disabled = reponse.rang <= 0;
  $("suivante").disabled = reponse.rang >= reponse.total - 1;
  if (etat.premiereReponse) {
    // From the page's opening to its first solution shown: the figure the tests read.
    etat.premiereReponse = false;
    document.documentElement.dataset.premiereReponse = String(Math.round(performance.now()));
  }
  // Counts the solutions shown, so that a test can wait for the next one.
  document.documentElement.dataset.affiche = String(++etat.affichages);
}

// At the page's opening, a draw's first answer comes from the page's own engine, asked for as
// the page began to load, unless a check box asks for more than the solutions in the order found
// (the browser may tick them again as it was): that stays in the worker.
function ouvrirAdresse(ouverture) {
  if (location.hash.startsWith("#jeu-")) {
    ouvrirPartie(location.hash.slice(5));
    return;
  }
  if (estAdresseDuJour(location.hash)) {
    ouvrirJour(location.hash);
    return;
  }
  const { valeurs, regles } = separerRegles(location.hash);
  const textes = tirageDeLAdresse(valeurs);
  if (textes) {
    afficherOnglet("resoudre");
    // The boxes ticked as the link writes its rules until its answer says how the engine read them.
    etat.reglesDuLien = regles;
    cocherRegles(regles);
    const ouvert = ouverture ? rechercheDeLOuverture : null;
    rechercheDeLOuverture = null;
    const demandees =
      ouvert &&
      ouvert.textes.join("\n") === textes.join("\n") &&
      ouvert.regles === regles &&
      !$("distinctes").checked &&
      !$("plus-simples").checked;
    if (!demandees) {
      moteur.demarrer();
    }
    resoudre(textes, { regles, adresse: false, duLien: true, reponses: demandees ? ouvert.reponses : null }).finally(() =>
      moteur.demarrer(),
    );
  }
}

// The choices of large tiles and the answer's length, as far as the engine's bounds go; two large
// tiles chosen at first.
function appliquerBornes(bornes) {
  const choix = [];
  for (let n = bornes.grandesMin; n <= bornes.grandesMax; ++n) {
    const bouton = document.createElement("input");
    Object.assign(bouton, { type: "radio", name: "grandes", value: String(n), checked: n === 2 });
    const etiquette = document.createElement("label");
    etiquette.append(bouton, " " + n);
    choix.push(etiquette);
  }
  $("grandes").replaceChildren(...choix);
  appliquerOffre(bornes);
  $("date-jour").min = bornes.premierJour;
  $("date-jour").max = texteDate(new Date());
  $("reponse").maxLength = bornes.caracteresReponse;
}

function demarrer() {
  boites = [1, 2, 3, 4, 5, 6].map((i) => $("p" + i)).concat([$("cible")]);
  appliquerLangue();
  langueDuMoteur();
  const bornes = bornesDeLOuverture
    ? bornesDeLOuverture.then((lues) => (lues.panne ? moteur.appeler("bornes") : lues))
    : moteur.appeler("bornes");
  bornesDeLOuverture = null;
  offrePrete = bornes.then((bornes) => {
    appliquerBornes(bornes);
    brancherFeuille(bornes);
  });
  brancherTapotage();
  brancherHorloge();
  brancherReleve();
  brancherFormulaireFeuille();
  brancherHorsLigne();

  $("tirage").addEventListener("submit", (evenement) => {
    evenement.preventDefault();
    resoudre(textesDesBoites());
  });
  $("nb-plaquettes").addEventListener("change", () => montrerNbPlaquettes(nbPlaquettesChoisi()));
  $("langue").addEventListener("click", changerLangue);
  $("precedente").addEventListener("click", () => afficher(etat.rang - 1));
  $("suivante").addEventListener("click", () => afficher(etat.rang + 1));
  $("numero").addEventListener("change", () => {
    const numero = Number.parseInt($("numero").value, 10);
    if (Number.isInteger(numero)) {
      afficher(numero - 1);
    } else {
      $("numero").value = String(etat.rang + 1);
    }
  });
  $("numero").addEventListener("keydown", (evenement) => {
    if (evenement.key === "Enter") {
      $("numero").dispatchEvent(new Event("change"));
    }
  });
  for (const id of ["distinctes", "plus-simples"]) {
    $(id).addEventListener("change", () => offrir(0));
  }
  $("onglet-resoudre").addEventListener("click", () => afficherOnglet("resoudre"));
  $("onglet-jouer").addEventListener("click", () => afficherOnglet("jeu"));
  $("onglet-releve").addEventListener("click", () => afficherOnglet("releve"));
  $("onglet-feuille").addEventListener("click", () => afficherOnglet("feuille"));
  $("jeu-choisi").addEventListener("change", () => choisirJeu($("jeu-choisi").value));
  $("tirer").addEventListener("submit", (evenement) => {
    evenement.preventDefault();
    const nom = $("jeu-choisi").value;
    const grandes = descriptionDuJeu(nom)?.grandes ? document.querySelector("input[name=grandes]:checked").value : "";
    nouvellePartie(nom, grandes, "");
  });
  $("repondre").addEventListener("submit", (evenement) => {
    evenement.preventDefault();
    juger();
  });
  $("reponse").addEventListener("keydown", (evenement) => {
    if (evenement.key === "Enter" && !evenement.shiftKey) {
      evenement.preventDefault();
      juger();
    }
  });
  $("indice").addEventListener("click", prendreIndice);
  $("partager").addEventListener("click", partager);
  $("partie-du-jour").addEventListener("click", () => ouvrirJour("#jour", true));
  // A day of the archive: its number is the engine's, from the date chosen.
  $("date-jour").addEventListener("focus", () => ($("date-jour").max = texteDate(new Date())));
  $("date-jour").addEventListener("change", () => {
    const [annee, mois, jour] = $("date-jour").value.split("-").map(Number);
    if (annee) {
      partieDeLaDate(annee, mois, jour);
    }
  });
  window.addEventListener("hashchange", () => ouvrirAdresse(false));
  ouvrirAdresse(true);
}

// The practice game. The engine draws the game, reads and scores the answer, and gives the hints
// and the best possible; the page runs the clock and shows what the engine says.

// Each tab: its button and its section.
const ONGLETS = {
  resoudre: ["onglet-resoudre", "resolution"],
  jeu: ["onglet-jouer", "jeu"],
  releve: ["onglet-releve", "releve"],
  feuille: ["onglet-feuille", "feuille-section"],
};

function afficherOnglet(nom) {
  for (const [cle, [bouton, section]] of Object.entries(ONGLETS)) {
    $(section).hidden = nom !== cle;
    $(bouton).setAttribute("aria-pressed", String(nom === cle));
  }
}

function arreterHorloge() {
  clearInterval(jeu.minuterie);
  jeu.minuterie = null;
}

function afficherHorloge() {
  if (!jeu.partie) {
    return;
  }
  // Once answered, the clock stays as it was at the answer.
  const ecoulees = ((jeu.fin ?? performance.now()) - jeu.debut) / 1000;
  // A game without a clock (as chosen, or as its draw has none) is never late.
  $("temps").hidden = jeu.secondes === 0;
  if (jeu.secondes === 0) {
    $("horloge").textContent = texte("horlogeAucune");
    return;
  }
  const reste = Math.max(0, Math.ceil(jeu.secondes - ecoulees));
  $("temps").max = jeu.secondes;
  $("temps").value = reste;
  $("horloge").textContent = reste > 0 ? texteDuMoteur("%1 s", reste) : texteDuMoteur("Temps écoulé");
  if (reste === 0) {
    arreterHorloge();
  }
}

// The daily game's addresses: #jour, today's in the player's own calendar, and #jour-N.
function estAdresseDuJour(adresse) {
  return adresse === "#jour" || adresse.startsWith("#jour-");
}

// A local date as a date input writes it, YYYY-MM-DD.
function texteDate(date) {
  const deux = (n) => String(n).padStart(2, "0");
  return String(date.getFullYear()).padStart(4, "0") + "-" + deux(date.getMonth() + 1) + "-" + deux(date.getDate());
}

// A date of the engine's, YYYY-MM-DD, in the page's language.
function dateLongue(texte) {
  const [annee, mois, jour] = texte.split("-").map(Number);
  const date = new Date(2000, mois - 1, jour);
  date.setFullYear(annee);
  const langue = etat.langue === "fr" ? "fr-FR" : "en-GB";
  return new Intl.DateTimeFormat(langue, { weekday: "long", year: "numeric", month: "long", day: "numeric" }).format(date);
}

const jeu = { partie: null, secondes: 0, lien: null, debut: 0, fin: null, minuterie: null, indices: [], verdict: null, numero: 0, partages: 0 };

// Why the engine refused a game, in the page's words, with the bounds the engine gives.
function partieRefusee(reponse) {
  if (reponse.panne) {
    return texte("panne", reponse.panne);
  }
  if (reponse.erreur === "valeur") {
    return texte("lienSansPartie", reponse.raison);
  }
  if (reponse.erreur === "jour") {
    return texte("lienSansPartie", texte("jourRefuse", reponse.valeur, reponse.min, reponse.max));
  }
  if (reponse.erreur === "regles") {
    return texte("lienSansPartie", texte("reglesRefusees", reponse.valeur, reponse.connues.join(",")));
  }
  if (reponse.erreur === "donnes") {
    return texteDuMoteur("Aucune des %1 donnes essayées ne peut être résolue : tirez de nouveau.", reponse.max);
  }
  const cle = reponse.erreur === "grandes" ? "grandesRefusees" : "graineRefusee";
  return texte("lienSansPartie", texte(cle, reponse.valeur, reponse.min, reponse.max));
}

function refuserPartie(raison) {
  arreterHorloge();
  jeu.partie = null;
  jeu.lien = null;
  $("partie").hidden = true;
  $("erreur-jeu").textContent = raison;
  document.documentElement.dataset.refus = String(++etat.refus);
}

async function commencerPartie(reponse) {
  arreterHorloge();
  if (reponse.erreur || reponse.panne) {
    refuserPartie(partieRefusee(reponse));
    return;
  }
  $("erreur-jeu").textContent = "";
  // The choice of draw and of large tiles follows a game drawn by its seed.
  if (reponse.graine !== "") {
    choisirJeu(reponse.jeu);
  }
  for (const choix of document.querySelectorAll("input[name=grandes]")) {
    choix.checked = reponse.grandes >= 0 ? Number(choix.value) === reponse.grandes : choix.checked;
  }
  jeu.partie = reponse;
  jeu.secondes = secondesChoisies(reponse.secondes);
  commencerTapotage(reponse.plaquettes);
  $("releve-partie").textContent = "";
  jeu.indices = [];
  jeu.verdict = null;
  $("partage-fait").textContent = "";
  jeu.debut = performance.now();
  jeu.fin = null;
  $("partie").hidden = false;
  $("reponse").value = "";
  $("reponse").readOnly = false;
  $("valider").disabled = false;
  $("indice").disabled = false;
  const tirage = avecRegles(adresseDuTirage(reponse.plaquettes.concat([reponse.cible])), reponse.regles);
  const lien = reponse.jour ? "#jour-" + reponse.jour : "#jeu-" + (reponse.graine !== "" ? lienDuJeu(reponse) : tirage.slice(1));
  $("lien-partie").href = lien;
  jeu.lien = lien;
  if (location.hash !== lien) {
    history.replaceState(null, "", lien);
  }
  if (reponse.date) {
    $("date-jour").value = reponse.date;
  }
  $("voir-solutions").href = tirage;
  afficherPartie();
  afficherHorloge();
  jeu.minuterie = setInterval(afficherHorloge, 250);
  // On a touch screen the first number to tap, so that no keyboard covers the buttons.
  if (window.matchMedia("(pointer: coarse)").matches) {
    $("nombres-tapes").querySelector("button")?.focus();
  } else {
    $("reponse").focus();
  }
  if (jeu.numero === 0) {
    // From the page's opening to its first game shown: the figure the tests read.
    document.documentElement.dataset.partieMs = String(Math.round(performance.now()));
  }
  document.documentElement.dataset.partie = String(++jeu.numero);
}

// The game of a date of the player's calendar, its number the engine's.
async function partieDeLaDate(annee, mois, jour) {
  const numero = await moteur.appeler("numeroDuJour", annee, mois, jour);
  if (numero.erreur) {
    const date = [String(annee).padStart(4, "0"), String(mois).padStart(2, "0"), String(jour).padStart(2, "0")];
    refuserPartie(
      texte("lienSansPartie", texte("dateSansJour", dateOuTexte(date.join("-")), dateLongue(numero.min), dateLongue(numero.max))),
    );
    return;
  }
  commencerPartie(await moteur.appeler("partieDuJour", numero.jour));
}

function dateOuTexte(texte) {
  try {
    return dateLongue(texte);
  } catch (e) {
    return texte; // a date beyond what the browser writes
  }
}

// #jour, today's game by the page's clock, in the player's own calendar; #jour-N, game N, or
// refused with the engine's bounds. As for a game's link, the game played last is shown as it was
// left; the button's game (duBouton) is today's anew.
function ouvrirJour(adresse, duBouton = false) {
  afficherOnglet("jeu");
  if (!duBouton && jeu.partie && location.hash === jeu.lien) {
    return;
  }
  if (adresse === "#jour") {
    const maintenant = new Date();
    partieDeLaDate(maintenant.getFullYear(), maintenant.getMonth() + 1, maintenant.getDate());
    return;
  }
  moteur.appeler("partieDuJour", adresse.slice(6)).then(commencerPartie);
}

async function nouvellePartie(nom, grandes, graine) {
  commencerPartie(await moteur.appeler("nouvellePartie", nom, grandes, graine));
}

// A seeded game's link after "#jeu-": the British show's as it always was, K-N; any other named
// draw's by its name, its large tiles where it takes them, and its seed.
function lienDuJeu(partie) {
  if (partie.jeu === "british") {
    return partie.grandes + "-" + partie.graine;
  }
  return partie.jeu + "-" + (partie.grandes >= 0 ? partie.grandes + "-" : "") + partie.graine;
}

// A game's link: #jeu-K-N, K large tiles and the seed N of the British show; #jeu-JEU-N, the
// named draw JEU and its seed (#jeu-large-set-K-N with its large tiles); or #jeu- and a draw's
// values, the target last, with its rules after a "/". The game played last is shown as it was
// left, its clock and verdict with it, never started again (the Back button returns to it).
async function ouvrirPartie(description) {
  afficherOnglet("jeu");
  if (jeu.partie && location.hash === jeu.lien) {
    return;
  }
  await offrePrete;
  const { valeurs, regles } = separerRegles(description);
  const nomme = jeuDuLien(valeurs);
  if (nomme && !regles) {
    const morceaux = tirageDeLAdresse("#" + nomme.suite) || [];
    const avecGrandes = descriptionDuJeu(nomme.jeu).grandes;
    if (morceaux.length === (avecGrandes ? 2 : 1)) {
      nouvellePartie(nomme.jeu, avecGrandes ? morceaux[0] : "", morceaux.at(-1));
      return;
    }
  }
  // Values, a first tile 24 included.
  const morceaux = tirageDeLAdresse("#" + valeurs) || [];
  if (morceaux.length === 2 && !regles) {
    nouvellePartie("british", morceaux[0], morceaux[1]);
  } else if (morceaux.length > 2 && morceaux.length <= OFFRE.maxPlaquettes + 1) {
    moteur.appeler("partieDuTirage", morceaux, regles).then(commencerPartie);
  } else {
    refuserPartie(texte("lienSansPartie", texte("formePartie")));
  }
}

// The daily game's result, in the engine's words and without a tile, the target or a step: to the
// system's share sheet where there is one, else to the clipboard; one line says which.
async function partager() {
  const secondes = Math.floor((jeu.fin - jeu.debut) / 1000);
  const adressePage = location.origin + location.pathname + location.search;
  const { lignes } = await moteur.appeler("partage", adressePage, secondes);
  if (!lignes) {
    return;
  }
  const texteDuPartage = lignes.join("\n");
  let fait;
  try {
    if (navigator.share) {
      await navigator.share({ text: texteDuPartage });
      fait = texte("partageFait");
    } else {
      await navigator.clipboard.writeText(texteDuPartage);
      fait = texte("partageCopie");
    }
  } catch (erreur) {
    // Closing the share sheet is no fault.
    fait = erreur && erreur.name === "AbortError" ? "" : texte("partageImpossible", String(erreur && erreur.message));
  }
  $("partage-fait").textContent = fait;
  document.documentElement.dataset.partage = String(++jeu.partages);
}

async function prendreIndice() {
  const indice = await moteur.appeler("indice");
  if (indice.rang) {
    jeu.indices.push(indice.texte);
    $("indice").disabled = indice.rang >= indice.nbIndices;
    afficherPartie();
  }
}

async function juger() {
  if (!jeu.partie || jeu.verdict) {
    return;
  }
  const fin = performance.now();
  const horsDelai = jeu.secondes > 0 && (fin - jeu.debut) / 1000 > jeu.secondes;
  const verdict = await moteur.appeler("juger", $("reponse").value, horsDelai);
  if (verdict.refus) {
    // Not read: the game goes on, for an answer the engine takes.
    const cle = verdict.refus === "caracteres" ? "tropDeCaracteres" : "tropDeParentheses";
    $("erreur-jeu").textContent = texte(cle, verdict.max);
    document.documentElement.dataset.refus = String(++etat.refus);
    return;
  }
  if (verdict.panne) {
    refuserPartie(texte("panne", verdict.panne));
    return;
  }
  $("erreur-jeu").textContent = "";
  arreterHorloge();
  jeu.fin = fin;
  jeu.verdict = verdict;
  $("reponse").readOnly = true;
  $("valider").disabled = true;
  $("indice").disabled = true;
  figerTapotage(true);
  afficherPartie();
  enregistrerPartie(jeu.partie, verdict, (jeu.fin - jeu.debut) / 1000);
  document.documentElement.dataset.verdict = String(jeu.numero);
}

function lignes(liste, textes) {
  liste.replaceChildren(
    ...textes.map((ligne) => {
      const element = document.createElement("li");
      element.textContent = ligne;
      return element;
    }),
  );
}

function afficherPartie() {
  const partie = jeu.partie;
  if (!partie) {
    return;
  }
  $("titre-partie").hidden = !partie.jour;
  $("titre-partie").textContent = partie.jour ? texte("titreDuJour", partie.jour, dateLongue(partie.date)) : "";
  lignes($("plaquettes-jeu"), partie.plaquettes);
  $("cible-jeu").textContent = partie.cible;
  $("graine").textContent = textePartie(partie);
  lignes($("indices"), jeu.indices);
  afficherHorloge();
  const verdict = jeu.verdict;
  $("verdict").hidden = !verdict;
  if (!verdict) {
    return;
  }
  $("partager").hidden = !partie.jour;
  // The verdict's lines as the window writes them: the answer's, the hints taken, the best
  // possible and a simplest calculation, then its steps.
  const fin = verdict.lignes.length - verdict.nbEtapes;
  $("verdict-points").textContent = verdict.lignes[0];
  lignes($("verdict-lignes"), verdict.lignes.slice(1, fin));
  lignes($("verdict-etapes"), verdict.lignes.slice(fin));
}

// What names a seeded game: its seed, and its large tiles or its draw, with the deals the engine
// tried for a draw that must be solvable.
function textePartie(partie) {
  if (partie.graine === "") {
    return "";
  }
  if (partie.jeu === "british") {
    return texte("graine", partie.graine, partie.grandes);
  }
  const nom = partie.grandes >= 0 ? texte("jeuGrandes", nomDuJeu(partie.jeu), partie.grandes) : nomDuJeu(partie.jeu);
  const donnes = partie.donnes > 1 ? texte("donnes", partie.donnes) : "";
  return texte("graineDuJeu", partie.graine, nom + donnes);
}

// The language chosen in this tab before, or else the browser's.
function langueChoisie() {
  let langue = null;
  try {
    langue = sessionStorage.getItem("torvanel-langue");
  } catch (e) {
    // no storage: the browser's language
  }
  return langue === "fr" || langue === "en" ? langue : langueDuNavigateur();
}

// The script runs from the page's head, so that the engine works while the page loads: a link's
// draw is searched at once by the page's own engine, for the answer to be shown as soon as the
// page is read. Its instance serves that answer alone.
etat.langue = langueChoisie();
let rechercheDeLOuverture = null;
let bornesDeLOuverture = null;
// The engine's bounds and offer, once it answered them (appliquerBornes).
let offrePrete = null;
{
  const { valeurs, regles } = separerRegles(location.hash);
  const textes = location.hash.startsWith("#jeu-") || estAdresseDuJour(location.hash) ? null : tirageDeLAdresse(valeurs);
  if (textes) {
    const moteurDeLaPage = new MoteurDeLaPage();
    moteurDeLaPage.appeler("langue", ...langueDuMoteurArguments());
    // The bounds first, which the rules' boxes are made from: they show, ticked as the link says,
    // with the answer, not once the workers start after it.
    bornesDeLOuverture = moteurDeLaPage.appeler("bornes");
    rechercheDeLOuverture = { textes, regles, reponses: demander(moteurDeLaPage, textes, regles, [false, false], 0) };
  } else {
    moteur.demarrer();
  }
}
if (document.readyState === "loading") {
  document.addEventListener("DOMContentLoaded", demarrer);
} else {
  demarrer();
}
