#include "search/OTableDesValeurs.h"

#include <algorithm>
#include <cassert>

#include "search/UOperations.h"
#include "search/UOrdreDesEnfants.h"

namespace torvanel {

// The lists of a walk's depths, named outside this file only as the memory a caller lends.
namespace detail {

// A list of numbers of one depth, as the walk holds it.
struct TEtat {
  std::array<std::int64_t, MaxPlaquettes> Nombres{};
  std::array<std::int8_t, MaxPlaquettes> Etapes{};  // zeros unless ParEtapes
  std::int64_t Nombre = 0;                          // the states of the walk that have them
  TPosition Premiere = 0;                           // the place of the first
};

// The lists of one depth, each once: open addressing over indices into Etats, at most half
// full.
struct TNiveau {
  // Empty until the first Vider: a thread's levels are made on its first use, where a failed
  // allocation could not be caught, so they take their memory only when the walk starts.
  std::vector<TEtat> Etats;
  std::vector<std::int32_t> Index;

  // The first m numbers and steps alike: a loop the compiler keeps inline, where comparing the
  // whole arrays calls memcmp for bytes that are all zeros past m.
  static bool Memes(const TEtat& a, const TEtat& b, int m) {
    for (int k = 0; k < m; ++k) {
      if (a.Nombres[static_cast<std::size_t>(k)] != b.Nombres[static_cast<std::size_t>(k)] ||
          a.Etapes[static_cast<std::size_t>(k)] != b.Etapes[static_cast<std::size_t>(k)]) {
        return false;
      }
    }
    return true;
  }
  static std::size_t Hacher(const TEtat& etat, int m) {
    std::uint64_t h = 0;
    for (int k = 0; k < m; ++k) {
      h = (h ^ static_cast<std::uint64_t>(etat.Nombres[static_cast<std::size_t>(k)])) *
              0x9E3779B97F4A7C15u +
          static_cast<std::uint64_t>(etat.Etapes[static_cast<std::size_t>(k)]);
    }
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
  void Ajouter(const TEtat& etat, int m, std::int64_t nombre, TPosition place) {
    if (2 * (Etats.size() + 1) > Index.size()) {
      Agrandir(m);
    }
    const std::size_t masque = Index.size() - 1;
    for (std::size_t c = Hacher(etat, m) & masque;; c = (c + 1) & masque) {
      const std::int32_t e = Index[c];
      if (e < 0) {
        Index[c] = static_cast<std::int32_t>(Etats.size());
        Etats.push_back(etat);
        Etats.back().Nombre = nombre;
        Etats.back().Premiere = place;
        return;
      }
      TEtat& connu = Etats[static_cast<std::size_t>(e)];
      if (Memes(connu, etat, m)) {
        connu.Nombre += nombre;
        connu.Premiere = std::min(connu.Premiere, place);
        return;
      }
    }
  }
  void Agrandir(int m) {
    Index.assign(2 * Index.size(), -1);
    const std::size_t masque = Index.size() - 1;
    for (std::size_t e = 0; e < Etats.size(); ++e) {
      std::size_t c = Hacher(Etats[e], m) & masque;
      while (Index[c] >= 0) {
        c = (c + 1) & masque;
      }
      Index[c] = static_cast<std::int32_t>(e);
    }
  }
  // Empties the depth, keeping its memory for the next.
  void Vider() {
    constexpr std::size_t TailleMinimale = 64;
    Etats.clear();
    if (Index.size() < TailleMinimale) {
      Index.assign(TailleMinimale, -1);
    } else {
      std::fill(Index.begin(), Index.end(), -1);
    }
  }
};

}  // namespace detail

// Two depths' lists, the one being read and the one being made.
struct TMemoireDeTable::TNiveaux {
  std::array<detail::TNiveau, 2> Niveaux;
};

TMemoireDeTable::TMemoireDeTable() : FNiveaux(std::make_unique<TNiveaux>()) {}
TMemoireDeTable::~TMemoireDeTable() = default;

namespace {

using detail::TEtat;
using detail::TNiveau;

// The walk again, for values alone, a depth at a time: the states of one depth whose numbers are
// the same, in the same order (and, when asked, made in as many steps each), have the same
// children, so each such list is held once with how many states have it and the place of the
// first, which is the earliest of the places its makers' children take. Most of a walk's states
// are such copies: two steps on other numbers taken in either order, or a sum grouped either
// way. Every child is counted, refused or not; each accepted result is handed to `offrir` with
// the place of its first state, the number of states that offer it there, and the steps of its
// calculation when asked (ParEtapes).
template <typename F, bool ParEtapes>
class TParcoursDesValeurs {
 public:
  TParcoursDesValeurs(F& offrir, std::array<TNiveau, 2>& niveaux)
      : FOffrir(offrir), FNiveaux(niveaux) {}

  // The root, its tiles offered first, then every depth below it.
  void Commencer(const TPlaquettes& plaquettes) {
    NbNoeuds = 1;
    const int n = static_cast<int>(plaquettes.size());
    TEtat racine;
    for (int i = 0; i < n; ++i) {
      racine.Nombres[static_cast<std::size_t>(i)] = plaquettes[static_cast<std::size_t>(i)];
      FOffrir(plaquettes[static_cast<std::size_t>(i)], PositionDePlaquette(i), 1, 0);
    }
    TNiveau* niveau = &FNiveaux[0];
    TNiveau* suivant = &FNiveaux[1];
    niveau->Vider();
    niveau->Ajouter(racine, n, 1, 0);
    for (int profondeur = 0; n - profondeur >= 2; ++profondeur) {
      suivant->Vider();
      for (const TEtat& etat : niveau->Etats) {
        Developper(etat, n - profondeur, profondeur, *suivant);
      }
      std::swap(niveau, suivant);
    }
  }

  std::int64_t NbNoeuds = 0;

 private:
  // The children of a list of m numbers, each offered, and those of three numbers or more put in
  // the next depth's lists; a child of two numbers is developed at once instead. Its four
  // children offer the same values at the same places from each copy as they would from the one
  // list (the earliest place, the states summed), and finding it among the last depth's lists,
  // the largest, costs more than taking its children again.
  void Developper(const TEtat& etat, int m, int profondeur, TNiveau& suivant) {
    NbNoeuds += etat.Nombre * NbEnfants(m);
    const TPosition poids = PoidsDesPas[profondeur];
    TPosition enfant = etat.Premiere;  // one digit step apart
    PourChaquePaire(m, [&](int i, int j) {
      TEtat suite;
      for (int k = 0, l = 0; k < m; ++k) {
        if (k != j) {
          suite.Nombres[static_cast<std::size_t>(l)] = etat.Nombres[static_cast<std::size_t>(k)];
          suite.Etapes[static_cast<std::size_t>(l++)] = etat.Etapes[static_cast<std::size_t>(k)];
        }
      }
      const std::int64_t a = etat.Nombres[static_cast<std::size_t>(i)];
      const std::int64_t b = etat.Nombres[static_cast<std::size_t>(j)];
      const int etapes = ParEtapes ? etat.Etapes[static_cast<std::size_t>(i)] +
                                         etat.Etapes[static_cast<std::size_t>(j)] + 1
                                   : 0;
      suite.Etapes[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(etapes);
      PourChaqueOperation([&](auto operation) {
        enfant += poids;
        const TCombinaison c = Combinaison<operation()>(a, b);
        if (c.Acceptee) {
          FOffrir(c.Valeur, enfant, etat.Nombre, etapes);
          if (m > 3) {
            suite.Nombres[static_cast<std::size_t>(i)] = c.Valeur;
            suivant.Ajouter(suite, m - 1, etat.Nombre, enfant);
          } else if (m == 3) {
            suite.Nombres[static_cast<std::size_t>(i)] = c.Valeur;
            DevelopperDeux(suite, etat.Nombre, enfant, profondeur + 1);
          }
        }
      });
    });
  }

  // Developper for a list of two numbers, whose children have no children.
  void DevelopperDeux(const TEtat& etat, std::int64_t nombre, TPosition premiere, int profondeur) {
    NbNoeuds += nombre * NbEnfants(2);
    const TPosition poids = PoidsDesPas[profondeur];
    TPosition enfant = premiere;
    const std::int64_t a = etat.Nombres[0];
    const std::int64_t b = etat.Nombres[1];
    const int etapes = ParEtapes ? etat.Etapes[0] + etat.Etapes[1] + 1 : 0;
    PourChaqueOperation([&](auto operation) {
      enfant += poids;
      const TCombinaison c = Combinaison<operation()>(a, b);
      if (c.Acceptee) {
        FOffrir(c.Valeur, enfant, nombre, etapes);
      }
    });
  }

  F& FOffrir;
  std::array<TNiveau, 2>& FNiveaux;
};

}  // namespace

TTableDesValeurs::TTableDesValeurs(const TPlaquettes& plaquettes, std::int64_t min,
                                   std::int64_t max, bool parEtapes, TMemoireDeTable* memoire)
    : FMin(min), FMax(max) {
  std::optional<TMemoireDeTable> propre;
  std::array<detail::TNiveau, 2>& niveaux =
      (memoire != nullptr ? *memoire : propre.emplace()).FNiveaux->Niveaux;
  assert(plaquettes.size() <= MaxPlaquettes && min <= max);
  const std::uint64_t etendue = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
  assert(etendue < EtendueMax);
  FValeurs.resize(etendue + 1);
  const auto tabuler = [&](std::int64_t valeur, TPosition position, std::int64_t nombre) {
    const std::uint64_t index =
        static_cast<std::uint64_t>(valeur) - static_cast<std::uint64_t>(min);
    if (index <= etendue) {
      TValeur& v = FValeurs[index];
      v.Premiere = v.NbEtats == 0 ? position : std::min(v.Premiere, position);
      v.NbEtats += static_cast<int>(nombre);
    }
    return index;
  };
  if (!parEtapes) {
    auto offrir = [&](std::int64_t valeur, TPosition position, std::int64_t nombre, int) {
      tabuler(valeur, position, nombre);
    };
    TParcoursDesValeurs<decltype(offrir), false> marche(offrir, niveaux);
    marche.Commencer(plaquettes);
    FNbNoeuds = static_cast<int>(marche.NbNoeuds);
    return;
  }
  FEtapes.resize(etendue + 1);
  FOffresParEtapes.emplace();
  auto offrir = [&](std::int64_t valeur, TPosition position, std::int64_t nombre, int etapes) {
    (*FOffresParEtapes)[static_cast<std::size_t>(etapes)] += nombre;
    if (const std::uint64_t index = tabuler(valeur, position, nombre); index <= etendue) {
      FEtapes[index][static_cast<std::size_t>(etapes)] += static_cast<std::int32_t>(nombre);
    }
  };
  TParcoursDesValeurs<decltype(offrir), true> marche(offrir, niveaux);
  marche.Commencer(plaquettes);
  FNbNoeuds = static_cast<int>(marche.NbNoeuds);
}

const TOffresParEtapes* TTableDesValeurs::OffresDeLaValeur(std::int64_t v) const {
  if (FEtapes.empty() || v < FMin || v > FMax) {
    return nullptr;
  }
  return &FEtapes[static_cast<std::uint64_t>(v) - static_cast<std::uint64_t>(FMin)];
}

const TTableDesValeurs::TValeur* TTableDesValeurs::Valeur(std::int64_t v) const {
  const TValeur& valeur =
      FValeurs[static_cast<std::uint64_t>(v) - static_cast<std::uint64_t>(FMin)];
  return valeur.NbEtats > 0 ? &valeur : nullptr;
}

std::optional<TReponse> TTableDesValeurs::Repondre(std::int64_t cible) const {
  if (cible < FMin || cible > FMax) {
    return std::nullopt;
  }
  // Outward from the target, as long as both sides stay within the window: a value found on one
  // side only once the other has left it might have a nearer one beyond the window.
  for (std::uint64_t distance = 0;; ++distance) {
    if (distance > static_cast<std::uint64_t>(cible) - static_cast<std::uint64_t>(FMin) ||
        distance > static_cast<std::uint64_t>(FMax) - static_cast<std::uint64_t>(cible)) {
      return std::nullopt;
    }
    const auto dessous = static_cast<std::int64_t>(static_cast<std::uint64_t>(cible) - distance);
    const auto dessus = static_cast<std::int64_t>(static_cast<std::uint64_t>(cible) + distance);
    const TValeur* bas = Valeur(dessous);
    const TValeur* haut = distance == 0 ? nullptr : Valeur(dessus);
    if (bas == nullptr && haut == nullptr) {
      continue;
    }
    // Both sides at the same distance are kept; the best value is the one kept first.
    const bool parLeBas = haut == nullptr || (bas != nullptr && bas->Premiere < haut->Premiere);
    const TValeur& premiere = parLeBas ? *bas : *haut;
    return TReponse{(bas != nullptr ? bas->NbEtats : 0) + (haut != nullptr ? haut->NbEtats : 0),
                    parLeBas ? dessous : dessus, premiere.Premiere};
  }
}

}  // namespace torvanel
