/*
 * Exercises TForm1 without a screen: the fixture gives it in-memory controls and a scripted clock,
 * and the tests set texts, call the click handlers directly and compare the texts left behind.
 * Order matters throughout. A search has to succeed before the arrows or the check boxes have
 * anything to work on, and a refused or failed one takes that away again. The expected totals,
 * state counts and solution orders are exact, so they pin the solvers behind the window as well as
 * the window itself.
 */
#include "ui/FFenetreOTorvanel.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <map>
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
  // The window is given addresses of the fixture's own controls and a callback into Lire, so the
  // fixture has to outlive it.
  Form1Test() : fenetre(Controles(), [this] { return Lire(); }) {
    // The one line that tests look for afterwards to show that a handler wrote nothing to the
    // memo.
    Memo1.AjouterLignes({"Torvanel !"});
  }

  // Runs while fenetre is being built, and takes addresses of controls that are already
  // constructed by then.
  TControlesForm1 Controles() {
    // Designated initialisers have to follow the order in which the structure declares its fields.
    // The tile pointers start as null and are filled by the loop.
    TControlesForm1 c{.plaquette = {},
                      .Cible = &Cible,
                      .NumSolution = &NumSolution,
                      .TotalSolutions = &TotalSolutions,
                      .Memo1 = &Memo1,
                      .Avertissement = &Avertissements,
                      .MeilleurResultat = &MeilleurResultat,
                      .caseCalculsDistincts = &caseCalculsDistincts,
                      .casePlusSimples = &casePlusSimples,
                      .Expression = &Expression};
    for (int i = 0; i < MaxPlaquettes; ++i) {
      c.plaquette[i] = &plaquette[i];
    }
    return c;
  }

  // Each successful reading is one step later than the last. A search reads the clock twice, so
  // the time it reports is one value of pas: 250 ms by default, written as 0.25.
  std::chrono::steady_clock::time_point Lire() {
    // The count is raised before the comparison, so readings are numbered from 1 and -1 matches
    // none. A reading that throws does not advance the time.
    if (++lectures == lectureEnPanne) {
      throw std::bad_alloc();
    }
    maintenant += pas;
    return maintenant;
  }

  // The first six texts go to the tiles in order and the seventh to the target. No handler is
  // called, so the window sees the new texts at its next search.
  void Saisir(const std::array<const char*, 7>& textes) {
    for (int i = 0; i < MaxPlaquettes; ++i) {
      plaquette[i].DefinirTexte(textes[i]);
    }
    Cible.DefinirTexte(textes[6]);
  }

  // These tiles with the target 101 are the default problem: 4 solutions and 99865 states, figures
  // that several tests rely on.
  std::array<TEditMemoire, MaxPlaquettes> plaquette{TEditMemoire("0"), TEditMemoire("1"),
                                                    TEditMemoire("2"), TEditMemoire("3"),
                                                    TEditMemoire("4"), TEditMemoire("5")};
  TEditMemoire Cible{"101"};
  TEditMemoire NumSolution{"0"};
  TEditMemoire TotalSolutions{"0"};
  TMemoMemoire Memo1;
  TAvertissementsMemoire Avertissements;
  TLabelMemoire MeilleurResultat;
  TCheckBoxMemoire caseCalculsDistincts;
  TCheckBoxMemoire casePlusSimples;
  TEditMemoire Expression;

  std::chrono::steady_clock::time_point maintenant;
  // A test that wants another duration changes this before it starts the search.
  std::chrono::steady_clock::duration pas = 250ms;
  int lectures = 0;
  int lectureEnPanne = -1;
  // Declared last on purpose: members are built in order and destroyed in reverse, so the controls
  // and the clock's fields exist for the window's whole life.
  TForm1 fenetre;
};

TEST_F(Form1Test, ArrowsDoNothingBeforeAnySearch) {
  fenetre.boutonSuivantClick();
  fenetre.boutonPrecedentClick();
  EXPECT_EQ(Memo1.Lignes(), Lignes{"Torvanel !"});
  EXPECT_EQ(NumSolution.Texte(), "0");
  // There is no solver until a search has run, and FormClose has to accept that too.
  EXPECT_EQ(fenetre.Solveur(), nullptr);
  fenetre.FormClose();
}

TEST_F(Form1Test, SearchReportsTimeStatesAndTotal) {
  fenetre.boutonResoudreClick();
  EXPECT_EQ(Memo1.Lignes(), (Lignes{"0.25 secondes", "99865 Noeuds visités"}));
  EXPECT_EQ(TotalSolutions.Texte(), "4");
  // A finished search writes the total but shows no solution. The number goes from its start-up
  // "0" to empty, and the current index is -1 until the first press of the next arrow.
  EXPECT_EQ(NumSolution.Texte(), "");
  EXPECT_EQ(fenetre.SolutionCourante(), -1);
  EXPECT_TRUE(Avertissements.Messages().empty());
}

TEST_F(Form1Test, TimeLineUsesTheRegionalSeparatorAndTruncatesToMilliseconds) {
  fenetre.DefinirSeparateurDecimal(",");
  // One step is 125.999 ms. Cut to 125 ms, it lies halfway between 0.12 and 0.13, and the expected
  // text takes the upper one.
  pas = 125ms + 999us;
  fenetre.boutonResoudreClick();
  EXPECT_EQ(Memo1.Lignes().front(), "0,13 secondes");
}

TEST_F(Form1Test, BadTextWarnsOnceAndChangesNothing) {
  fenetre.boutonResoudreClick();
  fenetre.boutonSuivantClick();
  const Lignes avant = Memo1.Lignes();
  // Two boxes are bad, a tile and the target, yet exactly one message is expected.
  plaquette[3].DefinirTexte("1.5");
  Cible.DefinirTexte("also bad");
  fenetre.boutonResoudreClick();

  EXPECT_EQ(Avertissements.Messages(), Lignes{"ERREUR ! Saisir des nombres uniquement"});
  EXPECT_EQ(Memo1.Lignes(), avant);
  EXPECT_EQ(NumSolution.Texte(), "1");
  EXPECT_EQ(TotalSolutions.Texte(), "4");
  // The texts of the earlier search stay on show but its solver is gone, so the arrows that follow
  // have nothing to page through and must leave memo and number alone.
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
  // Listed in the order the search finds them; the memo shows one step a line, so the third
  // solution takes two.
  const Lignes attendues[] = {{"2 + 3 = 5"}, {"7 - 2 = 5"}, {"3 + 7 = 10", "10 / 2 = 5"}};
  for (int k = 0; k < 3; ++k) {
    fenetre.boutonSuivantClick();
    EXPECT_EQ(NumSolution.Texte(), std::to_string(k + 1));
    EXPECT_EQ(Memo1.Lignes(), attendues[k]);
  }
  // Already on the last solution: the press changes nothing instead of going back to the first.
  fenetre.boutonSuivantClick();
  EXPECT_EQ(NumSolution.Texte(), "3");
  EXPECT_EQ(Memo1.Lignes(), attendues[2]);

  fenetre.boutonPrecedentClick();
  EXPECT_EQ(NumSolution.Texte(), "2");
  EXPECT_EQ(Memo1.Lignes(), attendues[1]);
  // The first press goes from 2 to 1, the second finds no earlier solution and stays there.
  fenetre.boutonPrecedentClick();
  fenetre.boutonPrecedentClick();
  EXPECT_EQ(NumSolution.Texte(), "1");
  EXPECT_EQ(Memo1.Lignes(), attendues[0]);
}

TEST_F(Form1Test, NewSearchAfterPagingStartsOver) {
  fenetre.boutonResoudreClick();
  fenetre.boutonSuivantClick();
  fenetre.boutonSuivantClick();
  // The pager stands on solution 2 of the old search here. The new one has to forget that
  // position, so that the next press shows number 1.
  Saisir({"25", "50", "75", "100", "3", "6", "952"});
  fenetre.boutonResoudreClick();
  EXPECT_EQ(Memo1.Lignes(), (Lignes{"0.25 secondes", "1804941 Noeuds visités"}));
  EXPECT_EQ(NumSolution.Texte(), "");
  EXPECT_EQ(TotalSolutions.Texte(), "11");
  fenetre.boutonSuivantClick();
  EXPECT_EQ(NumSolution.Texte(), "1");
  // The last step of a solution yields the target; " = 952" is six characters long, hence the 6.
  EXPECT_EQ(Memo1.Lignes().back().substr(Memo1.Lignes().back().size() - 6), " = 952");
}

TEST_F(Form1Test, FailureDuringTheSearchLeavesNoSolverBehind) {
  fenetre.boutonResoudreClick();
  fenetre.boutonSuivantClick();
  const Lignes avant = Memo1.Lignes();
  // The first search took readings 1 and 2, so this picks number 4: reading 3 starts the second
  // search, which runs in full before the clock throws.
  lectureEnPanne = lectures + 2;  // the reading after the search
  EXPECT_THROW(fenetre.boutonResoudreClick(), std::bad_alloc);

  // The old solver must not survive the failure either, or the arrows would page through solutions
  // to a search that has been replaced.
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
  // The number was emptied by the search, and the arrow finds no solver after the close, so it
  // stays empty.
  EXPECT_EQ(NumSolution.Texte(), "");
}

TEST_F(Form1Test, BestResultLineSaysHowCloseTheSearchCame) {
  constexpr const char* Min = "-9223372036854775808";
  constexpr const char* Max = "9223372036854775807";
  struct Cas {
    std::array<const char*, 7> valeurs;
    const char* ligne;
  };
  // The distance is that between the target and the nearest reachable value: 999 - 81 = 918, and 0
  // - (-5) = 5. In the last case it is 2^63, one more than a signed 64-bit integer holds.
  const Cas cas[] = {
      {{"25", "50", "75", "100", "3", "6", "952"}, "Le compte est bon"},
      {{"1", "1", "2", "2", "3", "3", "999"}, "Meilleur résultat : 81, à 918 près"},
      {{"1", "1", "2", "2", "3", "3", "-5"}, "Meilleur résultat : 0, à 5 près"},
      // Two values equally close: both kept, both named.
      {{"8", "4", "3", "7", "10", "4", "895"}, "Meilleur résultat : 894 ou 896, à 1 près"},
      // One of the two values at the best distance cannot be made: only the other is named.
      {{"1", "1", "2", "2", "3", "3", "83"}, "Meilleur résultat : 81, à 2 près"},
      // A distance beyond the largest signed value.
      {{Max, "0", "0", "0", "0", "0", Min}, "Meilleur résultat : 0, à 9223372036854775808 près"},
  };
  EXPECT_EQ(MeilleurResultat.Texte(), "");
  for (const Cas& c : cas) {
    // Names the case in any failure message, since the same check serves every row.
    SCOPED_TRACE(c.ligne);
    Saisir(c.valeurs);
    fenetre.boutonResoudreClick();
    EXPECT_EQ(MeilleurResultat.Texte(), c.ligne);
  }
  // A refused search empties the band, whereas the memo and the counters keep their texts.
  Cible.DefinirTexte("x");
  fenetre.boutonResoudreClick();
  EXPECT_EQ(MeilleurResultat.Texte(), "");
}

// Under the rules of a draw put in: only the rules' tiles are read, from the first box, the search
// is theirs, the band states them above the best result, and the solutions shown are theirs.
// Back under the default rules, the band says what it always said.
TEST_F(Form1Test, SearchesUnderTheRulesOfTheDrawItHolds) {
  const TRegles vingtQuatre{4, TUsagePlaquettes::Toutes, TArithmetique::Fractions, false};
  fenetre.DefinirRegles(vingtQuatre);
  // The fifth and sixth boxes would raise the warning if they were read; four tiles are in play,
  // so they are ignored.
  Saisir({"1", "3", "4", "6", "not read", "", "24"});
  fenetre.boutonResoudreClick();
  EXPECT_TRUE(Avertissements.Messages().empty());
  // Solveur() gives the solver of the default search. Under these rules it stays null although a
  // solution is found and can be paged to.
  EXPECT_EQ(fenetre.Solveur(), nullptr);
  EXPECT_EQ(MeilleurResultat.Texte(), "Règles : chaque plaquette, fractions\nLe compte est bon");
  EXPECT_EQ(TotalSolutions.Texte(), "1");
  ASSERT_EQ(Memo1.Lignes().size(), 2u);
  EXPECT_TRUE(Memo1.Lignes()[1].ends_with(" Noeuds visités")) << Memo1.Lignes()[1];
  fenetre.boutonSuivantClick();
  EXPECT_EQ(Memo1.Lignes(), (Lignes{"3 / 4 = 3/4", "1 - 3/4 = 1/4", "6 / 1/4 = 24"}));
  EXPECT_EQ(Expression.Texte(), "6 / (1 - 3 / 4)");
  EXPECT_EQ(NumSolution.Texte(), "1");

  // Krypto's: every tile, whole numbers; a box of its tiles that is not a number is refused.
  fenetre.DefinirRegles({5, TUsagePlaquettes::Toutes, TArithmetique::Entiers, false});
  // The sixth box is empty but lies outside the five tiles, so this search runs. In the next one
  // the empty box is the fifth, which is in play, and the search is refused.
  Saisir({"1", "2", "3", "4", "5", "", "7"});
  fenetre.boutonResoudreClick();
  EXPECT_TRUE(MeilleurResultat.Texte().starts_with("Règles : chaque plaquette\n"))
      << MeilleurResultat.Texte();
  Saisir({"1", "2", "3", "4", "", "", "7"});
  fenetre.boutonResoudreClick();
  EXPECT_EQ(Avertissements.Messages(), Lignes{"ERREUR ! Saisir des nombres uniquement"});
  // After a refusal the band still states the rules, with no result line and no line break after
  // them.
  EXPECT_EQ(MeilleurResultat.Texte(), "Règles : chaque plaquette");

  // Fewer tiles under the default search: nothing to state, the default solver.
  fenetre.DefinirRegles({4, TUsagePlaquettes::AuPlusUneFois, TArithmetique::Entiers, false});
  Saisir({"25", "50", "75", "100", "x", "x", "175"});
  fenetre.boutonResoudreClick();
  EXPECT_EQ(MeilleurResultat.Texte(), "Le compte est bon");
  ASSERT_NE(fenetre.Solveur(), nullptr);
  fenetre.boutonSuivantClick();
  EXPECT_EQ(Memo1.Lignes(), (Lignes{"25 + 50 = 75", "75 + 100 = 175"}));

  // Default rules read all six boxes again, and the same state count as on a fresh window shows
  // that nothing of the earlier rules remains.
  fenetre.DefinirRegles(TRegles{});
  Saisir({"0", "1", "2", "3", "4", "5", "101"});
  fenetre.boutonResoudreClick();
  EXPECT_EQ(Memo1.Lignes().back(), "99865 Noeuds visités");
  EXPECT_EQ(MeilleurResultat.Texte(), "Le compte est bon");
  fenetre.boutonSuivantClick();
  EXPECT_EQ(Expression.Texte(), "1 + (2 + 3) * 4 * 5");
}

TEST_F(Form1Test, ExpressionLineWritesOutTheSolutionShown) {
  fenetre.boutonResoudreClick();
  EXPECT_EQ(Expression.Texte(), "");
  // The last two are one tree, reached by two orders of the steps.
  const char* attendues[] = {"1 + (2 + 3) * 4 * 5", "1 + (2 + 3) * 5 * 4", "1 + (2 + 3) * (4 * 5)",
                             "1 + (2 + 3) * (4 * 5)"};
  for (const char* attendue : attendues) {
    fenetre.boutonSuivantClick();
    EXPECT_EQ(Expression.Texte(), attendue);
  }
  // Two steps back from the fourth solution is the second, index 1 in the table.
  fenetre.boutonPrecedentClick();
  fenetre.boutonPrecedentClick();
  EXPECT_EQ(Expression.Texte(), attendues[1]);
  fenetre.boutonResoudreClick();
  EXPECT_EQ(Expression.Texte(), "");
}

// Either box offers the solver's kept solutions anew, without a search: the report comes back,
// nothing is shown, and the count and the pager follow the choice.
TEST_F(Form1Test, CheckBoxesOfferTheKeptSolutionsAnewWithoutSearching) {
  Saisir({"2", "2", "2", "2", "2", "2", "4"});
  fenetre.boutonResoudreClick();
  const Lignes rapport = Memo1.Lignes();
  // Kept to compare addresses: the same solver after the click means that its solutions were
  // reordered or filtered, not searched for again.
  const TSolutionDynamique* solveur = fenetre.Solveur();
  ASSERT_EQ(TotalSolutions.Texte(), "181650");
  fenetre.boutonSuivantClick();
  fenetre.boutonSuivantClick();

  // Cocher sets the state of the box alone, so the test calls the click handler itself.
  caseCalculsDistincts.Cocher(true);
  fenetre.caseCalculsDistinctsClick();
  EXPECT_EQ(fenetre.Solveur(), solveur);
  // One search accounts for both readings; a hidden second search would make it 4.
  EXPECT_EQ(lectures, 2);
  EXPECT_EQ(TotalSolutions.Texte(), "102");
  EXPECT_EQ(Memo1.Lignes(), rapport);
  EXPECT_EQ(NumSolution.Texte(), "");
  EXPECT_EQ(Expression.Texte(), "");
  EXPECT_EQ(fenetre.SolutionCourante(), -1);
  // Walks to the last of the 102, so that the extra press below tests the end of the filtered
  // list, not of the full one.
  for (int k = 0; k < 102; ++k) {
    fenetre.boutonSuivantClick();
  }
  EXPECT_EQ(NumSolution.Texte(), "102");
  fenetre.boutonSuivantClick();
  EXPECT_EQ(NumSolution.Texte(), "102");

  caseCalculsDistincts.Cocher(false);
  fenetre.caseCalculsDistinctsClick();
  EXPECT_EQ(TotalSolutions.Texte(), "181650");
  EXPECT_EQ(NumSolution.Texte(), "");
  EXPECT_EQ(MeilleurResultat.Texte(), "Le compte est bon");
}

// The orders of torvanel-cli --simplest and --distinct: 2 3 4 5 -> 14 keeps 24 expressions in 6
// calculations, three of them in two steps.
TEST_F(Form1Test, SimplestFirstAloneAndWithDistinct) {
  Saisir({"2", "3", "4", "5", "0", "0", "14"});
  fenetre.boutonResoudreClick();
  // Presses next n times and collects what the memo shows. It starts from the current position, so
  // it relies on the box handler having put the pager back before the first solution.
  const auto premieres = [this](int n) {
    std::vector<Lignes> listes;
    for (int k = 0; k < n; ++k) {
      fenetre.boutonSuivantClick();
      listes.push_back(Memo1.Lignes());
    }
    return listes;
  };
  casePlusSimples.Cocher(true);
  fenetre.casePlusSimplesClick();
  EXPECT_EQ(TotalSolutions.Texte(), "24");
  EXPECT_EQ(premieres(2),
            (std::vector<Lignes>{{"2 * 5 = 10", "10 + 4 = 14"}, {"3 + 4 = 7", "2 * 7 = 14"}}));
  // The other box is still ticked, so both choices apply at once: one solution per calculation, in
  // order of the number of steps.
  caseCalculsDistincts.Cocher(true);
  fenetre.caseCalculsDistinctsClick();
  EXPECT_EQ(TotalSolutions.Texte(), "6");
  EXPECT_EQ(premieres(4), (std::vector<Lignes>{{"2 * 5 = 10", "10 + 4 = 14"},
                                               {"3 + 4 = 7", "2 * 7 = 14"},
                                               {"3 * 4 = 12", "2 + 12 = 14"},
                                               {"2 + 3 = 5", "5 + 4 = 9", "9 + 5 = 14"}}));
  // A new search keeps the choice.
  fenetre.boutonResoudreClick();
  EXPECT_EQ(TotalSolutions.Texte(), "6");
}

TEST_F(Form1Test, CheckBoxesDoNothingBeforeASearch) {
  caseCalculsDistincts.Cocher(true);
  fenetre.caseCalculsDistinctsClick();
  fenetre.casePlusSimplesClick();
  EXPECT_EQ(Memo1.Lignes(), Lignes{"Torvanel !"});
  EXPECT_EQ(TotalSolutions.Texte(), "0");
  EXPECT_EQ(NumSolution.Texte(), "0");
  // The tick made before the search had no effect then, but the search reads it: the 4 default
  // solutions count as 1 calculation.
  fenetre.boutonResoudreClick();
  EXPECT_EQ(TotalSolutions.Texte(), "1");
}

TEST_F(Form1Test, EveryTextWrittenGoesThroughTheTranslation) {
  const std::map<std::string, std::string> anglais = {
      {"ERREUR ! Saisir des nombres uniquement", "ERROR! Enter numbers only"},
      {"%1 secondes", "%1 seconds"},
      {"%1 Noeuds visités", "%1 states visited"},
      {"Le compte est bon", "Exact answer"},
      {"Meilleur résultat : %1, à %2 près", "Best result: %1, %2 away"},
      {"Meilleur résultat : %1 ou %2, à %3 près", "Best result: %1 or %2, %3 away"},
  };
  // at() throws for a text missing from the table, so a message that is worded differently fails
  // the test at once. The %1, %2 and %3 marks pass through the table and are filled in afterwards.
  fenetre.DefinirTraduction([&anglais](const char* texte) { return anglais.at(texte); });
  fenetre.boutonResoudreClick();
  EXPECT_EQ(Memo1.Lignes(), (Lignes{"0.25 seconds", "99865 states visited"}));
  EXPECT_EQ(MeilleurResultat.Texte(), "Exact answer");
  Saisir({"1", "1", "2", "2", "3", "3", "999"});
  fenetre.boutonResoudreClick();
  EXPECT_EQ(MeilleurResultat.Texte(), "Best result: 81, 918 away");
  Saisir({"8", "4", "3", "7", "10", "4", "895"});
  fenetre.boutonResoudreClick();
  EXPECT_EQ(MeilleurResultat.Texte(), "Best result: 894 or 896, 1 away");
  Cible.DefinirTexte("?");
  fenetre.boutonResoudreClick();
  EXPECT_EQ(Avertissements.Messages(), Lignes{"ERROR! Enter numbers only"});
}

}  // namespace
}  // namespace torvanel
