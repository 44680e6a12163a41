// The games people play with these tiles, each a named draw with its rules, its clock and its
// scoring, drawn the same on every machine for the same seed.
//
// Every draw starts a std::mt19937_64 from the seed and takes each number it needs from it through
// TirerSous (jeu/UTirageAuSort.h): the standard fixes the generator and the reduction is the
// project's own, so no library's distribution or shuffle takes part. Drawing k items without
// replacement from a list of n is the partial Fisher-Yates shuffle of UTirageAuSort: for i = 0 to
// k - 1, the item at i is swapped with the one at i + TirerSous(n - i); the items keep the order
// drawn. A target uniform over min to max is min + TirerSous(max - min + 1). Each game:
//
//   british    TirerPartie(K, seed) itself: K large tiles drawn from 25 50 75 100, then 6 - K
//              from two each of 1 to 10, then the target over 101 to 999.
//   large-set  the same draw with the four large values asked for in place of 25 50 75 100
//              (12 37 62 87 by default, the British special episodes' set).
//   french     six plates drawn from the 24 listed 1 1 2 2 ... 10 10 25 50 75 100, then the
//              target over 101 to 999.
//   24         four cards drawn from the 52 listed 1 1 1 1 2 2 2 2 ... 13 13 13 13; target 24.
//   krypto     six cards drawn from the 56 listed three each of 1 to 6, four each of 7 to 10, two
//              each of 11 to 17, one each of 18 to 25, in that order: the first five are the
//              tiles, the sixth the target.
//   custom     the rules' number of tiles drawn from the pool as given, then the target over the
//              range asked for (a range of one target takes no number).
//
// A game that must be solvable (24, krypto, and custom when asked) deals again, from a full list
// and the same generator, until the target can be made under its rules, at most MaxDonnes deals;
// the draw says how many it tried, or that it gave up. Worked examples are kept by the tests.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "search/UPlaquettes.h"
#include "search/URationnel.h"
#include "search/URegles.h"

namespace torvanel {

enum class TJeu : unsigned char {
  Britannique,    // "british": the default draw
  Francais,       // "french"
  AutresGrandes,  // "large-set"
  VingtQuatre,    // "24"
  Krypto,         // "krypto"
  Libre,          // "custom"
};

// How an answer is scored.
enum class TBareme : unsigned char {
  Points,        // the British show's: 10 exact, 7 within 5, 5 within 10, else 0
  CompteEstBon,  // the French show's: "Le compte est bon", or the distance
  Resolu,        // solved or not
  Distance,      // the distance alone
};

struct TDescriptionJeu {
  TJeu Jeu;
  const char* Nom;              // "british", "french", "large-set", "24", "krypto", "custom"
  TRegles Regles;               // a custom draw's are the request's
  std::optional<int> Secondes;  // the clock's length; none for no clock
  TBareme Bareme;
};

// The games in the order of TJeu.
inline constexpr std::array<TDescriptionJeu, 6> DescriptionsDesJeux = {{
    {TJeu::Britannique, "british", TRegles{}, 30, TBareme::Points},
    {TJeu::Francais, "french", TRegles{}, 45, TBareme::CompteEstBon},
    {TJeu::AutresGrandes, "large-set", TRegles{}, 30, TBareme::Points},
    {TJeu::VingtQuatre, "24", TRegles{4, TUsagePlaquettes::Toutes, TArithmetique::Fractions, false},
     std::nullopt, TBareme::Resolu},
    {TJeu::Krypto, "krypto", TRegles{5, TUsagePlaquettes::Toutes, TArithmetique::Entiers, false},
     std::nullopt, TBareme::Resolu},
    {TJeu::Libre, "custom", TRegles{}, std::nullopt, TBareme::Distance},
}};

constexpr const TDescriptionJeu& DescriptionDuJeu(TJeu jeu) {
  return DescriptionsDesJeux[static_cast<std::size_t>(jeu)];
}

// The game of that name (TDescriptionJeu::Nom, exactly); none for another.
std::optional<TJeu> JeuNomme(std::string_view nom);

// The deals a game that must be solvable tries before it gives up.
inline constexpr int MaxDonnes = 100;

// The large values of "large-set" when none are given.
inline constexpr std::array<std::int64_t, 4> GrandesSpeciales = {12, 37, 62, 87};

struct TDemandeDeTirage {
  TJeu Jeu = TJeu::Britannique;
  // british and large-set: how many large tiles, 0 to 4.
  int NbGrandes = 2;
  // large-set: the four large values.
  std::array<std::int64_t, 4> Grandes = GrandesSpeciales;
  // custom: the rules (their number of tiles is the draw's, 1 to MaxPlaquettes), the pool the
  // tiles are drawn from without replacement (at least that many), the target's range, the
  // clock, and whether only a target that can be made is dealt.
  TRegles Regles;
  TPlaquettes Reserve;
  std::int64_t CibleMin = 101;
  std::int64_t CibleMax = 999;
  std::optional<int> Secondes;
  bool Exacte = false;
};

// Whether TirerDuJeu can draw what is asked: the number of large tiles 0 to 4 for british and
// large-set; for custom, valid rules, a pool of at least their number of tiles and a range with
// its minimum at most its maximum.
bool DemandeValide(const TDemandeDeTirage& demande);

struct TTirageNomme {
  TJeu Jeu = TJeu::Britannique;
  TTirage Tirage;  // empty when the draw gave up
  TRegles Regles;
  std::optional<int> Secondes;
  TBareme Bareme = TBareme::Points;
  int NbDonnes = 1;      // the deals tried, the one kept included
  bool Abandon = false;  // MaxDonnes deals tried, none solvable: no game

  bool Donne() const { return !Abandon; }
};

// The game of that seed. Throws std::invalid_argument when !DemandeValide(demande).
TTirageNomme TirerDuJeu(const TDemandeDeTirage& demande, std::uint64_t graine);

// The show's points for an answer at that distance: 10 exact, 7 within 5, 5 within 10, else 0.
int Points(std::uint64_t distance);

// A distance as a whole number: the exact one rounded up (so that only 0 is exact, and "within
// 5" reads the same), at most 2^64 - 1.
std::uint64_t DistanceEntiere(const TDistanceExacte& distance);

// The points of an answer at that distance under the scoring: the British show's (Points); under
// the others 1 for an exact answer (the record counts them) and 0 otherwise.
int PointsDuBareme(TBareme bareme, const TDistanceExacte& distance);

}  // namespace torvanel
