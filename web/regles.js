// The rules in the page: how many tiles the solving tab takes, the rules it solves under, the
// rules part of a link, and the game tab's choice of draw. The names of the rules and of the
// draws are the engine's (its bounds, Bornes); the page joins the rules chosen as the engine reads
// them, and writes in a link only what the engine answers it read (common/UTexteDesRegles), so
// that every face writes the same rules the same way.
"use strict";

// What the engine offers, from its bounds: the rules' names in their order, the most tiles, the
// named draws.
const OFFRE = { regles: [], maxPlaquettes: 6, jeux: [] };

// The named draws as the game window names them, in its words, which its catalog translates.
const NOMS_DES_JEUX = {
  british: "Britannique",
  french: "Française",
  "large-set": "Grandes 12 37 62 87",
  24: "Jeu de 24",
  krypto: "Krypto",
};

function nomDuJeu(nom) {
  return texteDuMoteur(NOMS_DES_JEUX[nom] || nom);
}

// A link's rules follow its values after a "/", which no value written by the page holds (a
// value's "/" is written %2F): "#1-3-4-6-24/every-tile,fractions". None: the default search.
const SEPARATEUR_REGLES = "/";

function separerRegles(adresse) {
  const position = adresse.indexOf(SEPARATEUR_REGLES);
  return position < 0
    ? { valeurs: adresse, regles: "" }
    : { valeurs: adresse.slice(0, position), regles: adresse.slice(position + 1) };
}

function avecRegles(adresse, regles) {
  return regles ? adresse + SEPARATEUR_REGLES + regles : adresse;
}

// The rules' text the page hands to the engine: the names ticked, in the engine's order.
function reglesCochees() {
  return OFFRE.regles.filter((nom) => $("regle-" + nom).checked).join(",");
}

// The boxes ticked as the engine read the rules (its own text of them).
function cocherRegles(texte) {
  const noms = texte ? texte.split(",") : [];
  for (const nom of OFFRE.regles) {
    $("regle-" + nom).checked = noms.includes(nom);
  }
}

function nbPlaquettesChoisi() {
  return Number($("nb-plaquettes").value) || OFFRE.maxPlaquettes;
}

// The solving tab shows that many tiles' boxes, the others hidden and left out.
function montrerNbPlaquettes(nb) {
  $("nb-plaquettes").value = String(nb);
  boites.slice(0, -1).forEach((boite, i) => {
    boite.hidden = i >= nb;
    boite.disabled = i >= nb;
  });
  $("tirage").dataset.plaquettes = String(nb);
}

// The boxes' texts of the tiles shown, then the target's.
function textesDesBoites() {
  const nb = nbPlaquettesChoisi();
  return boites.slice(0, nb).concat(boites.slice(-1)).map((boite) => boite.value);
}

// The link's draw in the boxes: as many tiles as it has (when the engine takes that many), the
// target last.
function remplirBoites(textes) {
  const nb = textes.length - 1;
  if (nb >= 1 && nb <= OFFRE.maxPlaquettes) {
    montrerNbPlaquettes(nb);
  }
  boites.forEach((boite) => (boite.value = ""));
  textes.slice(0, -1).forEach((t, i) => boites[i] && (boites[i].value = t));
  boites.at(-1).value = textes.at(-1) ?? "";
}

// The engine's bounds: the choice of tiles, one box per rule, one choice per named draw.
function appliquerOffre(bornes) {
  OFFRE.regles = bornes.regles;
  OFFRE.maxPlaquettes = bornes.maxPlaquettes;
  OFFRE.jeux = bornes.jeux || [];
  const nb = nbPlaquettesChoisi();
  const choix = [];
  for (let n = 1; n <= bornes.maxPlaquettes; ++n) {
    const option = document.createElement("option");
    Object.assign(option, { value: String(n), textContent: String(n) });
    choix.push(option);
  }
  $("nb-plaquettes").replaceChildren(...choix);
  montrerNbPlaquettes(Math.min(nb, bornes.maxPlaquettes));
  const regles = etat.reglesDuLien ?? etat.regles;
  const coches = regles ? regles.split(",") : [];
  $("choix-regles").replaceChildren(
    ...bornes.regles.map((nom) => {
      const boite = document.createElement("input");
      Object.assign(boite, { type: "checkbox", id: "regle-" + nom, checked: coches.includes(nom) });
      boite.dataset.regle = nom;
      const etiquette = document.createElement("label");
      const nomDeLaRegle = document.createElement("span");
      nomDeLaRegle.dataset.texte = "regle-" + nom;
      nomDeLaRegle.textContent = texte("regle-" + nom);
      etiquette.append(boite, " ", nomDeLaRegle);
      boite.addEventListener("change", reglesChangees);
      return etiquette;
    }),
  );
  const jeuChoisi = $("jeu-choisi").value || OFFRE.jeux[0]?.nom;
  $("jeu-choisi").replaceChildren(
    ...OFFRE.jeux.map((description) => {
      const option = document.createElement("option");
      option.value = description.nom;
      option.dataset.jeu = description.nom;
      option.textContent = nomDuJeu(description.nom);
      return option;
    }),
  );
  choisirJeu(jeuChoisi);
}

// The shown draw is solved again under the rules now chosen.
function reglesChangees() {
  if (etat.tirage) {
    resoudre(etat.tirage, { regles: reglesCochees() });
  }
}

function descriptionDuJeu(nom) {
  return OFFRE.jeux.find((description) => description.nom === nom);
}

// The game chosen: the choice of large tiles is offered where the draw takes it.
function choisirJeu(nom) {
  const description = descriptionDuJeu(nom) || OFFRE.jeux[0];
  if (!description) {
    return;
  }
  $("jeu-choisi").value = description.nom;
  $("choix-grandes").hidden = !description.grandes;
}

// A game's link after "#jeu-": the named draw it begins with, if any (the longest name that
// matches, so that "large-set" is not read as anything shorter), and what follows it.
function jeuDuLien(description) {
  const noms = OFFRE.jeux.map((jeu) => jeu.nom).sort((a, b) => b.length - a.length);
  for (const nom of noms) {
    if (description.startsWith(nom + "-")) {
      return { jeu: nom, suite: description.slice(nom.length + 1) };
    }
  }
  return null;
}
