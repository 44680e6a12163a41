#include "search/OSolveurSousRegles.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <unordered_map>

namespace torvanel {

namespace {

// The chain an operation belongs to, named by its positive operation.
TOperation Chaine(TOperation operation) {
  return operation == opSoustraction ? opAddition
         : operation == opDivision   ? opMultiplication
                                     : operation;
}

struct THachage {
  std::size_t operator()(const std::vector<std::int64_t>& cle) const noexcept {
    std::uint64_t h = 1469598103934665603ULL;  // FNV-1a over the terms
    for (const std::int64_t v : cle) {
      h = (h ^ static_cast<std::uint64_t>(v)) * 1099511628211ULL;
    }
    return static_cast<std::size_t>(h ^ h >> 32);
  }
};

// The normal forms of expressions as numbers, equal when the forms are: a leaf is its value, a
// chain the multisets of its terms' numbers, each found once. They read the expressions as
// TFormeNormale writes a tree's text (trees/OFormeNormale.h), without writing any.
class TFormes {
 public:
  // The form of the expression in prefix order.
  int Forme(const std::vector<TTermeRationnel>& prefixe) {
    std::size_t position = 0;
    return Noeud(prefixe, position);
  }

 private:
  int Numero(std::vector<std::int64_t>& cle) {
    return FNumeros.try_emplace(std::move(cle), static_cast<int>(FNumeros.size())).first->second;
  }

  // The node at the position, which is moved past it.
  int Noeud(const std::vector<TTermeRationnel>& prefixe, std::size_t& position) {
    const TTermeRationnel& terme = prefixe[position];
    if (terme.Operation == opAucune) {
      ++position;
      std::vector<std::int64_t> cle = {opAucune, terme.Valeur.Numerateur(),
                                       terme.Valeur.Denominateur()};
      return Numero(cle);
    }
    const TOperation chaine = Chaine(terme.Operation);
    std::vector<std::int64_t> positifs;
    std::vector<std::int64_t> negatifs;
    Collecter(prefixe, position, chaine, true, positifs, negatifs);
    std::sort(positifs.begin(), positifs.end());
    std::sort(negatifs.begin(), negatifs.end());
    std::vector<std::int64_t> cle = {chaine, static_cast<std::int64_t>(positifs.size())};
    cle.insert(cle.end(), positifs.begin(), positifs.end());
    cle.insert(cle.end(), negatifs.begin(), negatifs.end());
    return Numero(cle);
  }

  // Collects the chain's terms from the node at the position. The right operand of a - or a /
  // flips the sign of everything under it.
  void Collecter(const std::vector<TTermeRationnel>& prefixe, std::size_t& position,
                 TOperation chaine, bool positif, std::vector<std::int64_t>& positifs,
                 std::vector<std::int64_t>& negatifs) {
    const TOperation operation = prefixe[position].Operation;
    if (operation == opAucune || Chaine(operation) != chaine) {
      (positif ? positifs : negatifs).push_back(Noeud(prefixe, position));
      return;
    }
    ++position;
    Collecter(prefixe, position, chaine, positif, positifs, negatifs);
    Collecter(prefixe, position, chaine, positif != (operation != chaine), positifs, negatifs);
  }

  std::unordered_map<std::vector<std::int64_t>, int, THachage> FNumeros;
};

}  // namespace

TSolveurSousRegles::TSolveurSousRegles(TPlaquettes plaquettes, std::int64_t valeurCible,
                                       TRegles regles)
    : FPlaquettes(PlaquettesVerifiees(std::move(plaquettes))),
      FValeurCible(valeurCible),
      FMarche(FPlaquettes, valeurCible, regles) {}

void TSolveurSousRegles::Resoudre() {
  FCalculsDistincts.reset();
  FEcrites.clear();
  FRecensement.reset();
  if (TRecensementSousRegles::SAppliqueA(FPlaquettes, FValeurCible, FMarche.Regles())) {
    FRecensement =
        std::make_unique<TRecensementSousRegles>(FPlaquettes, FValeurCible, FMarche.Regles());
    if (FRecensement->Repond()) {
      FDistance = TDistanceExacte(FRecensement->MeilleureValeur(), FValeurCible);
      FEcrites.resize(static_cast<std::size_t>(FRecensement->NbGardees()));
      return;
    }
    FRecensement.reset();  // nothing offered: the walk says so
  }
  FMarche.Resoudre();
}

std::int64_t TSolveurSousRegles::NbNoeuds() const {
  return FRecensement ? FRecensement->NbNoeuds() : FMarche.NbNoeuds();
}

int TSolveurSousRegles::NbSolutions() const {
  return FRecensement ? static_cast<int>(FRecensement->NbGardees()) : FMarche.NbSolutions();
}

const TSolutionSousRegles* TSolveurSousRegles::Solution(int i) const {
  if (!FRecensement) {
    return FMarche.Solution(i);
  }
  if (i < 0 || i >= NbSolutions()) {
    return nullptr;
  }
  std::unique_ptr<TSolutionSousRegles>& ecrite = FEcrites[static_cast<std::size_t>(i)];
  if (!ecrite) {
    std::vector<TTermeRationnel> prefixe;
    FRecensement->EcrirePrefixe(i, prefixe);
    ecrite = std::make_unique<TSolutionSousRegles>(std::move(prefixe));
  }
  return ecrite.get();
}

TRationnel TSolveurSousRegles::MeilleureValeur() const {
  return FRecensement ? FRecensement->MeilleureValeur() : FMarche.MeilleureValeur();
}

const TDistanceExacte& TSolveurSousRegles::MeilleureDistance() const {
  return FRecensement ? FDistance : FMarche.MeilleureDistance();
}

std::vector<TRationnel> TSolveurSousRegles::ValeursGardees() const {
  return FRecensement ? FRecensement->ValeursGardees() : FMarche.ValeursGardees();
}

int TSolveurSousRegles::NbEtapes(int i) const {
  assert(0 <= i && i < NbSolutions());
  // Under every tile each kept expression uses them all.
  return FRecensement ? static_cast<int>(FPlaquettes.size()) - 1 : FMarche.NbEtapes(i);
}

TIndicesDifficulte TSolveurSousRegles::IndicesDifficulte() const {
  TIndicesDifficulte indices;
  indices.Exacte = NbSolutions() > 0 && MeilleureDistance().EstNulle();
  // Every offer at the best distance is kept, so the kept expressions are the offers of a kept
  // value, each with its steps.
  for (int i = 0; i < NbSolutions(); ++i) {
    ++indices.Gardees[static_cast<std::size_t>(NbEtapes(i))];
  }
  if (FRecensement) {
    indices.Offertes[FPlaquettes.size() - 1] = FRecensement->NbOffres();
  } else {
    const std::array<std::int64_t, MaxPlaquettes>& offres = FMarche.OffresParEtapes();
    std::copy(offres.begin(), offres.end(), indices.Offertes.begin());
  }
  return indices;
}

int TSolveurSousRegles::Difficulte() const {
  return torvanel::Difficulte(IndicesDifficulte());
}

const std::vector<int>& TSolveurSousRegles::CalculsDistincts() const {
  if (!FCalculsDistincts) {
    // Each kept expression written into one buffer in turn, none kept.
    auto calculs = std::make_unique<std::vector<int>>();
    TFormes formes;
    std::vector<bool> vues;
    std::vector<TTermeRationnel> prefixe;
    for (int i = 0; i < NbSolutions(); ++i) {
      if (FRecensement) {
        FRecensement->EcrirePrefixe(i, prefixe);
      } else {
        FMarche.EcrirePrefixe(i, prefixe);
      }
      const auto forme = static_cast<std::size_t>(formes.Forme(prefixe));
      if (forme >= vues.size()) {
        vues.resize(forme + 1);
      }
      if (!vues[forme]) {
        vues[forme] = true;
        calculs->push_back(i);
      }
    }
    FCalculsDistincts = std::move(calculs);
  }
  return *FCalculsDistincts;
}

}  // namespace torvanel
