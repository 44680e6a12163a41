#include "cli/UInterruption.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <istream>
#include <string>
#include <thread>

namespace torvanel {
namespace {

// The disposition of a signal: SIG_DFL, SIG_IGN or a handler.
void (*Disposition(int signal))(int) {
  struct sigaction action {};
  sigaction(signal, nullptr, &action);
  return action.sa_handler;
}

// A pipe whose ends close with it.
struct TTube {
  int Bouts[2];
  TTube() { EXPECT_EQ(pipe(Bouts), 0); }
  ~TTube() {
    close(Bouts[0]);
    close(Bouts[1]);
  }
};

TEST(InterruptionTest, ReadsTheInputUntilItsEndWhileNoSignalComes) {
  TTube tube;
  const std::string texte = "25 50 75 100 3 6 952\n2 2 2 2 2 2 4\n";
  ASSERT_EQ(write(tube.Bouts[1], texte.data(), texte.size()), static_cast<ssize_t>(texte.size()));
  close(tube.Bouts[1]);
  const TInterruptions interruptions;
  TTamponInterruptible tampon(tube.Bouts[0]);
  std::istream flux(&tampon);
  std::string ligne;
  EXPECT_TRUE(std::getline(flux, ligne));
  EXPECT_EQ(ligne, "25 50 75 100 3 6 952");
  EXPECT_TRUE(std::getline(flux, ligne));
  EXPECT_FALSE(std::getline(flux, ligne));
  EXPECT_FALSE(flux.bad());
  EXPECT_EQ(TInterruptions::Signal(), 0);
}

// The reader waits on a pipe that stays open and silent: only the signal can end its wait,
// whether it comes before the wait or during it.
TEST(InterruptionTest, ACaughtSignalEndsTheInputEvenWhileItWaits) {
  TTube tube;
  const TInterruptions interruptions;
  TTamponInterruptible tampon(tube.Bouts[0]);
  std::istream flux(&tampon);
  std::thread lecteur([&flux] {
    std::string ligne;
    EXPECT_FALSE(std::getline(flux, ligne));
    EXPECT_FALSE(flux.bad());
  });
  kill(getpid(), SIGTERM);
  lecteur.join();
  EXPECT_EQ(TInterruptions::Signal(), SIGTERM);
}

TEST(InterruptionTest, OnlyTheFirstSignalIsCaughtAndWhatWasThereComesBack) {
  ASSERT_EQ(Disposition(SIGINT), SIG_DFL);
  {
    const TInterruptions interruptions;
    EXPECT_NE(Disposition(SIGINT), SIG_DFL);
    std::raise(SIGINT);
    EXPECT_EQ(TInterruptions::Signal(), SIGINT);
    EXPECT_EQ(Disposition(SIGINT), SIG_DFL) << "a second one would end the program";
    EXPECT_EQ(Disposition(SIGTERM), SIG_DFL) << "so would another one";
  }
  EXPECT_EQ(Disposition(SIGINT), SIG_DFL);
  EXPECT_EQ(Disposition(SIGTERM), SIG_DFL);
}

// As under nohup, or for SIGINT in a background job.
TEST(InterruptionTest, ASignalIgnoredOnEntryStaysIgnored) {
  std::signal(SIGHUP, SIG_IGN);
  {
    const TInterruptions interruptions;
    EXPECT_EQ(Disposition(SIGHUP), SIG_IGN);
    std::raise(SIGHUP);
    EXPECT_EQ(TInterruptions::Signal(), 0);
  }
  EXPECT_EQ(Disposition(SIGHUP), SIG_IGN);
  std::signal(SIGHUP, SIG_DFL);
}

}  // namespace
}  // namespace torvanel
