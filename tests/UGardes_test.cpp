/*
 * Runs small commands under ExecuterSousGardes and checks the status it returns and the text on
 * the error stream. A failing buffer stands for a full disk, a thrown std::bad_alloc for exhausted
 * memory, and string streams for ordinary runs.
 */
#include "cli/UGardes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <new>
#include <sstream>
#include <streambuf>
#include <string>

#include "cli/UStatutsSortie.h"

namespace torvanel {
namespace {

// An output whose every write fails, as on a full disk.
class TTamponPlein : public std::streambuf {
 protected:
  // The buffer sets no put area, so written characters arrive here. Returning eof makes the stream
  // bad, and errno gives the reason that ends the expected message.
  int_type overflow(int_type) override {
    errno = ENOSPC;
    return traits_type::eof();
  }
};

TEST(GardesTest, AFailedWriteEndsTheCommandWithItsOwnStatus) {
  struct Cas {
    const char* nom;
    bool ecritAvantDeFinir;  // a write that fails before the command returns, or at the flush
  };
  for (const Cas c : {Cas{"while writing", true}, Cas{"at the final flush", false}}) {
    SCOPED_TRACE(c.nom);
    TTamponPlein plein;
    std::ostream sortie(&plein);
    std::ostringstream erreurs;
    // Each write to erreurs flushes sortie first, so the message must come out although the tied
    // stream has failed.
    erreurs.tie(&sortie);  // as std::cerr is tied to std::cout
    bool continuee = false;
    const int statut = ExecuterSousGardes(
        [&] {
          sortie << "4 solutions\n";
          if (c.ecritAvantDeFinir) {
            sortie << std::flush;
            continuee = true;
          }
          return 0;
        },
        sortie, erreurs);
    EXPECT_EQ(statut, SortieErreurEcriture);
    // In the first case, this shows that the command was abandoned at the failed write.
    EXPECT_FALSE(continuee);
    EXPECT_EQ(erreurs.str(), "torvanel-cli: cannot write the output: No space left on device\n");
  }
}

TEST(GardesTest, RunningOutOfMemoryEndsTheCommandWithItsOwnStatus) {
  std::ostringstream sortie;
  std::ostringstream erreurs;
  // The int return type must be written out: a body that only throws would deduce void.
  const int statut = ExecuterSousGardes([]() -> int { throw std::bad_alloc(); }, sortie, erreurs);
  EXPECT_EQ(statut, SortieMemoireEpuisee);
  EXPECT_EQ(erreurs.str(), "torvanel-cli: out of memory\n");
}

TEST(GardesTest, OtherwiseTheCommandsStatusAndOutputPassThrough) {
  for (const int statutDeLaCommande : {0, SortieErreurUsage}) {
    std::ostringstream sortie;
    std::ostringstream erreurs;
    const int statut = ExecuterSousGardes(
        [&] {
          sortie << "4 solutions\n";
          return statutDeLaCommande;
        },
        sortie, erreurs);
    EXPECT_EQ(statut, statutDeLaCommande);
    EXPECT_EQ(sortie.str(), "4 solutions\n");
    EXPECT_EQ(erreurs.str(), "");
  }
}

}  // namespace
}  // namespace torvanel
