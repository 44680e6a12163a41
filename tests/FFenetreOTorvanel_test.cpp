#include "ui/FFenetreOTorvanel.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <new>
#include <string>
#include <vector>

#include "ui/UControlesMemoire.h"

namespace torvanel {
namespace {

using namespace std::chrono_literals;
using Lignes = std::vector<std::string>;

// The window's controls in memory with their start-up texts, and a clock that advances by a
// set step on each reading, or fails from a set reading on.
class Form1Test : public testing::Test {
 protected:
  Form1Test() : fenetre(Controles(), [this] { return Lire(); }) {
    Memo1.AjouterLignes({"Torvanel !"});
  }

  TControlesForm1 Controles() {
    TControlesForm1 c{{}, &Cible, &NumSolution, &TotalSolutions, &Memo1, &Avertissements};
    for (int i = 0; i < MaxPlaquettes; ++i) {
      c.plaquette[i] = &plaquette[i];
    }
    return c;
  }

  std::chrono::steady_clock::time_point Lire() {
    if (++lectures == lectureEnPanne) {
      throw std::bad_alloc();
    }
    maintenant += pas;
    return maintenant;
  }

  void Saisir(const std::array<const char*, 7>& textes) {
    for (int i = 0; i < MaxPlaquettes; ++i) {
      plaquette[i].DefinirTexte(textes[i]);
    }
    Cible.DefinirTexte(textes[6]);
  }

  std::array<TEditMemoire, MaxPlaquettes> plaquette{TEditMemoire("0"), TEditMemoire("1"),
                                                    TEditMemoire("2"), TEditMemoire("3"),
                                                    TEditMemoire("4"), TEditMemoire("5")};
  TEditMemoire Cible{"101"};
  TEditMemoire NumSolution{"0"};
  TEditMemoire TotalSolutions{"0"};
  TMemoMemoire Memo1;
  TAvertissementsMemoire Avertissements;

  std::chrono::steady_clock::time_point maintenant;
  std::chrono::steady_clock::duration pas = 250ms;
  int lectures = 0;
  int lectureEnPanne = -1;
  TForm1 fenetre;
};

TEST_F(Form1Test, ArrowsDoNothingBeforeAnySearch) {
  fenetre.boutonSuivantClick();
  fenetre.boutonPrecedentClick();
  EXPECT_EQ(Memo1.Lignes(), Lignes{"Torvanel !"});
  EXPECT_EQ(NumSolution.Texte(), "0");
  EXPECT_EQ(fenetre.Solveur(), nullptr);
  fenetre.FormClose();
}

TEST_F(Form1Test, SearchReportsTimeStatesAndTotal) {
  fenetre.boutonResoudreClick();
  EXPECT_EQ(Memo1.Lignes(), (Lignes{"0.25 secondes", "99865 Noeuds visités"}));
  EXPECT_EQ(TotalSolutions.Texte(), "4");
  EXPECT_EQ(NumSolution.Texte(), "");
  EXPECT_EQ(fenetre.SolutionCourante(), -1);
  EXPECT_TRUE(Avertissements.Messages().empty());
}

TEST_F(Form1Test, TimeLineUsesTheRegionalSeparatorAndTruncatesToMilliseconds) {
  fenetre.DefinirSeparateurDecimal(",");
  pas = 125ms + 999us;
  fenetre.boutonResoudreClick();
  EXPECT_EQ(Memo1.Lignes().front(), "0,13 secondes");
}

TEST_F(Form1Test, BadTextWarnsOnceAndChangesNothing) {
  fenetre.boutonResoudreClick();
  fenetre.boutonSuivantClick();
  const Lignes avant = Memo1.Lignes();
  plaquette[3].DefinirTexte("1.5");
  Cible.DefinirTexte("also bad");
  fenetre.boutonResoudreClick();

  EXPECT_EQ(Avertissements.Messages(), Lignes{"ERREUR ! Saisir des nombres uniquement"});
  EXPECT_EQ(Memo1.Lignes(), avant);
  EXPECT_EQ(NumSolution.Texte(), "1");
  EXPECT_EQ(TotalSolutions.Texte(), "4");
  EXPECT_EQ(fenetre.Solveur(), nullptr);
  fenetre.boutonSuivantClick();
  fenetre.boutonPrecedentClick();
  EXPECT_EQ(Memo1.Lignes(), avant);
  EXPECT_EQ(NumSolution.Texte(), "1");
}

TEST_F(Form1Test, PagesThroughThreeSolutionsWithoutWrapping) {
  Saisir({"2", "3", "7", "0", "0", "0", "5"});
  fenetre.boutonResoudreClick();
  ASSERT_EQ(TotalSolutions.Texte(), "3");

  fenetre.boutonPrecedentClick();  // nothing is shown yet
  EXPECT_EQ(NumSolution.Texte(), "");
  const Lignes attendues[] = {{"2 + 3 = 5"}, {"7 - 2 = 5"}, {"3 + 7 = 10", "10 / 2 = 5"}};
  for (int k = 0; k < 3; ++k) {
    fenetre.boutonSuivantClick();
    EXPECT_EQ(NumSolution.Texte(), std::to_string(k + 1));
    EXPECT_EQ(Memo1.Lignes(), attendues[k]);
  }
  fenetre.boutonSuivantClick();
  EXPECT_EQ(NumSolution.Texte(), "3");
  EXPECT_EQ(Memo1.Lignes(), attendues[2]);

  fenetre.boutonPrecedentClick();
  EXPECT_EQ(NumSolution.Texte(), "2");
  EXPECT_EQ(Memo1.Lignes(), attendues[1]);
  fenetre.boutonPrecedentClick();
  fenetre.boutonPrecedentClick();
  EXPECT_EQ(NumSolution.Texte(), "1");
  EXPECT_EQ(Memo1.Lignes(), attendues[0]);
}

TEST_F(Form1Test, NewSearchAfterPagingStartsOver) {
  fenetre.boutonResoudreClick();
  fenetre.boutonSuivantClick();
  fenetre.boutonSuivantClick();
  Saisir({"25", "50", "75", "100", "3", "6", "952"});
  fenetre.boutonResoudreClick();
  EXPECT_EQ(Memo1.Lignes(), (Lignes{"0.25 secondes", "1804941 Noeuds visités"}));
  EXPECT_EQ(NumSolution.Texte(), "");
  EXPECT_EQ(TotalSolutions.Texte(), "11");
  fenetre.boutonSuivantClick();
  EXPECT_EQ(NumSolution.Texte(), "1");
  EXPECT_EQ(Memo1.Lignes().back().substr(Memo1.Lignes().back().size() - 6), " = 952");
}

TEST_F(Form1Test, FailureDuringTheSearchLeavesNoSolverBehind) {
  fenetre.boutonResoudreClick();
  fenetre.boutonSuivantClick();
  const Lignes avant = Memo1.Lignes();
  lectureEnPanne = lectures + 2;  // the reading after the search
  EXPECT_THROW(fenetre.boutonResoudreClick(), std::bad_alloc);

  EXPECT_EQ(fenetre.Solveur(), nullptr);
  fenetre.boutonSuivantClick();
  fenetre.boutonPrecedentClick();
  EXPECT_EQ(Memo1.Lignes(), avant);
  EXPECT_EQ(NumSolution.Texte(), "1");

  lectureEnPanne = -1;
  fenetre.boutonResoudreClick();
  EXPECT_EQ(TotalSolutions.Texte(), "4");
}

TEST_F(Form1Test, ClosingReleasesTheSolver) {
  fenetre.boutonResoudreClick();
  fenetre.FormClose();
  EXPECT_EQ(fenetre.Solveur(), nullptr);
  fenetre.boutonSuivantClick();
  EXPECT_EQ(NumSolution.Texte(), "");
}

}  // namespace
}  // namespace torvanel
