#include "search/UPosition.h"

#include <cassert>

namespace torvanel {

namespace {

constexpr TPosition Base = 61;
constexpr int NbOperations = opDivision;

// 61^(MaxPas - 1): the weight of the first step's digit.
constexpr TPosition PoidsDuPremierPas = Base * Base * Base * Base;

// The rank of the pair among the pairs of nbNombres numbers in lexicographic order.
int RangDeLaPaire(TPaire paire, int nbNombres) {
  const int i = paire[0];
  const int j = paire[1];
  assert(0 <= i && i < j && j < nbNombres);
  return i * (nbNombres - 1) - i * (i - 1) / 2 + (j - i - 1);
}

TPaire PaireDeRang(int rang, int nbNombres) {
  int i = 0;
  while (rang >= nbNombres - 1 - i) {
    rang -= nbNombres - 1 - i;
    ++i;
  }
  return {i, i + 1 + rang};
}

}  // namespace

TPosition PositionDuChemin(std::span<const TPas> chemin, int nbPlaquettes) {
  assert(!chemin.empty() && chemin.size() <= MaxPas);
  TPosition position = 0;
  TPosition poids = PoidsDuPremierPas;
  int nbNombres = nbPlaquettes;
  for (const TPas& pas : chemin) {
    const int rang = RangDeLaPaire(pas.Paire, nbNombres) * NbOperations + (pas.Operation - 1);
    position += static_cast<TPosition>(rang + 1) * poids;
    poids /= Base;
    --nbNombres;
  }
  return position;
}

TChemin CheminDeLaPosition(TPosition position, int nbPlaquettes) {
  assert(!EstUnePlaquette(position));
  TChemin chemin;
  int nbNombres = nbPlaquettes;
  for (TPosition poids = PoidsDuPremierPas; poids > 0; poids /= Base) {
    const int chiffre = static_cast<int>(position / poids % Base);
    if (chiffre == 0) {
      break;  // the padding after the last step
    }
    const int rang = chiffre - 1;
    chemin.Pas[chemin.NbPas++] = {PaireDeRang(rang / NbOperations, nbNombres),
                                  static_cast<TOperation>(rang % NbOperations + 1)};
    --nbNombres;
  }
  return chemin;
}

}  // namespace torvanel
