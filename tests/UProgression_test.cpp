/*
 * Checks the progress text and its redrawing on a terminal, with a string stream as the terminal
 * and a clock moved by hand, so no test waits.
 */
#include "cli/UProgression.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace torvanel {
namespace {

TEST(ProgressionTest, TextShowsLinesRateAndTimeLeftWhenKnown) {
  struct Cas {
    std::uint64_t lignes;
    double secondes;
    std::optional<double> fraction;
    std::string texte;
  };
  // Time left is the elapsed time times the share remaining over the share done: 10 s at 0.25
  // gives 10 * 0.75 / 0.25 = 30 s. At 0 nothing can be estimated, so it is left out.
  const Cas cas[] = {
      {0, 0.0, std::nullopt, "0 lines done, 0.0 lines/s"},
      {1234, 10.0, std::nullopt, "1234 lines done, 123.4 lines/s"},
      {1000, 10.0, 0.25, "1000 lines done, 100.0 lines/s, 0:00:30 left"},
      {1000, 3600.0, 0.1, "1000 lines done, 0.3 lines/s, 9:00:00 left"},
      {5, 1.0, 0.0, "5 lines done, 5.0 lines/s"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(TexteProgression(c.lignes, c.secondes, c.fraction), c.texte);
  }
}

TEST(ProgressionTest, RedrawsInPlaceAFewTimesASecondAndClearsItself) {
  using namespace std::chrono_literals;
  std::chrono::steady_clock::time_point maintenant{};
  std::ostringstream terminal;
  // The clock is captured by reference, so moving maintenant moves the time it sees.
  TProgression progression(terminal, 1000, [&] { return maintenant; });

  maintenant += 100ms;
  progression.Avancer(1, 10);
  EXPECT_EQ(terminal.str(), "") << "too soon";

  // Now 1 s in, with 100 of 1000 done: 9 s remain.
  maintenant += 900ms;
  progression.Avancer(10, 100);
  const std::string premiere = "10 lines done, 10.0 lines/s, 0:00:09 left";
  EXPECT_EQ(terminal.str(), "\r" + premiere + "\r");

  maintenant += 1s;
  progression.Avancer(200, 1000);
  const std::string seconde = "200 lines done, 100.0 lines/s, 0:00:00 left";
  EXPECT_EQ(terminal.str(), "\r" + premiere + "\r\r" + seconde + "\r");

  terminal.str("");
  progression.Effacer();
  // Spaces cover the last text's full length.
  EXPECT_EQ(terminal.str(), "\r" + std::string(seconde.size(), ' ') + "\r");
  terminal.str("");
  progression.Effacer();
  EXPECT_EQ(terminal.str(), "") << "nothing left to clear";
}

}  // namespace
}  // namespace torvanel
