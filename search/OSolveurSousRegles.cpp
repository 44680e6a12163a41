#include "search/OSolveurSousRegles.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <string>
#include <unordered_set>

namespace torvanel {

namespace {

// The chain an operation belongs to, named by its positive operation.
TOperation Chaine(TOperation operation) {
  return operation == opSoustraction ? opAddition
         : operation == opDivision   ? opMultiplication
                                     : operation;
}

struct TTermes {
  std::vector<std::string> Positifs;
  std::vector<std::string> Negatifs;
};

std::size_t Ecrire(const std::vector<TTermeRationnel>& prefixe, std::size_t position,
                   std::string& texte);

// Collects the chain's terms from the node at the position; returns the position after it. The
// right operand of a - or a / flips the sign of everything under it.
std::size_t Collecter(const std::vector<TTermeRationnel>& prefixe, std::size_t position,
                      TOperation chaine, bool positif, TTermes& termes) {
  const TOperation operation = prefixe[position].Operation;
  if (operation == opAucune || Chaine(operation) != chaine) {
    std::string terme;
    const std::size_t fin = Ecrire(prefixe, position, terme);
    (positif ? termes.Positifs : termes.Negatifs).push_back(std::move(terme));
    return fin;
  }
  const std::size_t droite = Collecter(prefixe, position + 1, chaine, positif, termes);
  return Collecter(prefixe, droite, chaine, positif != (operation != chaine), termes);
}

// The canonical writing of the subtree at the position, as TFormeNormale writes a tree's.
std::size_t Ecrire(const std::vector<TTermeRationnel>& prefixe, std::size_t position,
                   std::string& texte) {
  const TTermeRationnel& terme = prefixe[position];
  if (terme.Operation == opAucune) {
    texte += terme.Valeur.Texte();
    return position + 1;
  }
  const TOperation chaine = Chaine(terme.Operation);
  TTermes termes;
  const std::size_t fin = Collecter(prefixe, position, chaine, true, termes);
  std::sort(termes.Positifs.begin(), termes.Positifs.end());
  std::sort(termes.Negatifs.begin(), termes.Negatifs.end());
  const char* positif = chaine == opAddition ? " + " : " * ";
  const char* negatif = chaine == opAddition ? " - " : " / ";
  // Under negative steps a chain may have no positive term (0 - a - b is written a - b first).
  texte += "(";
  for (std::size_t i = 0; i < termes.Positifs.size(); ++i) {
    texte += (i == 0 ? "" : positif) + termes.Positifs[i];
  }
  for (const std::string& t : termes.Negatifs) {
    texte += negatif + t;
  }
  texte += ")";
  return fin;
}

}  // namespace

TSolveurSousRegles::TSolveurSousRegles(TPlaquettes plaquettes, std::int64_t valeurCible,
                                       TRegles regles)
    : FPlaquettes(PlaquettesVerifiees(std::move(plaquettes))),
      FValeurCible(valeurCible),
      FMarche(FPlaquettes, valeurCible, regles) {}

void TSolveurSousRegles::Resoudre() {
  FCalculsDistincts.reset();
  FMarche.Resoudre();
}

int TSolveurSousRegles::NbEtapes(int i) const {
  assert(0 <= i && i < NbSolutions());
  return FMarche.NbEtapes(i);
}

TIndicesDifficulte TSolveurSousRegles::IndicesDifficulte() const {
  TIndicesDifficulte indices;
  indices.Exacte = NbSolutions() > 0 && MeilleureDistance().EstNulle();
  // Every offer at the best distance is kept, so the kept expressions are the offers of a kept
  // value, each with its steps.
  for (int i = 0; i < NbSolutions(); ++i) {
    ++indices.Gardees[static_cast<std::size_t>(NbEtapes(i))];
  }
  const std::array<std::int64_t, MaxPlaquettes>& offres = FMarche.OffresParEtapes();
  std::copy(offres.begin(), offres.end(), indices.Offertes.begin());
  return indices;
}

int TSolveurSousRegles::Difficulte() const {
  return torvanel::Difficulte(IndicesDifficulte());
}

const std::vector<int>& TSolveurSousRegles::CalculsDistincts() const {
  if (!FCalculsDistincts) {
    auto calculs = std::make_unique<std::vector<int>>();
    std::unordered_set<std::string> formes;
    for (int i = 0; i < NbSolutions(); ++i) {
      std::string forme;
      Ecrire(Solution(i)->Prefixe(), 0, forme);
      if (formes.insert(std::move(forme)).second) {
        calculs->push_back(i);
      }
    }
    FCalculsDistincts = std::move(calculs);
  }
  return *FCalculsDistincts;
}

}  // namespace torvanel
