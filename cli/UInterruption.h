// SIGINT, SIGTERM and SIGHUP during --batch. While a TInterruptions lives, the first of them is
// caught rather than ending the program: the batch then stops reading, answers the lines it has
// read, says how far it got and ends with 128 + the signal's number (cli/OLot.h). A signal that
// was ignored when the program started stays ignored (under nohup, or SIGINT in a background
// job), and a second signal is not caught: it ends the program at once, as if none had been.
//
// The input is read through a TTamponInterruptible, which ends at a caught signal even while it
// waits for a line that may never come.
#pragma once

#include <memory>
#include <streambuf>

namespace torvanel {

class TInterruptions {
 public:
  TInterruptions();
  // Puts back what was there before.
  ~TInterruptions();
  TInterruptions(const TInterruptions&) = delete;
  TInterruptions& operator=(const TInterruptions&) = delete;

  // The signal caught, 0 while none has been (or no TInterruptions lives).
  static int Signal();
  // A descriptor that becomes readable once a signal is caught; -1 when no TInterruptions lives.
  static int Reveil();
};

// "SIGINT", "SIGTERM" or "SIGHUP".
const char* NomSignal(int signal);

// Reads a descriptor, and reaches its end early once a signal is caught.
class TTamponInterruptible : public std::streambuf {
 public:
  explicit TTamponInterruptible(int descripteur);

 protected:
  int_type underflow() override;

 private:
  int FDescripteur;
  std::unique_ptr<char[]> FTampon;
};

}  // namespace torvanel
