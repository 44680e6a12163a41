// The page's texts in French, its own language, and in English. "moteur" holds the window's own
// texts, which the engine writes: French as the engine writes them, and their English as the
// window's translation (ui/qt/torvanel_en.ts) gives it.
"use strict";

const TEXTES = {
  fr: {
    titre: "Torvanel — le compte est bon",
    langue: "English",
    langueNom: "Passer en anglais",
    onglets: "Modes",
    ongletResoudre: "Résoudre",
    ongletJouer: "S'entraîner",
    plaquettes: "Plaquettes",
    plaquette: "Plaquette %1",
    cible: "Résultat à atteindre",
    resoudre: "Rechercher les solutions",
    recherche: "Recherche…",
    rapport: "Rapport",
    nbSolutions1: "1 solution",
    nbSolutions: "%1 solutions",
    nbDistinctes1: "dont 1 calcul distinct",
    nbDistinctes: "dont %1 calculs distincts",
    precedente: "Solution précédente",
    suivante: "Solution suivante",
    solutionNo: "solution n°",
    sur: "sur",
    solutionAffichee: "Solution affichée",
    nbOffertes: "Nombre de solutions",
    distinctes: "Calculs distincts",
    plusSimples: "Les plus simples d'abord",
    etapes: "Étapes",
    expression: "Expression de la solution affichée",
    lien: "Lien vers ce tirage",
    separateur: ",",
    aide:
      "Six plaquettes et un résultat à atteindre : combinez les nombres deux à deux par +, −, × " +
      "et ÷ exacte, chaque plaquette au plus une fois. Torvanel trouve toutes les façons " +
      "d'atteindre le résultat, ou d'en approcher au plus près.",
  },
  en: {
    titre: "Torvanel — the numbers game",
    langue: "Français",
    langueNom: "Switch to French",
    onglets: "Modes",
    ongletResoudre: "Solve",
    ongletJouer: "Practise",
    plaquettes: "Tiles",
    plaquette: "Tile %1",
    cible: "Target",
    resoudre: "Find the solutions",
    recherche: "Searching…",
    rapport: "Report",
    nbSolutions1: "1 solution",
    nbSolutions: "%1 solutions",
    nbDistinctes1: "1 distinct calculation",
    nbDistinctes: "%1 distinct calculations",
    precedente: "Previous solution",
    suivante: "Next solution",
    solutionNo: "solution no.",
    sur: "of",
    solutionAffichee: "Solution shown",
    nbOffertes: "Number of solutions",
    distinctes: "Distinct calculations",
    plusSimples: "Simplest first",
    etapes: "Steps",
    expression: "Expression of the solution shown",
    lien: "Link to this draw",
    separateur: ".",
    aide:
      "Six tiles and a target: combine the numbers two at a time with +, −, × and exact ÷, " +
      "each tile at most once. Torvanel finds every way to reach the target, or to come as " +
      "close to it as can be.",
    moteur: {
      "ERREUR ! Saisir des nombres uniquement": "ERROR! Enter numbers only",
      "%1 secondes": "%1 seconds",
      "%1 Noeuds visités": "%1 states visited",
      "Le compte est bon": "Exact answer",
      "Meilleur résultat : %1, à %2 près": "Best result: %1, %2 away",
    },
  },
};
