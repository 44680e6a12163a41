// Reads a stream line by line with a bounded buffer: the batch's input may be of any length,
// and so may a line of it, but no more than LongueurMax bytes of a line are ever held.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string_view>
#include <vector>

namespace torvanel {

struct TLigne {
  std::string_view Texte;   // without its line end; valid until the next Lire
  bool Tronquee;            // the line was longer than LongueurMax and Texte holds its start
  bool Terminee;            // read up to its line end; false for a last line without one
  std::uint64_t Numero;     // from 1
  std::uint64_t OctetsLus;  // the bytes of the input read so far, this line's end included
};

class TLecteurLignes {
 public:
  static constexpr std::size_t LongueurMax = 4096;

  explicit TLecteurLignes(std::istream& flux);

  // The next line, or none at the end of the input or when it can no longer be read.
  std::optional<TLigne> Lire();
  // The input failed rather than ended.
  bool EnErreur() const { return FFlux.bad(); }

 private:
  std::istream& FFlux;
  // One more byte than a line may hold, for the terminating null that getline writes.
  std::vector<char> FTampon;
  std::uint64_t FNumero = 0;
  std::uint64_t FOctetsLus = 0;
};

}  // namespace torvanel
