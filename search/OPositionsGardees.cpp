#include "search/OPositionsGardees.h"

#include <bit>

#include "search/UOperations.h"

namespace torvanel {

void TPositionsGardees::Ajouter(TGroupe groupe, std::int64_t valeur,
                                std::vector<TPosition>& positions) {
  const TGroupe autres = Tous(FGroupes.NbPlaquettes()) ^ groupe;
  for (const TSuite& suite : Suites(groupe, valeur)) {
    TSuite avant = suite;
    const TEtape derniere = avant.Etapes[--avant.NbEtapes];
    for (const TSuite& libre : SuitesLibres(autres)) {
      Entrelacer(avant, libre, [&](TSuite chemin) {
        chemin.Ajouter(derniere);
        positions.push_back(Position(chemin));
      });
    }
  }
}

const std::vector<TPositionsGardees::TSuite>& TPositionsGardees::Suites(TGroupe groupe,
                                                                        std::int64_t valeur) {
  const TCle cle{groupe, valeur};
  if (const auto connue = FSuites.find(cle); connue != FSuites.end()) {
    return connue->second;
  }
  std::vector<TSuite> suites;
  if (Taille(groupe) == 1) {
    suites.emplace_back();  // a tile is made by no step
  } else {
    for (const TDecomposition& d : FInversion.Decompositions(groupe, valeur)) {
      const TEtape derniere{static_cast<std::uint8_t>(PlusBas(d.Premier)),
                            static_cast<std::uint8_t>(PlusBas(d.Second)), d.Operation};
      for (const TSuite& a : Suites(d.Premier, d.ValeurPremier)) {
        for (const TSuite& b : Suites(d.Second, d.ValeurSecond)) {
          Entrelacer(a, b, [&](TSuite suite) {
            suite.Ajouter(derniere);
            suites.push_back(suite);
          });
        }
      }
    }
  }
  return FSuites.emplace(cle, std::move(suites)).first->second;
}

const std::vector<TPositionsGardees::TSuite>& TPositionsGardees::SuitesLibres(TGroupe groupe) {
  if (const auto connue = FSuitesLibres.find(groupe); connue != FSuitesLibres.end()) {
    return connue->second;
  }
  std::vector<TNombre> nombres;
  for (int i = 0; i < FGroupes.NbPlaquettes(); ++i) {
    if (groupe & (1u << i)) {
      nombres.push_back({static_cast<std::uint8_t>(i), FGroupes.Plaquette(i)});
    }
  }
  std::vector<TSuite> suites;
  Prolonger(std::move(nombres), TSuite(), suites);
  return FSuitesLibres.emplace(groupe, std::move(suites)).first->second;
}

// A small walk of its own over the other tiles' numbers, which stay in the order of their
// lowest tiles: the result takes the first operand's place.
void TPositionsGardees::Prolonger(std::vector<TNombre> nombres, const TSuite& suite,
                                  std::vector<TSuite>& suites) {
  suites.push_back(suite);
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    for (std::size_t j = i + 1; j < nombres.size(); ++j) {
      for (TOperation operation = opAddition; operation <= opDivision; ++operation) {
        const TCombinaison c = Combinaison(nombres[i].Valeur, operation, nombres[j].Valeur);
        if (!c.Acceptee) {
          continue;
        }
        std::vector<TNombre> suivants = nombres;
        suivants[i].Valeur = c.Valeur;
        suivants.erase(suivants.begin() + static_cast<std::ptrdiff_t>(j));
        TSuite prolongee = suite;
        prolongee.Ajouter({nombres[i].Bas, nombres[j].Bas, operation});
        Prolonger(std::move(suivants), prolongee, suites);
      }
    }
  }
}

template <typename F>
void TPositionsGardees::Entrelacer(const TSuite& a, const TSuite& b, F&& f) {
  const int total = a.NbEtapes + b.NbEtapes;
  // Bit k of the choice set: the k-th step comes from b.
  for (unsigned choix = 0; choix < (1u << total); ++choix) {
    if (std::popcount(choix) != b.NbEtapes) {
      continue;
    }
    TSuite suite;
    int ia = 0;
    int ib = 0;
    for (int k = 0; k < total; ++k) {
      suite.Ajouter((choix >> k) & 1u ? b.Etapes[ib++] : a.Etapes[ia++]);
    }
    f(suite);
  }
}

// Replays the steps on the states' order: a group's number stands at the rank of its lowest
// tile among the lowest tiles of the groups of the state.
TPosition TPositionsGardees::Position(const TSuite& suite) const {
  std::array<TPas, MaxPas> pas;
  unsigned bas = Tous(FGroupes.NbPlaquettes());
  for (int k = 0; k < suite.NbEtapes; ++k) {
    const TEtape& e = suite.Etapes[k];
    const auto rang = [&](int tuile) { return std::popcount(bas & ((1u << tuile) - 1)); };
    pas[k] = {{rang(e.Premier), rang(e.Second)}, e.Operation};
    bas &= ~(1u << e.Second);
  }
  return PositionDuChemin({pas.data(), static_cast<std::size_t>(suite.NbEtapes)},
                          FGroupes.NbPlaquettes());
}

}  // namespace torvanel
