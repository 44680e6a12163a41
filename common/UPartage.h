// What a player of the daily game shares: its number, how they did and the link to that day's
// game, without a tile, the target or a step, so that a friend can still play it. The window, the
// page and torvanel-cli --play --daily share the same lines; each face hands in its translation
// (common/UTraduction.h) and the address its page is served at.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/UTraduction.h"
#include "jeu/OPartie.h"

namespace torvanel {

inline constexpr const char* TextePartageTitre =
    TORVANEL_TEXTE("TFormJeu", "Torvanel, partie du jour n° %1");
inline constexpr const char* TextePartageExact =
    TORVANEL_TEXTE("TFormJeu", "%1 points, le compte est bon en %2 s");
inline constexpr const char* TextePartageApproche =
    TORVANEL_TEXTE("TFormJeu", "%1 points, à %2 près en %3 s");
// French puts no "s" on zero points.
inline constexpr const char* TextePartageApprocheZeroPoint =
    TORVANEL_TEXTE("TFormJeu", "0 point, à %1 près en %2 s");
inline constexpr const char* TextePartageHorsDelai =
    TORVANEL_TEXTE("TFormJeu", "0 point, hors délai");
inline constexpr const char* TextePartageInvalide =
    TORVANEL_TEXTE("TFormJeu", "0 point, réponse invalide");
// Under the scorings without points, the game's own words for the result: the French show's and
// a custom game's ("Le compte est bon", or the distance), the 24 game's and Krypto's (solved or
// not).
inline constexpr const char* TextePartageExactSansPoints =
    TORVANEL_TEXTE("TFormJeu", "Le compte est bon en %1 s");
inline constexpr const char* TextePartageApprocheSansPoints =
    TORVANEL_TEXTE("TFormJeu", "À %1 près en %2 s");
inline constexpr const char* TextePartageResolu = TORVANEL_TEXTE("TFormJeu", "Résolu en %1 s");
inline constexpr const char* TextePartageNonResolu =
    TORVANEL_TEXTE("TFormJeu", "Non résolu, à %1 près en %2 s");
inline constexpr const char* TextePartageHorsDelaiSansPoints =
    TORVANEL_TEXTE("TFormJeu", "Hors délai");
inline constexpr const char* TextePartageInvalideSansPoints =
    TORVANEL_TEXTE("TFormJeu", "Réponse invalide");
// The result, then the hints taken: "10 points, le compte est bon en 23 s, 1 indice".
inline constexpr const char* TextePartageResultatIndices = TORVANEL_TEXTE("TFormJeu", "%1, %2");
inline constexpr const char* TextePartageSansIndice = TORVANEL_TEXTE("TFormJeu", "sans indice");
inline constexpr const char* TextePartageUnIndice = TORVANEL_TEXTE("TFormJeu", "1 indice");
inline constexpr const char* TextePartageIndices = TORVANEL_TEXTE("TFormJeu", "%1 indices");

// How a player did at game N: nothing of the game itself.
struct TResultatDuJour {
  std::int64_t Numero = 0;
  int Points = 0;
  std::optional<std::uint64_t> Distance;  // a valid answer's; none for an invalid one
  bool HorsDelai = false;
  std::int64_t Secondes = 0;  // taken to answer, whole
  int NbIndices = 0;
  TBareme Bareme = TBareme::Points;  // the game's
  TDistanceExacte DistanceExacte;    // a valid answer's, as the scorings without points say it
};

TResultatDuJour ResultatDuJour(std::int64_t numero, const TVerdict& verdict, std::int64_t secondes);

// "https://example.org/torvanel/#jour-6": the page's address (as given, or none) and the fragment
// that opens game N.
std::string AdresseDuJour(std::string_view adressePage, std::int64_t numero);

// The lines to share, without line ends: the title, the result with the hints, the link.
std::vector<std::string> LignesDuPartage(const TResultatDuJour& resultat,
                                         std::string_view adressePage,
                                         const TTraduction& traduction);

}  // namespace torvanel
