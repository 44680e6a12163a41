#include "search/ORecensementSousRegles.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace torvanel {

namespace {

constexpr std::int64_t Binomial(int n, int k) {
  std::int64_t c = 1;
  for (int i = 1; i <= k; ++i) {
    c = c * (n - k + i) / i;
  }
  return c;
}

constexpr std::int64_t Factorielle(int n) {
  return n <= 1 ? 1 : n * Factorielle(n - 1);
}

int Taille(unsigned groupe) {
  return std::popcount(groupe);
}

// The groups listed: up to four tiles, whose values are at most a few thousand.
constexpr int MaxListe = 4;

// The walk's rank of the pair (i, j), i < j, among the pairs of n numbers.
int RangDeLaPaire(int i, int j, int n) {
  int rang = 0;
  for (int k = 0; k < i; ++k) {
    rang += n - 1 - k;
  }
  return rang + j - i - 1;
}

// The rules a census answers for, known when compiled, and their children.
template <bool Negatives>
constexpr TRegles ReglesDuRecensement{MaxPlaquettes, TUsagePlaquettes::Toutes,
                                      TArithmetique::Fractions, Negatives};
template <bool Negatives>
constexpr auto VariantesDuRecensement = [] {
  std::array<TVariante, NbEnfantsDeLaPaire(ReglesDuRecensement<Negatives>)> variantes{};
  std::size_t k = 0;
  PourChaqueVariante(ReglesDuRecensement<Negatives>, [&](TVariante v) { variantes[k++] = v; });
  return variantes;
}();

// A child's value as its cross products give it, n / d with d > 0, not reduced: every tile is
// used, so a division by 0 is the one refusal, and within the census's bound (SAppliqueA) no term
// leaves 62 bits, so that it compares with any value of 64 bits in 128 without finding a common
// factor.
struct TNonReduite {
  TEntier128 N;
  TEntier128 D;
};

std::optional<TNonReduite> EnfantNonReduit(TVariante variante, const TRationnel& a,
                                           const TRationnel& b) {
  const bool inversee = EstInversee(variante, a, b);
  const TRationnel& x = inversee ? b : a;
  const TRationnel& y = inversee ? a : b;
  const TEntier128 xn = x.Numerateur();
  const TEntier128 xd = x.Denominateur();
  const TEntier128 yn = y.Numerateur();
  const TEntier128 yd = y.Denominateur();
  switch (variante.Operation) {
    case opAddition:
      return TNonReduite{xn * yd + yn * xd, xd * yd};
    case opSoustraction:
      return TNonReduite{xn * yd - yn * xd, xd * yd};
    case opMultiplication:
      return TNonReduite{xn * yn, xd * yd};
    default:
      if (yn == 0) {
        return std::nullopt;
      }
      return yn < 0 ? TNonReduite{-xn * yd, -xd * yn} : TNonReduite{xn * yd, xd * yn};
  }
}

// Whether n / d, d > 0, whose terms are below 2^62, is below r, equal to it or above.
std::strong_ordering Comparer(const TNonReduite& v, const TRationnel& r) {
  return v.N * r.Denominateur() <=> TEntier128{r.Numerateur()} * v.D;
}

}  // namespace

// The values of a group with the ways of making each: a list in the order found, and an open
// hash of their places.
class TRecensementSousRegles::TTable {
 public:
  struct TEntree {
    TRationnel Valeur;
    std::int64_t Facons;
  };

  explicit TTable(std::size_t capacite) {
    std::size_t cases = 16;
    while (cases < 2 * capacite) {
      cases *= 2;
    }
    FCases.assign(cases, 0);
    FEntrees.reserve(capacite);
  }

  void Ajouter(const TRationnel& valeur, std::int64_t facons) {
    std::int32_t& place = Case(valeur);
    if (place == 0) {
      FEntrees.push_back({valeur, facons});
      place = static_cast<std::int32_t>(FEntrees.size());
    } else {
      FEntrees[static_cast<std::size_t>(place - 1)].Facons += facons;
    }
  }

  std::int64_t Facons(const TRationnel& valeur) const {
    const std::int32_t place = const_cast<TTable*>(this)->Case(valeur);
    return place == 0 ? 0 : FEntrees[static_cast<std::size_t>(place - 1)].Facons;
  }

  const std::vector<TEntree>& Entrees() const { return FEntrees; }

 private:
  std::int32_t& Case(const TRationnel& valeur) {
    std::uint64_t h = static_cast<std::uint64_t>(valeur.Numerateur()) * 0x9E3779B97F4A7C15ULL ^
                      static_cast<std::uint64_t>(valeur.Denominateur()) * 0xC2B2AE3D27D4EB4FULL;
    h ^= h >> 29;
    const std::size_t masque = FCases.size() - 1;
    for (std::size_t i = static_cast<std::size_t>(h) & masque;; i = (i + 1) & masque) {
      std::int32_t& place = FCases[i];
      if (place == 0 || FEntrees[static_cast<std::size_t>(place - 1)].Valeur == valeur) {
        return place;
      }
    }
  }

  std::vector<TEntree> FEntrees;
  std::vector<std::int32_t> FCases;
};

// The last step of a tree: the groups it joins (the first holds the lower tile), its child and
// the values of its operands.
struct TRecensementSousRegles::TNoeud {
  unsigned Premier;
  unsigned Second;
  int Variante;
  TRationnel A;
  TRationnel B;
};

// A kept expression: its place in the walk's order (the ranks of its steps among their
// siblings, the first the most significant) and its steps, each its operation and operands'
// origins as the walk's paths write them.
struct TRecensementSousRegles::TGardee {
  std::uint64_t Cle;
  std::array<std::uint32_t, MaxPlaquettes - 1> Chemin;
};

bool TRecensementSousRegles::SAppliqueA(const TPlaquettes& plaquettes, std::int64_t cible,
                                        const TRegles& regles) {
  if (regles.Usage != TUsagePlaquettes::Toutes || regles.Arithmetique != TArithmetique::Fractions ||
      plaquettes.size() < 5 || plaquettes.size() > MaxPlaquettes || cible == 0) {
    return false;
  }
  // Each step at most doubles the largest term times the other's (a sum's cross products): below
  // 2^62 for the whole draw, no term of any state leaves 64 bits, and a division by 0 is the one
  // refusal.
  TNaturel128 borne = TNaturel128{1} << (plaquettes.size() - 1);
  for (const std::int64_t p : plaquettes) {
    const TNaturel128 m = p == 0  ? 1
                          : p < 0 ? TNaturel128(0) - static_cast<TNaturel128>(p)
                                  : static_cast<TNaturel128>(p);
    if (m > (TNaturel128{1} << 62)) {
      return false;
    }
    borne *= m;
    if (borne > (TNaturel128{1} << 62)) {
      return false;
    }
  }
  return true;
}

TRecensementSousRegles::~TRecensementSousRegles() = default;

TRecensementSousRegles::TRecensementSousRegles(const TPlaquettes& plaquettes, std::int64_t cible,
                                               const TRegles& regles)
    : FPlaquettes(plaquettes),
      FCible(cible),
      FValeurCible(cible),
      FRegles(regles),
      FNb(static_cast<int>(plaquettes.size())) {
  assert(SAppliqueA(plaquettes, cible, regles));
  PourChaqueVariante(FRegles, [&](TVariante v) { FVariantes.push_back(v); });
  const auto nbVariantes = static_cast<std::int64_t>(FVariantes.size());
  const unsigned tous = (1U << FNb) - 1;
  // The listed groups, smallest first, each from its splits.
  for (int taille = 1; taille <= MaxListe; ++taille) {
    for (unsigned groupe = 1; groupe <= tous; ++groupe) {
      if (Taille(groupe) == taille) {
        ListerLeGroupe(groupe);
      }
    }
  }
  // The larger groups' accepted paths: every child of two accepted paths but a division by 0.
  for (unsigned groupe = 1; groupe <= tous; ++groupe) {
    if (Taille(groupe) > MaxListe) {
      FAcceptes[groupe] = Acceptes(groupe);
    }
  }
  FNbOffres = FAcceptes[tous];
  // Every state with two numbers or more, a partition of the tiles into groups each made by an
  // accepted path, interleaved, counts its children.
  FNbNoeuds = 1;
  std::array<unsigned, MaxPlaquettes> blocs{};
  const std::function<void(int, int)> partitions = [&](int plaquette, int nbBlocs) {
    if (plaquette == FNb) {
      if (nbBlocs < 2) {
        return;
      }
      std::int64_t etats = 1;
      int etapes = 0;
      std::int64_t diviseur = 1;
      for (int b = 0; b < nbBlocs; ++b) {
        etats *= FAcceptes[blocs[static_cast<std::size_t>(b)]];
        const int m = Taille(blocs[static_cast<std::size_t>(b)]) - 1;
        etapes += m;
        diviseur *= Factorielle(m);
      }
      etats *= Factorielle(etapes) / diviseur;
      FNbNoeuds += etats * (nbBlocs * (nbBlocs - 1) / 2) * nbVariantes;
      return;
    }
    for (int b = 0; b <= nbBlocs; ++b) {
      blocs[static_cast<std::size_t>(b)] |= 1U << plaquette;
      partitions(plaquette + 1, std::max(nbBlocs, b + 1));
      blocs[static_cast<std::size_t>(b)] &= ~(1U << plaquette);
    }
  };
  partitions(0, 0);
  FNbGardees = Facons(tous, FCible);
  if (FNbGardees > 0) {
    FGardeesValeurs = {FCible};
    FMeilleureValeur = FCible;
    return;
  }
  // Not reached: the nearest values on either side, from every split of the draw.
  const TVoisins voisins = Voisins(tous, FCible);
  std::optional<TDistanceExacte> meilleure;
  for (const std::optional<TRationnel>& v : {voisins.Dessous, voisins.Dessus}) {
    if (!v) {
      continue;
    }
    const TDistanceExacte distance(*v, FValeurCible);
    if (!meilleure || distance < *meilleure) {
      meilleure = distance;
      FGardeesValeurs.clear();
    }
    if (distance == *meilleure &&
        std::find(FGardeesValeurs.begin(), FGardeesValeurs.end(), *v) == FGardeesValeurs.end()) {
      FGardeesValeurs.push_back(*v);
    }
  }
  for (const TRationnel& v : FGardeesValeurs) {
    if (v == 0 && FNb > MaxListe + 1) {
      FNbGardees = 0;  // 0 * y for any y of a group of five, which is not listed: the walk answers
      return;
    }
    FNbGardees += Facons(tous, v);
  }
  if (FGardeesValeurs.size() == 1) {
    FMeilleureValeur = FGardeesValeurs.front();
  } else if (FGardeesValeurs.size() == 2) {
    ListerLesGardees();  // which of the two the walk keeps first
    std::vector<TTermeRationnel> prefixe;
    EcrirePrefixe(0, prefixe);
    FMeilleureValeur = prefixe.front().Valeur;
  }
}

void TRecensementSousRegles::ListerLeGroupe(unsigned groupe) {
  const int taille = Taille(groupe);
  if (taille == 1) {
    FTables[groupe] = std::make_unique<TTable>(1);
    FTables[groupe]->Ajouter(FPlaquettes[static_cast<std::size_t>(std::countr_zero(groupe))], 1);
    FAcceptes[groupe] = 1;
    return;
  }
  const unsigned bas = groupe & (0U - groupe);
  std::size_t capacite = 0;
  for (unsigned s = (groupe - 1) & groupe; s != 0; s = (s - 1) & groupe) {
    if ((s & bas) != 0) {
      capacite +=
          FTables[s]->Entrees().size() * FTables[groupe ^ s]->Entrees().size() * FVariantes.size();
    }
  }
  auto table = std::make_unique<TTable>(capacite);
  for (unsigned s = (groupe - 1) & groupe; s != 0; s = (s - 1) & groupe) {
    if ((s & bas) == 0) {
      continue;
    }
    const std::int64_t entrelacements = Binomial(taille - 2, Taille(s) - 1);
    // The rules known when compiled, so that the children's tests of them fold away: most of a
    // census's time is here.
    const auto combiner = [&](auto negatives) {
      constexpr bool Negatives = decltype(negatives)::value;
      constexpr TRegles R = ReglesDuRecensement<Negatives>;
      for (const TTable::TEntree& a : FTables[s]->Entrees()) {
        for (const TTable::TEntree& b : FTables[groupe ^ s]->Entrees()) {
          const std::int64_t facons = a.Facons * b.Facons * entrelacements;
          for (const TVariante v : VariantesDuRecensement<Negatives>) {
            const std::optional<TCombinaisonSousRegles> r =
                CombinaisonSousRegles(R, v, a.Valeur, b.Valeur);
            if (r) {
              table->Ajouter(r->Valeur, facons);
            }
          }
        }
      }
    };
    if (FRegles.EtapesNegatives) {
      combiner(std::true_type());
    } else {
      combiner(std::false_type());
    }
  }
  std::int64_t acceptes = 0;
  for (const TTable::TEntree& e : table->Entrees()) {
    acceptes += e.Facons;
  }
  FAcceptes[groupe] = acceptes;
  FTables[groupe] = std::move(table);
}

const std::vector<TRationnel>& TRecensementSousRegles::Triees(unsigned groupe) const {
  std::vector<TRationnel>& triees = FTriees[groupe];
  if (triees.empty()) {
    for (const TTable::TEntree& e : FTables[groupe]->Entrees()) {
      triees.push_back(e.Valeur);
    }
    std::sort(triees.begin(), triees.end());
  }
  return triees;
}

void TRecensementSousRegles::TVoisins::Noter(const TRationnel& valeur, const TRationnel& w) {
  if (valeur <= w && (!Dessous || valeur > *Dessous)) {
    Dessous = valeur;
  }
  if (valeur >= w && (!Dessus || valeur < *Dessus)) {
    Dessus = valeur;
  }
}

void TRecensementSousRegles::TVoisins::Noter(TEntier128 n, TEntier128 d, const TRationnel& w) {
  const TNonReduite v{n, d};
  const std::strong_ordering avecW = Comparer(v, w);
  const bool dessous = avecW <= 0 && (!Dessous || Comparer(v, *Dessous) > 0);
  const bool dessus = avecW >= 0 && (!Dessus || Comparer(v, *Dessus) < 0);
  if (dessous || dessus) {
    if (const std::optional<TRationnel> valeur = TRationnel::Fraction(n, d)) {
      if (dessous) {
        Dessous = valeur;
      }
      if (dessus) {
        Dessus = valeur;
      }
    }
  }
}

// The values the child makes of the known one x and each of the other part's, nearest to w on
// either side. The child is monotonic in the other operand on each stretch (the whole line; on
// either side of x for the larger minus the smaller; on either side of 0 for x / y), so the
// nearest are the images of the other part's values either side of where the child makes w
// exactly, of those either side of x when the stretches meet there, and of its least and
// greatest when a stretch never reaches w (x / y). `pres(y, f)` hands f the other part's values
// nearest y on either side, `bornes(f)` its least and greatest.
template <typename Pres, typename Bornes>
void TRecensementSousRegles::Approcher(const TRationnel& x, bool connuPremier, TVariante variante,
                                       const TRationnel& w, TVoisins& voisins, Pres&& pres,
                                       Bornes&& bornes) const {
  const auto noter = [&](const TRationnel& y) {
    const std::optional<TNonReduite> v =
        EnfantNonReduit(variante, connuPremier ? x : y, connuPremier ? y : x);
    if (v) {
      voisins.Noter(v->N, v->D, w);
    }
  };
  // Where the child makes w: when it does not fit, every value lies on one side.
  const auto autour = [&](const std::optional<TRationnel>& y) {
    if (y) {
      pres(*y, noter);
    } else {
      bornes(noter);
    }
  };
  const bool xAGauche = (variante.Sens == TSens::Direct) == connuPremier;
  switch (variante.Operation) {
    case opAddition:
      return autour(Difference(w, x));
    case opSoustraction:
      if (variante.Sens == TSens::LePlusGrandDabord) {
        if (w >= 0) {
          autour(Difference(x, w));
          autour(Somme(x, w));
        }
        return pres(x, noter);
      }
      return autour(xAGauche ? Difference(x, w) : Somme(x, w));
    case opMultiplication:
      return x == 0 ? bornes(noter) : autour(Quotient(w, x));
    default:
      if (xAGauche) {  // x / y
        if (x != 0 && w != 0) {
          autour(Quotient(x, w));
        }
        return bornes(noter);
      }
      if (x != 0) {
        autour(Produit(w, x));  // y / x
      }
      return;
  }
}

// The least and greatest values of a group that is not listed, from its splits' listed parts.
const std::array<TRationnel, 2>& TRecensementSousRegles::Extremes(unsigned groupe) const {
  std::optional<std::array<TRationnel, 2>>& extremes = FExtremes[groupe];
  if (!extremes) {
    std::optional<TRationnel> min;
    std::optional<TRationnel> max;
    const unsigned bas = groupe & (0U - groupe);
    for (unsigned s = (groupe - 1) & groupe; s != 0; s = (s - 1) & groupe) {
      if ((s & bas) == 0) {
        continue;
      }
      const unsigned t = groupe ^ s;
      const bool connuPremier = Taille(s) <= Taille(t);
      const std::vector<TRationnel>& ys = Triees(connuPremier ? t : s);
      for (const TTable::TEntree& x : FTables[connuPremier ? s : t]->Entrees()) {
        for (const TVariante variante : FVariantes) {
          // On each stretch the child is monotonic: its ends, and where the stretches meet.
          const auto noter = [&](const TRationnel& y) {
            const std::optional<TNonReduite> v =
                EnfantNonReduit(variante, connuPremier ? x.Valeur : y, connuPremier ? y : x.Valeur);
            if (!v) {
              return;
            }
            const bool moindre = !min || Comparer(*v, *min) < 0;
            const bool plusGrand = !max || Comparer(*v, *max) > 0;
            if (moindre || plusGrand) {
              if (const std::optional<TRationnel> valeur = TRationnel::Fraction(v->N, v->D)) {
                if (moindre) {
                  min = valeur;
                }
                if (plusGrand) {
                  max = valeur;
                }
              }
            }
          };
          noter(ys.front());
          noter(ys.back());
          for (const TRationnel& borne : {x.Valeur, TRationnel(0)}) {
            const auto p = std::lower_bound(ys.begin(), ys.end(), borne);
            if (p != ys.end()) {
              noter(*p);
            }
            if (p != ys.begin()) {
              noter(*(p - 1));
            }
            const auto q = std::upper_bound(ys.begin(), ys.end(), borne);
            if (q != ys.end()) {
              noter(*q);
            }
          }
        }
      }
    }
    assert(min && max);
    extremes = std::array<TRationnel, 2>{*min, *max};
  }
  return *extremes;
}

// The values of the group nearest to w on either side, from its splits: a listed part by halving
// its sorted values, a part of five by its own splits in turn.
TRecensementSousRegles::TVoisins TRecensementSousRegles::Voisins(unsigned groupe,
                                                                 const TRationnel& w) const {
  TVoisins voisins;
  const unsigned bas = groupe & (0U - groupe);
  for (unsigned s = (groupe - 1) & groupe; s != 0; s = (s - 1) & groupe) {
    if ((s & bas) == 0) {
      continue;
    }
    const unsigned t = groupe ^ s;
    const bool connuPremier = Taille(s) <= Taille(t);
    const unsigned inconnu = connuPremier ? t : s;
    const bool liste = FTables[inconnu] != nullptr;
    if (!liste && FAcceptes[inconnu] == 0) {
      continue;
    }
    for (const TTable::TEntree& x : FTables[connuPremier ? s : t]->Entrees()) {
      for (const TVariante variante : FVariantes) {
        if (liste) {
          const std::vector<TRationnel>& ys = Triees(inconnu);
          Approcher(
              x.Valeur, connuPremier, variante, w, voisins,
              [&](const TRationnel& y, const auto& f) {
                const auto p = std::lower_bound(ys.begin(), ys.end(), y);
                if (p != ys.end()) {
                  f(*p);
                }
                if (p != ys.begin()) {
                  f(*(p - 1));
                }
              },
              [&](const auto& f) {
                f(ys.front());
                f(ys.back());
              });
        } else {
          Approcher(
              x.Valeur, connuPremier, variante, w, voisins,
              [&](const TRationnel& y, const auto& f) {
                const TVoisins v = Voisins(inconnu, y);
                if (v.Dessous) {
                  f(*v.Dessous);
                }
                if (v.Dessus) {
                  f(*v.Dessus);
                }
              },
              [&](const auto& f) {
                const std::array<TRationnel, 2>& e = Extremes(inconnu);
                f(e[0]);
                f(e[1]);
              });
        }
      }
    }
  }
  return voisins;
}

std::int64_t TRecensementSousRegles::Acceptes(unsigned groupe) const {
  const auto nbVariantes = static_cast<std::int64_t>(FVariantes.size());
  const unsigned bas = groupe & (0U - groupe);
  std::int64_t acceptes = 0;
  for (unsigned s = (groupe - 1) & groupe; s != 0; s = (s - 1) & groupe) {
    if ((s & bas) == 0) {
      continue;
    }
    const unsigned t = groupe ^ s;
    // A division by 0: the first part's 0 under the second (b / a), the second's under the first.
    const std::int64_t paires = nbVariantes * FAcceptes[s] * FAcceptes[t] -
                                FAcceptes[s] * Facons(t, 0) - Facons(s, 0) * FAcceptes[t];
    acceptes += paires * Binomial(Taille(groupe) - 2, Taille(s) - 1);
  }
  return acceptes;
}

std::int64_t TRecensementSousRegles::Facons(unsigned groupe, const TRationnel& valeur) const {
  if (FTables[groupe]) {
    return FTables[groupe]->Facons(valeur);
  }
  std::int64_t facons = 0;
  PourChaqueDecomposition(
      groupe, valeur,
      [&](unsigned s, unsigned, int, const TRationnel&, const TRationnel&, std::int64_t fa,
          std::int64_t fb) { facons += fa * fb * Binomial(Taille(groupe) - 2, Taille(s) - 1); });
  return facons;
}

// Calls f(first part, second part, child, a, b, ways of a, ways of b) for each last step that
// makes the group into the value: for each split, each value of the smaller part and each
// child, the values of the other part that the child makes into it (one or two, or all of them
// when the known one is 0 and so is the value).
template <typename F>
void TRecensementSousRegles::PourChaqueDecomposition(unsigned groupe, const TRationnel& valeur,
                                                     F&& f) const {
  const unsigned bas = groupe & (0U - groupe);
  const TRationnel& v = valeur;
  for (unsigned s = (groupe - 1) & groupe; s != 0; s = (s - 1) & groupe) {
    if ((s & bas) == 0) {
      continue;
    }
    const unsigned t = groupe ^ s;
    const bool connuPremier = Taille(s) <= Taille(t);
    const unsigned connu = connuPremier ? s : t;
    const unsigned inconnu = connuPremier ? t : s;
    assert(FTables[connu]);
    for (const TTable::TEntree& x : FTables[connu]->Entrees()) {
      for (int k = 0; k < static_cast<int>(FVariantes.size()); ++k) {
        const TVariante variante = FVariantes[static_cast<std::size_t>(k)];
        const auto essayer = [&](const TRationnel& y, std::int64_t fy) {
          const TRationnel& a = connuPremier ? x.Valeur : y;
          const TRationnel& b = connuPremier ? y : x.Valeur;
          const std::optional<TCombinaisonSousRegles> r =
              CombinaisonSousRegles(FRegles, variante, a, b);
          if (r && r->Valeur == v) {
            f(s, t, k, a, b, connuPremier ? x.Facons : fy, connuPremier ? fy : x.Facons);
          }
        };
        const auto candidat = [&](const std::optional<TRationnel>& y) {
          if (y) {
            const std::int64_t fy = Facons(inconnu, *y);
            if (fy > 0) {
              essayer(*y, fy);
            }
          }
        };
        const auto tous = [&]() {
          assert(FTables[inconnu]);  // only the value 0 of a group of six asks it: excluded
          if (FTables[inconnu]) {
            for (const TTable::TEntree& y : FTables[inconnu]->Entrees()) {
              essayer(y.Valeur, y.Facons);
            }
          }
        };
        const TRationnel& c = x.Valeur;
        const bool nul = c == 0;
        switch (variante.Operation) {
          case opAddition:
            candidat(Difference(v, c));
            break;
          case opSoustraction:
            if (variante.Sens == TSens::LePlusGrandDabord) {
              const std::optional<TRationnel> y1 = Difference(c, v);
              const std::optional<TRationnel> y2 = Somme(c, v);
              candidat(y1);
              if (y2 != y1) {
                candidat(y2);
              }
            } else if ((variante.Sens == TSens::Direct) == connuPremier) {
              candidat(Difference(c, v));  // c - y = v
            } else {
              candidat(Somme(c, v));  // y - c = v
            }
            break;
          case opMultiplication:
            if (nul) {
              if (v == 0) {
                tous();
              }
            } else {
              candidat(Quotient(v, c));
            }
            break;
          default:
            assert(variante.Sens != TSens::LePlusGrandDabord);
            if ((variante.Sens == TSens::Direct) == connuPremier) {
              // c / y = v
              if (nul) {
                if (v == 0) {
                  tous();
                }
              } else if (v != 0) {
                candidat(Quotient(c, v));
              }
            } else if (!nul) {
              candidat(Produit(v, c));  // y / c = v
            }
            break;
        }
      }
    }
  }
}

void TRecensementSousRegles::ListerLesGardees() const {
  const unsigned tous = (1U << FNb) - 1;
  const int nbEtapes = FNb - 1;
  const auto nbVariantes = static_cast<int>(FVariantes.size());
  FGardees.reserve(static_cast<std::size_t>(FNbGardees));
  std::vector<TNoeud> noeuds;
  // Each order of the tree's steps that the walk takes: a step whose parts are both made, the
  // pair's places those of its parts among the numbers, in the order of their lowest tile.
  std::array<unsigned, MaxPlaquettes> groupes{};
  std::array<int, MaxPlaquettes> origines{};
  std::array<bool, MaxPlaquettes - 1> faits{};
  TGardee gardee{};
  const std::function<void(int, int)> ordonner = [&](int profondeur, int nbNombres) {
    if (profondeur == nbEtapes) {
      FGardees.push_back(gardee);
      return;
    }
    const std::uint64_t cle = gardee.Cle;
    for (std::size_t n = 0; n < noeuds.size(); ++n) {
      if (faits[n]) {
        continue;
      }
      const TNoeud& noeud = noeuds[n];
      int i = -1;
      int j = -1;
      for (int k = 0; k < nbNombres; ++k) {
        if (groupes[static_cast<std::size_t>(k)] == noeud.Premier) {
          i = k;
        } else if (groupes[static_cast<std::size_t>(k)] == noeud.Second) {
          j = k;
        }
      }
      if (i < 0 || j < 0) {
        continue;
      }
      assert(i < j);
      const TVariante variante = FVariantes[static_cast<std::size_t>(noeud.Variante)];
      const bool inversee = EstInversee(variante, noeud.A, noeud.B);
      const int gauche = origines[static_cast<std::size_t>(inversee ? j : i)];
      const int droite = origines[static_cast<std::size_t>(inversee ? i : j)];
      gardee.Chemin[static_cast<std::size_t>(profondeur)] =
          static_cast<std::uint32_t>(variante.Operation) | static_cast<std::uint32_t>(gauche) << 8 |
          static_cast<std::uint32_t>(droite) << 16;
      gardee.Cle = cle * 128 + static_cast<std::uint64_t>(
                                   RangDeLaPaire(i, j, nbNombres) * nbVariantes + noeud.Variante);
      const std::array<unsigned, MaxPlaquettes> groupesAvant = groupes;
      const std::array<int, MaxPlaquettes> originesAvant = origines;
      groupes[static_cast<std::size_t>(i)] = noeud.Premier | noeud.Second;
      origines[static_cast<std::size_t>(i)] = MaxPlaquettes + profondeur;
      for (int k = j; k + 1 < nbNombres; ++k) {
        groupes[static_cast<std::size_t>(k)] = groupes[static_cast<std::size_t>(k + 1)];
        origines[static_cast<std::size_t>(k)] = origines[static_cast<std::size_t>(k + 1)];
      }
      faits[n] = true;
      ordonner(profondeur + 1, nbNombres - 1);
      faits[n] = false;
      groupes = groupesAvant;
      origines = originesAvant;
    }
    gardee.Cle = cle;
  };
  // Every tree that makes the group into the value, each step's parts in turn.
  const std::function<void(unsigned, const TRationnel&, const std::function<void()>&)> arbres =
      [&](unsigned groupe, const TRationnel& valeur, const std::function<void()>& suite) {
        if (Taille(groupe) == 1) {
          suite();
          return;
        }
        PourChaqueDecomposition(groupe, valeur,
                                [&](unsigned s, unsigned t, int k, const TRationnel& a,
                                    const TRationnel& b, std::int64_t, std::int64_t) {
                                  noeuds.push_back({s, t, k, a, b});
                                  arbres(s, a, [&] { arbres(t, b, suite); });
                                  noeuds.pop_back();
                                });
      };
  for (const TRationnel& valeur : FGardeesValeurs) {
    arbres(tous, valeur, [&] {
      for (int k = 0; k < FNb; ++k) {
        groupes[static_cast<std::size_t>(k)] = 1U << k;
        origines[static_cast<std::size_t>(k)] = k;
      }
      faits = {};
      gardee.Cle = 0;
      ordonner(0, FNb);
    });
  }
  assert(FGardees.size() == static_cast<std::size_t>(FNbGardees));
  std::sort(FGardees.begin(), FGardees.end(),
            [](const TGardee& x, const TGardee& y) { return x.Cle < y.Cle; });
}

void TRecensementSousRegles::EcrirePrefixe(int i, std::vector<TTermeRationnel>& prefixe) const {
  if (FGardees.empty()) {
    ListerLesGardees();
  }
  prefixe.clear();
  const TGardee& gardee = FGardees[static_cast<std::size_t>(i)];
  const std::function<TRationnel(int)> ecrire = [&](int origine) -> TRationnel {
    if (origine < MaxPlaquettes) {
      const TRationnel tuile = FPlaquettes[static_cast<std::size_t>(origine)];
      prefixe.push_back({opAucune, tuile});
      return tuile;
    }
    const std::uint32_t pas = gardee.Chemin[static_cast<std::size_t>(origine - MaxPlaquettes)];
    const auto operation = static_cast<TOperation>(pas & 0xff);
    const std::size_t position = prefixe.size();
    prefixe.push_back({operation, 0});
    const TRationnel x = ecrire(static_cast<int>(pas >> 8 & 0xff));
    const TRationnel y = ecrire(static_cast<int>(pas >> 16));
    const std::optional<TRationnel> valeur = Operer(operation, x, y);
    assert(valeur);
    prefixe[position].Valeur = *valeur;
    return *valeur;
  };
  ecrire(MaxPlaquettes + FNb - 2);
}

std::vector<TRationnel> TRecensementSousRegles::ValeursGardees() const {
  std::vector<TRationnel> valeurs = FGardeesValeurs;
  std::sort(valeurs.begin(), valeurs.end());
  return valeurs;
}

}  // namespace torvanel
