#include "cli/OPartieTerminal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

#include "jeu/UTirageAuSort.h"

namespace torvanel {
namespace {

using namespace std::chrono_literals;

// The clock read when the game starts and when the answer comes: an answer after the clock ran
// out scores nothing, one just in time scores in full; a game without a clock never runs out.
TEST(PartieTerminalTest, ALateAnswerScoresNothing) {
  struct Cas {
    std::optional<int> secondes;
    std::chrono::milliseconds reflexion;
    const char* verdict;
  };
  const Cas cas[] = {
      {30, 30000ms, "Le compte est bon ! 10 points\n"},
      {30, 30001ms, "Votre réponse : 524, hors délai : 0 point\n"},
      {5, 6000ms, "Votre réponse : 524, hors délai : 0 point\n"},
      {std::nullopt, 3600s, "Le compte est bon ! 10 points\n"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.verdict);
    TPartie partie(TirerPartie(2, 1), c.secondes);
    const auto debut = std::chrono::steady_clock::time_point{};
    int lectures = 0;
    TOptionsPartieTerminal options;
    options.Graine = 1;
    options.Horloge = [&] { return debut + (lectures++ == 0 ? 0ms : c.reflexion); };
    std::istringstream entree("(5 + 5) * 50 + 25 - 1\n");
    std::ostringstream sortie;
    std::ostringstream erreurs;
    EXPECT_EQ(JouerAuTerminal(partie, options, entree, sortie, erreurs), 0);
    EXPECT_NE(sortie.str().find(c.verdict), std::string::npos) << sortie.str();
    EXPECT_EQ(erreurs.str(), "");
  }
}

// On a terminal, the prompt on standard error, once at the start and again after each hint.
TEST(PartieTerminalTest, PromptsOnTheTerminalWithTheSecondsLeft) {
  TPartie partie(TirerPartie(2, 1), 30);
  TOptionsPartieTerminal options;
  options.Terminal = true;
  options.Horloge = [] { return std::chrono::steady_clock::time_point{}; };
  options.Intervalle = 24h;  // the countdown never wakes during the test
  std::istringstream entree("?\n25\n");
  std::ostringstream sortie;
  std::ostringstream erreurs;
  EXPECT_EQ(JouerAuTerminal(partie, options, entree, sortie, erreurs), 0);
  EXPECT_EQ(erreurs.str(), "[ 30 s] > [ 30 s] > ");
}

}  // namespace
}  // namespace torvanel
