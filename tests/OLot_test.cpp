/*
 * Runs whole batches of draws through ExecuterLot on in-memory streams and compares the exit
 * status, the output and the error text. String streams cover ordinary input, while small stream
 * buffers imitate a full disk, count flushes or raise a signal in the middle of reading. Several
 * tests repeat a batch with different numbers of jobs, since answers must come out in input order
 * whichever worker finishes first.
 */
#include "cli/OLot.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ResultatCommande.h"
#include "cli/ULecteurLignes.h"
#include "cli/UStatutsSortie.h"
#include "cli/UTirage.h"

namespace torvanel {
namespace {

Resultat Executer(const std::string& entree, TOptionsLot options) {
  std::istringstream flux(entree);
  std::ostringstream sortie;
  std::ostringstream erreurs;
  const int statut = ExecuterLot(options, {flux, std::nullopt, false}, sortie, erreurs);
  return {statut, sortie.str(), erreurs.str()};
}

// Draws that solve quickly, the slower ones first so that workers finish out of order.
const char* const Tirages[] = {
    "25 50 75 100 3 6 952", "0 0 0 0 2 3 6",    "0 0 0 0 2 3 4", "2 3 4 5 0 0 14",
    "0 0 5 7 9 3 38",       "0 0 0 5 5 0 0",    "7 1 0 0 0 0 7", "0 0 0 0 0 7 -1000000",
    "0 0 10 10 3 1 33",     "0 0 0 100 25 4 4", "0 0 0 0 0 0 5", "0 2 0 8 0 4 20",
};

TEST(LotTest, SameBytesWhateverTheNumberOfJobs) {
  std::string entree;
  for (const char* tirage : Tirages) {
    entree += std::string(tirage) + '\n';
  }
  const TOptionsLot lots[] = {{}, {{.Distinctes = true, .PlusSimples = true}, 1, true}};
  // Taken by value, so that NbTaches can change between runs while the other options stay.
  for (TOptionsLot lot : lots) {
    const Resultat seul = Executer(entree, lot);
    EXPECT_EQ(seul.statut, 0);
    EXPECT_EQ(seul.erreurs, "");
    std::string attendu;
    for (const char* tirage : Tirages) {
      // The expected text comes from solving each draw directly, so the first run is checked
      // against something other than the batch itself.
      attendu += ResultatTirage(*LireTirage(tirage).Tirage, lot.Selection, lot.Expression) + '\n';
    }
    EXPECT_EQ(seul.sortie, attendu);
    for (int taches : {2, 3, 16}) {
      SCOPED_TRACE(taches);
      lot.NbTaches = taches;
      const Resultat plusieurs = Executer(entree, lot);
      EXPECT_EQ(plusieurs.statut, 0);
      EXPECT_EQ(plusieurs.sortie, seul.sortie);
    }
  }
}

TEST(LotTest, BadLinesInTheMiddleAreReportedAndSkipped) {
  const std::string entree =
      "# tiles, target\n"
      "0 0 0 0 2 3 6\n"
      "0 0 0 0 2 3\n"
      "\n"
      "0 0 0 0 2 3 x\n"
      "0 0 0 0 2 3 4\r\n" +
      std::string(TLecteurLignes::LongueurMax + 1, '1') +
      "\n"
      "0 0 0 0 2 \xff 4\n"
      "7 1 0 0 0 0 7";
  for (int taches : {1, 3}) {
    SCOPED_TRACE(taches);
    const Resultat r = Executer(entree, {{}, taches});
    EXPECT_EQ(r.statut, SortieLignesEnErreur);
    EXPECT_EQ(r.sortie,
              "0\t0\t0\t0\t2\t3\t6\t181\t1\t6\t2 * 3 = 6\n"
              "0\t0\t0\t0\t2\t3\t4\t181\t2\t3\t3\n"
              "7\t1\t0\t0\t0\t0\t7\t141\t1\t7\t7\n");
    EXPECT_EQ(r.erreurs,
              "torvanel-cli: line 3: expected 7 values, got 6\n"
              "torvanel-cli: line 5: the target 'x' is not a number\n"
              "torvanel-cli: line 7: longer than 4096 bytes\n"
              "torvanel-cli: line 8: tile 6 '\\xff' is not a number\n");
  }
}

TEST(LotTest, NothingToDoIsASuccess) {
  const Resultat r = Executer("# nothing\n\n", {{}, 2});
  EXPECT_EQ(r.statut, 0);
  EXPECT_EQ(r.sortie, "");
  EXPECT_EQ(r.erreurs, "");
}

// An output that takes so many bytes, then fails as a full disk would, on whichever thread
// writes.
class TSortieLimitee : public std::streambuf {
 public:
  explicit TSortieLimitee(std::size_t limite) : FReste(limite) {}

 protected:
  // No put area is ever set, so each byte written comes through here and the limit is exact to the
  // byte.
  int_type overflow(int_type c) override {
    if (FReste == 0) {
      // errno is set before the failure is returned, in the thread that writes, as the test
      // expects its text in the batch's message.
      errno = ENOSPC;
      return traits_type::eof();
    }
    --FReste;
    // not_eof keeps a successful write from looking like a failure when c itself equals eof.
    return traits_type::not_eof(c);
  }

 private:
  std::size_t FReste;
};

// The workers write, and the reason is theirs: the reading thread's errno says nothing of it.
// Under the guards a failed write throws; the batch says why all the same. The input is many
// times the lines the batch holds in flight, so that reading it all would show.
TEST(LotTest, AFailedWriteStopsTheBatchWithItsOwnReason) {
  std::string entree;
  for (int i = 0; i < 100000; ++i) {
    entree += "0 0 0 0 0 7 7\n";
  }
  for (const std::ios::iostate exceptions : {std::ios::goodbit, std::ios::badbit}) {
    for (int taches : {1, 3}) {
      SCOPED_TRACE(testing::Message() << taches << " jobs, exceptions " << exceptions);
      std::istringstream flux(entree);
      // An answer to one of these lines takes 23 bytes, so the write fails inside the fifth.
      TSortieLimitee tampon(100);
      std::ostream sortie(&tampon);
      sortie.exceptions(exceptions);
      std::ostringstream erreurs;
      EXPECT_EQ(ExecuterLot({{}, taches}, {flux, std::nullopt, false}, sortie, erreurs),
                SortieErreurEcriture);
      EXPECT_EQ(erreurs.str(), "torvanel-cli: cannot write the output: No space left on device\n");
      // The input is 100,000 lines of 14 bytes, so reading has to stop before byte 700,000.
      EXPECT_LT(flux.tellg(), static_cast<std::streamoff>(entree.size() / 2)) << "stopped early";
    }
  }
}

// Counts the flushes asked of it.
class TTamponCompteur : public std::streambuf {
 public:
  int NbVidages = 0;

 protected:
  int sync() override {
    ++NbVidages;
    return 0;
  }
};

TEST(LotTest, NeitherTheInputNorTheErrorsFlushTheStreamTheyAreTiedToWhileWorkersWrite) {
  TTamponCompteur tampon;
  std::ostream attache(&tampon);
  std::istringstream flux("0 0 0 0 2 3 6\n0 0 0 0 2 3\n0 0 0 0 2 3 4\n");
  // Reading from a stream, or writing to one, can first flush the stream tied to it. The ties must
  // therefore be undone while the batch runs and restored before it returns.
  flux.tie(&attache);
  std::ostringstream sortie;
  sortie.exceptions(std::ios::badbit);
  std::ostringstream erreurs;
  erreurs.tie(&attache);
  EXPECT_EQ(ExecuterLot({{}, 2}, {flux, std::nullopt, false}, sortie, erreurs),
            SortieLignesEnErreur);
  EXPECT_EQ(tampon.NbVidages, 0);
  EXPECT_EQ(flux.tie(), &attache) << "tied again afterwards";
  EXPECT_EQ(erreurs.tie(), &attache) << "tied again afterwards";
  EXPECT_EQ(sortie.exceptions(), std::ios::badbit) << "the output's exceptions are back";
}

// An input that hands out one line at a time and raises a signal as it hands out line K.
class TEntreeQuiSignale : public std::streambuf {
 public:
  TEntreeQuiSignale(std::vector<std::string> lignes, std::size_t k, int signal)
      : FLignes(std::move(lignes)), FK(k), FSignal(signal) {}

 protected:
  int_type underflow() override {
    if (FLue == FLignes.size()) {
      return traits_type::eof();
    }
    std::string& ligne = FLignes[FLue++];
    // The get area points straight into the stored string, which stays valid because FLignes does
    // not change after construction. No string may be empty, as its first character is returned
    // below.
    setg(ligne.data(), ligne.data(), ligne.data() + ligne.size());
    // FLue has already moved on, so FK counts from 1: with FK = 2 the signal comes while the
    // second string is being handed out, before the reader sees it.
    if (FLue == FK) {
      std::raise(FSignal);
    }
    return traits_type::to_int_type(ligne.front());
  }

 private:
  std::vector<std::string> FLignes;
  std::size_t FK;
  int FSignal;
  std::size_t FLue = 0;
};

TEST(LotTest, ACaughtSignalEndsTheBatchOnceTheLinesReadAreAnswered) {
  std::vector<std::string> lignes = {"# tiles, target\n", "0 0 0 0 2 3 6\n", "0 0 0 0 2 3\n"};
  for (int i = 0; i < 200; ++i) {
    lignes.push_back("0 0 0 0 0 7 7\n");
  }
  for (const auto& [signal, nom] : {std::pair{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}}) {
    for (const std::size_t k : {2, 100}) {
      SCOPED_TRACE(testing::Message() << nom << " at line " << k);
      TEntreeQuiSignale tampon(lignes, k, signal);
      std::istream flux(&tampon);
      std::ostringstream sortie;
      std::ostringstream erreurs;
      TEntreeLot entree{flux, std::nullopt, false};
      entree.Interruptions = true;
      EXPECT_EQ(ExecuterLot({{}, 3}, entree, sortie, erreurs), SortieSignal + signal);
      std::string attendu = "0\t0\t0\t0\t2\t3\t6\t181\t1\t6\t2 * 3 = 6\n";
      for (std::size_t ligne = 4; ligne <= k; ++ligne) {
        attendu += "0\t0\t0\t0\t0\t7\t7\t61\t1\t7\t7\n";
      }
      EXPECT_EQ(sortie.str(), attendu);
      EXPECT_EQ(erreurs.str(),
                std::string(k > 3 ? "torvanel-cli: line 3: expected 7 values, got 6\n" : "") +
                    "torvanel-cli: interrupted by " + nom + ": " + std::to_string(k) +
                    " input lines answered, resume from line " + std::to_string(k + 1) + "\n");
    }
  }
}

TEST(LotTest, ALineCutShortBySignalIsNeitherAnsweredNorCounted) {
  struct Cas {
    const char* nom;
    std::vector<std::string> morceaux;  // the signal comes with the last
  };
  // Each last piece holds a whole second line and the start of a third. Taken as it stands, the
  // first cut would pass for a valid draw with target 95, and the second would be reported as
  // having six values.
  const Cas cas[] = {
      {"a draw whose target is cut", {"0 0 0 0 2 3 6\n", "0 0 0 0 2 3 6\n25 50 75 100 3 6 95"}},
      {"a draw short of its target", {"0 0 0 0 2 3 6\n", "0 0 0 0 2 3 6\n0 0 0 0 2 3"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TEntreeQuiSignale tampon(c.morceaux, c.morceaux.size(), SIGTERM);
    std::istream flux(&tampon);
    std::ostringstream sortie;
    std::ostringstream erreurs;
    TEntreeLot entree{flux, std::nullopt, false};
    entree.Interruptions = true;
    EXPECT_EQ(ExecuterLot({{}, 2}, entree, sortie, erreurs), SortieSignal + SIGTERM);
    const std::string reponse = "0\t0\t0\t0\t2\t3\t6\t181\t1\t6\t2 * 3 = 6\n";
    EXPECT_EQ(sortie.str(), reponse + reponse);
    EXPECT_EQ(erreurs.str(),
              "torvanel-cli: interrupted by SIGTERM: 2 input lines answered, resume from line 3\n");
  }
  // At the real end of the input, a last line without its end is a line all the same.
  EXPECT_EQ(Executer("0 0 0 0 2 3 6\n0 0 0 0 2 3 6", {{}, 2}).sortie,
            "0\t0\t0\t0\t2\t3\t6\t181\t1\t6\t2 * 3 = 6\n"
            "0\t0\t0\t0\t2\t3\t6\t181\t1\t6\t2 * 3 = 6\n");
}

}  // namespace
}  // namespace torvanel
