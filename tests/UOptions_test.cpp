/*
 * Exercises the command line from raw arguments to typed values. LireLigneDeCommande turns a list
 * of strings into a TLigneDeCommande that carries the mode, the loose values, the options and a
 * list of faults; a bad line is reported through Fautes() and not by an exception. The tests
 * therefore look at Fautes() first and then ask for values through the accessor that suits the
 * option. The last test ties Aide() and Syntaxe() to the option names, so a change to an option's
 * name, order or modes shows up there as an exact text difference.
 */
#include "cli/UOptions.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace torvanel {
namespace {

// Appends six tiles and a target, so that a case about an option does not also fail on the number
// of values. The list is taken by value, which leaves the caller's own copy as it was.
std::vector<std::string> AvecTirage(std::vector<std::string> arguments) {
  arguments.insert(arguments.end(), {"1", "2", "3", "4", "5", "6", "7"});
  return arguments;
}

TEST(OptionsTest, ReadsOptionsAnywhereAndValuesThatBeginWithOneMinus) {
  // The word after --max is its value even though it starts with a minus, so -0 is consumed there
  // and does not count as a tile. After the bare -- nothing is an option any more, which is how
  // --1 gets through as a value. That leaves seven values: six tiles and the target.
  const TLigneDeCommande bonne = LireLigneDeCommande(
      {"-5", "--distinct", "0x2", "--max", "-0", "0", "0", "0", "--", "--1", "26"});
  EXPECT_EQ(bonne.Fautes(), std::vector<std::string>{});
  EXPECT_EQ(bonne.Mode(), TMode::Resoudre);
  // Values come back as the text typed: 0x2 is not turned into 2 at this stage.
  EXPECT_EQ(bonne.Valeurs(), (std::vector<std::string>{"-5", "0x2", "0", "0", "0", "--1", "26"}));
  EXPECT_TRUE(bonne.Donnee("--distinct"));
  EXPECT_FALSE(bonne.Donnee("--simplest"));
  // -0 reads as 0, which is the lower bound of --max and so within range.
  EXPECT_EQ(bonne.Entier("--max"), 0);

  // An answer may begin with a minus sign, a parenthesis or a digit.
  for (const char* reponse : {"-5 + 10", "(1 + 2) * 3", "4 * 5 = 20", "−5 + 10"}) {
    // The last answer starts with U+2212, the typographic minus, not the ASCII hyphen. The answer
    // must come back unchanged, since reading the options does not interpret it.
    const TLigneDeCommande verifier = LireLigneDeCommande(AvecTirage({"--check", reponse}));
    EXPECT_EQ(verifier.Fautes(), std::vector<std::string>{}) << reponse;
    EXPECT_EQ(verifier.Texte("--check"), reponse);
  }
}

// Every number of every mode is read as the boxes read a value: decimal or hexadecimal, with a
// sign, within its option's bounds.
TEST(OptionsTest, ReadsEveryNumberOfEveryModeTheSameWay) {
  struct Cas {
    std::vector<std::string> arguments;
    const char* option;
    long long valeur;
  };
  // The same spellings are tried under several modes because an option such as --jobs belongs to
  // more than one, and its reading must not depend on the mode. The value 0x10 must give 16; a
  // reader that stopped at the x would give 0, which --jobs refuses.
  const Cas cas[] = {
      {{"--batch", "--jobs", "0x10"}, "--jobs", 16},
      {{"--batch", "--check", "--jobs", "$4"}, "--jobs", 4},
      {{"--batch", "--check", "--jobs", "+0X1f"}, "--jobs", 31},
      {AvecTirage({"--max", "$1F"}), "--max", 31},
      {{"--draw", "--count", "0xA"}, "--count", 10},
      {{"--draw", "--large", "+$4"}, "--large", 4},
      {{"--play", "--clock", "0x1E"}, "--clock", 30},
      {AvecTirage({"--hint", "0x2"}), "--hint", 2},
      {{"--tile-sets", "standard", "--sets", "$10"}, "--sets", 16},
      {{"--tile-sets", "standard", "--every", "+3"}, "--every", 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const TLigneDeCommande ligne = LireLigneDeCommande(c.arguments);
    // An empty fault list comes first, so a wrong value below cannot be confused with a refused
    // line.
    EXPECT_EQ(ligne.Fautes(), std::vector<std::string>{});
    EXPECT_EQ(ligne.Entier(c.option), c.valeur);
  }
  // Seeds go up to 2^64 - 1, in either base.
  for (const char* graine : {"18446744073709551615", "0xFFFFFFFFFFFFFFFF", "+$ffffffffffffffff"}) {
    // Seeds need Naturel and not Entier: 2^64 - 1 is beyond the largest signed 64-bit value, 2^63
    // - 1.
    const TLigneDeCommande ligne = LireLigneDeCommande({"--draw", "--seed", graine});
    EXPECT_EQ(ligne.Fautes(), std::vector<std::string>{}) << graine;
    EXPECT_EQ(ligne.Naturel("--seed"), std::numeric_limits<std::uint64_t>::max());
  }
  // Both ends of a range may use their own prefix: 0x64 is 100 and $6E is 110, with the hyphen
  // between them as separator.
  const TLigneDeCommande plages =
      LireLigneDeCommande({"--tile-sets", "1-9", "--targets", "0x64-$6E"});
  EXPECT_EQ(plages.Intervalle("--targets"), (std::pair<std::int64_t, std::int64_t>{100, 110}));
  // A single number stands for a range with equal ends, so 0x32 gives 50 to 50.
  const TLigneDeCommande une = LireLigneDeCommande({"--draw", "--difficulty", "0x32"});
  EXPECT_EQ(une.Intervalle("--difficulty"), (std::pair<std::int64_t, std::int64_t>{50, 50}));
}

// Each fault in one line, in the order of the arguments.
TEST(OptionsTest, RefusesRepeatsClashesStrayValuesAndValuesThatLookLikeOptions) {
  struct Cas {
    std::vector<std::string> arguments;
    std::string faute;
  };
  // The upper bound is the largest signed 64-bit integer. The phrase is shared because the --max
  // cases quote it whole.
  const std::string nombre = "a whole number from 0 to 9223372036854775807";
  // Some boundaries worth keeping: -1 after --max is taken as a value and fails on range, while
  // --5 and -h are taken as options. 0x401 is 1025, one above the limit for --jobs. When --max
  // ends the line there is nothing to quote, so the message has no "got" part. In the --batch
  // --draw --seed x case the clash of modes is reported ahead of the bad seed. --batch with
  // --check is one mode, so it is --hint that clashes there. Messages name the current mode after
  // "not" only when the line selects one by an option.
  const Cas cas[] = {
      // Given twice, or two options that set one thing.
      {AvecTirage({"--check", "25", "--check", "50"}), "--check is given twice"},
      {{"--draw", "--seed", "1", "--seed", "2"}, "--seed is given twice"},
      {AvecTirage({"--rate", "--rate"}), "--rate is given twice"},
      {{"--exact", "--draw", "--no-exact"}, "--no-exact does not go with --exact"},
      // Two modes at once.
      {{"--draw", "--play"}, "--draw and --play are two modes: give one"},
      {{"--batch", "--draw", "--seed", "x"}, "--batch and --draw are two modes: give one"},
      {{"--tile-sets", "x", "--summary"}, "--tile-sets and --summary are two modes: give one"},
      {{"--batch", "--check", "--hint", "1"}, "--batch and --hint are two modes: give one"},
      // A value that looks like an option is taken for one, and refused.
      {AvecTirage({"--check", "--help"}),
       "--check takes the answer to judge, got the option '--help'"},
      {AvecTirage({"--check", "-h"}), "--check takes the answer to judge, got the option '-h'"},
      {{"--summary", "--out", "--rate"}, "--out takes a folder, got the option '--rate'"},
      {AvecTirage({"--max", "--5"}), "--max takes " + nombre + ", got the option '--5'"},
      // Options of another mode, and unknown ones.
      {AvecTirage({"--jobs", "2"}), "--jobs goes with --batch, --batch --check or --generate"},
      {AvecTirage({"--count", "5"}), "--count goes with --draw or --tile-sets"},
      {AvecTirage({"--large", "2"}),
       "--large goes with --draw, --play, --tile-sets, --summary, --generate or --sheet"},
      {{"--batch", "--max", "1"}, "--max does not go with --batch"},
      {{"--draw", "--distinct"}, "--distinct does not go with --draw"},
      {{"--draw", "--clock", "3"}, "--clock goes with --play, not --draw"},
      {{"--play", "--exact"}, "--exact goes with --draw, --generate or --sheet, not --play"},
      {{"--summary", "--targets", "1"},
       "--targets goes with --draw, --tile-sets or --generate, not --summary"},
      {{"--play", "--fractions"}, "--fractions does not go with --play"},
      {{"--tile-sets", "standard", "--every-tile"}, "--every-tile does not go with --tile-sets"},
      {AvecTirage({"--tiles", "4"}),
       "--tiles goes with --batch, --draw, --batch --check or --generate"},
      {{"--batch", "--check", "--distinct"}, "--distinct does not go with --batch --check"},
      {AvecTirage({"--verbose"}), "unknown option '--verbose'"},
      // Values.
      {AvecTirage({"--max", "x"}), "--max takes " + nombre + ", got 'x'"},
      {{"1", "2", "--max"}, "--max takes " + nombre},
      {AvecTirage({"--max", "-1"}), "--max takes " + nombre + ", got '-1'"},
      {{"--batch", "--jobs", "0"}, "--jobs takes a whole number from 1 to 1024, got '0'"},
      {{"--batch", "--check", "--jobs", "0x401"},
       "--jobs takes a whole number from 1 to 1024, got '0x401'"},
      {{"--draw", "--seed", "18446744073709551616"},
       "--seed takes a whole number from 0 to 18446744073709551615, got '18446744073709551616'"},
      {{"--draw", "--seed", "-0x1"},
       "--seed takes a whole number from 0 to 18446744073709551615, got '-0x1'"},
      {{"--draw", "--difficulty", "60-40"},
       "--difficulty takes a range LO-HI of whole numbers from 0 to 100, or one of them, got "
       "'60-40'"},
      {{"--draw", "--difficulty", "0-101"},
       "--difficulty takes a range LO-HI of whole numbers from 0 to 100, or one of them, got "
       "'0-101'"},
      {{"--draw", "7"}, "unexpected value '7': --draw takes none"},
      {{"--batch", "1"}, "unexpected value '1': --batch takes none"},
      {{"1"}, "expected 2 to 7 values (1 to 6 tiles, then the target), got 1"},
      {{"1", "2", "3", "4", "5", "6", "7", "8"},
       "expected 2 to 7 values (1 to 6 tiles, then the target), got 8"},
      {{"--batch", "--tiles", "0"}, "--tiles takes a whole number from 1 to 6, got '0'"},
      {{"--batch", "--tiles", "7"}, "--tiles takes a whole number from 1 to 6, got '7'"},
      {AvecTirage({"--hint", "0"}), "--hint takes a whole number from 1 to 100, got '0'"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const TLigneDeCommande ligne = LireLigneDeCommande(c.arguments);
    // front() on an empty vector is undefined behaviour, so the test must stop here if no fault
    // was found.
    ASSERT_FALSE(ligne.Fautes().empty());
    // Only the first fault is compared; a case may give rise to others after it.
    EXPECT_EQ(ligne.Fautes().front(), c.faute);
    // This holds for --check --help and --check -h too: standing where a value is due, they are
    // refused and do not count as a request for help.
    EXPECT_FALSE(ligne.Aide());
  }
  // An option of another mode takes its value with it, if it takes one under every mode.
  EXPECT_EQ(LireLigneDeCommande({"--summary", "--targets", "1", "--count", "--sets"}).Fautes(),
            (std::vector<std::string>{
                "--targets goes with --draw, --tile-sets or --generate, not --summary",
                "--count goes with --draw or --tile-sets, not --summary",
                "--sets goes with --tile-sets, not --summary"}));
}

// --help and --version, as options, are answered whatever else the line holds.
// --daily's date may be left out (today): it is taken only when the next argument is not an
// option, and it must name a day with a game, written YYYY-MM-DD.
TEST(OptionsTest, TakesAnOptionalDateForTheDailyGame) {
  struct Cas {
    std::vector<std::string> arguments;
    TMode mode;
    long long numero;  // 0: today
  };
  // Day 1 is 2026-12-14, so the numbers can be worked out by hand. December 14 to 31 makes 18
  // days, which puts 2027-01-01 at 19. A year of 365 days later, 2028-01-01 is 384, and adding 31
  // days of January and 28 of February gives 443 for the leap day. --play and --daily combine into
  // one mode in either order.
  const Cas bons[] = {
      {{"--daily"}, TMode::Jour, 0},
      {{"--daily", "2026-12-19"}, TMode::Jour, 6},
      {{"--daily", "2026-12-14"}, TMode::Jour, 1},
      {{"--daily", "2027-01-01"}, TMode::Jour, 19},
      {{"--daily", "2028-02-29"}, TMode::Jour, 443},
      {{"--play", "--daily"}, TMode::JouerDuJour, 0},
      {{"--daily", "--play"}, TMode::JouerDuJour, 0},
      {{"--daily", "2026-12-19", "--play", "--clock", "0"}, TMode::JouerDuJour, 6},
  };
  for (const Cas& c : bons) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const TLigneDeCommande ligne = LireLigneDeCommande(c.arguments);
    EXPECT_EQ(ligne.Fautes(), std::vector<std::string>{});
    EXPECT_EQ(ligne.Mode(), c.mode);
    // Donnee tells that the option is present, which the number cannot do alone, since 0 stands
    // for a date left out.
    EXPECT_TRUE(ligne.Donnee("--daily"));
    EXPECT_EQ(ligne.Entier("--daily"), c.numero);
  }
  const std::string date = "a date YYYY-MM-DD from 2026-12-14 to 9999-12-31";
  // The cases separate three kinds of bad date: a real day before the first game, such as
  // 2026-12-13; a day that does not exist, such as 2027-02-29 in a common year; and a wrong form,
  // such as a one-digit day, a trailing space or a leading plus. With --seed after --daily the
  // date counts as left out, so the only fault concerns --seed. --large is valid with --play but
  // not with --play --daily, which has its own set of options.
  const std::pair<std::vector<std::string>, std::string> refus[] = {
      {{"--daily", "2026-12-13"}, "--daily takes " + date + ", got '2026-12-13'"},
      {{"--daily", "2026-02-30"}, "--daily takes " + date + ", got '2026-02-30'"},
      {{"--daily", "2027-02-29"}, "--daily takes " + date + ", got '2027-02-29'"},
      {{"--daily", "2026-13-01"}, "--daily takes " + date + ", got '2026-13-01'"},
      {{"--daily", "yesterday"}, "--daily takes " + date + ", got 'yesterday'"},
      {{"--daily", "2026-12-1"}, "--daily takes " + date + ", got '2026-12-1'"},
      {{"--daily", "2026-12-19 "}, "--daily takes " + date + ", got '2026-12-19 '"},
      {{"--daily", "+2026-12-19"}, "--daily takes " + date + ", got '+2026-12-19'"},
      {{"--daily", "2026-12-19", "2026-12-20"},
       "unexpected value '2026-12-20': --daily takes none"},
      {{"--daily", "--seed", "3"},
       "--seed goes with --draw, --play, --generate or --sheet, not --daily"},
      {{"--play", "--daily", "--large", "1"},
       "--large goes with --draw, --play, --tile-sets, --summary, --generate or --sheet, not "
       "--play --daily"},
      {{"--daily", "--draw"}, "--daily and --draw are two modes: give one"},
  };
  for (const auto& [arguments, faute] : refus) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    // The whole list is compared here, so a second fault following from the first would fail the
    // test.
    EXPECT_EQ(LireLigneDeCommande(arguments).Fautes(), std::vector<std::string>{faute});
  }
  // The date stands in brackets because it may be left out.
  EXPECT_EQ(Syntaxe(TMode::Jour), "torvanel-cli --daily [YYYY-MM-DD]");
  EXPECT_EQ(Syntaxe(TMode::JouerDuJour), "torvanel-cli --play --daily [YYYY-MM-DD] [--clock S]");
}

TEST(OptionsTest, HelpAndVersionAnswerWhateverElseTheLineHolds) {
  // These lines mix the request for help with an unknown option, two clashing modes or an
  // out-of-range value, to show that such faults do not suppress it.
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--help"},
                                             {"-h"},
                                             {"--draw", "-h"},
                                             {"--bogus", "--help"},
                                             {"--draw", "--play", "-h"},
                                             {"--batch", "--check", "--jobs", "0", "--help"}}) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    EXPECT_TRUE(LireLigneDeCommande(arguments).Aide());
  }
  EXPECT_TRUE(LireLigneDeCommande({"1", "--version", "x"}).Version());
  // After the bare -- the word --help is a plain value, so it must not bring up the help.
  EXPECT_FALSE(LireLigneDeCommande({"--", "--help"}).Aide());
}

// The help and the usage lines come from the table: every option is in the help, each in the
// usage of each of its modes, and the code may ask for no option its mode does not have.
TEST(OptionsTest, TheHelpAndTheUsageComeFromTheTable) {
  const std::string aide = Aide();
  for (const std::string_view nom : NomsDesOptions()) {
    SCOPED_TRACE(nom);
    // The newline and two spaces tie the match to the start of an entry in the help, so a mention
    // of the name inside another option's description does not count in this form.
    const std::string enTete = "\n  " + std::string(nom);
    // A name must be followed by a delimiter; otherwise --large would be found inside --large-set
    // and --every inside --every-tile. The four forms cover a name that opens an entry, followed
    // by a space or a comma, a name listed after a comma, and a name followed by two spaces.
    const bool nomme = aide.find(enTete + ' ') != std::string::npos ||
                       aide.find(enTete + ',') != std::string::npos ||
                       aide.find(", " + std::string(nom) + ' ') != std::string::npos ||
                       aide.find(" " + std::string(nom) + "  ") != std::string::npos;
    EXPECT_TRUE(nomme) << aide;
  }
  // The modes are listed by hand, so a new TMode is checked here only once it is added. The
  // newline after the syntax makes sure the help line ends there, with no extra option behind it.
  for (const TMode mode :
       {TMode::Resoudre, TMode::Lot, TMode::Tirer, TMode::Jour, TMode::Verifier, TMode::VerifierLot,
        TMode::Indices, TMode::Jouer, TMode::JouerDuJour, TMode::Jeux, TMode::Resume}) {
    EXPECT_NE(aide.find(Syntaxe(mode) + '\n'), std::string::npos) << Syntaxe(mode);
  }
  // The order of the options is part of the expected text, so reordering them changes this string.
  EXPECT_EQ(Syntaxe(TMode::Resoudre),
            "torvanel-cli [--max N] [--distinct] [--simplest] [--expression] [--rate] "
            "[--every-tile] [--fractions] [--negative-steps] TILE1 TILE2 TILE3 TILE4 TILE5 TILE6 "
            "TARGET");
  EXPECT_EQ(Syntaxe(TMode::VerifierLot),
            "torvanel-cli --batch --check [--jobs N] [--every-tile] [--fractions] "
            "[--negative-steps] [--tiles N] < ANSWERS");
  // Two options that exclude each other share one pair of brackets, as --exact and --no-exact do
  // here.
  EXPECT_EQ(Syntaxe(TMode::Tirer),
            "torvanel-cli --draw [--every-tile] [--fractions] [--negative-steps] [--tiles N] "
            "[--large K] [--seed S] [--count N] [--difficulty LO-HI] [--game NAME] "
            "[--large-set VALUES] [--pool POOL] [--targets FROM-TO] [--exact | --no-exact]");
  // The seven spaces match the width of "usage: ", so the second syntax lines up under the first.
  EXPECT_TRUE(aide.starts_with("usage: " + Syntaxe(TMode::Resoudre) + "\n       " +
                               Syntaxe(TMode::Lot) + '\n'))
      << aide;

  const TLigneDeCommande tirage = LireLigneDeCommande({"--draw"});
  // Asking for an option that the mode does not have is a programming error, so it throws instead
  // of adding a fault for the user. A name that is no option at all, such as --seeds, throws in
  // the same way.
  EXPECT_THROW(tirage.Donnee("--distinct"), std::logic_error);
  EXPECT_THROW(tirage.Entier("--seeds"), std::logic_error);
}

}  // namespace
}  // namespace torvanel
