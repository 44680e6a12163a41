#include "search/OParcoursSousRegles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Tirages.h"
#include "search/ODynaSol2.h"
#include "trees/UExpression.h"

namespace torvanel {
namespace {

// An independent exhaustive search over exact rationals, written from the table in URegles.h and
// sharing none of the walk's code: its own fractions in 128 bits, its own children, a recursion
// over lists for the states and the kept values in order, and the values made subset by subset.
namespace independante {

__extension__ typedef __int128 Entier;

constexpr Entier Min64 = std::numeric_limits<std::int64_t>::min();
constexpr Entier Max64 = std::numeric_limits<std::int64_t>::max();

struct Q {
  Entier n = 0;
  Entier d = 1;
  friend bool operator==(const Q&, const Q&) = default;
  friend bool operator<(const Q& x, const Q& y) { return x.n * y.d < y.n * x.d; }
};

Entier Abs(Entier v) {
  return v < 0 ? -v : v;
}

std::optional<Q> Faire(Entier n, Entier d) {
  if (d == 0) {
    return std::nullopt;
  }
  if (d < 0) {
    n = -n;
    d = -d;
  }
  Entier a = Abs(n);
  Entier b = d;
  while (b != 0) {
    const Entier r = a % b;
    a = b;
    b = r;
  }
  n /= a;
  d /= a;
  if (n < Min64 || n > Max64 || d > Max64) {
    return std::nullopt;
  }
  return Q{n, d};
}

struct Regles {
  bool toutes;
  bool fractions;
  bool negatives;
};

// The children of the pair (a, b) in the table's order, refused ones as nothing.
std::vector<std::optional<Q>> Enfants(const Regles& r, Q a, Q b) {
  const auto nul = [](Q x) { return x.n == 0; };
  const auto un = [](Q x) { return x.n == 1 && x.d == 1; };
  const bool quelconques = !r.toutes;
  const auto plus = [&](Q x, Q y) -> std::optional<Q> {
    if (quelconques && (nul(x) || nul(y))) {
      return std::nullopt;
    }
    return Faire(x.n * y.d + y.n * x.d, x.d * y.d);
  };
  const auto moins = [&](Q x, Q y) -> std::optional<Q> {
    if (quelconques && (nul(y) || (nul(x) && !r.negatives))) {
      return std::nullopt;
    }
    return Faire(x.n * y.d - y.n * x.d, x.d * y.d);
  };
  const auto fois = [&](Q x, Q y) -> std::optional<Q> {
    if (quelconques && (nul(x) || un(x) || nul(y) || un(y))) {
      return std::nullopt;
    }
    return Faire(x.n * y.n, x.d * y.d);
  };
  const auto divise = [&](Q x, Q y) -> std::optional<Q> {
    if (nul(y) || (quelconques && (nul(x) || un(y) || (un(x) && !r.fractions)))) {
      return std::nullopt;
    }
    const std::optional<Q> q = Faire(x.n * y.d, x.d * y.n);
    return q && (r.fractions || q->d == 1) ? q : std::nullopt;
  };
  std::vector<std::optional<Q>> enfants = {plus(a, b)};
  if (r.negatives) {
    enfants.push_back(moins(a, b));
    enfants.push_back(moins(b, a));
  } else {
    enfants.push_back(b < a ? moins(a, b) : moins(b, a));
  }
  enfants.push_back(fois(a, b));
  if (r.fractions || r.negatives) {
    enfants.push_back(divise(a, b));
    enfants.push_back(divise(b, a));
  } else {
    // The larger over the smaller, but 0 over the other rather than the other over 0.
    const Q grand = a < b ? b : a;
    const Q petit = a < b ? a : b;
    enfants.push_back(nul(petit) ? divise(petit, grand) : divise(grand, petit));
  }
  return enfants;
}

// |x - cible| as a pair (numerator, denominator), compared by whole parts then remainders.
struct Distance {
  Entier n;
  Entier d;
  friend bool operator<(const Distance& x, const Distance& y) {
    const Entier ex = x.n / x.d;
    const Entier ey = y.n / y.d;
    if (ex != ey) {
      return ex < ey;
    }
    return x.n % x.d * y.d < y.n % y.d * x.d;
  }
  friend bool operator==(const Distance& x, const Distance& y) { return !(x < y) && !(y < x); }
};

Distance DistanceA(Q x, std::int64_t cible) {
  return {Abs(x.n - Entier{cible} * x.d), x.d};
}

struct Resultat {
  std::int64_t nbNoeuds = 1;
  std::vector<Q> gardees;
  Distance meilleure{0, 1};
};

struct Recherche {
  Regles r;
  std::int64_t cible;
  Resultat resultat;

  void Offrir(Q v) {
    const Distance d = DistanceA(v, cible);
    if (resultat.gardees.empty() || d < resultat.meilleure) {
      resultat.gardees.clear();
      resultat.meilleure = d;
    } else if (resultat.meilleure < d) {
      return;
    }
    resultat.gardees.push_back(v);
  }

  void Explorer(const std::vector<Q>& nombres) {
    const std::size_t n = nombres.size();
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = i + 1; j < n; ++j) {
        for (const std::optional<Q>& enfant : Enfants(r, nombres[i], nombres[j])) {
          ++resultat.nbNoeuds;
          if (!enfant) {
            continue;
          }
          std::vector<Q> suite = nombres;
          suite[i] = *enfant;
          suite.erase(suite.begin() + static_cast<std::ptrdiff_t>(j));
          if (!r.toutes || suite.size() == 1) {
            Offrir(*enfant);
          }
          Explorer(suite);
        }
      }
    }
  }
};

Resultat Rechercher(const Regles& r, const TPlaquettes& plaquettes, std::int64_t cible) {
  Recherche recherche{r, cible, {}};
  std::vector<Q> nombres;
  for (std::int64_t p : plaquettes) {
    nombres.push_back({p, 1});
  }
  if (!r.toutes || nombres.size() == 1) {
    for (const Q& v : nombres) {
      recherche.Offrir(v);
    }
  }
  recherche.Explorer(nombres);
  return recherche.resultat;
}

// The values made of exactly each subset of the tiles, from those of its two parts; the
// candidates are every subset's under any tiles, the whole set's under every tile.
std::set<Q> ValeursCandidates(const Regles& r, const TPlaquettes& plaquettes) {
  const int n = static_cast<int>(plaquettes.size());
  std::vector<std::set<Q>> valeurs(std::size_t{1} << n);
  for (int i = 0; i < n; ++i) {
    valeurs[std::size_t{1} << i].insert(Q{plaquettes[static_cast<std::size_t>(i)], 1});
  }
  for (unsigned masque = 1; masque < valeurs.size(); ++masque) {
    const unsigned bas = masque & (0u - masque);
    if (masque == bas) {
      continue;
    }
    for (unsigned a = (masque - 1) & masque; a != 0; a = (a - 1) & masque) {
      if ((a & bas) == 0) {
        continue;  // each split once, the part with the lowest tile as a
      }
      for (const Q& x : valeurs[a]) {
        for (const Q& y : valeurs[masque ^ a]) {
          for (const std::optional<Q>& v : Enfants(r, x, y)) {
            if (v) {
              valeurs[masque].insert(*v);
            }
          }
        }
      }
    }
  }
  if (r.toutes) {
    return valeurs.back();
  }
  std::set<Q> toutes;
  for (const std::set<Q>& v : valeurs) {
    toutes.insert(v.begin(), v.end());
  }
  return toutes;
}

}  // namespace independante

TRegles Regles(bool toutes, bool fractions, bool negatives, int nbPlaquettes = MaxPlaquettes) {
  TRegles regles;
  regles.NbPlaquettes = nbPlaquettes;
  regles.Usage = toutes ? TUsagePlaquettes::Toutes : TUsagePlaquettes::AuPlusUneFois;
  regles.Arithmetique = fractions ? TArithmetique::Fractions : TArithmetique::Entiers;
  regles.EtapesNegatives = negatives;
  return regles;
}

TParcoursSousRegles Resolu(const TPlaquettes& plaquettes, std::int64_t cible,
                           const TRegles& regles) {
  TParcoursSousRegles parcours(plaquettes, cible, regles);
  parcours.Resoudre();
  return parcours;
}

std::vector<std::string> Expressions(const TParcoursSousRegles& parcours) {
  std::vector<std::string> expressions;
  for (int i = 0; i < parcours.NbSolutions(); ++i) {
    expressions.push_back(parcours.Solution(i)->Expression());
  }
  return expressions;
}

std::string Texte(const TPlaquettes& plaquettes, std::int64_t cible) {
  std::string texte;
  for (std::int64_t p : plaquettes) {
    texte += std::to_string(p) + " ";
  }
  return texte + "-> " + std::to_string(cible);
}

TEST(ParcoursSousReglesTest, DefaultsAreTheGameWithSixTiles) {
  EXPECT_TRUE(TRegles().ParDefaut());
  EXPECT_TRUE(TRegles().RechercheParDefaut());
  EXPECT_FALSE(Regles(false, false, false, 4).ParDefaut());
  EXPECT_TRUE(Regles(false, false, false, 4).RechercheParDefaut());
  EXPECT_FALSE(Regles(true, false, false).RechercheParDefaut());
  EXPECT_EQ(NbEnfantsDeLaPaire(TRegles()), NbOperations);
  EXPECT_EQ(NbEnfantsDeLaPaire(Regles(false, true, false)), 5);
  EXPECT_EQ(NbEnfantsDeLaPaire(Regles(false, false, true)), 6);
  EXPECT_FALSE(Regles(false, false, false, 0).Valides());
  EXPECT_FALSE(Regles(false, false, false, 7).Valides());
}

// Under the default rules the walk is today's: the solver's states, kept expressions in order and
// their steps, on standard and odd draws.
TEST(ParcoursSousReglesTest, DefaultRulesWalkAsTheSolver) {
  std::mt19937_64 alea(31);
  for (int essai = 0; essai < 120; ++essai) {
    const TTirage tirage = essai % 2 == 0 ? TirageStandard(alea) : TirageInsolite(alea);
    SCOPED_TRACE(Texte(tirage.Plaquettes, tirage.Cible));
    TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
    solveur.Resoudre();
    const TParcoursSousRegles parcours = Resolu(tirage.Plaquettes, tirage.Cible, TRegles());
    ASSERT_EQ(parcours.NbNoeuds(), solveur.NbNoeuds());
    ASSERT_EQ(parcours.NbSolutions(), solveur.NbSolutions());
    if (solveur.NbSolutions() > 0) {
      EXPECT_EQ(parcours.MeilleureValeur(), TRationnel(solveur.MeilleureValeur()));
    }
    const int nb = std::min(solveur.NbSolutions(), 200);
    for (int i = 0; i < nb; ++i) {
      const TArbreSolution& arbre = *solveur.Solution(i);
      ASSERT_EQ(parcours.Solution(i)->Expression(), Expression(arbre)) << i;
      ASSERT_EQ(parcours.Solution(i)->Etapes(), Etapes(arbre)) << i;
    }
  }
}

// The values an odd draw of nb tiles takes: repeated tiles, 0, 1, negatives, values near the
// 64-bit limits, whose fractions overflow.
TPlaquettes PlaquettesInsolites(std::mt19937_64& alea, int nb) {
  TPlaquettes plaquettes;
  for (int i = 0; i < nb; ++i) {
    plaquettes.push_back(ValeurInsolite(alea));
  }
  return plaquettes;
}

void ComparerALaRechercheIndependante(const TPlaquettes& plaquettes, std::int64_t cible,
                                      bool toutes, bool fractions, bool negatives,
                                      bool compterLesEtats) {
  SCOPED_TRACE(Texte(plaquettes, cible));
  const independante::Regles r{toutes, fractions, negatives};
  const TParcoursSousRegles parcours =
      Resolu(plaquettes, cible, Regles(toutes, fractions, negatives));
  std::vector<independante::Q> gardees;
  for (int i = 0; i < parcours.NbSolutions(); ++i) {
    const TRationnel& v = parcours.Solution(i)->Valeur();
    gardees.push_back({v.Numerateur(), v.Denominateur()});
  }
  if (compterLesEtats) {
    const independante::Resultat attendu = independante::Rechercher(r, plaquettes, cible);
    ASSERT_EQ(parcours.NbNoeuds(), attendu.nbNoeuds);
    ASSERT_EQ(gardees, attendu.gardees);
  }
  // The best distance and the kept values again, from the values subset by subset.
  const std::set<independante::Q> candidates = independante::ValeursCandidates(r, plaquettes);
  std::set<independante::Q> plusProches;
  for (const independante::Q& v : candidates) {
    const independante::Distance d = independante::DistanceA(v, cible);
    if (!plusProches.empty() && independante::DistanceA(*plusProches.begin(), cible) < d) {
      continue;
    }
    if (!plusProches.empty() && d < independante::DistanceA(*plusProches.begin(), cible)) {
      plusProches.clear();
    }
    plusProches.insert(v);
  }
  ASSERT_EQ(std::set<independante::Q>(gardees.begin(), gardees.end()), plusProches);
  if (!plusProches.empty()) {
    const independante::Distance d = independante::DistanceA(*plusProches.begin(), cible);
    EXPECT_EQ(parcours.MeilleureDistance().Numerateur(), static_cast<TNaturel128>(d.n));
    EXPECT_EQ(parcours.MeilleureDistance().Denominateur(), static_cast<std::uint64_t>(d.d));
  }
}

// Every combination of the rules, on draws of 3 to 5 tiles counted state by state, and on a few of
// 6 whose values are checked subset by subset.
TEST(ParcoursSousReglesTest, EveryRulesAgreeWithAnIndependentSearch) {
  for (int combinaison = 0; combinaison < 8; ++combinaison) {
    const bool toutes = (combinaison & 1) != 0;
    const bool fractions = (combinaison & 2) != 0;
    const bool negatives = (combinaison & 4) != 0;
    SCOPED_TRACE("every tile " + std::to_string(toutes) + ", fractions " +
                 std::to_string(fractions) + ", negative steps " + std::to_string(negatives));
    std::mt19937_64 alea(3100 + static_cast<unsigned>(combinaison));
    for (int essai = 0; essai < 40; ++essai) {
      const int nb = essai < 24 ? 3 : essai < 36 ? 4 : 5;
      TTirage tirage = TirageStandard(alea);
      if (essai % 2 == 0) {
        tirage.Plaquettes.resize(static_cast<std::size_t>(nb));
        tirage.Cible = essai % 4 == 0 ? 24 : tirage.Cible;
      } else {
        tirage.Plaquettes = PlaquettesInsolites(alea, nb);
        tirage.Cible = ValeurInsolite(alea);
      }
      ComparerALaRechercheIndependante(tirage.Plaquettes, tirage.Cible, toutes, fractions,
                                       negatives, true);
    }
    // Six tiles: the values subset by subset only, the recursion over lists being too slow there.
    const TTirage standard = TirageStandard(alea);
    ComparerALaRechercheIndependante(standard.Plaquettes, standard.Cible, toutes, fractions,
                                     negatives, false);
    const TPlaquettes insolites = PlaquettesInsolites(alea, MaxPlaquettes);
    ComparerALaRechercheIndependante(insolites, ValeurInsolite(alea), toutes, fractions, negatives,
                                     false);
  }
}

// Under any tiles the steps with 0 or 1 are refused where they make no new value, and taken where
// they do: 0 - b under negative steps, 1 / b under fractions. Under every tile all are taken.
TEST(ParcoursSousReglesTest, ZeroAndOneAreRefusedOnlyWhereTheyMakeNoNewValue) {
  struct Cas {
    TPlaquettes plaquettes;
    std::int64_t cible;
    TRegles regles;
    const char* meilleure;
    std::vector<std::string> expressions;
  };
  const Cas cas[] = {
      {{0, 5}, -5, Regles(false, false, true), "-5", {"0 - 5"}},
      {{0, 5}, -5, Regles(false, false, false), "0", {"0"}},
      {{1, 3}, 0, Regles(false, true, false), "1/3", {"1 / 3"}},
      {{1, 3}, 0, Regles(false, false, false), "1", {"1"}},
      {{7, 1}, 7, Regles(false, true, true), "7", {"7"}},
      {{7, 1}, 7, Regles(true, false, false), "7", {"7 * 1", "7 / 1"}},
      {{7, 0}, 0, Regles(true, true, false), "0", {"7 * 0", "0 / 7"}},
      {{7, 0}, 7, Regles(true, false, true), "7", {"7 + 0", "7 - 0"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(Texte(c.plaquettes, c.cible));
    const TParcoursSousRegles parcours = Resolu(c.plaquettes, c.cible, c.regles);
    EXPECT_EQ(parcours.MeilleureValeur().Texte(), c.meilleure);
    EXPECT_EQ(Expressions(parcours), c.expressions);
  }
}

bool Fait(const TPlaquettes& plaquettes, std::int64_t cible, const TRegles& regles) {
  const TParcoursSousRegles parcours = Resolu(plaquettes, cible, regles);
  return parcours.NbSolutions() > 0 && parcours.MeilleureDistance().EstNulle();
}

// The hands of four values from 1 to plusGrande (multisets) that make 24 under the rules.
int MainsQuiFont24(int plusGrande, const TRegles& regles) {
  int nb = 0;
  for (int a = 1; a <= plusGrande; ++a) {
    for (int b = a; b <= plusGrande; ++b) {
      for (int c = b; c <= plusGrande; ++c) {
        for (int d = c; d <= plusGrande; ++d) {
          nb += Fait({a, b, c, d}, 24, regles) ? 1 : 0;
        }
      }
    }
  }
  return nb;
}

// The 24 game's figures: of the 715 hands of 1 to 10, 566 make 24 with fractions (the known
// figure) and 556 with whole numbers; of the 1,820 hands of 1 to 13, 1,362 and 1,346. Negative
// steps add no hand under either.
TEST(ParcoursSousReglesTest, TwentyFourGameFigures) {
  struct Cas {
    int plusGrande;
    bool fractions;
    bool negatives;
    int attendu;
  };
  const Cas cas[] = {
      {10, true, false, 566},   {10, true, true, 566},   {10, false, false, 556},
      {10, false, true, 556},   {13, true, false, 1362}, {13, true, true, 1362},
      {13, false, false, 1346}, {13, false, true, 1346},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(MainsQuiFont24(c.plusGrande, Regles(true, c.fractions, c.negatives, 4)), c.attendu)
        << "1 to " << c.plusGrande << ", fractions " << c.fractions << ", negative steps "
        << c.negatives;
  }
}

TEST(ParcoursSousReglesTest, SomeHandsNeedFractions) {
  for (const TPlaquettes& main : {TPlaquettes{1, 3, 4, 6}, {3, 3, 8, 8}, {1, 5, 5, 5}}) {
    SCOPED_TRACE(Texte(main, 24));
    EXPECT_TRUE(Fait(main, 24, Regles(true, true, false, 4)));
    EXPECT_FALSE(Fait(main, 24, Regles(true, false, false, 4)));
    EXPECT_FALSE(Fait(main, 24, Regles(true, false, true, 4)));
  }
  const TParcoursSousRegles parcours = Resolu({3, 3, 8, 8}, 24, Regles(true, true, false, 4));
  // One expression, from either 3 and either 8.
  EXPECT_EQ(Expressions(parcours), std::vector<std::string>(4, "8 / (3 - 8 / 3)"));
  EXPECT_EQ(parcours.Solution(0)->Etapes(),
            (std::vector<std::string>{"8 / 3 = 8/3", "3 - 8/3 = 1/3", "8 / 1/3 = 24"}));
}

// Under negative steps a - b is taken whichever is larger, as the training sets' checkers read
// (2 - 9) * (5 - 10); without them only (9 - 2) * (10 - 5) makes it.
TEST(ParcoursSousReglesTest, NegativeStepsTakeEitherDifference) {
  const auto expressions = [](bool negatives) {
    return Expressions(Resolu({2, 9, 5, 10}, 35, Regles(true, false, negatives, 4)));
  };
  const std::vector<std::string> avec = expressions(true);
  const std::vector<std::string> sans = expressions(false);
  EXPECT_NE(std::find(avec.begin(), avec.end(), "(2 - 9) * (5 - 10)"), avec.end());
  EXPECT_EQ(std::find(sans.begin(), sans.end(), "(2 - 9) * (5 - 10)"), sans.end());
  EXPECT_NE(std::find(sans.begin(), sans.end(), "(9 - 2) * (10 - 5)"), sans.end());
}

}  // namespace
}  // namespace torvanel
