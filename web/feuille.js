// A sheet to print for a class: N games of the named draw chosen (the show's at first), of a
// difficulty range, solvable only if asked, drawn by the engine from a seed that the sheet prints,
// so that the same seed gives the same sheet; page 1 the games with room to write, page 2 their
// answers. The print style lays it out on A4 or Letter, as chosen (style.css, @media print).
"use strict";

// The paper's printable height, its margins taken off, that the first page's grid fills.
const PAPIERS = {
  A4: { taille: "A4", hauteur: "270mm" },
  Letter: { taille: "letter", hauteur: "252mm" },
};

const feuille = { moteur: null, numero: 0, donnees: null, demande: null };

// The sheets are drawn in a worker of their own, so that a game or a search never waits on one.
function moteurDesFeuilles() {
  if (!feuille.moteur) {
    feuille.moteur = new Moteur();
    feuille.moteur.demarrer();
  }
  return feuille.moteur;
}

function appliquerPapier() {
  const papier = PAPIERS[$("feuille-papier").value] || PAPIERS.A4;
  $("style-papier").textContent = `@page { size: ${papier.taille}; margin: 12mm; }`;
  document.documentElement.style.setProperty("--hauteur-page", papier.hauteur);
}

// The expression as a class writes it: × ÷ − for the engine's * / -.
function expressionImprimee(expression) {
  return expression.replace(/ \* /g, " × ").replace(/ \/ /g, " ÷ ").replace(/ - /g, " − ");
}

// The value that a simplest calculation reaches: its last step's result, or the lone tile.
function valeurAtteinte(partie) {
  const derniere = partie.etapes.at(-1);
  return derniere ? derniere.slice(derniere.lastIndexOf("= ") + 2) : partie.expression;
}

function colonnesDeLaFeuille(nombre) {
  return nombre <= 4 ? 1 : nombre <= 12 ? 2 : nombre <= 24 ? 3 : 4;
}

function enteteDeFeuille(page) {
  const d = feuille.demande;
  const entete = document.createElement("header");
  entete.className = "entete-feuille";
  const titre = document.createElement("h3");
  titre.textContent = texte(page === 1 ? "feuilleTitre" : "feuilleTitreReponses", feuille.donnees.parties.length);
  const details = document.createElement("p");
  const description = descriptionDuJeu(d.jeu);
  details.textContent = [
    // The show's draw is the sheet's own: only another is named.
    d.jeu === "british" ? "" : nomDuJeu(d.jeu),
    description?.grandes ? texte("feuilleGrandes", d.grandes) : "",
    texte("feuilleDifficulte", d.min, d.max),
    d.exactes ? texte("feuilleExactes") : "",
    texte("feuilleGraine", feuille.donnees.graine),
  ].filter(Boolean).join(" · ");
  entete.append(titre, details);
  if (page === 1) {
    const nom = document.createElement("p");
    nom.className = "nom-feuille";
    nom.textContent = texte("feuilleNom");
    entete.append(nom);
  }
  return entete;
}

function afficherFeuille() {
  if (!feuille.donnees) {
    return;
  }
  const { parties } = feuille.donnees;
  const jeux = document.createElement("ol");
  jeux.className = "parties-feuille";
  jeux.style.setProperty("--colonnes", String(colonnesDeLaFeuille(parties.length)));
  jeux.style.setProperty("--lignes", String(Math.ceil(parties.length / colonnesDeLaFeuille(parties.length))));
  const reponses = document.createElement("ol");
  reponses.className = "reponses-feuille";
  parties.forEach((partie, i) => {
    const jeu = document.createElement("li");
    jeu.className = "partie-feuille";
    const numero = document.createElement("span");
    numero.className = "numero-feuille";
    numero.textContent = String(i + 1) + ".";
    const plaquettes = document.createElement("span");
    plaquettes.className = "plaquettes-feuille";
    plaquettes.textContent = partie.plaquettes.join(" ");
    const cible = document.createElement("strong");
    cible.className = "cible-feuille";
    cible.textContent = partie.cible;
    const place = document.createElement("div");
    place.className = "place-feuille";
    jeu.append(numero, " ", plaquettes, " ", cible, place);
    jeux.append(jeu);
    const reponse = document.createElement("li");
    const expression = expressionImprimee(partie.expression);
    reponse.textContent = partie.exact
      ? texte("feuilleReponseExacte", i + 1, expression, valeurAtteinte(partie))
      : texte("feuilleReponseApprochee", i + 1, expression, valeurAtteinte(partie), partie.distance);
    reponses.append(reponse);
  });
  const page1 = $("feuille-parties");
  page1.replaceChildren(enteteDeFeuille(1), jeux);
  $("feuille-reponses").replaceChildren(enteteDeFeuille(2), reponses);
  $("feuille").hidden = false;
  $("imprimer-feuille").disabled = false;
}

async function preparerFeuille() {
  const jeu = $("feuille-jeu").value || "british";
  const demande = {
    jeu,
    nombre: $("feuille-nombre").value.trim(),
    grandes: descriptionDuJeu(jeu)?.grandes === false ? "" : $("feuille-grandes").value,
    graine: $("feuille-graine").value.trim(),
    min: $("feuille-min").value.trim(),
    max: $("feuille-max").value.trim(),
    exactes: $("feuille-exactes").checked,
  };
  $("erreur-feuille").textContent = "";
  $("preparer-feuille").disabled = true;
  $("feuille-section").setAttribute("aria-busy", "true");
  const debut = performance.now();
  const reponse = await moteurDesFeuilles().appeler("feuille", [
    demande.nombre,
    demande.grandes,
    demande.graine,
    demande.min,
    demande.max,
    demande.exactes ? "1" : "0",
    demande.jeu,
  ]);
  $("preparer-feuille").disabled = false;
  $("feuille-section").setAttribute("aria-busy", "false");
  if (!reponse.parties) {
    $("erreur-feuille").textContent = feuilleRefusee(reponse);
    document.documentElement.dataset.refus = String(++etat.refus);
    return;
  }
  feuille.donnees = reponse;
  feuille.demande = demande;
  // The seed drawn, so that the same button gives the same sheet again.
  $("feuille-graine").value = reponse.graine;
  afficherFeuille();
  // The time from the button to the sheet shown: the figure the tests read.
  document.documentElement.dataset.feuilleMs = String(Math.round(performance.now() - debut));
  document.documentElement.dataset.feuille = String(++feuille.numero);
}

function feuilleRefusee(reponse) {
  if (reponse.panne) {
    return texte("panne", reponse.panne);
  }
  if (reponse.erreur === "introuvable") {
    return texte("feuilleIntrouvable", reponse.rang);
  }
  const cles = { nombre: "feuilleNombreRefuse", grandes: "grandesRefusees", graine: "graineRefusee", difficulte: "feuilleDifficulteRefusee" };
  return texte(cles[reponse.erreur] || "feuilleNombreRefuse", reponse.valeur, reponse.min, reponse.max);
}

function brancherFeuille(bornes) {
  const choix = [];
  for (let n = bornes.grandesMin; n <= bornes.grandesMax; ++n) {
    const option = document.createElement("option");
    Object.assign(option, { value: String(n), textContent: String(n), selected: n === 2 });
    choix.push(option);
  }
  $("feuille-grandes").replaceChildren(...choix);
  // The named draws the terminal's --sheet offers, the show's first; the large tiles are chosen
  // where the draw takes them.
  $("feuille-jeu").replaceChildren(
    ...(bornes.jeux || []).map((description) => {
      const option = document.createElement("option");
      option.value = description.nom;
      option.dataset.jeu = description.nom;
      option.textContent = nomDuJeu(description.nom);
      return option;
    }),
  );
  choisirJeuDeLaFeuille();
}

function choisirJeuDeLaFeuille() {
  $("choix-feuille-grandes").hidden = descriptionDuJeu($("feuille-jeu").value)?.grandes === false;
}

function brancherFormulaireFeuille() {
  appliquerPapier();
  $("feuille-papier").addEventListener("change", appliquerPapier);
  $("feuille-jeu").addEventListener("change", choisirJeuDeLaFeuille);
  $("formulaire-feuille").addEventListener("submit", (evenement) => {
    evenement.preventDefault();
    preparerFeuille();
  });
  $("imprimer-feuille").addEventListener("click", () => window.print());
}
