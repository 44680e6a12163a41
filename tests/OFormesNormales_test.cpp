#include "search/OFormesNormales.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Arbres.h"
#include "trees/OFormeNormale.h"

namespace torvanel {
namespace {

// The tree's form, made from its operands' as the search makes it: each step remembered
// (Combiner), or not (Assembler).
TForme FormeDe(TFormesNormales& formes, const TNoeud& noeud, bool retenir = true) {
  if (noeud.EstFeuille()) {
    return formes.Feuille(noeud.Valeur);
  }
  const TForme gauche = FormeDe(formes, *noeud.Gauche(), retenir);
  const TForme droite = FormeDe(formes, *noeud.Droite(), retenir);
  return retenir ? formes.Combiner(gauche, noeud.Operation, droite)
                 : formes.Assembler(gauche, noeud.Operation, droite);
}

// A tree of one to six leaves among a few values, so that many share a calculation.
TArbreSolution ArbreAuHasard(std::mt19937_64& alea, int nbFeuilles) {
  if (nbFeuilles == 1) {
    constexpr std::int64_t Valeurs[] = {-2, 0, 1, 2, 3, 5, 100};
    return F(Valeurs[alea() % std::size(Valeurs)]);
  }
  const int gauche = 1 + static_cast<int>(alea() % static_cast<unsigned>(nbFeuilles - 1));
  const auto operation = static_cast<TOperation>(opAddition + alea() % 4);
  return Op(ArbreAuHasard(alea, gauche), operation, ArbreAuHasard(alea, nbFeuilles - gauche));
}

// Two trees have one number exactly when their normal forms have one text.
TEST(FormesNormalesTest, NumberTwoTreesAlikeExactlyWhenTheirNormalFormsReadAlike) {
  std::mt19937_64 alea(34);
  TFormesNormales formes;
  std::map<std::string, TForme> parTexte;
  std::map<TForme, std::string> parForme;
  for (int k = 0; k < 20000; ++k) {
    const int nbFeuilles = 1 + static_cast<int>(alea() % MaxPlaquettes);
    const TArbreSolution arbre = ArbreAuHasard(alea, nbFeuilles);
    const std::string texte = TFormeNormale(arbre).Texte();
    const TForme forme = FormeDe(formes, arbre.Racine());
    SCOPED_TRACE(texte);
    EXPECT_EQ(formes.NbFeuilles(forme), nbFeuilles);
    const auto [parT, nouveauTexte] = parTexte.emplace(texte, forme);
    const auto [parF, nouvelleForme] = parForme.emplace(forme, texte);
    ASSERT_EQ(parT->second, forme) << "one text, two numbers";
    ASSERT_EQ(parF->second, texte) << "one number, two texts";
    EXPECT_EQ(nouveauTexte, nouvelleForme);
  }
  EXPECT_GT(parTexte.size(), 1000u);
  EXPECT_GE(formes.Taille(), parTexte.size());
}

// Whether steps are remembered or not, and whatever room the tables start with, trees get the
// same numbers: here in the order the default table gave them, since each is made in turn. The
// small table grows its forms before its first remembered step, and both grow as they go.
TEST(FormesNormalesTest, NumberTreesAlikeWhetherStepsAreRememberedAndWhateverTheRoom) {
  std::mt19937_64 alea(3434);
  std::vector<TArbreSolution> arbres;
  for (int k = 0; k < 5000; ++k) {
    arbres.push_back(ArbreAuHasard(alea, 1 + static_cast<int>(alea() % MaxPlaquettes)));
  }
  TFormesNormales temoin;
  TFormesNormales petite(1);
  TFormesNormales grande(1 << 16);
  for (std::int64_t v = -40; v < 40; ++v) {
    ASSERT_EQ(petite.Feuille(v), temoin.Feuille(v));
    ASSERT_EQ(grande.Feuille(v), temoin.Feuille(v));
  }
  for (std::size_t k = 0; k < arbres.size(); ++k) {
    SCOPED_TRACE(TFormeNormale(arbres[k]).Texte());
    const TForme forme = FormeDe(temoin, arbres[k].Racine());
    // The small one remembers every other tree's steps.
    ASSERT_EQ(FormeDe(petite, arbres[k].Racine(), k % 2 == 0), forme);
    ASSERT_EQ(FormeDe(grande, arbres[k].Racine(), false), forme);
  }
  EXPECT_EQ(petite.Taille(), temoin.Taille());
  EXPECT_EQ(grande.Taille(), temoin.Taille());
}

// The header's example, and the sign a subtracted chain gives its terms.
TEST(FormesNormalesTest, MergesChainsAndFlipsTheSignsUnderASubtraction) {
  TFormesNormales formes;
  const TForme sept = formes.Feuille(7);
  const TForme cinq = formes.Feuille(5);
  const TForme deux = formes.Feuille(2);
  EXPECT_EQ(formes.Feuille(7), sept);
  const TForme difference = formes.Combiner(sept, opSoustraction, cinq);
  EXPECT_EQ(formes.Combiner(difference, opAddition, cinq),
            formes.Combiner(cinq, opAddition, difference));
  // 7 - (5 - 2) is 7 + 2 - 5, not 7 - 5 - 2.
  EXPECT_EQ(formes.Combiner(sept, opSoustraction, formes.Combiner(cinq, opSoustraction, deux)),
            formes.Combiner(formes.Combiner(sept, opAddition, deux), opSoustraction, cinq));
  EXPECT_NE(formes.Combiner(sept, opSoustraction, formes.Combiner(cinq, opSoustraction, deux)),
            formes.Combiner(difference, opSoustraction, deux));
  // A product is one term of a sum, and a sum one factor of a product.
  const TForme produit = formes.Combiner(sept, opMultiplication, cinq);
  EXPECT_NE(formes.Combiner(produit, opAddition, deux),
            formes.Combiner(sept, opMultiplication, formes.Combiner(cinq, opAddition, deux)));
  EXPECT_EQ(formes.NbFeuilles(formes.Combiner(produit, opDivision, difference)), 4);
}

}  // namespace
}  // namespace torvanel
