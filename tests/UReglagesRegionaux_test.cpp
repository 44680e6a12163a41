/*
 * Sets locale variables case by case and checks the decimal separator and the message languages
 * derived from them. Each iteration builds a TEnvironnementRegional from the case's TReglages,
 * then calls functions that take no argument, so they can only learn the case through the
 * process's own state.
 */
#include "common/UReglagesRegionaux.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/EnvironnementRegional.h"

namespace torvanel {
namespace {

TEST(ReglagesRegionauxTest, TheSeparatorComesWholeFromTheNumericSettingsAlone) {
  struct Cas {
    const char* nom;
    TReglages reglages;
    std::string separateur;
  };
  // Designated initializers must keep the declaration order of TReglages: tout, nombres, langue,
  // messages, then langues.
  const Cas cas[] = {
      {"none set", {}, "."},
      {"French", {.langue = "fr_FR.UTF-8"}, ","},
      {"French, messages unusable", {.langue = "fr_FR.UTF-8", .messages = "xx_YY.UTF-8"}, ","},
      {"Pashto, two bytes", {.tout = "ps_AF.UTF-8"}, "\u066B"},
      {"numbers in C, the rest French", {.nombres = "C.UTF-8", .langue = "fr_FR.UTF-8"}, "."},
      {"numbers French, the rest C", {.nombres = "fr_FR.UTF-8", .langue = "C.UTF-8"}, ","},
      {"LC_ALL over LC_NUMERIC", {.tout = "fr_FR.UTF-8", .nombres = "C.UTF-8"}, ","},
      {"empty LC_ALL is unset", {.tout = "", .langue = "fr_FR.UTF-8"}, ","},
      {"not on this system", {.langue = "xx_YY.UTF-8"}, "."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Named so that it lasts to the end of the iteration; an unnamed temporary would be gone
    // before the next statement.
    const TEnvironnementRegional environnement(c.reglages);
    EXPECT_EQ(SeparateurDecimalRegional(), c.separateur);
  }
}

TEST(ReglagesRegionauxTest, LanguagesOfMessagesAsDesktopProgramsReadThem) {
  struct Cas {
    const char* nom;
    TReglages reglages;
    // Names exactly as set, with territory, charset and modifier; only empty entries of a list are
    // dropped.
    std::vector<std::string> langues;
    // It is fr also when the list is empty or, as with C alone, names no language spoken here.
    std::string langue;  // the one spoken
  };
  const Cas cas[] = {
      {"none set", {}, {}, "fr"},
      {"LANG", {.langue = "en_GB.UTF-8"}, {"en_GB.UTF-8"}, "en"},
      {"LC_MESSAGES over LANG", {.langue = "en_GB.UTF-8", .messages = "C"}, {"C"}, "fr"},
      {"LC_ALL over both",
       {.tout = "fr_FR.UTF-8", .langue = "C", .messages = "en"},
       {"fr_FR.UTF-8"},
       "fr"},
      {"LANGUAGE first, whatever the rest", {.tout = "C", .langues = "en"}, {"en"}, "en"},
      {"LANGUAGE's list in order, empty entries left out",
       {.langue = "de_DE", .langues = "::de:fr_CA:en:"},
       {"de", "fr_CA", "en"},
       "fr"},
      {"the first language spoken here", {.langues = "de_DE:en@quot"}, {"de_DE", "en@quot"}, "en"},
      {"empty variables count as unset",
       {.tout = "", .langue = "en_US", .messages = "", .langues = ""},
       {"en_US"},
       "en"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const TEnvironnementRegional environnement(c.reglages);
    EXPECT_EQ(LanguesDesMessages(), c.langues);
    EXPECT_EQ(LangueDesMessages(), c.langue);
  }
}

}  // namespace
}  // namespace torvanel
