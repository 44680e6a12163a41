#include "ui/OReponseTapee.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torvanel {
namespace {

// 25 50 5 1 5 10 -> 524, tapped as the game window taps it, judged by the game's checker.
class ReponseTapeeTest : public testing::Test {
 protected:
  ReponseTapeeTest() {
    tapee.Commencer({"25", "50", "5", "1", "5", "10"},
                    [this](std::string_view reponse) { return LireReponse(reponse, tirage); });
  }

  // Taps a, the operation, then b; the checker's fault when it refuses the step.
  std::optional<TFaute> Etape(int a, TOperation operation, int b) {
    EXPECT_FALSE(tapee.TaperNombre(a));
    tapee.TaperOperation(operation);
    return tapee.TaperNombre(b);
  }

  std::vector<std::string> Textes() const {
    std::vector<std::string> textes;
    for (const TNombreTape& nombre : tapee.Nombres()) {
      textes.push_back(nombre.Texte + (nombre.Utilise ? "*" : ""));
    }
    return textes;
  }

  const TTirage tirage{{25, 50, 5, 1, 5, 10}, 524};
  TReponseTapee tapee;
};

// Each step spends its two numbers and offers its result; the steps are the answer's lines, which
// the checker reads to the value of the last.
TEST_F(ReponseTapeeTest, StepsSpendTheirNumbersAndOfferTheirResults) {
  EXPECT_FALSE(Etape(2, opAddition, 4));  // 5 + 5
  EXPECT_FALSE(Etape(6, opMultiplication, 1));
  EXPECT_FALSE(Etape(0, opSoustraction, 3));
  EXPECT_FALSE(Etape(7, opAddition, 8));
  EXPECT_EQ(Textes(), (std::vector<std::string>{"25*", "50*", "5*", "1*", "5*", "10", "10*", "500*",
                                                "24*", "524"}));
  EXPECT_EQ(tapee.Texte(), "5 + 5 = 10\n10 * 50 = 500\n25 - 1 = 24\n500 + 24 = 524");
  const TReponseLue lue = LireReponse(tapee.Texte(), tirage);
  ASSERT_TRUE(lue.Valide());
  EXPECT_EQ(lue.Valeur, 524);
  EXPECT_EQ(tapee.Nombres()[9].Etape, 3);
  EXPECT_EQ(tapee.Nombres()[0].Etape, -1);
}

// The checker, not the tapping, says what a step is worth and whether it is made: a product by 1
// is allowed to the player though the search never makes one; a subtraction that would go below
// zero and an inexact division are refused with the checker's own fault, and nothing is made.
TEST_F(ReponseTapeeTest, TheCheckerDecidesEachStep) {
  EXPECT_FALSE(Etape(1, opMultiplication, 3));  // 50 * 1
  EXPECT_EQ(tapee.Texte(), "50 * 1 = 50");
  EXPECT_EQ(tapee.Nombres().back().Texte, "50");

  struct TCas {
    int A;
    TOperation Operation;
    int B;
    TRefus Refus;
  };
  for (const TCas& cas : {TCas{2, opSoustraction, 5, TRefus::Ordre},    // 5 - 10
                          TCas{0, opDivision, 5, TRefus::Inexacte}}) {  // 25 / 10
    SCOPED_TRACE(cas.A);
    const std::optional<TFaute> faute = Etape(cas.A, cas.Operation, cas.B);
    ASSERT_TRUE(faute);
    EXPECT_EQ(faute->Genre, TGenreFaute::EtapeRefusee);
    EXPECT_EQ(faute->Refus, cas.Refus);
    EXPECT_EQ(tapee.NbEtapes(), 1);
    EXPECT_EQ(tapee.Nombres().size(), 7u);
    EXPECT_FALSE(tapee.Nombres()[cas.A].Utilise);
    EXPECT_FALSE(tapee.Premier());
  }
}

// What a tap chooses before a step is made; spent numbers, unknown ranks and an operation with
// no number chosen do nothing.
TEST_F(ReponseTapeeTest, ChoosingBeforeAStep) {
  tapee.TaperOperation(opAddition);
  EXPECT_FALSE(tapee.Operation());
  tapee.TaperNombre(0);
  EXPECT_EQ(tapee.Premier(), 0);
  tapee.TaperNombre(0);  // tapped again: no longer chosen
  EXPECT_FALSE(tapee.Premier());
  tapee.TaperNombre(0);
  tapee.TaperNombre(1);  // no operation yet: chosen instead
  EXPECT_EQ(tapee.Premier(), 1);
  tapee.TaperOperation(opAddition);
  tapee.TaperOperation(opDivision);  // in place of the other
  EXPECT_EQ(tapee.Operation(), opDivision);
  tapee.TaperNombre(1);  // not its own operand
  EXPECT_EQ(tapee.NbEtapes(), 0);
  tapee.TaperNombre(2);  // 50 / 5
  EXPECT_EQ(tapee.Texte(), "50 / 5 = 10");
  for (const int rang : {1, 2, -1, 7, 11}) {
    tapee.TaperNombre(rang);
    EXPECT_FALSE(tapee.Premier()) << rang;
  }
}

// "Annuler" undoes the last step, its numbers back to tap; "Recommencer" every step.
TEST_F(ReponseTapeeTest, UndoTheLastStepOrAllOfThem) {
  EXPECT_FALSE(tapee.Annuler());
  Etape(2, opAddition, 4);
  Etape(6, opMultiplication, 1);
  tapee.TaperNombre(0);
  EXPECT_TRUE(tapee.Annuler());
  EXPECT_FALSE(tapee.Premier());
  EXPECT_EQ(tapee.Texte(), "5 + 5 = 10");
  EXPECT_EQ(Textes(), (std::vector<std::string>{"25", "50", "5*", "1", "5*", "10", "10"}));
  Etape(6, opMultiplication, 1);
  tapee.Recommencer();
  EXPECT_EQ(tapee.Texte(), "");
  EXPECT_EQ(Textes(), (std::vector<std::string>{"25", "50", "5", "1", "5", "10"}));
}

}  // namespace
}  // namespace torvanel
