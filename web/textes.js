// The page's own texts in French, its own language, and in English. The engine's texts (the
// report, the best result, the game's verdict and hints) are the window's, translated by its
// catalogs (TRADUCTIONS, which the build makes). In French a no-break space (\u00a0) keeps ":"
// on the line of the word before it.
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
    saisieRefusee: "%1\u00a0: %2",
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
    grandes: "Grandes plaquettes",
    tirer: "Tirer",
    tempsRestant: "Temps restant",
    reponse: "Votre calcul",
    aideReponse:
      "Une expression, comme (100 + 6) × 3, ou des étapes, une par ligne\u00a0: 100 + 6 = 106. " +
      "Entrée pour valider, Maj+Entrée pour aller à la ligne.",
    valider: "Valider",
    indice: "Indice",
    voirSolutions: "Toutes les solutions de ce tirage",
    lienPartie: "Lien vers cette partie",
    graine: "(partie n°\u00a0%1, %2\u00a0grande(s))",
    indices: "Indices",
    aide:
      "Six plaquettes et un résultat à atteindre\u00a0: combinez les nombres deux à deux par +, −, × " +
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
    saisieRefusee: "%1: %2",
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
    grandes: "Large tiles",
    tirer: "Draw",
    tempsRestant: "Time left",
    reponse: "Your calculation",
    aideReponse:
      "One expression, such as (100 + 6) × 3, or steps, one a line: 100 + 6 = 106. " +
      "Enter answers, Shift+Enter starts a new line.",
    valider: "Answer",
    indice: "Hint",
    voirSolutions: "Every solution of this draw",
    lienPartie: "Link to this game",
    graine: "(game no.\u00a0%1, %2\u00a0large)",
    indices: "Hints",
    aide:
      "Six tiles and a target: combine the numbers two at a time with +, −, × and exact ÷, " +
      "each tile at most once. Torvanel finds every way to reach the target, or to come as " +
      "close to it as can be.",
  },
};
