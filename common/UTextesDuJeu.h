// What the game says, in the window and in the terminal alike: the verdict, the hints and the
// faults of an answer. Each text is written once, in the window's French, marked TORVANEL_TEXTE so
// that the window translates it through Qt and torvanel-cli through its catalogs; the caller hands
// in the translation (TTraduction).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/UTraduction.h"
#include "jeu/OPartie.h"

namespace torvanel {

// The texts, with "%1", "%2": numbers or texts.
inline constexpr const char* TexteCompteEstBonPoints =
    TORVANEL_TEXTE("TFormJeu", "Le compte est bon ! %1 points");
inline constexpr const char* TexteReponsePoints =
    TORVANEL_TEXTE("TFormJeu", "Votre réponse : %1, à %2 près : %3 points");
// French puts no "s" on zero points.
inline constexpr const char* TexteReponseZeroPoint =
    TORVANEL_TEXTE("TFormJeu", "Votre réponse : %1, à %2 près : 0 point");
inline constexpr const char* TexteHorsDelai =
    TORVANEL_TEXTE("TFormJeu", "Votre réponse : %1, hors délai : 0 point");
inline constexpr const char* TexteReponseInvalide =
    TORVANEL_TEXTE("TFormJeu", "Réponse invalide, 0 point : %1");
inline constexpr const char* TexteIndicesPris = TORVANEL_TEXTE("TFormJeu", "Indices pris : %1");
// The verdict under the scorings without points: the French show's and a custom game's ("Le
// compte est bon", or the distance), the 24 game's and Krypto's (solved or not).
inline constexpr const char* TexteCompteEstBonSansPoints =
    TORVANEL_TEXTE("TFormJeu", "Le compte est bon !");
inline constexpr const char* TexteReponseDistance =
    TORVANEL_TEXTE("TFormJeu", "Votre réponse : %1, à %2 près");
inline constexpr const char* TexteResolu = TORVANEL_TEXTE("TFormJeu", "Résolu !");
inline constexpr const char* TexteNonResolu =
    TORVANEL_TEXTE("TFormJeu", "Non résolu : votre réponse vaut %1, à %2 près");
inline constexpr const char* TexteHorsDelaiSansPoints =
    TORVANEL_TEXTE("TFormJeu", "Votre réponse : %1, hors délai");
inline constexpr const char* TexteReponseInvalideSansPoints =
    TORVANEL_TEXTE("TFormJeu", "Réponse invalide : %1");
// Under every tile, a draw whose every calculation the rules refuse.
inline constexpr const char* TexteMeilleurAucun =
    TORVANEL_TEXTE("TFormJeu", "Meilleur possible : aucune réponse ne respecte les règles");
inline constexpr const char* TexteIndiceAucun =
    TORVANEL_TEXTE("TFormJeu", "Indice 1 : aucune réponse ne respecte les règles");
inline constexpr const char* TexteMeilleurExact =
    TORVANEL_TEXTE("TFormJeu", "Meilleur possible : le compte est bon, calculs distincts : %1");
inline constexpr const char* TexteMeilleurApproche =
    TORVANEL_TEXTE("TFormJeu", "Meilleur possible : %1, à %2 près, calculs distincts : %3");
// Two values equally close, one on either side of the target: both are named, as the search's
// best result names them.
inline constexpr const char* TexteMeilleursApproches =
    TORVANEL_TEXTE("TFormJeu", "Meilleur possible : %1 ou %2, à %3 près, calculs distincts : %4");
inline constexpr const char* TextePlusSimple = TORVANEL_TEXTE("TFormJeu", "Le plus simple : %1");
inline constexpr const char* TexteIndiceExact =
    TORVANEL_TEXTE("TFormJeu", "Indice 1 : le compte est bon est possible");
inline constexpr const char* TexteIndiceApproche =
    TORVANEL_TEXTE("TFormJeu", "Indice 1 : au mieux %1, à %2 près");
inline constexpr const char* TexteIndicesApproches =
    TORVANEL_TEXTE("TFormJeu", "Indice 1 : au mieux %1 ou %2, à %3 près");
inline constexpr const char* TexteIndiceEtapes =
    TORVANEL_TEXTE("TFormJeu", "Indice 2 : étapes d'une meilleure réponse : %1");
inline constexpr const char* TexteIndiceCibleTiree =
    TORVANEL_TEXTE("TFormJeu", "Indice 2 : la cible est parmi les plaquettes");
inline constexpr const char* TexteIndicePlaquetteSeule =
    TORVANEL_TEXTE("TFormJeu", "Indice 2 : une plaquette seule est une meilleure réponse");
// How to answer, in every face: an expression, or steps one a line that an empty line (or, where
// the face has one, its button) gives.
inline constexpr const char* TexteCommentRepondre = TORVANEL_TEXTE(
    "TFormJeu",
    "Saisir une expression puis Entrée, ou ses étapes, une par ligne, puis une ligne vide ; ? "
    "pour un indice.");
inline constexpr const char* TexteIndiceEtape = TORVANEL_TEXTE("TFormJeu", "Indice %1 : %2");

// "25 50 5 1 5 10 524": the six tiles then the target, as --batch reads a draw.
std::string LigneDuTirage(const TTirage& tirage);

// The verdict: the answer's value, distance and points as the game scores it (or that it is
// invalid, with its fault, or late), the hints taken, then the best possible and the number of
// different calculations, and a simplest one written out on one line then as steps; values and
// distances exact ("29/4", "à 1/4 près"). One line each, without line ends.
std::vector<std::string> LignesDuVerdict(const TVerdict& verdict, const TTraduction& traduction);

// "Indice 1 : le compte est bon est possible", "Indice 3 : 100 + 6 = 106"; without a line end.
std::string TexteIndice(const TIndice& indice, const TTraduction& traduction);

// "caractère 7 : 7 n'est pas parmi les plaquettes"; empty for a valid answer.
std::string TexteFaute(const TFaute& faute, const TTraduction& traduction);
// The same without the character where it lies ("100 / 3 n'est pas une division exacte"), for a
// step that was tapped rather than typed, which has no text to point into.
std::string TexteFauteSansPosition(const TFaute& faute, const TTraduction& traduction);

}  // namespace torvanel
