#include "cli/ULigneEditee.h"

#include <locale.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <wchar.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cwchar>

namespace torvanel {

namespace {

// The settings to give back, for the signal handlers too.
struct termios ReglagesDOrigine {};
int DescripteurRegle = -1;
volatile std::sig_atomic_t Redimensionne = 0;

void Restaurer() {
  if (DescripteurRegle >= 0) {
    tcsetattr(DescripteurRegle, TCSAFLUSH, &ReglagesDOrigine);
  }
}

extern "C" void QuitterRestaure(int signal) {
  Restaurer();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

extern "C" void NoterRedimension(int) {
  Redimensionne = 1;
}

// The terminal without its line editing while it lives; the handlers of SIGTERM, SIGHUP and
// SIGWINCH meanwhile.
class TModeBrut {
 public:
  explicit TModeBrut(int entree) {
    if (tcgetattr(entree, &ReglagesDOrigine) != 0) {
      return;
    }
    struct termios brut = ReglagesDOrigine;
    brut.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
    brut.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL);
    brut.c_cc[VMIN] = 1;
    brut.c_cc[VTIME] = 0;
    DescripteurRegle = entree;
    FTerme = std::signal(SIGTERM, QuitterRestaure);
    FRaccroche = std::signal(SIGHUP, QuitterRestaure);
    FTaille = std::signal(SIGWINCH, NoterRedimension);
    tcsetattr(entree, TCSAFLUSH, &brut);
  }
  ~TModeBrut() {
    Restaurer();
    DescripteurRegle = -1;
    std::signal(SIGTERM, FTerme);
    std::signal(SIGHUP, FRaccroche);
    std::signal(SIGWINCH, FTaille);
  }
  TModeBrut(const TModeBrut&) = delete;
  TModeBrut& operator=(const TModeBrut&) = delete;

 private:
  void (*FTerme)(int) = SIG_DFL;
  void (*FRaccroche)(int) = SIG_DFL;
  void (*FTaille)(int) = SIG_DFL;
};

// The columns a text takes on the terminal, read as UTF-8 as the program writes: each
// character's width (two for most of East Asia's, none for a combining one), one for a character
// without one or a stray byte.
std::size_t Largeur(const std::string& texte) {
  static const locale_t Utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  const locale_t avant = Utf8 ? uselocale(Utf8) : locale_t{};
  std::size_t largeur = 0;
  std::mbstate_t etat{};
  for (std::size_t i = 0; i < texte.size();) {
    wchar_t caractere = 0;
    const std::size_t n = std::mbrtowc(&caractere, texte.data() + i, texte.size() - i, &etat);
    if (n == 0 || n > texte.size() - i) {  // a NUL, or a byte that starts no character
      etat = {};
      largeur += 1;
      i += 1;
      continue;
    }
    const int colonnes = wcwidth(caractere);
    largeur += colonnes < 0 ? 1 : static_cast<std::size_t>(colonnes);
    i += n;
  }
  if (Utf8) {
    uselocale(avant);
  }
  return largeur;
}

bool EstControle(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}

}  // namespace

TLigneEditee::TLigneEditee(int entree, int terminal) : FEntree(entree), FTerminal(terminal) {}

void TLigneEditee::Ecrire(const std::string& texte) const {
  std::size_t ecrits = 0;
  while (ecrits < texte.size()) {
    const ssize_t n = write(FTerminal, texte.data() + ecrits, texte.size() - ecrits);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return;
    }
    ecrits += static_cast<std::size_t>(n);
  }
}

int TLigneEditee::Colonnes() const {
  struct winsize taille {};
  return ioctl(FTerminal, TIOCGWINSZ, &taille) == 0 && taille.ws_col > 0 ? taille.ws_col : 80;
}

void TLigneEditee::Dessiner(const std::string& invite, const std::string& ligne) {
  const auto colonnes = static_cast<std::size_t>(Colonnes());
  // Back to the prompt's first row: the cursor is on the row its last end fell on.
  std::string texte = "\r";
  if (const std::size_t rangs = FLargeurDessinee / colonnes; rangs > 0) {
    texte += "\033[" + std::to_string(rangs) + "A";
  }
  texte += invite + ligne;
  FLargeurDessinee = Largeur(invite) + Largeur(ligne);
  // A line that ends at the last column leaves the cursor there until the next character: move
  // it to the next row, where the count above puts it.
  if (FLargeurDessinee > 0 && FLargeurDessinee % colonnes == 0) {
    texte += "\r\n";
  }
  texte += "\033[J";
  Ecrire(texte);
}

std::optional<std::string> TLigneEditee::Lire(const std::function<std::string()>& invite,
                                              std::chrono::milliseconds intervalle) {
  TModeBrut mode(FEntree);
  std::string ligne;
  FLargeurDessinee = 0;
  Dessiner(invite(), ligne);
  auto prochain = std::chrono::steady_clock::now() + intervalle;
  for (;;) {
    const auto attente = std::chrono::duration_cast<std::chrono::milliseconds>(
        prochain - std::chrono::steady_clock::now());
    struct pollfd attendu = {FEntree, POLLIN, 0};
    const int pret = poll(&attendu, 1, static_cast<int>(std::max<long long>(attente.count(), 0)));
    if (pret < 0 && errno != EINTR) {
      return std::nullopt;
    }
    if (pret <= 0) {
      if (pret == 0 || Redimensionne) {
        Redimensionne = 0;
        if (pret == 0) {
          prochain += intervalle;
        }
        Dessiner(invite(), ligne);
      }
      continue;
    }
    char octets[256];
    const ssize_t lus = read(FEntree, octets, sizeof octets);
    if (lus <= 0) {
      Ecrire("\r\n");
      return ligne.empty() ? std::nullopt : std::optional(ligne);
    }
    for (ssize_t k = 0; k < lus; ++k) {
      const auto c = static_cast<unsigned char>(octets[k]);
      if (c == '\r' || c == '\n') {
        Ecrire("\r\n");
        return ligne;
      }
      if (c == 0x03) {  // Ctrl-C
        Ecrire("\r\n");
        Restaurer();
        std::raise(SIGINT);
        return std::nullopt;
      }
      if (c == 0x04 && ligne.empty()) {  // Ctrl-D
        Ecrire("\r\n");
        return std::nullopt;
      }
      if (c == 0x7F || c == 0x08) {  // Backspace: the last character, all its bytes
        while (!ligne.empty() && (static_cast<unsigned char>(ligne.back()) & 0xC0) == 0x80) {
          ligne.pop_back();
        }
        if (!ligne.empty()) {
          ligne.pop_back();
        }
      } else if (c == 0x15) {  // Ctrl-U
        ligne.clear();
      } else if (c == 0x1B) {
        // An escape sequence (an arrow key): its bytes are passed over.
        while (k + 1 < lus &&
               (octets[k + 1] == '[' || octets[k + 1] == 'O' ||
                (octets[k + 1] >= '0' && octets[k + 1] <= '9') || octets[k + 1] == ';')) {
          ++k;
        }
        if (k + 1 < lus) {
          ++k;
        }
      } else if (!EstControle(c)) {
        ligne += static_cast<char>(c);
      }
    }
    Dessiner(invite(), ligne);
  }
}

}  // namespace torvanel
