#include "trees/UExpression.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "search/ODynaSol2.h"
#include "search/USelection.h"
#include "tests/Tirages.h"

#include "Arbres.h"

namespace torvanel {
namespace {

// Reads a line back with the usual precedence, left to right, as a player would: the tree it
// denotes, or a test failure.
class TLecture {
 public:
  explicit TLecture(std::string_view texte) : FTexte(texte) {}

  TArbreSolution Tout() {
    TArbreSolution arbre = Somme();
    EXPECT_EQ(FPosition, FTexte.size()) << "left over in " << FTexte;
    return arbre;
  }

 private:
  TArbreSolution Somme() {
    TArbreSolution arbre = Produit();
    while (const TOperation operation = Operateur(opAddition, opSoustraction)) {
      arbre = Op(arbre, operation, Produit());
    }
    return arbre;
  }

  TArbreSolution Produit() {
    TArbreSolution arbre = Terme();
    while (const TOperation operation = Operateur(opMultiplication, opDivision)) {
      arbre = Op(arbre, operation, Terme());
    }
    return arbre;
  }

  TArbreSolution Terme() {
    if (FPosition < FTexte.size() && FTexte[FPosition] == '(') {
      ++FPosition;
      TArbreSolution arbre = Somme();
      EXPECT_EQ(FTexte.substr(FPosition, 1), ")") << FTexte;
      ++FPosition;
      return arbre;
    }
    std::int64_t valeur = 0;
    const char* debut = FTexte.data() + FPosition;
    const auto [fin, erreur] = std::from_chars(debut, FTexte.data() + FTexte.size(), valeur);
    EXPECT_EQ(erreur, std::errc()) << "no number at " << FPosition << " in " << FTexte;
    FPosition += static_cast<std::size_t>(fin - debut);
    return F(valeur);
  }

  // The operation whose sign comes next, if it is one of the two; none otherwise.
  TOperation Operateur(TOperation une, TOperation autre) {
    for (const TOperation operation : {une, autre}) {
      const std::string_view signe = Symbole(operation);
      if (FTexte.substr(FPosition, signe.size()) == signe) {
        FPosition += signe.size();
        return operation;
      }
    }
    return opAucune;
  }

  std::string_view FTexte;
  std::size_t FPosition = 0;
};

TEST(ExpressionTest, ParenthesesOnlyWhereTheUsualReadingWouldGroupOtherwise) {
  constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
  struct Cas {
    TArbreSolution arbre;
    std::string texte;
  };
  const Cas cas[] = {
      {F(101), "101"},
      {Op(Op(F(25), opMultiplication, F(4)), opAddition, Op(F(100), opSoustraction, F(1))),
       "25 * 4 + (100 - 1)"},
      {Op(Op(Op(Op(F(6), opAddition, F(4)), opMultiplication, F(3)), opSoustraction, F(2)),
          opDivision, F(4)),
       "((6 + 4) * 3 - 2) / 4"},
      {Op(F(7), opMultiplication, Op(Op(F(2), opAddition, F(3)), opMultiplication, F(5))),
       "7 * ((2 + 3) * 5)"},
      {Op(F(6), opDivision, F(-3)), "6 / -3"},
      {Op(F(Min), opSoustraction, F(-1)), "-9223372036854775808 - -1"},
      // Left to right: the same operation on the right needs parentheses, on the left none.
      {Op(Op(F(10), opSoustraction, F(3)), opSoustraction, F(2)), "10 - 3 - 2"},
      {Op(F(10), opSoustraction, Op(F(3), opSoustraction, F(2))), "10 - (3 - 2)"},
      {Op(F(1), opAddition, Op(F(2), opAddition, F(3))), "1 + (2 + 3)"},
      {Op(Op(F(8), opMultiplication, F(3)), opDivision, F(4)), "8 * 3 / 4"},
      {Op(F(8), opDivision, Op(F(4), opMultiplication, F(2))), "8 / (4 * 2)"},
      {Op(F(9), opSoustraction, Op(F(4), opDivision, F(2))), "9 - 4 / 2"},
      // Two calculations that list as the same four steps.
      {Op(F(1), opAddition,
          Op(Op(F(2), opAddition, F(3)), opMultiplication, Op(F(4), opMultiplication, F(5)))),
       "1 + (2 + 3) * (4 * 5)"},
      {Op(F(1), opAddition,
          Op(F(5), opMultiplication, Op(F(4), opMultiplication, Op(F(2), opAddition, F(3))))),
       "1 + 5 * (4 * (2 + 3))"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(Expression(c.arbre), c.texte);
  }
}

// Every kept expression of seeded standard and odd draws (negative tiles, wrapping values) reads
// back as the very tree it was written from.
TEST(ExpressionTest, ReadsBackAsTheSameTree) {
  std::mt19937_64 alea(12);
  for (int i = 0; i < 40; ++i) {
    const TTirage tirage = i % 2 == 0 ? TirageStandard(alea) : TirageInsolite(alea);
    TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
    solveur.Resoudre();
    for (int k = 0; k < std::min(solveur.NbSolutions(), 500); ++k) {
      const TArbreSolution& arbre = *solveur.Solution(k);
      const std::string texte = Expression(arbre);
      SCOPED_TRACE(texte);
      EXPECT_TRUE(TLecture(texte).Tout() == arbre);
    }
  }
}

// On 2 2 2 4 4 4 -> 2 the different calculations list as fewer different step lists, since a
// step does not say which of two equal numbers it takes; their lines are all different.
TEST(ExpressionTest, TellsApartCalculationsThatListAsTheSameSteps) {
  TSolutionDynamique solveur({2, 2, 2, 4, 4, 4}, 2);
  solveur.Resoudre();
  std::set<std::vector<std::string>> listes;
  std::set<std::string> lignes;
  const TSelection distinctes = Selectionner(solveur, {.Distinctes = true});
  for (int rang = 0; rang < distinctes.Taille(); ++rang) {
    const TArbreSolution& arbre = *solveur.Solution(distinctes[rang]);
    listes.insert(Etapes(arbre));
    lignes.insert(Expression(arbre));
  }
  EXPECT_EQ(listes.size(), 605U);
  EXPECT_EQ(lignes.size(), 709U);
}

}  // namespace
}  // namespace torvanel
