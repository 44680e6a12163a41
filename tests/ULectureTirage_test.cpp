/*
 * Checks how a list of texts becomes a draw, and how a refusal is worded. Each test passes texts
 * through one helper to the reader, which returns a variant holding either the draw read or a
 * refusal. Accepted draws are compared by value. Refusals are compared field by field, then as the
 * sentence built through a translation function, so the reading and the wording are tested
 * together.
 */
#include "common/ULectureTirage.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "TiragesRefuses.h"

namespace torvanel {
namespace {

TTirageLu Lire(const std::vector<std::string>& textes) {
  return LireTirageDesTextes(textes);
}

TEST(LectureTirageTest, ReadsSevenTextsAsTheBoxesDoTheTilesThenTheTarget) {
  struct Cas {
    std::vector<std::string> textes;
    TPlaquettes plaquettes;
    std::int64_t cible;
  };
  // Leading spaces, a sign and the hexadecimal prefixes $, 0x and 0X are all accepted: "$1F" and
  // "0x1f" both read as 31. The last target is the lowest 64-bit value, reached in decimal.
  const Cas cas[] = {
      {{"25", "50", "75", "100", "3", "6", "952"}, {25, 50, 75, 100, 3, 6}, 952},
      {{" 1", "+2", "-3", "$1F", "0x1f", "0X0", "  -9223372036854775808"},
       {1, 2, -3, 31, 31, 0},
       INT64_MIN},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.textes.back());
    const TTirageLu lu = Lire(c.textes);
    // A fatal assertion, because std::get below would throw if the variant held a refusal.
    ASSERT_TRUE(std::holds_alternative<TTirage>(lu));
    EXPECT_EQ(std::get<TTirage>(lu).Plaquettes, c.plaquettes);
    EXPECT_EQ(std::get<TTirage>(lu).Cible, c.cible);
  }
}

// Which text, why, and the words of every face: any character a box would not hold, a line
// break or a NUL among them, makes its text no number, whatever stands beside it.
TEST(LectureTirageTest, RefusesTheFirstTextThatIsNotANumberOrAnotherCountAndSaysWhy) {
  struct Cas {
    std::vector<std::string> textes;
    std::size_t nbTextes;
    // Counted from zero, while the words count from one: rank 5 is "tile 6" and rank 6 is the
    // target. It is empty when the number of texts is wrong.
    std::optional<std::size_t> rang;
    TRefusEntier raison;
    std::string refus;
  };
  // The order of the checks shows here. Eight texts ending in "x" are refused for their count, not
  // for the "x", and an out-of-range sixth text is reported before the "y" after it. Hexadecimal
  // bounds are symmetric, so -0x8000000000000000 is refused although the same value in decimal is
  // read.
  const Cas cas[] = {
      {{"1\n2", "3", "4", "5", "6", "7", "8"},
       7,
       0,
       TRefusEntier::PasUnNombre,
       "tile 1 '1\\x0a2' is not a number"},
      {{"1", "2", "3", "4", "5", std::string("6\0", 2), "7"},
       7,
       5,
       TRefusEntier::PasUnNombre,
       "tile 6 '6\\x00' is not a number"},
      {{"1", "2", "3", "4", "5", "6", "7 "},
       7,
       6,
       TRefusEntier::PasUnNombre,
       "the target '7 ' is not a number"},
      {{"", "x", "3", "4", "5", "6", "7"},
       7,
       0,
       TRefusEntier::PasUnNombre,
       "tile 1 '' is not a number"},
      {{"1", "2", "3", "4", "5", "-9223372036854775809", "y"},
       7,
       5,
       TRefusEntier::HorsLimites,
       "tile 6 '-9223372036854775809' is outside -9223372036854775808 ... 9223372036854775807"},
      {{"1", "2", "3", "4", "5", "6", "-0x8000000000000000"},
       7,
       6,
       TRefusEntier::HorsLimitesHexa,
       "the target '-0x8000000000000000' is outside -0x7FFFFFFFFFFFFFFF ... 0x7FFFFFFFFFFFFFFF"},
      {{"1", "2", "3", "4", "5", "6"},
       6,
       std::nullopt,
       TRefusEntier::PasUnNombre,
       "expected 7 values, got 6"},
      {{"1", "2", "3", "4", "5", "6", "7", "x"},
       8,
       std::nullopt,
       TRefusEntier::PasUnNombre,
       "expected 7 values, got 8"},
      {{}, 0, std::nullopt, TRefusEntier::PasUnNombre, "expected 7 values, got 0"},
  };
  const TTraduction telQuel = [](const char* texte) { return std::string(texte); };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.refus);
    const TTirageLu lu = Lire(c.textes);
    ASSERT_TRUE(std::holds_alternative<TRefusTirage>(lu));
    const TRefusTirage& refus = std::get<TRefusTirage>(lu);
    EXPECT_EQ(refus.NbTextes, c.nbTextes);
    EXPECT_EQ(refus.Rang, c.rang);
    // A wrong count blames no single text, so the reason listed in those cases is only a filler
    // and is not compared.
    if (c.rang) {
      EXPECT_EQ(refus.Raison, c.raison);
      EXPECT_EQ(refus.Texte, c.textes[*c.rang]);
    }
    EXPECT_EQ(TexteRefus(refus, telQuel), c.refus);
  }
  // Entries of this shared table must each be refused for one box, since its zero-based number is
  // compared with the rank.
  for (const TTirageRefuse& t : TiragesRefuses) {
    SCOPED_TRACE(t.refus);
    const TTirageLu lu = Lire({t.textes.begin(), t.textes.end()});
    ASSERT_TRUE(std::holds_alternative<TRefusTirage>(lu));
    EXPECT_EQ(std::get<TRefusTirage>(lu).Rang, static_cast<std::size_t>(t.boite));
    EXPECT_EQ(TexteRefus(std::get<TRefusTirage>(lu), telQuel), t.refus);
  }
}

// Every part of the words goes through the face's translation.
TEST(LectureTirageTest, WordsTheRefusalInTheLanguageItIsGiven) {
  // The brackets make each translated piece visible: a refused text gives two, the place nested
  // inside the sentence, and a wrong count gives one.
  const TTraduction crochets = [](const char* texte) { return "<" + std::string(texte) + ">"; };
  const TTirageLu valeur = Lire({"1", "2", "3", "x", "5", "6", "7"});
  EXPECT_EQ(TexteRefus(std::get<TRefusTirage>(valeur), crochets), "<<tile 4 'x'> is not a number>");
  const TTirageLu cible = Lire({"1", "2", "3", "4", "5", "6", "$"});
  EXPECT_EQ(TexteRefus(std::get<TRefusTirage>(cible), crochets),
            "<<the target '$'> is not a number>");
  const TTirageLu nombre = Lire({"1"});
  EXPECT_EQ(TexteRefus(std::get<TRefusTirage>(nombre), crochets), "<expected 7 values, got 1>");
}

}  // namespace
}  // namespace torvanel
