#include "search/OCalculsDistincts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <tuple>
#include <unordered_map>

#include "search/OFormesNormales.h"
#include "search/UOperations.h"
#include "search/UOrdreDesEnfants.h"

namespace torvanel {

namespace {

// The form of the expression the step writes: the larger operand of a - or a / first, as the
// walk's expressions do.
TForme FormeDuPas(TFormesNormales& formes, TForme premier, TOperation operation, TForme second,
                  bool inversee) {
  return inversee ? formes.Combiner(second, operation, premier)
                  : formes.Combiner(premier, operation, second);
}

// The forms of the expressions that make a group into a value, remembered by group and value.
// Every list lies in one pool, and each list's parts are worked out before it is written, so
// that a list is written whole at the pool's end; the lists are sets, kept by a mark per form.
class TFormesDesGroupes {
 public:
  TFormesDesGroupes(const TValeursDesGroupes& groupes, TInversion& inversion,
                    TFormesNormales& formes);

  // The group whose tiles have the same values in the same order, the first such: it has the
  // same expressions, written the same way, so the same forms.
  TGroupe Representant(TGroupe groupe) const { return FRepresentants[groupe]; }
  // Precondition: the group can be made into the value. Valid until the next call.
  std::span<const TForme> Formes(TGroupe groupe, std::int64_t valeur) {
    const TListe liste = Lister(groupe, valeur);
    return std::span<const TForme>(FReserve).subspan(liste.Debut, liste.Taille);
  }

 private:
  struct TListe {
    std::uint32_t Debut;
    std::uint32_t Taille;
  };
  // A last step, its parts by their representatives: steps whose parts have the same values in
  // the same order make the same forms, so each is taken once.
  struct TEtape {
    TGroupe Premier;
    TGroupe Second;
    TOperation Operation;
    std::int64_t ValeurPremier;
    std::int64_t ValeurSecond;
    TListe FormesPremier{};
    TListe FormesSecond{};

    auto Cle() const { return std::tie(Premier, Second, Operation, ValeurPremier, ValeurSecond); }
  };

  TListe Lister(TGroupe groupe, std::int64_t valeur);
  // Adds the form to the list being written, unless it is there.
  void Ajouter(TForme forme) {
    if (forme >= FMarques.size()) {
      FMarques.resize(std::max<std::size_t>(2 * FMarques.size(), forme + 1));
    }
    if (FMarques[forme] != FMarque) {
      FMarques[forme] = FMarque;
      FReserve.push_back(forme);
    }
  }

  const TValeursDesGroupes& FGroupes;
  TInversion& FInversion;
  TFormesNormales& FFormes;
  std::array<TGroupe, 1 << MaxPlaquettes> FRepresentants{};
  std::unordered_map<TGroupeValeur, TListe, TGroupeValeur::THachage> FConnues;
  std::vector<TForme> FReserve;
  // The steps of the lists being worked out, those of the innermost last.
  std::vector<TEtape> FEtapes;
  // By form, the list it was last added to.
  std::vector<std::uint32_t> FMarques;
  std::uint32_t FMarque = 0;
};

TFormesDesGroupes::TFormesDesGroupes(const TValeursDesGroupes& groupes, TInversion& inversion,
                                     TFormesNormales& formes)
    : FGroupes(groupes), FInversion(inversion), FFormes(formes) {
  const auto memesValeurs = [&](unsigned g, unsigned h) {
    if (Taille(static_cast<TGroupe>(g)) != Taille(static_cast<TGroupe>(h))) {
      return false;
    }
    for (; g != 0; g &= g - 1, h &= h - 1) {
      if (FGroupes.Plaquette(std::countr_zero(g)) != FGroupes.Plaquette(std::countr_zero(h))) {
        return false;
      }
    }
    return true;
  };
  for (unsigned g = 1; g <= Tous(FGroupes.NbPlaquettes()); ++g) {
    unsigned h = 1;
    while (!memesValeurs(g, h)) {
      ++h;
    }
    FRepresentants[g] = static_cast<TGroupe>(h);
  }
  FConnues.reserve(1024);
  FReserve.reserve(4096);
  FMarques.resize(4096);
}

TFormesDesGroupes::TListe TFormesDesGroupes::Lister(TGroupe groupe, std::int64_t valeur) {
  groupe = Representant(groupe);
  const TGroupeValeur cle{groupe, valeur};
  if (const auto connue = FConnues.find(cle); connue != FConnues.end()) {
    return connue->second;
  }
  if (Taille(groupe) == 1) {
    assert(FGroupes.Plaquette(PlusBas(groupe)) == valeur);
    const TListe feuille{static_cast<std::uint32_t>(FReserve.size()), 1};
    FReserve.push_back(FFormes.Feuille(valeur));
    return FConnues.emplace(cle, feuille).first->second;
  }
  // Indices rather than references: the parts' own steps go behind these, and may move them.
  const std::size_t debut = FEtapes.size();
  for (const TDecomposition& d : FInversion.Decompositions(groupe, valeur)) {
    FEtapes.push_back({Representant(d.Premier), Representant(d.Second), d.Operation,
                       d.ValeurPremier, d.ValeurSecond});
  }
  const auto etapes = FEtapes.begin() + static_cast<std::ptrdiff_t>(debut);
  std::sort(etapes, FEtapes.end(),
            [](const TEtape& e, const TEtape& f) { return e.Cle() < f.Cle(); });
  FEtapes.erase(std::unique(etapes, FEtapes.end(),
                            [](const TEtape& e, const TEtape& f) { return e.Cle() == f.Cle(); }),
                FEtapes.end());
  const std::size_t fin = FEtapes.size();
  for (std::size_t k = debut; k < fin; ++k) {
    const TListe premier = Lister(FEtapes[k].Premier, FEtapes[k].ValeurPremier);
    const TListe second = Lister(FEtapes[k].Second, FEtapes[k].ValeurSecond);
    FEtapes[k].FormesPremier = premier;
    FEtapes[k].FormesSecond = second;
  }
  const auto liste = static_cast<std::uint32_t>(FReserve.size());
  ++FMarque;
  for (std::size_t k = debut; k < fin; ++k) {
    const TEtape& etape = FEtapes[k];
    const bool inversee =
        Combinaison(etape.ValeurPremier, etape.Operation, etape.ValeurSecond).Inversee;
    // Indices again: the list being written may move the pool.
    for (std::uint32_t i = 0; i < etape.FormesPremier.Taille; ++i) {
      const TForme a = FReserve[etape.FormesPremier.Debut + i];
      for (std::uint32_t j = 0; j < etape.FormesSecond.Taille; ++j) {
        const TForme b = FReserve[etape.FormesSecond.Debut + j];
        // Each pair of operands is met about once, so nothing is remembered of it.
        Ajouter(inversee ? FFormes.Assembler(b, etape.Operation, a)
                         : FFormes.Assembler(a, etape.Operation, b));
      }
    }
  }
  FEtapes.resize(debut);
  const TListe formes{liste, static_cast<std::uint32_t>(FReserve.size()) - liste};
  return FConnues.emplace(cle, formes).first->second;
}

// A number of a state, with the form of its expression.
struct TNombre {
  std::int64_t Valeur;
  TForme Forme;
};

// The states below a state, as the forms of its numbers in order, and how many kept ones there
// are below it: an open-addressing table, at most half full.
class TEtatsVus {
 public:
  using TCle = std::array<TForme, MaxPlaquettes - 1>;

  TEtatsVus() : FCases(4096) {}

  // The kept states below the state met before with those forms; -1 when none was.
  int Trouver(const TCle& cle) const {
    for (std::size_t c = Case(cle);; c = (c + 1) & (FCases.size() - 1)) {
      if (FCases[c].Gardes < 0 || FCases[c].Cle == cle) {
        return FCases[c].Gardes;
      }
    }
  }
  void Retenir(const TCle& cle, int gardes) {
    if (2 * (FTaille + 1) > FCases.size()) {
      Agrandir();
    }
    std::size_t c = Case(cle);
    while (FCases[c].Gardes >= 0) {
      c = (c + 1) & (FCases.size() - 1);
    }
    FCases[c] = {cle, gardes};
    ++FTaille;
  }

 private:
  struct TCase {
    TCle Cle{};
    int Gardes = -1;  // -1 for an empty case
  };
  std::size_t Case(const TCle& cle) const {
    std::uint64_t h = 0;
    for (const TForme forme : cle) {
      h = (h ^ forme) * 0x9E3779B97F4A7C15u;
    }
    return static_cast<std::size_t>(h >> 17) & (FCases.size() - 1);
  }
  void Agrandir() {
    std::vector<TCase> anciennes(2 * FCases.size());
    anciennes.swap(FCases);
    FTaille = 0;
    for (const TCase& ancienne : anciennes) {
      if (ancienne.Gardes >= 0) {
        Retenir(ancienne.Cle, ancienne.Gardes);
      }
    }
  }

  std::vector<TCase> FCases;
  std::size_t FTaille = 0;
};

class TPremiersCalculs {
 public:
  TPremiersCalculs(std::span<const std::int64_t> gardees, int nbCalculs)
      : FDessous(gardees.front()), FDessus(gardees.back()), FNbCalculs(nbCalculs) {
    Calculs.reserve(static_cast<std::size_t>(nbCalculs));
  }

  // The tiles first, then every state below the root.
  void Chercher(const TPlaquettes& plaquettes) {
    std::array<TNombre, MaxPlaquettes> tuiles{};
    for (std::size_t i = 0; i < plaquettes.size(); ++i) {
      tuiles[i] = {plaquettes[i], FFormes.Feuille(plaquettes[i])};
      if (Garde(plaquettes[i]) &&
          !Offrir(tuiles[i].Forme, PositionDePlaquette(static_cast<int>(i)))) {
        return;
      }
    }
    int gardes = 0;
    switch (plaquettes.size()) {
      case 6:
        Marcher<6>(tuiles.data(), 0, 0, gardes);
        return;
      case 5:
        Marcher<5>(tuiles.data(), 0, 0, gardes);
        return;
      case 4:
        Marcher<4>(tuiles.data(), 0, 0, gardes);
        return;
      case 3:
        Marcher<3>(tuiles.data(), 0, 0, gardes);
        return;
      case 2:
        Marcher<2>(tuiles.data(), 0, 0, gardes);
        return;
      default:
        return;  // one tile or none: nothing to combine
    }
  }

  std::vector<TCalculDistinct> Calculs;

 private:
  bool Garde(std::int64_t valeur) const { return valeur == FDessous || valeur == FDessus; }

  // Takes a kept expression of that form, at that place; false once every calculation is found.
  bool Offrir(TForme forme, TPosition place) {
    const int rang = FRang++;
    if (forme >= FVues.size()) {
      FVues.resize(std::max<std::size_t>(2 * FVues.size(), forme + 1));
    }
    if (!FVues[forme]) {
      FVues[forme] = true;
      Calculs.push_back({rang, place, FFormes.NbFeuilles(forme) - 1});
    }
    return static_cast<int>(Calculs.size()) < FNbCalculs;
  }

  // Whether a state with these numbers may have a kept state below it: false only when none
  // can, so that passing over the state loses nothing. Asked of states of two or three numbers,
  // most of the walk's; larger ones are walked.
  template <int N>
  bool PeutGarder(const TNombre* nombres) const {
    const auto donne = [&](std::int64_t a, std::int64_t b) {
      return PeutDonner(a, b, FDessous) || PeutDonner(a, b, FDessus);
    };
    if constexpr (N == 2) {
      return donne(nombres[0].Valeur, nombres[1].Valeur);
    } else if constexpr (N == 3) {
      // The last step combines two of the numbers, or one with what the other two made.
      constexpr int Paires[3][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}};
      for (const auto& [p, q, r] : Paires) {
        const std::int64_t a = nombres[p].Valeur;
        const std::int64_t b = nombres[q].Valeur;
        const std::int64_t c = nombres[r].Valeur;
        bool peut = donne(a, b);
        PourChaqueOperation(a, b, [&](TOperation, TCombinaison combinaison) {
          peut = peut || (combinaison.Acceptee && donne(combinaison.Valeur, c));
        });
        if (peut) {
          return true;
        }
      }
      return false;
    } else {
      return true;
    }
  }

  // What telling whether a state of three numbers, a new one w and two others y and z, may have
  // a kept state below it needs of y and z alone: worked out once for the four operations that
  // make w. Every set is a superset, as PeutDonner's.
  struct TDeuxAutres {
    bool Donnent = false;  // y and z may make a kept value by themselves
    std::array<std::int64_t, NbOperations> Resultats{};  // what y and z make
    int NbResultats = 0;
    // For y then z: the values that may make a kept value with it.
    std::array<std::array<std::int64_t, 2 * 7>, 2> Antecedents{};
    std::array<int, 2> NbAntecedents{};
  };

  TDeuxAutres DeuxAutres(std::int64_t y, std::int64_t z) const {
    TDeuxAutres autres;
    autres.Donnent = PeutDonner(y, z, FDessous) || PeutDonner(y, z, FDessus);
    PourChaqueOperation(y, z, [&](TOperation, TCombinaison c) {
      if (c.Acceptee) {
        autres.Resultats[static_cast<std::size_t>(autres.NbResultats++)] = c.Valeur;
      }
    });
    const std::int64_t gardees[] = {FDessous, FDessus};
    for (std::size_t k = 0; k < 2; ++k) {
      for (std::size_t g = 0; g < (FDessous == FDessus ? 1 : 2); ++g) {
        PourChaqueAntecedent(k == 0 ? y : z, gardees[g], [&](TOperation, std::int64_t b) {
          autres.Antecedents[k][static_cast<std::size_t>(autres.NbAntecedents[k]++)] = b;
        });
      }
    }
    return autres;
  }

  // The last step of a kept state below [w, y, z] combines two of them, or one with what the
  // other two made: w with what y and z made, or what w made with one of them with the other,
  // which is then an antecedent of a kept value by that other.
  bool PeutGarderAvec(std::int64_t w, std::int64_t y, std::int64_t z,
                      const TDeuxAutres& autres) const {
    const auto donne = [&](std::int64_t a, std::int64_t b) {
      return PeutDonner(a, b, FDessous) || PeutDonner(a, b, FDessus);
    };
    if (autres.Donnent || donne(w, y) || donne(w, z)) {
      return true;
    }
    for (int k = 0; k < autres.NbResultats; ++k) {
      if (donne(w, autres.Resultats[static_cast<std::size_t>(k)])) {
        return true;
      }
    }
    for (std::size_t k = 0; k < 2; ++k) {
      const std::int64_t avec = k == 0 ? z : y;  // w with the other one first
      for (int l = 0; l < autres.NbAntecedents[k]; ++l) {
        if (PeutDonner(w, avec, autres.Antecedents[k][static_cast<std::size_t>(l)])) {
          return true;
        }
      }
    }
    return false;
  }

  // The children of a state of M numbers at that place and depth, and the states below them, in
  // the walk's order; adds to gardes the kept ones below the state. False once every calculation
  // is found.
  template <int M>
  bool Marcher(const TNombre* nombres, TPosition position, int profondeur, int& gardes) {
    static_assert(M >= 2);
    const TPosition poids = PoidsDesPas[profondeur];
    TPosition enfant = position;  // the place of the child being made: one digit step apart
    return PourChaquePaire(M, [&](int i, int j) {
      std::array<TNombre, M - 1> suite;
      for (int k = 0, l = 0; k < M; ++k) {
        if (k != j) {
          suite[l++] = nombres[k];
        }
      }
      const TNombre a = nombres[i];
      const TNombre b = nombres[j];
      // A child of three numbers keeps two of these, whatever the operation.
      [[maybe_unused]] int autre1 = -1;
      [[maybe_unused]] int autre2 = -1;
      [[maybe_unused]] TDeuxAutres autres;
      if constexpr (M == 4) {
        for (int k = 0; k < M; ++k) {
          if (k != i && k != j) {
            (autre1 < 0 ? autre1 : autre2) = k;
          }
        }
        autres = DeuxAutres(nombres[autre1].Valeur, nombres[autre2].Valeur);
      }
      return PourChaqueOperation([&](auto operation) {
        enfant += poids;
        const TCombinaison c = Combinaison<operation()>(a.Valeur, b.Valeur);
        if (!c.Acceptee) {
          return true;
        }
        const bool garde = Garde(c.Valeur);
        bool suivre = false;
        if constexpr (M > 2) {
          suite[i].Valeur = c.Valeur;
          if constexpr (M == 4) {
            suivre =
                PeutGarderAvec(c.Valeur, nombres[autre1].Valeur, nombres[autre2].Valeur, autres);
          } else {
            suivre = PeutGarder<M - 1>(suite.data());
          }
        }
        if (!garde && !suivre) {
          return true;
        }
        const TForme forme = FormeDuPas(FFormes, a.Forme, operation(), b.Forme, c.Inversee);
        if (garde) {
          ++gardes;
          if (!Offrir(forme, enfant)) {
            return false;
          }
        }
        if constexpr (M > 2) {
          if (suivre) {
            suite[i].Forme = forme;
            TEtatsVus::TCle cle;
            cle.fill(FormeAucune);
            for (int k = 0; k < M - 1; ++k) {
              cle[k] = suite[k].Forme;
            }
            if (const int vus = FVus.Trouver(cle); vus >= 0) {
              FRang += vus;
              gardes += vus;
              return true;
            }
            int dessous = 0;
            if (!Marcher<M - 1>(suite.data(), enfant, profondeur + 1, dessous)) {
              return false;
            }
            FVus.Retenir(cle, dessous);
            gardes += dessous;
          }
        }
        return true;
      });
    });
  }

  const std::int64_t FDessous;
  const std::int64_t FDessus;
  const int FNbCalculs;
  TFormesNormales FFormes;
  TEtatsVus FVus;
  std::vector<bool> FVues;  // by form: whether a kept expression of it was met
  int FRang = 0;            // the kept expressions met so far, in the walk's order
};

}  // namespace

int NbCalculsDistincts(const TValeursDesGroupes& groupes, TInversion& inversion,
                       std::span<const std::int64_t> gardees) {
  // Room for the forms of the draws that keep many, so that no table grows on the way.
  TFormesNormales formes(2048);
  TFormesDesGroupes formesDesGroupes(groupes, inversion, formes);
  std::vector<bool> vues;
  int nb = 0;
  const auto compter = [&](TForme forme) {
    if (forme >= vues.size()) {
      vues.resize(std::max<std::size_t>(2 * vues.size(), forme + 1));
    }
    nb += vues[forme] ? 0 : 1;
    vues[forme] = true;
  };
  for (const std::int64_t valeur : gardees) {
    for (unsigned g = 1; g <= Tous(groupes.NbPlaquettes()); ++g) {
      const auto groupe = static_cast<TGroupe>(g);
      if (formesDesGroupes.Representant(groupe) != groupe) {
        continue;
      }
      if (Taille(groupe) == 1 ? groupes.Plaquette(PlusBas(groupe)) == valeur
                              : inversion.Contient(groupe, valeur)) {
        for (const TForme forme : formesDesGroupes.Formes(groupe, valeur)) {
          compter(forme);
        }
      }
    }
  }
  return nb;
}

std::vector<TCalculDistinct> PremiersCalculs(const TPlaquettes& plaquettes,
                                             std::span<const std::int64_t> gardees, int nbCalculs) {
  if (nbCalculs == 0) {
    return {};
  }
  TPremiersCalculs premiers(gardees, nbCalculs);
  premiers.Chercher(plaquettes);
  assert(static_cast<int>(premiers.Calculs.size()) == nbCalculs);
  return std::move(premiers.Calculs);
}

}  // namespace torvanel
