#include "search/OParcoursSousRegles.h"

#include <cstddef>

namespace torvanel {

namespace {

// How tightly a node holds together when it is an operand, as UExpression weighs a tree's.
int Priorite(TOperation operation) {
  switch (operation) {
    case opAucune:
      return 3;
    case opMultiplication:
    case opDivision:
      return 2;
    default:
      return 1;
  }
}

// Writes the subtree at the position; returns the position after it.
std::size_t EcrireExpression(const std::vector<TTermeRationnel>& prefixe, std::size_t position,
                             std::string& texte) {
  const TTermeRationnel& terme = prefixe[position];
  if (terme.Operation == opAucune) {
    texte += terme.Valeur.Texte();
    return position + 1;
  }
  // A left operand needs parentheses when it holds less tightly than its operation, a right one
  // as soon as it holds no more tightly (a - b - c reads as (a - b) - c).
  const int priorite = Priorite(terme.Operation);
  const std::size_t gauche = position + 1;
  const bool parenthesesGauche = Priorite(prefixe[gauche].Operation) < priorite;
  texte += parenthesesGauche ? "(" : "";
  const std::size_t droite = EcrireExpression(prefixe, gauche, texte);
  texte += parenthesesGauche ? ")" : "";
  texte += Symbole(terme.Operation);
  const bool parenthesesDroite = Priorite(prefixe[droite].Operation) <= priorite;
  texte += parenthesesDroite ? "(" : "";
  const std::size_t fin = EcrireExpression(prefixe, droite, texte);
  texte += parenthesesDroite ? ")" : "";
  return fin;
}

// Lists the steps of the subtree at the position, its operands' first; returns the position after
// it.
std::size_t EcrireEtapes(const std::vector<TTermeRationnel>& prefixe, std::size_t position,
                         std::vector<std::string>& lignes) {
  const TTermeRationnel& terme = prefixe[position];
  if (terme.Operation == opAucune) {
    return position + 1;
  }
  const std::size_t gauche = position + 1;
  const std::size_t droite = EcrireEtapes(prefixe, gauche, lignes);
  const std::size_t fin = EcrireEtapes(prefixe, droite, lignes);
  lignes.push_back(prefixe[gauche].Valeur.Texte() + Symbole(terme.Operation) +
                   prefixe[droite].Valeur.Texte() + " = " + terme.Valeur.Texte());
  return fin;
}

}  // namespace

std::vector<std::string> TSolutionSousRegles::Etapes() const {
  std::vector<std::string> lignes;
  if (FPrefixe.size() == 1) {
    lignes.push_back(FPrefixe.front().Valeur.Texte());
  } else {
    EcrireEtapes(FPrefixe, 0, lignes);
  }
  return lignes;
}

std::string TSolutionSousRegles::Expression() const {
  std::string texte;
  EcrireExpression(FPrefixe, 0, texte);
  return texte;
}

TParcoursSousRegles::TParcoursSousRegles(TPlaquettes plaquettes, std::int64_t valeurCible,
                                         TRegles regles)
    : FPlaquettes(PlaquettesVerifiees(std::move(plaquettes))),
      FValeurCible(valeurCible),
      FRegles(regles) {}

void TParcoursSousRegles::Resoudre() {
  FSolutions.clear();
  FMeilleureValeur = 0;
  FMeilleureDistance = TDistanceExacte();
  FNbNoeuds = 1;
  FOffres = {};
  TNombre racine[MaxPlaquettes];
  const int nbPlaquettes = static_cast<int>(FPlaquettes.size());
  for (int i = 0; i < nbPlaquettes; ++i) {
    racine[i] = {FPlaquettes[static_cast<std::size_t>(i)], i, 0};
  }
  if (EstCandidat(FRegles, nbPlaquettes)) {
    for (int i = 0; i < nbPlaquettes; ++i) {
      Offrir(racine[i]);
    }
  }
  Explorer(racine, nbPlaquettes, 0);
}

const TSolutionSousRegles* TParcoursSousRegles::Solution(int i) const {
  return i < 0 || i >= NbSolutions() ? nullptr : &FSolutions[static_cast<std::size_t>(i)];
}

void TParcoursSousRegles::Explorer(const TNombre* nombres, int nbNombres, int profondeur) {
  const bool candidats = EstCandidat(FRegles, nbNombres - 1);
  const int origine = MaxPlaquettes + profondeur;
  TNombre enfant[MaxPlaquettes];
  PourChaquePaire(nbNombres, [&](int i, int j) {
    // The child's list: the parent's without j, the result in i's slot.
    for (int k = 0, l = 0; k < nbNombres; ++k) {
      if (k != j) {
        enfant[l++] = nombres[k];
      }
    }
    PourChaqueVariante(FRegles, [&](TVariante variante) {
      ++FNbNoeuds;
      const std::optional<TCombinaisonSousRegles> resultat =
          CombinaisonSousRegles(FRegles, variante, nombres[i].Valeur, nombres[j].Valeur);
      if (!resultat) {
        return;
      }
      const int gauche = resultat->Inversee ? nombres[j].Origine : nombres[i].Origine;
      const int droite = resultat->Inversee ? nombres[i].Origine : nombres[j].Origine;
      FChemin[profondeur] = {variante.Operation, gauche, droite, resultat->Valeur};
      enfant[i] = {resultat->Valeur, origine, nombres[i].Etapes + nombres[j].Etapes + 1};
      if (candidats) {
        Offrir(enfant[i]);
      }
      if (nbNombres > 2) {
        Explorer(enfant, nbNombres - 1, profondeur + 1);
      }
    });
  });
}

void TParcoursSousRegles::Offrir(const TNombre& nombre) {
  ++FOffres[static_cast<std::size_t>(nombre.Etapes)];
  const TDistanceExacte distance(nombre.Valeur, FValeurCible);
  if (!FSolutions.empty()) {
    const auto ordre = distance <=> FMeilleureDistance;
    if (ordre > 0) {
      return;
    }
    if (ordre < 0) {
      FSolutions.clear();
    }
  }
  if (FSolutions.empty()) {
    FMeilleureValeur = nombre.Valeur;
    FMeilleureDistance = distance;
  }
  std::vector<TTermeRationnel> prefixe;
  EcrirePrefixe(nombre.Origine, prefixe);
  FSolutions.emplace_back(std::move(prefixe));
}

void TParcoursSousRegles::EcrirePrefixe(int origine, std::vector<TTermeRationnel>& prefixe) const {
  if (origine < MaxPlaquettes) {
    prefixe.push_back({opAucune, FPlaquettes[static_cast<std::size_t>(origine)]});
    return;
  }
  const TPasDuChemin& pas = FChemin[origine - MaxPlaquettes];
  prefixe.push_back({pas.Operation, pas.Valeur});
  EcrirePrefixe(pas.Gauche, prefixe);
  EcrirePrefixe(pas.Droite, prefixe);
}

}  // namespace torvanel
