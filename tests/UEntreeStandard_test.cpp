/*
 * Checks what DecrireEntree tells from three descriptors: the bytes left to read, known for a
 * regular file but not for a pipe, and whether to show progress. The descriptors are real ones, on
 * a temporary file, a pipe and a pseudo-terminal, while the stream passed with them stays empty.
 */
#include "cli/UEntreeStandard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

namespace torvanel {
namespace {

TEST(EntreeStandardTest, KnowsTheSizeLeftOfARegularFileOnly) {
  std::FILE* fichier = std::tmpfile();
  ASSERT_NE(fichier, nullptr);
  std::fputs("0 1 2 3 4 5 101\n", fichier);
  // The text must leave the stdio buffer before the descriptor can show its size: 16 bytes in all,
  // 10 from position 6.
  std::fflush(fichier);
  const int descripteur = fileno(fichier);
  std::istringstream flux;

  lseek(descripteur, 0, SEEK_SET);
  EXPECT_EQ(DecrireEntree(flux, descripteur, descripteur, descripteur).Taille, 16u);
  lseek(descripteur, 6, SEEK_SET);
  EXPECT_EQ(DecrireEntree(flux, descripteur, descripteur, descripteur).Taille, 10u);
  EXPECT_FALSE(DecrireEntree(flux, descripteur, descripteur, descripteur).Progression)
      << "not a terminal";
  std::fclose(fichier);

  int tube[2];
  ASSERT_EQ(pipe(tube), 0);
  EXPECT_EQ(DecrireEntree(flux, tube[0], tube[1], tube[1]).Taille, std::nullopt);
  close(tube[0]);
  close(tube[1]);
}

TEST(EntreeStandardTest, ShowsProgressOnATerminalThatTheAnswersAreNotWrittenTo) {
  const int maitre = posix_openpt(O_RDWR | O_NOCTTY);
  if (maitre < 0 || grantpt(maitre) != 0 || unlockpt(maitre) != 0) {
    GTEST_SKIP() << "no pseudo-terminal here";
  }
  const int terminal = open(ptsname(maitre), O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  std::istringstream flux;
  EXPECT_FALSE(DecrireEntree(flux, terminal, terminal, terminal).Progression)
      << "the answers go to the same terminal";
  // Only the second descriptor differs from the check above: it is where the answers go.
  const int fichier = open("/dev/null", O_WRONLY);
  ASSERT_GE(fichier, 0);
  EXPECT_TRUE(DecrireEntree(flux, terminal, fichier, terminal).Progression);
  close(fichier);
  close(terminal);
  close(maitre);
}

}  // namespace
}  // namespace torvanel
