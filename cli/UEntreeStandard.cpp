#include "cli/UEntreeStandard.h"

#include <sys/stat.h>
#include <unistd.h>

namespace torvanel {

namespace {

bool MemeTerminal(int a, int b) {
  struct stat etatA {};
  struct stat etatB {};
  return isatty(a) == 1 && isatty(b) == 1 && fstat(a, &etatA) == 0 && fstat(b, &etatB) == 0 &&
         etatA.st_rdev == etatB.st_rdev;
}

}  // namespace

TEntreeLot DecrireEntree(std::istream& flux, int entree, int sortie, int erreurs) {
  TEntreeLot lot{flux, std::nullopt, isatty(erreurs) == 1 && !MemeTerminal(sortie, erreurs)};
  lot.ErreursSurTerminal = isatty(erreurs) == 1;
  lot.EntreeSurTerminal = isatty(entree) == 1;
  struct stat etat {};
  if (fstat(entree, &etat) == 0 && S_ISREG(etat.st_mode)) {
    // The input may have been read partly before the program started: what is left counts.
    const off_t position = lseek(entree, 0, SEEK_CUR);
    if (position >= 0 && position <= etat.st_size) {
      lot.Taille = static_cast<std::uint64_t>(etat.st_size - position);
    }
  }
  return lot;
}

TEntreeLot EntreeStandard(std::istream& flux) {
  TEntreeLot entree = DecrireEntree(flux, STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO);
  entree.Interruptions = true;
  return entree;
}

}  // namespace torvanel
