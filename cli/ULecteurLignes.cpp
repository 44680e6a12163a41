#include "cli/ULecteurLignes.h"

#include <limits>

namespace torvanel {

TLecteurLignes::TLecteurLignes(std::istream& flux) : FFlux(flux), FTampon(LongueurMax + 1) {}

std::optional<TLigne> TLecteurLignes::Lire() {
  FFlux.getline(FTampon.data(), static_cast<std::streamsize>(FTampon.size()));
  const auto lus = static_cast<std::size_t>(FFlux.gcount());
  if (lus == 0 && FFlux.fail()) {
    return std::nullopt;
  }
  FOctetsLus += lus;
  std::size_t longueur = lus;
  // getline fails without reaching the line end when the buffer is full: the rest of the line
  // is passed over. Otherwise the count includes the '\n' unless the input ended first.
  const bool tronquee = FFlux.fail() && !FFlux.eof() && !FFlux.bad();
  bool terminee = !FFlux.eof() && !FFlux.bad();
  if (tronquee) {
    FFlux.clear();
    FFlux.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    FOctetsLus += static_cast<std::uint64_t>(FFlux.gcount());
    terminee = !FFlux.eof() && !FFlux.bad();
  } else if (terminee) {
    --longueur;
  }
  return TLigne{{FTampon.data(), longueur}, tronquee, terminee, ++FNumero, FOctetsLus};
}

}  // namespace torvanel
