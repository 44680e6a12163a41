#include "cli/UInterruption.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ios>
#include <system_error>

#include "cli/UMessages.h"

namespace torvanel {

namespace {

constexpr int Signaux[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t TailleTampon = 1 << 16;

// Shared with the handler, which may only touch lock-free atomics and call write.
std::atomic<int> SignalRecu{0};
static_assert(std::atomic<int>::is_always_lock_free);
// The pipe the handler writes a byte to, so that a wait on input wakes; set before the handler
// is installed and closed after it is removed.
int Reveils[2] = {-1, -1};
struct sigaction Precedentes[std::size(Signaux)];
bool Interceptes[std::size(Signaux)];

// Puts back the actions found on entry (sigaction may be called from a handler).
void Restaurer() {
  for (std::size_t i = 0; i < std::size(Signaux); ++i) {
    if (Interceptes[i]) {
      sigaction(Signaux[i], &Precedentes[i], nullptr);
    }
  }
}

// The first signal only: the next, of any of the three, has the action found on entry.
extern "C" void Intercepter(int signal) {
  const int erreur = errno;  // the interrupted thread may be about to read it
  Restaurer();
  int aucun = 0;
  SignalRecu.compare_exchange_strong(aucun, signal);
  const ssize_t ecrits = write(Reveils[1], "", 1);
  static_cast<void>(ecrits);  // a full pipe is awake already
  errno = erreur;
}

}  // namespace

TInterruptions::TInterruptions() {
  SignalRecu = 0;
  // Without a pipe to wake the reader (no descriptor left), the signals keep their own action.
  if (pipe2(Reveils, O_CLOEXEC | O_NONBLOCK) != 0) {
    Reveils[0] = Reveils[1] = -1;
    return;
  }
  struct sigaction action {};
  action.sa_handler = Intercepter;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a poll that waits for input returns at the signal.
  action.sa_flags = 0;
  for (std::size_t i = 0; i < std::size(Signaux); ++i) {
    sigaction(Signaux[i], nullptr, &Precedentes[i]);
    Interceptes[i] = Precedentes[i].sa_handler != SIG_IGN;
    if (Interceptes[i]) {
      sigaction(Signaux[i], &action, nullptr);
    }
  }
}

TInterruptions::~TInterruptions() {
  if (Reveils[0] < 0) {
    return;
  }
  Restaurer();
  close(Reveils[0]);
  close(Reveils[1]);
  Reveils[0] = Reveils[1] = -1;
  SignalRecu = 0;
}

int TInterruptions::Signal() {
  return SignalRecu;
}

int TInterruptions::Reveil() {
  return Reveils[0];
}

const char* NomSignal(int signal) {
  switch (signal) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
    default:
      return _("a signal");
  }
}

// The buffer is taken at once, so that memory that runs out does so here, where it is said, and
// not in a read, which a stream would take for an input that failed. It is not written to before
// a read fills it, so a run that never reads touches none of it.
TTamponInterruptible::TTamponInterruptible(int descripteur)
    : FDescripteur(descripteur), FTampon(std::make_unique_for_overwrite<char[]>(TailleTampon)) {}

// Waits for input or a caught signal, whichever comes first; a caught signal ends the input
// even when more is ready (a regular file always is). A read error throws, which the stream
// turns into its bad state.
TTamponInterruptible::int_type TTamponInterruptible::underflow() {
  for (;;) {
    if (TInterruptions::Signal() != 0) {
      return traits_type::eof();
    }
    // poll passes over a negative descriptor: without a TInterruptions, it waits on input alone.
    pollfd attentes[] = {{FDescripteur, POLLIN, 0}, {TInterruptions::Reveil(), POLLIN, 0}};
    if (poll(attentes, std::size(attentes), -1) < 0) {
      if (errno == EINTR) {
        continue;
      }
      throw std::ios_base::failure("poll", std::error_code(errno, std::generic_category()));
    }
    if (attentes[1].revents != 0) {
      continue;
    }
    const ssize_t lus = read(FDescripteur, FTampon.get(), TailleTampon);
    // An input left non-blocking by another program may have nothing after all: wait again.
    if (lus < 0 && (errno == EINTR || errno == EAGAIN)) {
      continue;
    }
    if (lus < 0) {
      throw std::ios_base::failure("read", std::error_code(errno, std::generic_category()));
    }
    if (lus == 0) {
      return traits_type::eof();
    }
    setg(FTampon.get(), FTampon.get(), FTampon.get() + lus);
    return traits_type::to_int_type(FTampon[0]);
  }
}

}  // namespace torvanel
