#include "cli/LigneDeCommande.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace torvanel {
namespace {

struct Resultat {
  int statut;
  std::string sortie;
  std::string erreurs;
};

Resultat Executer(const std::vector<std::string>& arguments) {
  std::ostringstream sortie;
  std::ostringstream erreurs;
  const int statut = ExecuterLigneDeCommande(arguments, sortie, erreurs, ".");
  return {statut, sortie.str(), erreurs.str()};
}

TEST(LigneDeCommandeTest, PrintsTheReportThenEachSolution) {
  const Resultat r = Executer({"0", "1", "2", "3", "4", "5", "101"});
  EXPECT_EQ(r.statut, 0);
  EXPECT_EQ(r.erreurs, "");
  const std::string debut =
      "99865 Noeuds visités\n4 solutions\n\nsolution n° 1 sur 4\n"
      "2 + 3 = 5\n5 * 4 = 20\n20 * 5 = 100\n1 + 100 = 101\n\n"
      "solution n° 2 sur 4\n";
  const std::size_t apresTemps = r.sortie.find('\n') + 1;
  EXPECT_TRUE(r.sortie.starts_with("0.")) << r.sortie;
  EXPECT_TRUE(r.sortie.find(" secondes\n") == apresTemps - 10) << r.sortie;
  EXPECT_EQ(r.sortie.substr(apresTemps, debut.size()), debut);
  EXPECT_NE(r.sortie.find("\nsolution n° 4 sur 4\n"), std::string::npos);
}

TEST(LigneDeCommandeTest, MaxLimitsTheSolutionsShownAndValuesMayLookLikeOptions) {
  const Resultat r = Executer({"--max", "1", "--", "-5", "$1F", "0x2", "0", "0", "0", "26"});
  EXPECT_EQ(r.statut, 0);
  EXPECT_NE(r.sortie.find("\n1 solution\n\nsolution n° 1 sur 1\n-5 + 31 = 26\n"), std::string::npos)
      << r.sortie;

  const Resultat seulRapport = Executer({"--max", "0", "1", "1", "1", "1", "1", "1", "7"});
  EXPECT_EQ(seulRapport.statut, 0);
  EXPECT_TRUE(seulRapport.sortie.ends_with("127261 Noeuds visités\n540 solutions\n"))
      << seulRapport.sortie;
}

TEST(LigneDeCommandeTest, RejectsBadInputWithStatusTwoAndNothingOnStandardOutput) {
  struct Cas {
    std::vector<std::string> arguments;
    std::string erreur;
  };
  const Cas cas[] = {
      {{"1", "2", "3", "x", "5", "6", "7"}, "ERREUR ! Saisir des nombres uniquement\n"},
      {{"1", "2", "3", "4", "5", "6", "7 "}, "ERREUR ! Saisir des nombres uniquement\n"},
      {{"1", "2", "3"}, "torvanel-cli: expected 7 values, got 3; usage: torvanel-cli"},
      {{"1", "2", "3", "4", "5", "6", "7", "8"}, "torvanel-cli: expected 7 values, got 8;"},
      {{"--verbose", "1", "2", "3", "4", "5", "6", "7"}, "torvanel-cli: bad option '--verbose'"},
      {{"--max", "-1", "1", "2", "3", "4", "5", "6", "7"}, "torvanel-cli: bad option '--max'"},
      {{"--max"}, "torvanel-cli: bad option '--max'"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.erreur);
    const Resultat r = Executer(c.arguments);
    EXPECT_EQ(r.statut, 2);
    EXPECT_EQ(r.sortie, "");
    EXPECT_TRUE(r.erreurs.starts_with(c.erreur)) << r.erreurs;
    EXPECT_EQ(r.erreurs.find('\n'), r.erreurs.size() - 1) << "one line";
  }
}

TEST(LigneDeCommandeTest, HelpPrintsTheUsageTheOptionsAndTheExitStatuses) {
  const Resultat r = Executer({"--help"});
  EXPECT_EQ(r.statut, 0);
  EXPECT_TRUE(r.sortie.starts_with("usage: torvanel-cli [--max N] TILE1")) << r.sortie;
  for (const char* ligne : {"  --version show the version\n", "Exit status:\n", "  0  success\n",
                            "  1  --batch: some lines could not be read\n",
                            "  3  the output could not be written\n", "  4  out of memory\n"}) {
    EXPECT_NE(r.sortie.find(ligne), std::string::npos) << ligne;
  }
}

TEST(LigneDeCommandeTest, VersionPrintsTheVersionAlone) {
  const Resultat r = Executer({"--version", "1", "2"});
  EXPECT_EQ(r.statut, 0);
  EXPECT_EQ(r.sortie, "torvanel-cli " TORVANEL_VERSION "\n");
  EXPECT_EQ(r.erreurs, "");
}

}  // namespace
}  // namespace torvanel
