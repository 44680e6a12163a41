/*
 * Drains streams through TLecteurLignes and compares each line's text, cut flag, number and
 * running byte count with a table. ToutLire collects the lines as LigneLue records and requires a
 * normal end of input; a buffer that throws on its second refill then checks that a failure is
 * reported as such.
 */
#include "cli/ULecteurLignes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace torvanel {
namespace {

// Holds its own copy of the text, so that collected lines do not depend on later reads.
struct LigneLue {
  std::string texte;
  bool tronquee;
  std::uint64_t numero;
  std::uint64_t octetsLus;
  bool operator==(const LigneLue&) const = default;
};

// GoogleTest calls this to show a mismatch. It prints the size, not the text, which can be
// LongueurMax bytes long.
void PrintTo(const LigneLue& l, std::ostream* os) {
  *os << l.numero << ": " << l.texte.size() << " bytes" << (l.tronquee ? " cut" : "") << ", "
      << l.octetsLus << " read";
}

std::vector<LigneLue> ToutLire(std::istream& flux) {
  TLecteurLignes lecteur(flux);
  std::vector<LigneLue> lues;
  while (const std::optional<TLigne> ligne = lecteur.Lire()) {
    lues.push_back({std::string(ligne->Texte), ligne->Tronquee, ligne->Numero, ligne->OctetsLus});
  }
  EXPECT_FALSE(lecteur.EnErreur());
  return lues;
}

TEST(LecteurLignesTest, ReadsLinesWithNumbersAndBytesAndCutsLongOnesShort) {
  constexpr std::size_t Max = TLecteurLignes::LongueurMax;
  const std::string pleine(Max, 'a');
  struct Cas {
    const char* nom;
    std::string entree;
    std::vector<LigneLue> lignes;
  };
  // The last number counts all bytes consumed so far, line ends and cut bytes included. One byte
  // too long: Max + 1 bytes and the line end make Max + 2, then "z" and its line end make Max + 4.
  const Cas cas[] = {
      {"nothing", "", {}},
      {"one line end", "\n", {{"", false, 1, 1}}},
      {"no line end at the end", "ab\ncd", {{"ab", false, 1, 3}, {"cd", false, 2, 5}}},
      {"blank lines and CR kept",
       "a\r\n\n\nb\n",
       {{"a\r", false, 1, 3}, {"", false, 2, 4}, {"", false, 3, 5}, {"b", false, 4, 7}}},
      {"NUL bytes kept", std::string("a\0b\n", 4), {{std::string("a\0b", 3), false, 1, 4}}},
      {"exactly the longest",
       pleine + "\nz\n",
       {{pleine, false, 1, Max + 1}, {"z", false, 2, Max + 3}}},
      {"one byte too long",
       pleine + "b\nz\n",
       {{pleine, true, 1, Max + 2}, {"z", false, 2, Max + 4}}},
      {"far too long, at the end",
       pleine + std::string(3 * Max, 'c'),
       {{pleine, true, 1, 4 * Max}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::istringstream flux(c.entree);
    EXPECT_EQ(ToutLire(flux), c.lignes);
  }
}

// A stream that gives one line, then fails as a disk or a closed descriptor would.
class TTamponDefaillant : public std::streambuf {
 protected:
  // The first call exposes all four bytes, so the second comes only once the line end is consumed.
  int_type underflow() override {
    if (FDonne) {
      throw std::runtime_error("read error");
    }
    FDonne = true;
    setg(FTexte, FTexte, FTexte + 4);
    return traits_type::to_int_type(FTexte[0]);
  }

 private:
  char FTexte[4] = {'1', '2', '3', '\n'};
  bool FDonne = false;
};

TEST(LecteurLignesTest, TellsAFailedInputFromAnEndedOne) {
  TTamponDefaillant tampon;
  std::istream flux(&tampon);
  TLecteurLignes lecteur(flux);
  const std::optional<TLigne> premiere = lecteur.Lire();
  ASSERT_TRUE(premiere);
  EXPECT_EQ(premiere->Texte, "123");
  // An empty result alone could mean the end of the input; EnErreur makes the difference.
  EXPECT_FALSE(lecteur.Lire());
  EXPECT_TRUE(lecteur.EnErreur());
}

}  // namespace
}  // namespace torvanel
